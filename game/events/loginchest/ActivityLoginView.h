/*
 * Declares the login dialog's view and the mediator that steers it. The view keeps widgets, timers
 * and carousel state and knows nothing of the proxy. The mediator fills it with chests and
 * installs the two handlers through which clicks leave the view.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/events/loginchest/ActivityLoginAdvertItem.h"
#include "game/events/loginchest/LoginChestVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
}
namespace ZRServer {
struct ApiReceiveRewardsVO;
}
class BronzeLoginChest;
class SilverLoginChest;
class GoldLoginChest;
class IListItem;
class UIHelpContent;
class ZRListView;

// The login dialog ("activity_login_content"): the three chests, the reset countdown, the
// banner carousel and the help.
class ActivityLoginView final : public ZRContent {
public:
    using ADVERT_TYPE = ZRClient::ActivityLoginAdvertVO::ADVERT_TYPE;
    // Spacing of the page points and the position from which InitPoint works out the first one, in
    // the holder's local units.
    static constexpr float POINT_STEP = 28, POINT_FIRST_X = 160;
    static constexpr float FOCUS_SECONDS = 0.5f;
    static constexpr float SWITCH_SECONDS = 5;

    // Both handlers are set in the mediator's OnRegister and emptied in OnRemove, so they must be
    // checked before a call.
    std::function<void(const ZRClient::LoginChestPtr&)> OpenChestHandler;
    std::function<void(ADVERT_TYPE)> OpenBannerHandler;
    // The widgets are held weakly, and any of them may be gone or unassigned. Code that uses one
    // takes it with Get and tests it first.
    engine::Weak<engine::UILabel> lblbottomDesc;
    engine::Weak<BronzeLoginChest> bronzeChest;
    engine::Weak<SilverLoginChest> silverChest;
    engine::Weak<GoldLoginChest> goldChest;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<ZRListView> imageListView;
    engine::Weak<ActivityLoginAdvertItem> imageItem;
    // Unset means the banners have not been built or were cleared; set means GetImageData has run
    // and will not run again.
    std::optional<std::vector<ZRClient::ActivityLoginAdvertPtr>> image_list;
    engine::Weak<engine::UIPanel> pagePointsParent;
    engine::Weak<engine::UISprite> pagePointTemp;
    // Index into image_list and also the name of the lit page point. The timer and a finished drag
    // both write it.
    int32_t currentIndex { 0 };
    // Shares the chest objects with the proxy, so a chest seeded in place changes here as well.
    std::vector<ZRClient::LoginChestPtr> chests;

    void SetData(const std::vector<ZRClient::LoginChestPtr>& list);
    void OpenChest(const ZRClient::LoginChestPtr& chest);
    void OnOpenBanner(ADVERT_TYPE type);
    void OnClickHelp();
    void UpdateTime();
    void SwitchImage();
    void GetImageData();
    void UpdateImageData() { GetImageData(); }
    void ClearImageData();
    int imageTotal() const { return image_list ? static_cast<int>(image_list->size()) : 0; }

    std::shared_ptr<IListItem> image_ItemForRowAtIndexPath(ZRListView& list, int index);
    int image_GetTotalNum(ZRListView&) const { return imageTotal(); }
    void image_HandleOnDragBegin() { UpdatePoint(); }
    void image_HandleOnFinished();
    void image_OnFinished() { UpdatePoint(); }
    void InitPoint();
    void UpdatePoint();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ActivityLoginView"; }
    // No per-frame update is needed because the countdown and the carousel run on repeating
    // timers.
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    // Cancels by no name, so it covers both the countdown and the carousel timer.
    void OnDestroy() override { CancelInvoke(); }

private:
    void UpdateFocus(bool instant);
};

class ActivityLoginViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ActivityLoginViewMediator";
    explicit ActivityLoginViewMediator(const std::shared_ptr<ActivityLoginView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OpenChestHandler(const ZRClient::LoginChestPtr& chest);
    void OpenBannerHandler(ActivityLoginView::ADVERT_TYPE type);

private:
    // Refills the view from the proxy; does nothing while no chests are held or the view is not
    // alive.
    void GetChestList();
    void UpdateItemCount();
    // The gained items fly from the widget's chest picture; before the rewards apply.
    static void OpenRewards(const BronzeLoginChest& widget, const ZRClient::LoginChestVO& chest, const ZRServer::ApiReceiveRewardsVO& rewards);
    // Weak, so this member does not keep a closed dialog alive. Methods that change the view's
    // contents go through Live first.
    std::weak_ptr<ActivityLoginView> m_view;
};
