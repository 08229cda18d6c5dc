/*
 * Declares the resource button, the dialog and the mediator that ties the dialog to model and
 * network. The button knows just its row and tag and reports clicks upwards by name. The dialog
 * knows neither proxy nor server for its data: it calls the std::function members, which the
 * mediator fills on registration. An unset function is skipped, so the dialog also works
 * unconnected. Engine objects are held weakly and have to be checked at each use.
 */
#pragma once
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class TweenScale;
class UILabel;
class UIProgressBar;
}
namespace ZRClient {
struct WishingTreeResourceVO;
struct WishingTreeVO;
}
class WishingTreeTextEffect;

// One resource button of the tree: the next wish's yield and, with no free wish left, its price.
class WishingTreeItem final : public engine::Cloneable<WishingTreeItem> {
public:
    engine::Weak<engine::UILabel> lblNum, lblGold, lblTips;
    engine::Weak<engine::SceneObject> goldObj;
    // Not owned: points into the row list of the dialog's wishVO. Null until the first updateUI,
    // and a click does nothing until then.
    const ZRClient::WishingTreeResourceVO* vo { nullptr };
    // The resource type, 1 to 5, that the button stands for; it selects the row and is sent as the
    // wish's type.
    int32_t wishTag { 0 };

    void updateUI(const ZRClient::WishingTreeResourceVO& row, bool isShowGold);
    // {tag, price, yield, tag} up to the dialog's "ClickWish".
    void ClickItem();

    std::string_view TypeName() const override { return "WishingTreeItem"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// The wishing tree dialog ("wishing_tree_content"): slides in, shows the level, the
// experience bar, the free wishes and the five resource buttons; a wish plays the yield
// text and sends icons to the HUD.
class WishingTreeView final : public ZRContent {
public:
    using WishArgs = std::array<int32_t, 4>;
    // The slide in covers 700 units to the left and 30 upwards; the slide out moves 1000 to the
    // right at the same height.
    static constexpr engine::Vector3 SLIDE_FROM { 900, -50, 0 };
    static constexpr engine::Vector3 SLIDE_TO { 200, -20, 0 };
    static constexpr engine::Vector3 SLIDE_OUT { 1200, -20, 0 };
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float PROGRESS_SECONDS = 0.5f;
    // The id given to the experience tween, by which a restart or the dialog's end can stop it.
    static constexpr char PROGRESS_TWEEN[] = "wishtree_progress";

    std::function<void()> OnClickDetail;
    std::function<void()> OnRequestData;
    std::function<void()> OnInitData;
    // Type, gold price and the busy indicator that blocks the buttons while the request runs. The
    // price is 0 while the row has free wishes left.
    std::function<void(int32_t, int32_t, std::shared_ptr<NetIndicatorVO>)> OnWish;
    std::function<void()> OnCloseNotifaction;
    engine::Weak<engine::UIProgressBar> slider;
    engine::Weak<engine::UILabel> lblProgress, lblFreeTimes, lblLevel;
    // Shared with the proxy. Holding it keeps the rows alive that the buttons point to.
    std::shared_ptr<ZRClient::WishingTreeVO> wishVO;
    std::vector<engine::Weak<WishingTreeItem>> itemList;
    // The experience figure now on the bar. It lags behind the model while the tween runs and is
    // the start of the next run.
    int32_t lasttime_exp { 0 };
    // The level last seen; UpdateWishTree compares it with the new one to find a level-up.
    int32_t last_level { 0 };
    engine::Weak<engine::TweenScale> scale;
    engine::Weak<engine::UILabel> lblFreeTimeText;
    engine::Weak<engine::SceneObject> indicator;
    std::shared_ptr<engine::Template> textEffectPrefab;
    engine::Weak<WishingTreeTextEffect> textEffectTemp;
    // Yield and type of the wish last sent, kept until the answer starts the effects.
    int32_t cur_obtainValue { 0 };
    int32_t cur_type { 0 };
    std::vector<engine::Weak<engine::SceneObject>> arrEffect;
    // True once the slide in has finished or was skipped; from then on the data is filled without
    // a slide.
    bool isAnimation { false };

    void UpdateAttr();
    void InitData(const std::shared_ptr<ZRClient::WishingTreeVO>& vo);
    void setLevel();
    void updateProgress();
    void tweenUpdate(float value);
    void tweenFinished();
    void refreshItem();
    void UpdateWishTree(const std::shared_ptr<ZRClient::WishingTreeVO>& vo);
    void PlayerTextEffect();
    void HandleAnimation();
    void OnCloseWin();
    void ClickDetail();
    void ClickWish(WishArgs arr);
    void RequeshWish(WishArgs arr);

    std::string_view TypeName() const override { return "WishingTreeView"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void OnDestroy() override;
};

// Stands between view, proxies and notifications. It holds the view weakly here, so View() can
// return null and is checked in every method that uses it.
class WishingTreeViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "WishingTreeViewMediator";
    explicit WishingTreeViewMediator(const std::shared_ptr<WishingTreeView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::shared_ptr<WishingTreeView> View() const { return m_view.Get(); }
    void UpdateWishTree();
    engine::Weak<WishingTreeView> m_view;
};
