/*
 * Runs the evaluation gift dialog from opening to claim. The mediator's OnCreate hands the proxy's
 * gift to InitUI, which fills the parts, starts a one-second timer and plays the opening tween.
 * Closing plays that same tween backwards, and isPlay tells OnFinish which of the two runs has
 * ended. A claim goes from the button through CliamItemHandler to the mediator's OnClaim, and the
 * reply closes the window without the tween.
 */
#include "game/events/evagift/EvaGiftView.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonTooltip.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/items/ItemProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <array>
#include <string>

namespace {
// Pairs the view with its mediator during static initialisation, before any dialog is opened.
const bool registered = ZR::MVC::RegisterAttribute::Register<EvaGiftView, EvaGiftViewMediator>();
}

const engine::MethodTable& EvaGiftView::Methods() const
{
    (void)registered;
    // Timers and template buttons find these methods by text, so a renamed entry must change in
    // InvokeRepeating and in the template too.
    static const engine::MethodTable t = engine::MethodTable::Of<EvaGiftView>(ZRContent::Methods(),
        { { "CheckTime", &EvaGiftView::CheckTime }, { "OnCliamItem", &EvaGiftView::OnCliamItem }, { "OnClickCell", &EvaGiftView::OnClickCell },
            { "OnFinish", &EvaGiftView::OnFinish } });
    return t;
}

void EvaGiftView::Start()
{
    ViewEvents::SetText(lblClaim, ZR::Translate("common.claim"));
    ViewEvents::SetText(lblDesc, ZR::Translate("dialog.evagift.desc"));
    // The text is set before the width is read, because the background follows it: a title 180
    // wide gets a background of 404.
    if (auto title = lblTitle.Get()) {
        title->SetText(ZR::Translate("common.congratulation"));
        if (auto bg = titleBg.Get())
            bg->SetWidth(title->Width() + static_cast<int>(TITLE_BG_EXTRA));
    }
}

void EvaGiftView::InitUI(const std::shared_ptr<EvaGiftVO>& gift)
{
    giftVO = gift;
    // The next OnFinish must count as the end of the opening, even if this view was shown before.
    isPlay = false;
    // Without this a second InitUI would leave two timers running.
    CancelInvoke();
    // Called once directly, since the timer's first tick comes a second later and the time label
    // would stay unset until then.
    CheckTime();
    InvokeRepeating("CheckTime", 1, 1);
    if (auto w = window.Get(); w && w->Object()) {
        // A tween from an earlier opening goes at once, so its callback cannot reach OnFinish and
        // flip isPlay too early.
        if (auto old = m_tween.Get())
            engine::SceneObject::DestroyImmediate(old);
        // Begin is given the end scale; the start scale is set afterwards, so ResetToBeginning is
        // needed to put the window at 0.25 before it plays.
        auto tween = engine::TweenScale::Begin(w->ObjectPtr(), OPEN_SECONDS, { 1, 1, 1 });
        if (tween) {
            tween->From = { OPEN_FROM, OPEN_FROM, OPEN_FROM };
            tween->ResetToBeginning();
            tween->PlayForward();
            // The callback is stored in the tween on the window, so it holds the view weakly and
            // does nothing once the view is gone.
            const engine::Weak<EvaGiftView> weak(std::static_pointer_cast<EvaGiftView>(shared_from_this()));
            tween->SetOnFinished([weak] {
                if (auto v = weak.Get())
                    v->OnFinish();
            });
            m_tween = tween;
        }
    }
    // A gift without items has no item to show.
    const auto item = giftVO ? giftVO->GetItem() : nullptr;
    ViewEvents::SetText(lblItemCount, std::to_string(item ? item->count : 0));
    // The quality frame is shown for materials and gems; other items appear without one.
    const bool framed = item && (item->IsMaterial() || item->IsGem());
    ViewEvents::SetActive(quality, framed);
    if (auto frame = quality.Get(); frame && framed) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*item));
        frame->SetColor(Utils::getQualityColor(item->quality()));
    }
    // Cleared first so that an earlier icon does not stay while the new one loads, or when there
    // is none to load.
    if (auto picture = ico.Get())
        picture->SetMainTexture(nullptr);
    if (auto items = ItemProxy::Instance(); items && item && ItemProxy::getItemGDS(item->id())) {
        const engine::Weak<engine::UITexture> picture = ico;
        items->loadItemIconTexture2D(item->getIcoPath(), [picture](std::shared_ptr<engine::Texture> texture) {
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(texture));
        }, ico.Get().get());
    }
    // Both changes set fixed values, so running InitUI again neither flips the icon back nor moves
    // the count further.
    if (LanguageManager::isGameLangRTL()) {
        if (auto p = ico.Get(); p && p->Object())
            p->Object()->SetLocalScale({ -1, 1, 1 });
        if (auto count = lblItemCount.Get(); count && count->Object()) {
            const auto at = count->Object()->LocalPosition();
            count->Object()->SetLocalPosition({ RTL_COUNT_X, at.y, at.z });
        }
    }
}

void EvaGiftView::CheckTime()
{
    auto gifts = EvaGiftProxy::Instance();
    // Looks at the proxy's gift, not at giftVO: once SeedGift clears it, the dialog closes on the
    // next tick.
    if (!gifts || !gifts->giftVO) {
        CancelInvoke("CheckTime");
        CloseWindow();
        return;
    }
    if (giftVO)
        ViewEvents::SetText(lblExpire, ZR::Translate("common.ending") + ": " + Formatter::FormatTime(giftVO->leftTime(), false));
}

void EvaGiftView::OnCliamItem()
{
    // The handler is empty before OnRegister and after OnRemove, and calling an empty
    // std::function throws.
    if (CliamItemHandler)
        CliamItemHandler();
}

void EvaGiftView::OnClickCell()
{
    const auto item = giftVO ? giftVO->GetItem() : nullptr;
    if (item && ItemProxy::getItemGDS(item->id()))
        DragonTooltip::ShowAbove(ico.Get().get(), item->name(), item->desc());
}

void EvaGiftView::OnClose()
{
    auto tween = m_tween.Get();
    // Once the opening has finished, the tween runs backwards and OnFinish closes the window.
    // Before that, or without a tween, the window closes at once.
    if (isPlay && tween) {
        tween->PlayReverse();
        return;
    }
    CloseWindow();
}

void EvaGiftView::OnFinish()
{
    // First call: the opening has ended and the dialog stays. Second call: the reverse run has
    // ended and the window can go.
    if (!isPlay) {
        isPlay = true;
        return;
    }
    // This runs inside the tween's own callback, hence Destroy and not the DestroyImmediate used
    // in InitUI.
    if (auto tween = m_tween.Get())
        engine::SceneObject::Destroy(tween);
    isPlay = false;
    CloseWindow();
}

void EvaGiftView::CloseWindow()
{
    if (auto w = window.Get())
        w->CloseWindow();
}

// ---- the mediator ----

void EvaGiftViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The handler captures a raw this, so OnRemove has to clear it before the mediator goes away.
    if (auto view = m_view.lock())
        view->CliamItemHandler = [this] { OnClaim(); };
}

void EvaGiftViewMediator::OnRemove()
{
    if (auto view = m_view.lock())
        view->CliamItemHandler = {};
    ZRContentMediator::OnRemove();
}

void EvaGiftViewMediator::OnCreate(const std::any&)
{
    auto view = m_view.lock();
    if (!view || view->IsDestroyed())
        return;
    auto gifts = EvaGiftProxy::Instance();
    // Without a gift InitUI receives null, and its first CheckTime closes the window.
    view->InitUI(gifts ? gifts->giftVO : nullptr);
    if (auto w = view->window.Get()) {
        const engine::Weak<EvaGiftView> target(view);
        // Replaced, not added: bound once however often the dialog opens.
        w->OnCustomCloseHandler = [target] {
            if (auto v = target.Get())
                v->OnClose();
        };
    }
}

void EvaGiftViewMediator::OnClaim()
{
    auto view = m_view.lock();
    auto net = NetProxy::Instance();
    if (!view || view->IsDestroyed() || !net)
        return;
    auto icon = view->ico.Get();
    // Falls back to the zero vector when there is no icon to take a position from.
    const engine::Vector3 at = icon && icon->Object() ? icon->Object()->Position() : engine::Vector3 {};
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = view->indicator;
    busy->POS = INDICATOR_POS::BUTTON;
    const engine::Weak<EvaGiftView> weak(view);
    // The reply may come after the dialog is gone, so the callback keeps just a weak reference.
    net->ClaimPlayerEvaGift({ at.x, at.y, at.z }, busy, [weak] {
        if (auto v = weak.Get())
            v->CloseWindow();
    });
}
