/*
 * Declares the menu row, the view and the mediator of the event centre. The view owns the event
 * data and the carousel position and knows nothing of windows or requests: it hands a tapped event
 * out through OnJumpView. The mediator sets that callback, holds the view weakly and keeps the
 * pages already loaded. Rows and view refer to scene objects by weak references, which have to be
 * resolved at each use and may come back null.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/events/activity/ActivityVO.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
// Forward declarations are enough for the weak references and pointers below; the implementation
// includes the full types.
class UILabel;
class UISprite;
class UITexture;
}
class ActivityImageItem;
class IListItem;
class StageProgressUI;
class ZRListView;

// One row of the event menu: titles, countdown, stage bar, multiplier and "new" mark.
class ActivityMenuItem final : public engine::Cloneable<ActivityMenuItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ActivityMenuItem";
    // Row heights in the list view, each 5 more than the frame drawn inside. The tap area uses the
    // same values.
    static constexpr int32_t SPECIAL_HEIGHT = 120;
    static constexpr int32_t NORMAL_HEIGHT = 155;
    // Place of the "new" mark while the multiplier badge is visible.
    static constexpr engine::Vector3 NEW_BESIDE_BADGE { 593, -34, 1 };

    // Null until an event is set; the timer and tap methods check for it.
    ZRClient::ActivityPtr vo;
    engine::Weak<engine::UILabel> lblName, lblSubName, lblTime, lblStage, lblSlider, lblDouble, tooltip;
    engine::Weak<engine::UISprite> activity_tag, border, bg_1, bg_2;
    engine::Weak<engine::SceneObject> progress_panel, doubleImage, tooltipObj;
    engine::Weak<StageProgressUI> slider;

    // Type 4, group and top-up events.
    static bool IsSpecial(const ZRClient::ActivityVO& activity);
    static int32_t getHeight(const ZRClient::ActivityVO& activity);

    std::string Type() const override { return std::string(TYPE_NAME); }
    // Any other object than an event leaves the row as it is.
    void SetData(const std::any& value) override;
    // Null clears vo and leaves the widgets showing what they did.
    void SetData(const ZRClient::ActivityPtr& activity);
    void UpdateTime();
    void UpdateIconState();
    void OnClickMenu();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityMenuItem"; }
    // Needs no per-frame update, as a one-second timer drives the countdown.
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void ApplyStyle();
    void Layout();
};

// The event centre's list ("activity_content"): the menu of events, the banner carousel
// with its page dots and the featured pack.
class ActivityNavigation final : public engine::Cloneable<ActivityNavigation, ZRContent> {
public:
    static constexpr float SWITCH_SECONDS = 5;
    // Well below the 5 seconds between switches, so a scroll has time to end before the next one
    // starts.
    static constexpr float FOCUS_SECONDS = 0.5f;
    // The x of dot number n / 2; the others are spaced from it by DOT_STEP.
    static constexpr float DOT_CENTRE = 160;
    static constexpr float DOT_STEP = 28;
    // Longer than the last second of the countdown, so the request falls after the full hour.
    static constexpr float IAP_RETRY_SECONDS = 1.5f;
    static constexpr std::string_view DOT_ON = "common_lighton";
    static constexpr std::string_view DOT_OFF = "common_lightoff";

    // Empty outside the mediator's registration, so it is tested before each call.
    std::function<void(const ZRClient::ActivityPtr&)> OnJumpView;

    engine::Weak<ZRListView> menuListView, imageListView;
    // Templates from which new rows are made when the list has none to reuse.
    engine::Weak<ActivityMenuItem> menuItem;
    engine::Weak<ActivityImageItem> imageItem;
    engine::Weak<engine::UILabel> lblTips;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<engine::SceneObject> pagePointsParent, pagePointTemp;
    engine::Weak<engine::UILabel> time, lblBuy, lblGold, iapName;
    engine::Weak<engine::UITexture> iapImage;

    // Unset means no list has arrived, which differs from an empty one: OnBack requests the list
    // only in the first case.
    std::optional<std::vector<ZRClient::ActivityPtr>> activity_list;
    // The non-null events of activity_list that have a picture, by start time. It is rebuilt by
    // UpdateData.
    std::vector<ZRClient::ActivityPtr> image_list;
    // Index into image_list, not activity_list. The timer and the end of a drag both write it.
    int32_t currentIndex { 0 };

    void UpdateData(const std::vector<ZRClient::ActivityPtr>& list);
    void JumpViewFromMenu(const std::any& activity);
    void JumpViewFromImage(const std::any& activity);
    void SwitchImage();
    void UpdateFocus(bool instant);
    void timeRefreshIapList();
    void UpdateTime();
    void OnClickIAP();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityNavigation"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void LayoutDots();
    void LightDots();
    std::shared_ptr<IListItem> MenuRow(ZRListView& list, int index);
    std::shared_ptr<IListItem> ImageRow(ZRListView& list, int index);
    void Jump(const std::any& activity);
    // The featured pack's picture, released when the view goes.
    std::string m_iapPicture;
};

// Turns taps into windows and requests, and notifications into calls on the view. Its methods lock
// the view first and do nothing with it once it is gone.
class ActivityNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ActivityNavigationMediator";
    // m_view keeps the concrete type, so the methods reach the view's own members without a cast.
    explicit ActivityNavigationMediator(const std::shared_ptr<ActivityNavigation>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnBack(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void JumpViewHandler(const ZRClient::ActivityPtr& activity);
    void ShowWindow(const ZRView::PaymentDataPtr& page);
    void UpdateActivityData(const ZR::MVC::NotificationPtr& n);
    void UpdateActivityList(const ZR::MVC::NotificationPtr& n);
    void CloseView(const ZR::MVC::NotificationPtr& n);

    const std::map<int64_t, ZRView::PaymentDataPtr>& Pages() const { return activity_payment_dict; }

private:
    void RequestList();
    std::weak_ptr<ActivityNavigation> m_view;
    // Loaded pages by event id. Entries are added by UpdateActivityData and stay for the
    // mediator's lifetime, so reopening an event makes no new request.
    std::map<int64_t, ZRView::PaymentDataPtr> activity_payment_dict;
};
