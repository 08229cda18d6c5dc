#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
namespace ZRView {
struct WatchTowerVO;
}
class DoubleWatchtowerItem;
class IListItem;
class UIHelpContent;
class ZRListView;

// The watchtower's list (content "watch_tower_list"): the incoming marches two a row in
// the server's order, and the button that dismisses every warning.
class WatchtowerList final : public ZRContent {
public:
    using Record = std::shared_ptr<ZRView::WatchTowerVO>;

    engine::Weak<ZRListView> listView;
    engine::Weak<DoubleWatchtowerItem> itemTemplate;
    engine::Weak<engine::SceneObject> emptyWarning;
    engine::Weak<engine::UILabel> lblEmpty;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> btnIgnore;
    engine::Weak<engine::UILabel> lblIgnore;
    std::vector<Record> list;
    std::function<void(const Record&)> ClickItemHandler;
    std::function<void()> ClickIngoreHandler;

    void SetData(const std::vector<Record>& records);
    void OnIgnore();
    void OnHelp();
    std::shared_ptr<IListItem> GetItem(ZRListView& view, int index);

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "WatchtowerList"; }
    bool WantsUpdate() const override { return false; }
};

// Fills the list from the watchtower model and again on every new list; a tap opens the
// march's details in the same window; ignore-all asks the server, then for the new list.
class WatchtowerListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "WatchtowerListMediator";
    explicit WatchtowerListMediator(const std::shared_ptr<WatchtowerList>& view);

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void Refill();
    static void IgnoreAll();

private:
    std::shared_ptr<WatchtowerList> View() const { return std::dynamic_pointer_cast<WatchtowerList>(Page()); }
};
