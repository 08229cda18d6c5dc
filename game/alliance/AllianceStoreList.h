#pragma once
#include "game/alliance/AllianceStoreVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}
class AllianceStoreBanner;
class AllianceStoreListItem;
class IListItem;
class UIHelpContent;
class ZRListView;

// The alliance store's item list, one content for both sides: 0 the store (loyalty), 1 the
// catalogue (alliance funds); one row a section.
class AllianceStoreList final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_store_list_content";

    engine::Weak<AllianceStoreBanner> banner;
    engine::Weak<engine::UILabel> lblHistory;
    engine::Weak<engine::UISprite> historyBg;
    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceStoreListItem> itemTemplate;
    std::function<void(const AllianceStoreItemPtr&, int32_t side)> OnClickItemHandler;
    std::function<void()> OnStoreHistoryHandler;
    int32_t type { 0 };
    std::vector<AllianceStorePtr> storeList;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> lblHelp;

    // The banner at 0 and no section.
    void ResetData();
    // Nothing once the list is gone.
    void SetData(int32_t side, int64_t value, const std::vector<AllianceStorePtr>& sections);
    // Keeps in each section the items the castle unlocks now.
    void UpdateItems();
    int GetTotal(ZRListView& list) const { return static_cast<int>(storeList.size()); }
    float GetHeight(ZRListView& list, int index) const;
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    void OnClickItem(const AllianceStoreItemPtr& item);
    void OnStoreHistory();
    void OnClickHelp();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceStoreList"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceStoreListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceStoreListMediator";
    explicit AllianceStoreListMediator(const std::shared_ptr<AllianceStoreList>& view) : ZRContentMediator(NAME, view) { }

    int32_t type { 0 };

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    // The data is the side.
    void OnCreate(const std::any& data) override;
    void RefreshStore();
    void UpdateItem();
    void OnClickItem(const AllianceStoreItemPtr& item, int32_t side);

private:
    // The side's sections from the model or the server.
    void Load();
    void ShowHistory();
    std::shared_ptr<AllianceStoreList> View() const { return std::dynamic_pointer_cast<AllianceStoreList>(Page()); }
};
