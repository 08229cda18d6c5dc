/*
 * Shows a dragon's seven-day gift as a row of day cells, the rewards of the selected day and one
 * button that either buys the pack or claims the current day. The mediator receives the dragon,
 * takes its gift from DragonProxy or requests it, and hands it to the view, which fills the cells.
 * The current day's cell then selects itself through the view, and that fills the reward slots.
 * Purchases and claims leave the view through two handlers the mediator installs, and fresh gift
 * data returns as a notification that refills the same widgets.
 */
#include "game/dragon/DragonSevenDaysLoginView.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonTooltip.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "net/records/RewardRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ImageEffect.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <string>

namespace {

// The initializer runs for its side effect: it pairs the view with its mediator during static
// initialization.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonSevenDaysLoginView, DragonSevenDaysLoginViewMediator>();

// Keys the busy indicator that OnCreate shows while the gift is being fetched.
constexpr int32_t GIFT_REQUEST = 13410;
constexpr int32_t LINE_STEP = 140;
constexpr int32_t LINE_MIN = 4;

// Accepts a handle to a scene object or to a component; a component is switched through the object
// it sits on. A dead handle is skipped, so callers need no check of their own.
template <typename C>
void SetShown(const engine::Weak<C>& widget, bool on)
{
    if constexpr (std::is_same_v<C, engine::SceneObject>) {
        if (auto o = widget.Get())
            o->SetActive(on);
    } else if (auto w = widget.Get(); w && w->Object()) {
        w->Object()->SetActive(on);
    }
}

}

// ---- a day ----

const engine::MethodTable& DragonSevenDaysLoginViewCell::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<DragonSevenDaysLoginViewCell>(Component::Methods(), { { "OnClick", &DragonSevenDaysLoginViewCell::OnClick } });
    return t;
}

void DragonSevenDaysLoginViewCell::setChecked(bool on)
{
    _checked = on;
    SetShown(imgCheck, on);
}

// Days count from 0 in the data and from 1 on screen: day 0 reads as 1, day 6 as 7.
void DragonSevenDaysLoginViewCell::setDaysText(int32_t day) { ViewEvents::SetText(lblDays, ZR::Translate("dialog.sevendaylogin.day", { { "Day", std::to_string(day + 1) } })); }

// The day parameter is the gift's current day, while the item carries the day of this cell. Cells
// are refilled on each refresh, so everything is first put back to the plain closed chest and only
// then changed by status; a new status that alters a widget needs its reset here too.
void DragonSevenDaysLoginViewCell::SetData(const std::shared_ptr<DragonRewardItem>& item, int32_t day)
{
    vo = item;
    if (!vo)
        return;
    const bool today = day == vo->day;
    setDaysText(vo->day);
    if (auto b = bg.Get())
        b->SetSpriteName("liangquan");
    SetShown(chest_open, false);
    SetShown(chest_close, true);
    // Undoes the gray that an expired status may have left on the chest in an earlier fill.
    ImageEffect::TurnNormal(chest_close.Get().get());
    SetShown(effect, false);
    SetShown(imgCheck, today);
    switch (vo->status) {
    case DragonRewardItemStatus::EXPIRED:
        if (auto b = bg.Get())
            b->SetSpriteName("liangquan_gray");
        ImageEffect::TurnGray(chest_close.Get().get());
        break;
    case DragonRewardItemStatus::CLAIMED:
        SetShown(chest_open, true);
        if (auto open = chest_open.Get())
            open->SetSpriteName(today ? "chest_open" : "chest_open_gray");
        SetShown(chest_close, false);
        break;
    case DragonRewardItemStatus::PENDING:
        SetShown(effect, true);
        break;
    case DragonRewardItemStatus::WAIT:
        break;
    }
    // The current day selects itself, which fills the reward slots without a tap. The view must
    // already hold its gift by now, or OnClickCell returns early.
    if (today)
        OnClick();
}

// Reached by a tap and from SetData. The cell ticks itself, and the view then clears the ticks of
// the others.
void DragonSevenDaysLoginViewCell::OnClick()
{
    setChecked(true);
    if (!vo || !Object())
        return;
    // The view lies above the cells.
    for (auto* o = Object()->Parent(); o; o = o->Parent())
        if (auto view = o->GetComponent<DragonSevenDaysLoginView>()) {
            view->OnClickCell(vo);
            return;
        }
}

// ---- a reward ----

const engine::MethodTable& DragonSevenDaysItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<DragonSevenDaysItem>(Component::Methods(), { { "OnClick", &DragonSevenDaysItem::OnClick } });
    return t;
}

// A null item only clears the stored one: the old picture and count stay, and a tap no longer
// opens a tooltip.
void DragonSevenDaysItem::SetData(const ItemPtr& vo)
{
    item = vo;
    if (!item)
        return;
    // The picture may arrive after this slot is destroyed, so the callback keeps a weak handle to
    // the widget.
    const engine::Weak<engine::UITexture> picture = ico;
    if (auto items = ItemProxy::Instance())
        items->loadItemIconTexture2D(item->getIcoPath(), [picture](std::shared_ptr<engine::Texture> texture) {
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(texture));
        }, this);
    if (auto frame = quality.Get()) {
        // Only materials and gems get the frame tinted by quality. For other items it is hidden,
        // because the slot may have shown a material before.
        if (item->IsMaterial() || item->IsGem()) {
            frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*item));
            frame->SetColor(Utils::getQualityColor(item->quality()));
            SetShown(quality, true);
        } else {
            SetShown(quality, false);
        }
    }
    // Right-to-left languages flip the icon and move the count to x = -40. Both are absolute
    // values, so refilling the slot does not flip or shift it again.
    if (LanguageManager::isGameLangRTL()) {
        if (auto p = ico.Get(); p && p->Object())
            p->Object()->SetLocalScale({ -1, 1, 1 });
        if (auto count = lblCount.Get(); count && count->Object()) {
            const auto at = count->Object()->LocalPosition();
            count->Object()->SetLocalPosition({ -40, at.y, at.z });
        }
    }
    ViewEvents::SetText(lblCount, std::to_string(item->count));
}

void DragonSevenDaysItem::OnClick()
{
    if (item)
        DragonTooltip::ShowAbove(ico.Get().get(), item->name(), item->desc());
}

// ---- the view ----

const engine::MethodTable& DragonSevenDaysLoginView::Methods() const
{
    (void)registered;
    static const engine::MethodTable t = engine::MethodTable::Of<DragonSevenDaysLoginView>(ZRContent::Methods(), { { "OnClaim", &DragonSevenDaysLoginView::OnClaim } });
    return t;
}

void DragonSevenDaysLoginView::Awake() { ViewEvents::SetText(lblTips, ZR::Translate("dialog.dragonsevendaylogin.tips")); }

// Prepares the dialog before gift data is at hand: the button text is emptied, the cells get their
// day numbers by index, and pictures left in the reward slots are removed.
void DragonSevenDaysLoginView::InitUI(int32_t dragonType)
{
    ViewEvents::SetText(lblClaim, "");
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->setDaysText(static_cast<int32_t>(i));
    for (const auto& slot : items)
        if (auto s = slot.Get())
            if (auto picture = s->ico.Get())
                picture->SetMainTexture(nullptr);
    // The picture widget itself is passed as the owner of the load, and the callback holds it only
    // weakly.
    const engine::Weak<engine::UITexture> picture = dragonIco;
    DragonProxy::loadDragonUITexture2D(
        dragonType,
        [picture](std::shared_ptr<engine::Texture> texture) {
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(texture));
        },
        dragonIco.Get().get());
}

// The gift is stored before Refresh, since both Refresh and the cells it fills read it back from
// the view. If the pack is still for sale and the store is not ready, the store is started behind
// an indicator; the IAP_INITIALIZED handler later hides that and sets the price again.
void DragonSevenDaysLoginView::UpdateData(const std::shared_ptr<DragonGiftVO>& gift)
{
    vo = gift;
    Refresh();
    if (BuyIap() && !PaymentProxy::isIAPInitialized()) {
        ShowDialogIndicator();
        if (auto payment = PaymentProxy::Instance())
            payment->InitIAPForLogic();
    }
}

void DragonSevenDaysLoginView::Refresh()
{
    if (!vo)
        return;
    const auto& days = vo->itemList();
    // Days beyond the template's cells are not shown.
    for (size_t i = 0; i < days.size() && i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->SetData(days[i], vo->day());
    // The progress line grows 140 for each day and never falls below 4: day 0 gives 4, day 3 gives
    // 420.
    if (auto l = line.Get())
        l->SetWidth(std::max(vo->day() * LINE_STEP, LINE_MIN));
    // While the pack is for sale the button carries the price, so the claim text and its enabled
    // state are left alone.
    if (BuyIap()) {
        SetPrice();
        return;
    }
    if (LanguageManager::isGameLangRTL())
        if (auto label = lblClaim.Get())
            label->SetRtlConvert(true);
    // Matches by day and not by position. The current day's cell has normally set the label
    // already through its own click; this also covers a current day that has no cell.
    for (const auto& entry : days)
        if (entry && entry->day == vo->day()) {
            UpdateClaimLabel(entry);
            return;
        }
}

// Called on refresh and again once the store is initialized. Without an offer the label keeps its
// text and a warning is logged.
void DragonSevenDaysLoginView::SetPrice()
{
    if (!vo)
        return;
    const auto* offer = vo->iapGDS();
    if (!offer) {
        ZRLog::PrintfWarning("DragonSevenDaysLoginView: the seven-day pack has no offer; no price");
        return;
    }
    ViewEvents::SetText(lblClaim, PaymentProxy::localizedPriceString(PaymentProxy::getPrefabProductID(*offer)));
}

void DragonSevenDaysLoginView::UpdateClaimLabel(const std::shared_ptr<DragonRewardItem>& entry)
{
    if (!entry)
        return;
    switch (entry->status) {
    case DragonRewardItemStatus::CLAIMED:
        ViewEvents::SetText(lblClaim, ZR::Translate("common.claimed"));
        break;
    case DragonRewardItemStatus::EXPIRED:
        ViewEvents::SetText(lblClaim, ZR::Translate("common.expired"));
        break;
    case DragonRewardItemStatus::PENDING:
    case DragonRewardItemStatus::WAIT:
        ViewEvents::SetText(lblClaim, ZR::Translate("common.claim"));
        break;
    }
    // Only a pending day can be claimed. A waiting day shows the same text, but its button is
    // disabled.
    if (entry->status == DragonRewardItemStatus::PENDING)
        Utils::enabledButton(btnClaim.Get().get());
    else
        Utils::disabledButton(btnClaim.Get().get());
}

// Handles the selection of a day, whether by a tap or by the current day's cell during Refresh.
void DragonSevenDaysLoginView::OnClickCell(const std::shared_ptr<DragonRewardItem>& entry)
{
    if (!entry || !vo)
        return;
    const size_t days = vo->itemList().size();
    // Compares the cell index with the entry's day, so the list must run in day order from 0.
    // Selecting day 3 of seven clears cells 0 to 2 and 4 to 6.
    for (size_t i = 0; i < days && i < cells.size(); ++i)
        if (static_cast<int32_t>(i) != entry->day)
            if (auto cell = cells[i].Get())
                cell->setChecked(false);
    // Slots beyond the day's rewards are hidden and rewards beyond the slots are not shown: with
    // five slots and three rewards, slots 0 to 2 are filled and the last two hidden.
    for (size_t i = 0; i < items.size(); ++i) {
        auto slot = items[i].Get();
        if (!slot)
            continue;
        const bool shown = i < entry->items.size();
        if (slot->Object())
            slot->Object()->SetActive(shown);
        if (shown)
            slot->SetData(entry->items[i]);
    }
    // Laid out last, after every slot has been shown or hidden.
    if (auto g = grid.Get())
        g->Reposition();
    if (!BuyIap())
        UpdateClaimLabel(entry);
}

// One button serves two purposes. While the pack is for sale it passes the product to the buy
// handler; otherwise it claims the gift's current day, whichever cell is selected. Without the
// matching handler a press does nothing.
void DragonSevenDaysLoginView::OnClaim()
{
    if (!vo)
        return;
    if (BuyIap()) {
        if (!OnBuyDragonRewardHandler)
            return;
        const auto* offer = vo->iapGDS();
        if (!offer) {
            ZRLog::PrintfWarning("DragonSevenDaysLoginView: the seven-day pack has no offer; nothing to buy");
            return;
        }
        auto pack = std::make_shared<ZRClient::IapVO>(vo->iapID(), 0, 0, *offer, -1, std::nullopt);
        OnBuyDragonRewardHandler(PaymentProxy::getPrefabProductID(*offer), vo->iapID(), pack);
        return;
    }
    if (OnClaimHandler)
        OnClaimHandler(vo->day());
}

// Gives the reward effect its starting point, or the zero vector when the grid is gone.
engine::Vector3 DragonSevenDaysLoginView::GetFlyPos() const
{
    const auto g = grid.Get();
    return g && g->Object() ? g->Object()->Position() : engine::Vector3 {};
}

// Shown under a string key of its own, which HideDialogIndicator must repeat to remove it. The
// delay is 0.
void DragonSevenDaysLoginView::ShowDialogIndicator()
{
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->delay = 0;
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
}

void DragonSevenDaysLoginView::HideDialogIndicator() { NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR)); }

// ---- the mediator ----

void DragonSevenDaysLoginViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = m_view.lock();
    if (!view)
        return;
    view->OnBuyDragonRewardHandler = [](const std::string& productID, int32_t iapID, const std::shared_ptr<ZRClient::IapVO>& pack) {
        if (auto payment = PaymentProxy::Instance())
            payment->BuyProductID(productID, iapID, pack);
    };
    // This handler captures the mediator itself, so it must not outlive it; OnRemove clears it.
    view->OnClaimHandler = [this](int32_t day) { OnClaim(day); };
}

void DragonSevenDaysLoginViewMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->OnBuyDragonRewardHandler = {};
        view->OnClaimHandler = {};
    }
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests DragonSevenDaysLoginViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // A gift whose dragon still shows a chest goes straight to the view. Otherwise the dialog
    // switches to the default dragon, and it closes if that one has no chest either.
    interests.emplace_back(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, [this](const ZR::MVC::NotificationPtr& n) {
        auto view = m_view.lock();
        if (!view)
            return;
        const auto note = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
        const auto gift = note ? note->gift : nullptr;
        if (gift && DragonProxy::isShowDragonChest(gift->dragon)) {
            view->UpdateData(gift);
            return;
        }
        const auto dragons = DragonProxy::Instance();
        const auto fallback = dragons ? dragons->getDefaultDragon() : nullptr;
        // The fallback may be null here and is dereferenced further down, so this test has to turn
        // a null dragon away.
        if (!DragonProxy::isShowDragonChest(fallback)) {
            if (auto frames = ZRFrameManager::Instance())
                frames->Hide(std::string(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG));
            return;
        }
        dragonType = fallback->DragonType();
        if (auto held = dragons->getDragonGiftVOByType(dragonType))
            view->UpdateData(held);
    });
    // A completed purchase changes the gift, so it is requested again.
    interests.emplace_back(IAPCompletedNotication::PURCHASE_COMPLETE, [this](const ZR::MVC::NotificationPtr&) {
        if (m_view.lock())
            RequestGift();
    });
    interests.emplace_back(DefaultNotication::IAP_INITIALIZED, [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = m_view.lock()) {
            view->HideDialogIndicator();
            view->SetPrice();
        }
    });
    return interests;
}

// The data must hold exactly a shared_ptr to DragonVO. The pointer form of any_cast yields null
// for another type instead of throwing, and the dialog then stays unfilled.
void DragonSevenDaysLoginViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("dialog.dragonsevendaylogin.title"));
    auto view = m_view.lock();
    const auto* dragon = std::any_cast<std::shared_ptr<DragonVO>>(&data);
    if (!view || !dragon || !*dragon)
        return;
    dragonType = (*dragon)->DragonType();
    view->InitUI(dragonType);
    const auto dragons = DragonProxy::Instance();
    // A gift already held is shown without a request.
    if (auto gift = dragons ? dragons->getDragonGiftVOByType(dragonType) : nullptr) {
        view->UpdateData(gift);
        return;
    }
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = view->ObjectPtr();
    busy->POS = INDICATOR_POS::DIALOG;
    busy->Mask = true;
    if (auto button = view->btnClaim.Get(); button && button->Object())
        busy->mutexArray.push_back(button->ObjectPtr());
    // The indicator goes up before the request is sent, under the gift request's number.
    NetIndicatorManager::Instance().ShowIndicator(GIFT_REQUEST, busy);
    RequestGift();
}

void DragonSevenDaysLoginViewMediator::RequestGift()
{
    if (auto dragons = DragonProxy::Instance())
        dragons->GetDragonGift(dragonType);
}

void DragonSevenDaysLoginViewMediator::OnClaim(int32_t day)
{
    auto view = m_view.lock();
    auto dragons = DragonProxy::Instance();
    if (!view || !dragons)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto button = view->btnClaim.Get(); button && button->Object())
        busy->trigger = button->ObjectPtr();
    busy->POS = INDICATOR_POS::BUTTON;
    const engine::Weak<DragonSevenDaysLoginView> weak(view);
    // The reply may come after the dialog has closed, so the callback copies the dragon type and
    // holds the view weakly. Once the view is gone, neither the effect nor the new gift request
    // runs.
    dragons->OnClaimDragonSevenDaysItem(
        day, dragonType,
        [type = dragonType, weak](const ZRServer::ApiReceiveRewardsVO& rewards) {
            auto v = weak.Get();
            if (!v || !v->Object())
                return;
            const auto gains = GameRewardsProxy::Instance() ? GameRewardsProxy::Instance()->GetChangeRewards(rewards) : GameRewardsProxy::Counts {};
            // Read when the reply arrives, so the effect starts from where the grid is then.
            const auto at = v->GetFlyPos();
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(at.x, at.y, at.z, rewards, gains));
            // Fetches the gift again after the claim, so that the cells and the button can show
            // the day's new status.
            if (auto p = DragonProxy::Instance())
                p->GetDragonGift(type);
        },
        busy);
}
