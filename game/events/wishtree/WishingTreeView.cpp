/*
 * Runs the wishing tree dialog from the opening slide to the closing one. The mediator wires the
 * view's callbacks in OnRegister, and OnCreate then starts the slide, whose end fills the view
 * from the model. A click travels from a button up to ClickWish, perhaps through a confirmation,
 * and on to the network. The answer comes back as a notification that refreshes level, bar and
 * buttons and starts the effects. Between request and answer the view remembers the level, the
 * promised yield and the type.
 */
#include "game/events/wishtree/WishingTreeView.h"
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/CostRecords.h"
#include "content/tables/QuestTables.h"
#include "core/services/Service.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/MethodTable.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/events/wishtree/WishingFlyEffect.h"
#include "game/events/wishtree/WishingTreeNotifaction.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "game/events/wishtree/WishingTreeTextEffect.h"
#include "game/events/wishtree/WishingTreeVO.h"
#include "game/hud/Chrome.h"
#include "game/items/CastleChange.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/toast/ToasterProxy.h"
#include <exception>
#include <string>

namespace {

// Runs during static initialisation and pairs the view with its mediator, so no other code here
// has to create the mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<WishingTreeView, WishingTreeViewMediator>();

constexpr char TOAST_ICON[] = "common_tanhao";

void Active(engine::SceneObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

// A label that is unset or already destroyed is skipped, so callers need no check of their own.
void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// The first "{0}" of a translation filled; a translation is outside text, so no format parser.
std::string FillFirst(std::string text, const std::string& value)
{
    // The 3 is the length of "{0}". "Pay {0} gold" with "4" becomes "Pay 4 gold"; a text without
    // the mark comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

// updateProgress takes this row count as the highest level. It is 0 when the manager is absent or
// the table access throws.
size_t TreeRows()
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return 0;
    try {
        return gds->wishingGDS().size();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("WishingTreeView: the wishing tree table: ") + e.what());
    }
    return 0;
}

}

// The table is built once and extends the component's own methods. "ClickItem" is looked up as a
// string, so a renamed handler needs its entry here changed together with whatever names it.
const engine::MethodTable& WishingTreeItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<WishingTreeItem>(Component::Methods(), { { "ClickItem", &WishingTreeItem::ClickItem } });
    return table;
}

void WishingTreeItem::Awake() { SetText(lblTips, ZR::Translate("common.clicktoget")); }

void WishingTreeItem::updateUI(const ZRClient::WishingTreeResourceVO& row, bool isShowGold)
{
    // A bare pointer into the model's row list, good only as long as that row lives. The view
    // holds the model by shared_ptr, and refreshItem hands over the row again after an update.
    vo = &row;
    if (auto box = goldObj.Get())
        box->SetActive(isShowGold);
    SetText(lblGold, std::to_string(row.self_glod_count()));
    SetText(lblNum, ExtraMethods::FormatWithComma(row.self_resource_count()));
}

void WishingTreeItem::ClickItem()
{
    auto* object = Object();
    if (!vo || !object)
        return;
    // Price and yield are computed at the click, so they match the row's current counters. Tag 3
    // with price 4 and yield 1200 sends {3, 4, 1200, 3}; the last entry later picks the icons that
    // fly.
    object->SendMessageUpwards("ClickWish", WishingTreeView::WishArgs { wishTag, vo->self_glod_count(), vo->self_resource_count(), wishTag });
}

// Points a copied item at its own labels instead of those of the item it was copied from. A new
// Weak field in this class needs a line here as well.
void WishingTreeItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblNum);
    map.Remap(lblGold);
    map.Remap(lblTips);
    map.Remap(goldObj);
}

const engine::MethodTable& WishingTreeView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<WishingTreeView>(ZRContent::Methods(),
        { { "ClickWish", &WishingTreeView::ClickWish }, { "ClickDetail", &WishingTreeView::ClickDetail } });
    return table;
}

void WishingTreeView::Awake()
{
    UpdateAttr();
    auto pulse = scale.Get();
    // Both ends are negated so that the pulse runs mirrored: a scale from 1 to 1.2 becomes one
    // from -1 to -1.2.
    if (pulse && LanguageManager::isGameLangRTL()) {
        pulse->From.x = -pulse->From.x;
        pulse->To.x = -pulse->To.x;
    }
}

void WishingTreeView::OnDestroy()
{
    // Stops the running bar by its id before the base class tears the view down.
    engine::Tweens::Kill(PROGRESS_TWEEN);
    ZRContent::OnDestroy();
}

void WishingTreeView::UpdateAttr()
{
    // Shows or hides each button by whether its resource is displayed at all. Called at start and
    // again on a castle change, since the answer can differ afterwards.
    for (const auto& weak : itemList)
        if (auto item = weak.Get())
            Active(item->Object(), CityProxy::IsResDisplay(static_cast<ResourceConstants>(item->wishTag)));
}

// Slides the window in and asks for the data at the end of the slide. If the slide has already
// run, or there is no window object to move, the data is asked for at once.
void WishingTreeView::HandleAnimation()
{
    auto w = window.Get();
    auto* object = w ? w->Object() : nullptr;
    if (isAnimation || !object) {
        // Either way the flag ends true here, so a later call also skips the slide.
        isAnimation = isAnimation || !object;
        if (OnInitData)
            OnInitData();
        return;
    }
    object->SetLocalPosition(SLIDE_FROM);
    // The tween holds the view weakly: a dialog destroyed during the slide is not kept alive, and
    // the completion then does nothing.
    engine::Weak<WishingTreeView> self(std::static_pointer_cast<WishingTreeView>(shared_from_this()));
    engine::Tweens::LocalMove(object->shared_from_this(), SLIDE_TO, SLIDE_SECONDS)->SetEase(engine::Ease::OutCubic).OnComplete([self] {
        auto view = self.Get();
        if (!view)
            return;
        view->isAnimation = true;
        if (view->OnInitData)
            view->OnInitData();
    });
}

// First fill after the slide. It sets the starting points that later updates compare with, and
// starts no level-up pulse or yield text.
void WishingTreeView::InitData(const std::shared_ptr<ZRClient::WishingTreeVO>& vo)
{
    wishVO = vo;
    if (!wishVO)
        return;
    auto w = window.Get();
    auto head = w ? w->head.Get() : nullptr;
    // The window's own close button is hidden for this dialog; any link in the chain may be
    // absent.
    if (auto close = head ? head->closeButton.Get() : nullptr)
        Active(close->Object(), false);
    SetText(lblFreeTimes, std::to_string(wishVO->total_free_count()));
    setLevel();
    SetText(lblFreeTimeText, ZR::Translate("wishingtree.ui.dally.free"));
    updateProgress();
    refreshItem();
    // Set after updateProgress, which has already taken the old value as its start: with 0 before
    // and 120 in the model, the bar fills from 0 to 120. Setting it earlier would leave nothing to
    // animate.
    lasttime_exp = wishVO->wish_exp;
    // Without this the first update would compare the level with the initial 0 and announce a
    // level-up that did not happen.
    last_level = wishVO->wish_level;
}

void WishingTreeView::setLevel()
{
    if (wishVO)
        SetText(lblLevel, ZR::Translate("common.lv") + std::to_string(wishVO->wish_level));
}

void WishingTreeView::updateProgress()
{
    if (!wishVO)
        return;
    // The row count is widened to a signed type, so that a negative level is not turned into a
    // huge unsigned number by the comparison. With 30 rows, level 30 shows the full bar and the
    // maximum text instead of figures.
    if (wishVO->wish_level >= static_cast<int64_t>(TreeRows())) {
        SetText(lblProgress, ZR::Translate("common.maxlevel"));
        if (auto bar = slider.Get())
            bar->SetValue(1);
        return;
    }
    // An unfinished run is stopped first, or two tweens would write the bar in turn. The new one
    // starts from lasttime_exp, the figure last shown, so the bar goes on from where it stood.
    engine::Tweens::Kill(PROGRESS_TWEEN);
    engine::Weak<WishingTreeView> self(std::static_pointer_cast<WishingTreeView>(shared_from_this()));
    auto tween = engine::Tweens::Value(static_cast<float>(lasttime_exp), static_cast<float>(wishVO->wish_exp), PROGRESS_SECONDS, [self](float value) {
        if (auto view = self.Get())
            view->tweenUpdate(value);
    });
    tween->SetId(PROGRESS_TWEEN);
    tween->SetEase(engine::Ease::Linear).OnComplete([self] {
        if (auto view = self.Get())
            view->tweenFinished();
    });
}

void WishingTreeView::tweenUpdate(float value)
{
    if (!wishVO)
        return;
    // Stored at each step so that an interrupted run can be resumed from the visible figure.
    lasttime_exp = static_cast<int32_t>(value);
    const int32_t total = wishVO->total_exp();
    SetText(lblProgress, ExtraMethods::FormatWithComma(lasttime_exp) + "/" + ExtraMethods::FormatWithComma(total));
    // The bar takes a share: 60 of 240 sets 0.25. It uses the unrounded value and so moves more
    // smoothly than the text.
    if (auto bar = slider.Get())
        bar->SetValue(total != 0 ? value / static_cast<float>(total) : 0.f);
}

void WishingTreeView::tweenFinished()
{
    // The cast in tweenUpdate drops fractions, so the exact figure is put in place once the run is
    // over.
    if (wishVO)
        lasttime_exp = wishVO->wish_exp;
}

void WishingTreeView::refreshItem()
{
    if (!wishVO)
        return;
    // Prices are shown only when both kinds of free wishes are used up. The test uses the tree's
    // total, so all buttons switch together.
    const bool isShowGold = wishVO->total_free_count() == 0;
    for (const auto& weak : itemList) {
        auto item = weak.Get();
        // A button whose tag matches no row keeps what it showed before.
        const auto* row = item ? wishVO->Row(item->wishTag) : nullptr;
        if (row)
            item->updateUI(*row, isShowGold);
    }
}

void WishingTreeView::UpdateWishTree(const std::shared_ptr<ZRClient::WishingTreeVO>& vo)
{
    wishVO = vo;
    if (!wishVO)
        return;
    SetText(lblFreeTimes, std::to_string(wishVO->total_free_count()));
    // last_level was noted at the click or at the last fill, so a difference means the tree rose
    // in between.
    if (last_level != wishVO->wish_level) {
        if (auto pulse = scale.Get()) {
            // A pulse that has already played stands at its end; it must be rewound before it can
            // play again.
            pulse->ResetToBeginning();
            pulse->PlayForward();
        }
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.wishtree.upgrade"), TOAST_ICON, 0);
        // Seen once: a later update without a wish is no second level-up.
        last_level = wishVO->wish_level;
    }
    setLevel();
    // Uses the yield remembered at the request, not the refreshed row, which may already describe
    // the following wish.
    PlayerTextEffect();
    updateProgress();
    refreshItem();
}

void WishingTreeView::PlayerTextEffect()
{
    // At most one yield text is kept: a quick second wish disposes of the text still playing. The
    // reference is cleared at once, so an early return below leaves none behind.
    if (auto playing = textEffectTemp.Get())
        playing->Dispose();
    textEffectTemp = {};
    auto* object = Object();
    if (!textEffectPrefab || !object || !wishVO)
        return;
    auto made = engine::SceneObject::Instantiate(*textEffectPrefab, object->shared_from_this());
    auto effect = made ? made->GetComponent<WishingTreeTextEffect>() : nullptr;
    if (!effect)
        return;
    made->ResetTransform();
    // Held weakly, so the effect may end on its own without the view having to notice.
    textEffectTemp = effect;
    effect->Play(cur_obtainValue, wishVO->reward_rate);
}

// Serves as the window's custom close handler: the window first slides out and is closed at the
// end of the slide. The completion needs the window, not the view, and so holds just that.
void WishingTreeView::OnCloseWin()
{
    if (OnCloseNotifaction)
        OnCloseNotifaction();
    auto w = window.Get();
    auto* object = w ? w->Object() : nullptr;
    if (!object)
        return;
    engine::Weak<ZRWindow> target(w);
    engine::Tweens::LocalMove(object->shared_from_this(), SLIDE_OUT, SLIDE_SECONDS)->SetEase(engine::Ease::OutCubic).OnComplete([target] {
        if (auto closing = target.Get())
            closing->CloseWindow();
    });
}

void WishingTreeView::ClickDetail()
{
    if (OnClickDetail)
        OnClickDetail();
}

void WishingTreeView::ClickWish(WishArgs arr)
{
    if (!wishVO)
        return;
    // Noted before the request, so that the answer is compared with the level the player saw when
    // clicking.
    last_level = wishVO->wish_level;
    // Free wishes go out without a question, and so does a wish while IsFirstPayTutorial holds.
    // Any other wish must be confirmed first, with its price, arr[1], in the text.
    if (wishVO->total_free_count() > 0 || WishingTreeProxy::IsFirstPayTutorial()) {
        RequeshWish(arr);
        return;
    }
    engine::Weak<WishingTreeView> self(std::static_pointer_cast<WishingTreeView>(shared_from_this()));
    ZRAlert::Show(FillFirst(ZR::Translate("city.wishing.warn"), std::to_string(arr[1])), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.ok"),
        [self, arr] {
            // Marked on confirmation, even if the dialog has gone in the meantime; the wish itself
            // is sent only if the view still exists.
            WishingTreeProxy::SetFirstPayTutorial();
            if (auto view = self.Get())
                view->RequeshWish(arr);
        },
        nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

// Sends the wish and keeps what the effects will need when the answer arrives.
void WishingTreeView::RequeshWish(WishArgs arr)
{
    if (OnWish) {
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = indicator;
        busy->POS = INDICATOR_POS::CUSTOM;
        busy->Mask = true;
        // All resource buttons are handed to the indicator as a group, not just the one clicked,
        // because a wish on any of them changes the same tree.
        for (const auto& weak : itemList)
            if (auto item = weak.Get(); item && item->Object())
                busy->mutexArray.emplace_back(item->Object()->shared_from_this());
        OnWish(arr[0], arr[1], busy);
    }
    // Kept from the click, since the rows are updated in place and will then give the next wish's
    // yield.
    cur_obtainValue = arr[2];
    cur_type = arr[3];
}

void WishingTreeViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // Several of these callbacks capture the mediator itself, which is why OnRemove has to clear
    // them: the view can outlive its mediator.
    view->OnClickDetail = [this] {
        if (auto v = View(); v && v->window.Get())
            v->window.Get()->ShowContent(std::string(ContentID::WISHING_TREE_DETAIL_CONTENT), {});
    };
    view->OnRequestData = [this] {
        auto v = View();
        auto model = WishingTreeProxy::Instance();
        if (v && model)
            v->UpdateWishTree(model->wishVO);
    };
    view->OnWish = [](int32_t type, int32_t gold, std::shared_ptr<NetIndicatorVO> busy) {
        if (auto net = NetProxy::Instance())
            net->OnRequestWish(type, gold, std::move(busy));
    };
    view->OnInitData = [this] {
        auto v = View();
        auto model = WishingTreeProxy::Instance();
        if (!v || !model)
            return;
        v->InitData(model->wishVO);
        // Sent after InitData, so a listener finds the slide finished and the labels filled.
        DefaultNotication::Send("tween_wish_tree_ok_fte");
    };
    view->OnCloseNotifaction = [] { };
}

void WishingTreeViewMediator::OnRemove()
{
    if (auto view = View()) {
        view->OnClickDetail = nullptr;
        view->OnRequestData = nullptr;
        view->OnInitData = nullptr;
        view->OnCloseNotifaction = nullptr;
        // The handler sits on the window, not on the view, so it has to be cleared there.
        if (auto w = view->window.Get())
            w->OnCustomCloseHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void WishingTreeViewMediator::OnCreate(const std::any&)
{
    auto view = View();
    if (!view)
        return;
    SetTitle(ZR::Translate("common.wishingtree"));
    if (auto w = view->window.Get()) {
        // The handler is stored in the window and holds the view weakly, so the window does not
        // keep the view alive.
        engine::Weak<WishingTreeView> target(view);
        w->OnCustomCloseHandler = [target] {
            if (auto v = target.Get())
                v->OnCloseWin();
        };
    }
    // Comes last because without a window object it calls OnInitData straight away; the callbacks
    // from OnRegister must be in place by then.
    view->HandleAnimation();
}

void WishingTreeViewMediator::UpdateWishTree()
{
    auto view = View();
    auto model = WishingTreeProxy::Instance();
    // A hidden dialog is left alone: no tween, text or flying icons start for a wish the player
    // cannot see.
    if (!view || !model || !view->Object() || !view->Object()->ActiveInHierarchy())
        return;
    view->UpdateWishTree(model->wishVO);
    // The icons fly to the HUD, reached through its service interface. Without a HUD the dialog is
    // still updated and just the flight is left out.
    auto chrome = std::dynamic_pointer_cast<Chrome>(Service<IChrome>::Get());
    if (auto fly = chrome ? chrome->wishingIconEffect.Get() : nullptr)
        fly->collectionWish(view->arrEffect, view->cur_type, model->wishVO->reward_rate);
}

ZR::MVC::NotificationInterests WishingTreeViewMediator::ListNotificationInterests()
{
    // The base class's interests come first and must be kept; the two below are added to them.
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(WishingTreeNotifaction::UPDATE_WISHING_TREE, [this](const ZR::MVC::NotificationPtr&) { UpdateWishTree(); });
    interests.emplace_back(CityProxy::UPDATE_BUILDING, [this](const ZR::MVC::NotificationPtr& n) {
        // Building updates arrive for every kind of building; only a castle change makes the
        // buttons' visibility worth checking again.
        if (auto view = View(); view && n && CastleChange::Is(*n))
            view->UpdateAttr();
    });
    return interests;
}
