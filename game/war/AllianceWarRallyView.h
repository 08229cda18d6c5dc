#pragma once
#include "core/time/RetryDelay.h"
#include "engine/SceneObject.h"
#include "game/war/AllianceWarItemVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
namespace ZRServer {
struct WarRallUnlockSlotResponseVO;
}
class AllianceWarRallyItem;
class ZRListViewShadow;

// One rally or defence of the war list in detail: its row as the header, the control
// button (cancel or disband for the leader, reinforce a defended target) and its slots in
// two columns.
class AllianceWarRallyView final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCEWARRALLYVIEW_CONTENT;
    using UnlockReply = std::function<void(const ZRServer::WarRallUnlockSlotResponseVO&)>;

    // The war list's row; it takes the record by its "initData".
    engine::Weak<engine::SceneObject> header;
    engine::Weak<engine::UIButton> btnControl;
    engine::Weak<engine::UILabel> lblControl;
    engine::Weak<AllianceWarRallyItem> slotTemplate;
    engine::Weak<engine::SceneObject> slotContainer;
    engine::Weak<ZRListViewShadow> shadow;

    bool isAttack { false };
    // The left column's height.
    float height { 0 };
    std::vector<engine::Weak<AllianceWarRallyItem>> slots;
    AllianceWarItemPtr vo;

    // Raised for the mediator: the leader confirmed the recall of this march job; a list
    // request; the reinforcement of a defended target; an unlock's reply.
    std::function<void(int64_t jobId)> OnCancelRallyHandler;
    // Asks the list; calls over when its answer, or a refusal, came.
    std::function<void(std::function<void()> over)> OnRefreshRallyListHandler;
    std::function<void()> OnReinforceHandler;
    UnlockReply OnUnlockSlotHandler;

    void initData(const AllianceWarItemPtr& record);
    void ClearSlots();
    void FillSlots();
    void refreshAllianceWarListTransform();
    void clickUnlockItem();
    void clickLockedItem();
    // An arrived slot asks on every tick until the list rebuilds it: one request is kept in
    // flight, and the next waits a delay that doubles while the asks go on.
    void refreshRallyList();
    void EndRefreshWait();
    static constexpr float FIRST_REFRESH_DELAY = 1;
    static constexpr float MAX_REFRESH_DELAY = 30;
    bool refreshAsking { false };
    bool refreshWaiting { false };
    bool refreshAskedInWait { false };
    RetryDelay refreshDelay { FIRST_REFRESH_DELAY, MAX_REFRESH_DELAY };
    // Takes the position as int[2] (an array or a list of two).
    void clickDefenseIco(const std::any& position);
    // The header's own tap: nothing here.
    void clickWarRallyItem(const std::any&) { }
    void OnClickControl();
    // The header's castle picture; shown again only for a city target.
    void ShowHeaderCastle(bool shown);
    bool IsCityTarget() const;
    // Its own window closes; inside another window, that window goes back.
    void Close();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceWarRallyView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void OpenTroopSelection();
};

class AllianceWarRallyViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceWarRallyViewMediator";
    explicit AllianceWarRallyViewMediator(const std::shared_ptr<AllianceWarRallyView>& view) : ZRContentMediator(NAME, view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;

private:
    std::shared_ptr<AllianceWarRallyView> View() const { return std::dynamic_pointer_cast<AllianceWarRallyView>(Page()); }
    void FollowList();
};
