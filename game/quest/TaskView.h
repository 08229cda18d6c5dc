#pragma once
#include "core/time/ExpiryRefresh.h"
#include "engine/SceneObject.h"
#include "game/quest/TaskVO.h"
#include "ui/frame/ZRContent.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class UIButton;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
}
class AllianceTaskItem;
class TaskExtendItem;
class TaskItem;
class TaskRecommendItem;
class ZRListViewShadow;

// The quest dialog ("taskview_content"): kingdom quests and the alliance, personal and VIP
// timed quests on four tabs with their badges, the countdown to the next free refresh of
// the timed lists, the paid refresh, and the help page on timed quests.
class TaskView final : public engine::Cloneable<TaskView, ZRContent> {
public:
    static constexpr int32_t TASKTYPE_NONE = -1;
    static constexpr int32_t TASKTYPE_KINGDOM = 0;
    static constexpr int32_t TASKTYPE_ALLIANCE = 1;
    static constexpr int32_t TASKTYPE_PERSONAL = 2;
    static constexpr int32_t TASKTYPE_VIP = 3;
    static constexpr float KINGDOM_TASK_SCROLLVIEW_HEIGHT = 520;
    static constexpr float ALLIANCE_TASK_SCROLLVIEW_HEIGHT = 408;
    static constexpr float HELP_GAP = 20;
    static constexpr float HELP_TITLE_MARGIN = 222;
    static constexpr float NUMBER_BG_MARGIN = 26;
    static constexpr float NEXT_REFRESH_GAP = 8;
    // A refresh spin without an answer stops after this many seconds.
    static constexpr int32_t REFRESH_SPIN_LIMIT = 16;
    static constexpr float RELOAD_DELAY = 1.5f;
    // While the refresh time stays past after a reload, the next waits this long (seconds
    // of server time), twice as long each time up to the cap.
    static constexpr double RELOAD_RETRY_FIRST = 30;
    static constexpr double RELOAD_RETRY_MAX = 600;
    static constexpr float TOGGLE_BACK_DELAY = 0.5f;
    // The paid refresh item of each timed tab (1 to 3).
    static constexpr std::array<int32_t, 3> REFRESH_ITEMS { 41102, 41103, 41104 };

    int32_t taskType { TASKTYPE_KINGDOM };
    int32_t preTaskType { TASKTYPE_NONE };
    std::vector<std::shared_ptr<TaskExtendItem>> itemList;
    float scrollViewPanelY { 0 };
    int32_t refreshRotationTime { -1 };
    // Reloads of the lists while the refresh time stays past, on the server clock.
    ExpiryRefresh reload { RELOAD_RETRY_FIRST, RELOAD_RETRY_MAX };
    engine::Weak<engine::UIButton> refreshBUtton;
    std::function<void()> OnClaimKingdomItemTransitionComplete;
    std::function<void(const std::string&)> onTitleChange;

    engine::Weak<TaskItem> taskItem;
    engine::Weak<TaskRecommendItem> taskRecommendItem;
    engine::Weak<AllianceTaskItem> allianceTaskItem;
    engine::Weak<engine::SceneObject> itemBorder;
    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<engine::UILabel> kingdomLabel, allianceLabel, personalLabel, vipLabel;
    engine::Weak<engine::SceneObject> kingdomPoint, alliancePoint, personalPoint, vipPoint;
    engine::Weak<engine::UILabel> lblAllianceNumber, lblPersonalNumber, lblVipNumber;
    engine::Weak<engine::UISprite> lblAllianceNumberBg, lblPersonalNumberBg, lblVipNumberBg;
    engine::Weak<engine::SceneObject> emptyWarning;
    engine::Weak<engine::UILabel> lblEmptyWarning;
    engine::Weak<engine::SceneObject> allianceTaskObject;
    engine::Weak<engine::UILabel> allianceTaskRefreshButtonText, allianceTaskGoldText, allianceTaskFreeButtonText, allianceTaskLefttimeText,
        allianceTaskWillFreeText, allianceTaskTipText;
    engine::Weak<engine::SceneObject> allianceTaskHelpContent;
    engine::Weak<engine::UIButton> allianceTaskHelpButton;
    engine::Weak<engine::SceneObject> allianceTaskHelpBorder;
    engine::Weak<engine::UILabel> helpTitleText;
    engine::Weak<engine::UISprite> helpTitleBg;
    engine::Weak<engine::SceneObject> helpContent;
    // The help page's touch area: its scroll height.
    engine::Weak<engine::BoxCollider> helpTouchArea;
    engine::Weak<ZRListViewShadow> listShadow, helpShadow;

    void initData();
    void updateTasksPoint();
    void clearData();
    void refreshKingTask();
    void refreshTimeTask();
    void refreshKingdomTasksTransform();
    void refreshTimeTasksTransform();
    void setTaskItemButtons();
    void DisableAllButtons();
    void refreshTimeTaskLefttime();
    void OnReach8HoursFree();
    void onClickRefreshButton();
    void refreshBegin();
    void successResume(int32_t tab);
    void errorResume();
    void stopRefreshRotation();
    void OnClickKingdomButton();
    void OnClickPersonalButton();
    void OnClickAllianceButton();
    void OnClickVipButton();
    void resumePreToggle();
    void OnClickHelpButton();
    void taskGoto(const std::shared_ptr<ZRClient::TaskVO>& task);
    void setItemExpendChangedPosition(const std::shared_ptr<TaskExtendItem>& row);
    float getAllItemsAcceptingHeight() const;
    // A row at the end of its claim leaves: a timed one claimed without new data, or one of
    // either kind that a new list left without a place.
    void DestroyTimeTaskItem(const std::shared_ptr<TaskExtendItem>& row);
    void OnClaimKingdomItemTransitionCompleteMessage();
    // Sets the tip label to that timed tab's tip.
    void setTip(int32_t tab);
    bool IsViewActive() const;

    void Awake() override;
    void OnDestroy() override { CancelInvoke(); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TaskView"; }
    bool WantsUpdate() const override { return false; }

private:
    void layoutHelpPage();
    void hookShadows();
    void layoutRows();
    void refreshShadows();
    void updateScrollBounds();
    float totalRowHeight() const;
    void setListHeight(float height);
    void setToggles();
    void showTimeTaskBlock();
    std::shared_ptr<TaskExtendItem> makeRow(const engine::SceneObject& original);
    // Drops the rows past count.
    void dropRowsFrom(size_t count);
    void stopRowSpins();
    void showTab(int32_t tab);
    bool m_created { false };
};
