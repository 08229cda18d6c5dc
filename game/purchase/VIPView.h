/*
 * Declares the VIP dialog, with the state behind its pages and swipes, and the mediator that
 * drives it. Widgets are held weakly, so each use has to fetch them and test for null. The paging
 * fields depend on one another: vipCount sets the number of dots and pairs, and currentIndex
 * refers to one of those dots.
 */
#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
class UITexture;
}
class UIHelpContent;
class VIPItem;

// The VIP dialog ("vipview_content" of "vipview_dialog"): level and points, whether VIP
// runs and for how long, the next login's points, and one page a level comparing its
// privileges with the next level's.
class VIPView final : public BaseListView {
public:
    // Distance between the centres of neighbouring dots.
    static constexpr float PAGE_POINT_GAP = 38;
    static constexpr float SWIPE_MIN = 100;
    static constexpr float SWIPE_SECONDS = 0.4f;
    // Shorter than SWIPE_SECONDS, so the drag is reset before the 0.4 second page movement has run
    // its time.
    static constexpr float SWIPE_RESET_DELAY = 0.32f;
    static constexpr int32_t SWIPE_EXPIRY = 4;

    engine::Weak<engine::UITexture> playerIcon;
    engine::Weak<engine::UILabel> vipLevel;
    engine::Weak<engine::UILabel> loginTomorrow, loginDays;
    engine::Weak<engine::UIProgressBar> percent;
    engine::Weak<engine::UILabel> percentText;
    engine::Weak<engine::UILabel> remainTime;
    engine::Weak<engine::UILabel> activeVIPText;
    engine::Weak<engine::UIButton> activeVIPBtn;
    engine::Weak<engine::SceneObject> activeAnimation;
    engine::Weak<engine::UILabel> addPointsText, clickActiveText;
    engine::Weak<engine::UILabel> currLevelText, nextLevelText;
    engine::Weak<engine::UIPanel> listPanel;
    engine::Weak<engine::UIButton> helpButton;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UISprite> frame;
    // Template for the dots, never shown itself.
    engine::Weak<engine::UISprite> pagePointTemp;
    engine::Weak<engine::SceneObject> pagePointsParent;
    // Each pair is a page's level and the next one, so index 2 holds 3 and 4. No value means not
    // built since the last clearData, which differs from an empty list.
    std::optional<std::vector<std::pair<int32_t, int32_t>>> levels;
    // Number of pages, one less than the table's rows; it is -1 when the table is empty or
    // unreadable.
    int32_t vipCount { 0 };
    // Where the current drag began; the zero vector stands for no drag.
    engine::Vector2 touchfirst {};
    int32_t touchDownTime { 0 };
    float pagePointCenterX { 0 };
    float pagePointY { 0 };
    // The dot lit last, or -1 before the first one.
    int32_t currentIndex { -1 };

    void InitHelpContent();
    void initData();
    void initPagePoints();
    void updateVIPConfig();
    void updateVIPWorker();
    void setVipLevelView();
    void setItem(VIPItem& item, int index);
    void onClickActiveVIP();
    void onClickHelp();
    void onClickAddVIP();
    void setPageUI();
    void resetTouch();
    void refreshActiveTime();
    void VIPItemDragStarted();

    void clearData() override;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override;

    std::string_view TypeName() const override { return "VIPView"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void Update() override;

private:
    void MovePage(int32_t page);
};

// Translates notifications into refreshes of the view. It keeps its own typed weak pointer, so it
// does not prolong the view's life.
class VIPViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "VIPViewMediator";
    explicit VIPViewMediator(const std::shared_ptr<VIPView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void UpdatePlayerStatus();
    void UpdateVIPWorker();
    void DoingWork();

private:
    // The view while it exists and is shown.
    std::shared_ptr<VIPView> ActiveView() const;
    std::weak_ptr<VIPView> m_view;
};
