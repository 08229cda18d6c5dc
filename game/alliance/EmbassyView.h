#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/EmbassyReinforceVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UIPanel;
class UIScrollView;
}
class EmbassyViewItem;
class ZRListViewShadow;

// The allied groups stationed in the player's city, a card each in two columns, their
// troops against the embassy's room, and the buttons that send them home.
class EmbassyView final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = WindowID::EMBASSY_DIALOG;
    static constexpr std::string_view CONTENT_ID = ContentID::EMBASSY_CONTENT;

    engine::Weak<engine::UIScrollView> scrollView;
    // The cards' parent, inside the scroll view.
    engine::Weak<engine::SceneObject> content;
    engine::Weak<EmbassyViewItem> itemTemplate;
    engine::Weak<engine::SceneObject> tipSprite, btnSendAll;
    engine::Weak<engine::UILabel> lblEmpty, lblSendAll, lblTotal;
    engine::Weak<ZRListViewShadow> shadow;

    std::vector<ZRClient::EmbassyReinforcePtr> reinforceList;
    std::vector<engine::Weak<EmbassyViewItem>> itemList;
    std::function<void(int64_t)> OnRecallAllHandle;

    // The texts, the empty state and total line, the shadows' callbacks; the tip hidden.
    void Init();
    void UpdateReinforceList(std::vector<ZRClient::EmbassyReinforcePtr> list);
    // That job's group removed (an unknown job changes nothing), back to the top.
    void RecallPlayer(int64_t jobId);
    void UpdateScrollView();
    void UpdateEmptyState();
    void UpdateTotal();
    void adjusPosition();
    // The embassy's room: its buildings' effect raised by the player's bonuses.
    static int32_t Capacity();
    void OnReCall(int64_t jobId);
    void OnSendAll();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "EmbassyView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class EmbassyViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EmbassyViewMediator";
    explicit EmbassyViewMediator(const std::shared_ptr<EmbassyView>& view) : ZRContentMediator(NAME, view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void RequestList();
    static void OnRecallAllHandle(int64_t jobId);

private:
    std::shared_ptr<EmbassyView> View() const { return std::dynamic_pointer_cast<EmbassyView>(Page()); }
};
