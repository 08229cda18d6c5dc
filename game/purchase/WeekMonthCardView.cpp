/*
 * Shows up to four time cards, two to a page, and lets the player buy one or claim its gold. The
 * view takes the rows from PaymentProxy, sorts them into pages and hands each page to a
 * TimeCardItem, which fills its cards. A card must get initUI before setData, because the second
 * works from the type and row stored by the first. While a card runs, UpdateTime repeats every
 * second and rereads its state from PaymentProxy. The mediator rebuilds the pages when the pack
 * list or the store becomes ready, and after a purchase refreshes only the status.
 */
#include "game/purchase/WeekMonthCardView.h"
#include "content/LanguageManager.h"
#include "content/tables/IAPTypeConstants.h"
#include "content/text/ZRRTL.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/LabelLayout.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/catalogue/NetProxy.h"
#include "game/purchase/PackDialogIndicator.h"
#include "game/purchase/PaymentProxy.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <exception>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<WeekMonthCardView, WeekMonthCardViewMediator>();

// Space kept between the clock icon and the countdown text.
constexpr int32_t TIME_GAP = 5;

}

// ---- one card ----

std::optional<WeekMonthCardViewItem::Kind> WeekMonthCardViewItem::KindOf(int32_t iapType)
{
    // Gives the sprite and the number of days for a time card. Other types give no value, which
    // the callers use as the test for skipping a card.
    switch (static_cast<IAPTypeConstants>(iapType)) {
    case IAPTypeConstants::WEEK_CARD:
        return Kind { "week_card", 7 };
    case IAPTypeConstants::MONTH_CARD:
        return Kind { "month_card", 30 };
    case IAPTypeConstants::QUARTER_CARD:
        return Kind { "quarter_card", 90 };
    case IAPTypeConstants::YEAR_CARD:
        return Kind { "year_card", 365 };
    default:
        return std::nullopt;
    }
}

const engine::MethodTable& WeekMonthCardViewItem::Methods() const
{
    // The timer is started, queried and cancelled by the string "UpdateTime", so this entry and
    // those calls have to keep the same spelling.
    static const engine::MethodTable t = engine::MethodTable::Of<WeekMonthCardViewItem>(Component::Methods(),
        { { "UpdateTime", &WeekMonthCardViewItem::UpdateTime }, { "OnClickBuyButton", &WeekMonthCardViewItem::OnClickBuyButton },
            { "OnClickClaimButton", &WeekMonthCardViewItem::OnClickClaimButton } });
    return t;
}

void WeekMonthCardViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    // Each widget reference passes through the map after the base class has done its own; a widget
    // field added to the card needs a line here too.
    Component::RemapReferences(map);
    map.Remap(titleLabel);
    map.Remap(descLabel);
    map.Remap(iconSprite);
    map.Remap(goldLabel);
    map.Remap(priceLabel);
    map.Remap(claimLabel);
    map.Remap(buyButtonGO);
    map.Remap(claimButtonGO);
    map.Remap(remainTimeLabel);
    map.Remap(timeLabel);
    map.Remap(clockIcon);
    map.Remap(ribbenPanel);
}

void WeekMonthCardViewItem::initUI(const IapGDS& gds)
{
    // Stored before anything else, since setData, updateStatus and Current all choose their case
    // by it.
    type = gds.iap_type;
    RemainTime = ZR::Translate("common.remaining_days");
    if (const auto kind = KindOf(type))
        initCardUI(gds, kind->sprite);
}

// The daily gold is the third number of the first reward entry: a first entry of 1, 2, 500 gives
// 500. An empty reward or a shorter entry gives 0.
int32_t WeekMonthCardViewItem::DailyGold() const { return !reward.empty() && reward[0].size() > 2 ? reward[0][2] : 0; }

void WeekMonthCardViewItem::initCardUI(const IapGDS& gds, std::string_view spriteName)
{
    // The card keeps its own copy of the row for buying and claiming. The reward is emptied before
    // parsing, so a reused card whose new reward fails to parse does not show the previous card's
    // gold.
    iapGDS = gds;
    reward.clear();
    try {
        if (const auto& parsed = gds.ParseReward())
            reward = *parsed;
    } catch (const std::exception& e) {
        // The row comes from the server: a reward that does not read pays no daily gold.
        ZRLog::PrintfError("WeekMonthCardViewItem: the reward of pack " + std::to_string(gds.iap_id) + ": " + e.what());
    }
    std::string text = ZR::Translate("common.membercards.desc",
        { { "start_gold", ExtraMethods::FormatWithComma(gds.iap_gold) }, { "daily_gold", ExtraMethods::FormatWithComma(DailyGold()) } });
    if (LanguageManager::isGameLangRTL()) {
        if (auto icon = iconSprite.Get())
            icon->SetFlip(engine::UISprite::Flip::Horizontally);
        if (auto label = descLabel.Get()) {
            // The label's own conversion is turned off because the text is converted here, against
            // the label's width; otherwise it would be converted twice.
            label->SetRtlConvert(false);
            text = ZRRTL::MultilineConvert(label, text, label->Width(), nullptr, 3, false);
        }
    }
    // The prefix is added after the conversion, so the converter sees only the sentence itself.
    ViewEvents::SetText(descLabel, "[242217]" + text);
    ViewEvents::SetText(claimLabel, ZR::Translate("common.claim"));
    if (auto icon = iconSprite.Get())
        icon->SetSpriteName(std::string(spriteName));
}

void WeekMonthCardViewItem::setData(int32_t depth)
{
    if (auto panel = ribbenPanel.Get())
        panel->SetDepth(depth);
    // Relies on the type set by initUI; for a type without a kind the labels keep their text and
    // updateStatus returns at once.
    if (const auto kind = KindOf(type))
        setCardData(kind->days);
    updateStatus();
}

void WeekMonthCardViewItem::setCardData(int32_t count)
{
    if (!iapGDS)
        return;
    ViewEvents::SetText(titleLabel, ZR::Translate(iapGDS->iap_name));
    // Shows the daily amount times the length of the card, so a week card paying 500 reads "500 x
    // 7".
    ViewEvents::SetText(goldLabel, ExtraMethods::FormatWithComma(DailyGold()) + " x " + std::to_string(count));
    ViewEvents::SetText(priceLabel, PaymentProxy::localizedPriceString(PaymentProxy::getPrefabProductID(*iapGDS)));
}

// Collects the end time, the claim flag and the remaining days for the card's type, so the code
// that uses them need not know the type. Without a payment proxy, or for another type, it returns
// a default state.
WeekMonthCardViewItem::State WeekMonthCardViewItem::Current() const
{
    auto payment = PaymentProxy::Instance();
    if (!payment)
        return {};
    switch (static_cast<IAPTypeConstants>(type)) {
    case IAPTypeConstants::WEEK_CARD:
        return { payment->weekly_card_end_time, payment->isWeekCardClaim(), payment->getRemainWeekTime() };
    case IAPTypeConstants::MONTH_CARD:
        return { payment->monthly_card_end_time, payment->isMonthCardClaim(), payment->getRemainMonthTime() };
    case IAPTypeConstants::QUARTER_CARD:
        return { payment->quarterly_card_end_time, payment->isQuarterCardClaim(), payment->getRemainQuarterTime() };
    case IAPTypeConstants::YEAR_CARD:
        return { payment->yearly_card_end_time, payment->isYearCardClaim(), payment->getRemainYearTime() };
    default:
        return {};
    }
}

std::shared_ptr<engine::UIButton> WeekMonthCardViewItem::ClaimButton() const
{
    auto go = claimButtonGO.Get();
    return go ? go->GetComponent<engine::UIButton>() : nullptr;
}

void WeekMonthCardViewItem::updateStatus()
{
    if (!KindOf(type))
        return;
    const auto state = Current();
    updateCardStatus(state.endTime, state.claim);
}

// Puts the card into one of three states: expired, with the buy button; claimable, with an enabled
// claim button; or already claimed, with a disabled button and a countdown. A true isCardClaim
// means the gold can be claimed now, not that it has been.
void WeekMonthCardViewItem::updateCardStatus(int32_t endTime, bool isCardClaim)
{
    // The end time itself already counts as expired. This return also comes before the timer is
    // started, so an expired card does not begin ticking.
    if (Settings::ServerTime() >= endTime) {
        ViewEvents::SetActive(buyButtonGO, true);
        ViewEvents::SetActive(claimButtonGO, false);
        ViewEvents::SetActive(remainTimeLabel, false);
        return;
    }
    ViewEvents::SetActive(buyButtonGO, false);
    ViewEvents::SetActive(claimButtonGO, true);
    ViewEvents::SetActive(remainTimeLabel, true);
    auto button = ClaimButton();
    if (isCardClaim) {
        ViewEvents::SetActive(claimLabel, true);
        ViewEvents::SetActive(clockIcon, false);
        ViewEvents::SetActive(timeLabel, false);
        Utils::enabledButton(button.get());
    } else {
        ViewEvents::SetActive(claimLabel, false);
        ViewEvents::SetActive(clockIcon, true);
        ViewEvents::SetActive(timeLabel, true);
        // The countdown is written first because the icon and label are placed by the width of
        // real text. It is emptied again below, and the next UpdateTime writes the current value.
        ViewEvents::SetText(timeLabel, Formatter::FormatTime(PaymentProxy::getNextSeconds(), false));
        auto go = claimButtonGO.Get();
        auto box = go ? go->GetComponent<engine::UIWidget>() : nullptr;
        if (auto label = timeLabel.Get())
            Utils::ConnectLabelAndIco(box ? box->Width() : 0, clockIcon.Get().get(), label.get(), TIME_GAP);
        Utils::disabledButton(button.get());
        ViewEvents::SetText(timeLabel, "");
        // Arms the single change to the claimable state that UpdateCardTime makes when the gold
        // becomes available again.
        isStatusUpdated = false;
    }
    // This method runs on every status refresh, so the check prevents a second repeating timer.
    // The first tick has no delay and fills in the labels.
    if (!IsInvoking("UpdateTime"))
        InvokeRepeating("UpdateTime", 0, 1);
}

void WeekMonthCardViewItem::UpdateTime()
{
    // Read afresh on each tick, so a claim or renewal recorded in PaymentProxy shows within a
    // second.
    const auto state = Current();
    UpdateCardTime(state.endTime, state.days, state.claim);
}

void WeekMonthCardViewItem::UpdateCardTime(int32_t endTime, int32_t remainDay, bool isCardClaim)
{
    if (Settings::ServerTime() >= endTime) {
        // Brings back the buy button, tells the listeners and then stops the timer, so the
        // notification is not repeated every second.
        updateCardStatus(endTime, isCardClaim);
        SendBigShipUpdateNotification();
        CancelInvoke("UpdateTime");
        return;
    }
    if (!isCardClaim) {
        // Once the day's gold is taken, the day count is passed through PaymentProxy before it is
        // shown, and the countdown is rewritten.
        remainDay = PaymentProxy::setClaimedRemainTime(remainDay);
        ViewEvents::SetText(timeLabel, Formatter::FormatTime(PaymentProxy::getNextSeconds(), false));
    } else if (!isStatusUpdated) {
        // The flag limits this to the first claimable tick; without it the buttons would be reset
        // and the notification sent every second.
        updateCardStatus(endTime, true);
        SendBigShipUpdateNotification();
        isStatusUpdated = true;
    }
    ViewEvents::SetText(remainTimeLabel, RemainTime + ": " + std::to_string(remainDay));
}

void WeekMonthCardViewItem::SendBigShipUpdateNotification() { DefaultNotication::Send(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS); }

void WeekMonthCardViewItem::OnClickBuyButton()
{
    auto payment = PaymentProxy::Instance();
    if (!payment || !iapGDS)
        return;
    // Only one time card may run at a time, so a purchase ends here with a message while any is
    // active.
    if (payment->haveActiveTimeCard()) {
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.membercards.onlyone"), "common_tanhao", 0);
        return;
    }
    auto vo = std::make_shared<ZRClient::IapVO>(iapGDS->iap_id, 0, 0, *iapGDS, -1, std::nullopt);
    payment->BuyProductID(PaymentProxy::getPrefabProductID(*iapGDS), iapGDS->iap_id, vo);
}

void WeekMonthCardViewItem::OnClickClaimButton()
{
    auto net = NetProxy::Instance();
    if (!iapGDS || !net)
        return;
    // Disabled before the request goes out, so a second tap cannot send another one while the
    // first is pending.
    Utils::disabledButton(ClaimButton().get());
    // The reply may come after the card is gone, so both callbacks hold it weakly.
    const engine::Weak<WeekMonthCardViewItem> weak(std::static_pointer_cast<WeekMonthCardViewItem>(shared_from_this()));
    net->OnDrawGoldByCard(
        iapGDS->iap_id,
        [weak] {
            if (auto card = weak.Get()) {
                // Enabled before updateStatus, not after: if the gold now counts as claimed,
                // updateStatus disables the button again, and that must be the final state.
                Utils::enabledButton(card->ClaimButton().get());
                card->updateStatus();
            }
        },
        [weak] {
            // A failed request only gives the button back, so the player can try again.
            if (auto card = weak.Get())
                Utils::enabledButton(card->ClaimButton().get());
        });
}

// ---- one page ----

void TimeCardItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto& item : items)
        map.Remap(item);
}

void TimeCardItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
}

void TimeCardItem::initData(const std::array<std::optional<IapGDS>, 2>& gds, int32_t depth)
{
    // Without the proxy the cards keep whatever they showed before.
    if (!PaymentProxy::Instance())
        return;
    for (size_t i = 0; i < items.size(); ++i) {
        auto card = items[i].Get();
        if (!card || !card->Object())
            continue;
        const bool present = i < gds.size() && gds[i].has_value();
        // An odd number of cards leaves the second slot of the last page empty, and its card is
        // hidden.
        card->Object()->SetActive(present);
        if (!present) {
            // Rows are reused, so a card hidden now may still have a timer from its earlier
            // content; it is stopped here.
            card->CancelInvoke();
            continue;
        }
        card->initUI(*gds[i]);
        card->setData(depth);
    }
}

// ---- the dialog ----

const engine::MethodTable& WeekMonthCardView::Methods() const
{
    (void)registered;
    return PagedListView::Methods();
}

void WeekMonthCardView::Awake()
{
    PagedListView::Awake();
    // Looked up once and kept, because the depth of this panel decides the depth of the ribbons in
    // each row.
    if (auto parent = pagePointsParent.Get())
        pagePointsPanel = parent->GetComponentInParent<engine::UIPanel>();
}

void WeekMonthCardView::initData()
{
    initUI();
    std::vector<IapGDS> cards;
    // A kind of card that is not on offer comes back as null and is left out, so the later cards
    // move up.
    if (auto payment = PaymentProxy::Instance())
        for (const auto* row : { payment->getWeekCardIapGDS(), payment->getMonthCardIapGDS(), payment->getQuarterCardIapGDS(), payment->getYearCardIapGDS() })
            if (row)
                cards.push_back(*row);
    // The pages follow the pack ids, not the order of the kinds above: ids 12, 10 and 11 give a
    // page with 10 and 11 and a page with 12. Equal ids keep the order in which they were
    // collected.
    std::stable_sort(cards.begin(), cards.end(), [](const IapGDS& a, const IapGDS& b) { return a.iap_id < b.iap_id; });
    // Fewer than four cards fill the pages they reach; a page never stands empty.
    for (size_t first = 0; first < cards.size() && first < 4; first += 2) {
        Page page;
        page[0] = cards[first];
        if (first + 1 < cards.size())
            page[1] = cards[first + 1];
        // Pages are appended to the list, which is not emptied here. clearData has to run before
        // each initData, or the old pages would remain in front of the new ones.
        itemDataList.push_back(std::move(page));
    }
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    initPagePoints();
    setPageUI();
}

std::shared_ptr<IListItem> WeekMonthCardView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<TimeCardItem>(item);
    // A row of another type or an index outside the pages is returned without being filled.
    if (!row || index < 0 || static_cast<size_t>(index) >= itemDataList.size())
        return item;
    row->SetItemIndex(index);
    auto panel = pagePointsPanel.Get();
    // Ribbons lie one above the panel of the page dots: a depth of 4 gives 5, and a missing panel
    // gives 1.
    row->initData(itemDataList[static_cast<size_t>(index)], (panel ? panel->Depth() : 0) + 1);
    return row;
}

void WeekMonthCardView::clearData()
{
    PagedListView::clearData();
    itemDataList.clear();
}

void WeekMonthCardView::updateStatus()
{
    // Only visible rows are visited; the others get their status through setData when they are
    // filled. Hidden cards are passed over.
    ForEachVisible<TimeCardItem>(listView, [](const auto& row) {
        for (const auto& weak : row->items)
            if (auto card = weak.Get(); card && card->Object() && card->Object()->ActiveSelf())
                card->updateStatus();
    });
}

void WeekMonthCardView::RefreshIapList()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // Shown before the request, and the same callback serves success and failure, so either answer
    // removes it. The callback does not rebuild the pages; that is left to IapListLoaded.
    ShowDialogIndicator();
    const engine::Weak<WeekMonthCardView> weak(std::static_pointer_cast<WeekMonthCardView>(shared_from_this()));
    const auto hide = [weak] {
        if (auto view = weak.Get())
            view->HideDialogIndicator();
    };
    net->OnIapList(hide, hide, 0, 0);
}

void WeekMonthCardView::ShowDialogIndicator() { PackDialogIndicator::Show(INDICATOR, indicator); }

void WeekMonthCardView::HideDialogIndicator() { PackDialogIndicator::Hide(INDICATOR); }

// ---- the mediator ----

void WeekMonthCardViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("ship.income.name"));
    auto view = m_view.lock();
    auto payment = PaymentProxy::Instance();
    if (!view)
        return;
    // Needed because initData appends to the page list.
    view->clearData();
    view->initData();
    // With no cards known yet the list is requested and the remaining steps are left to
    // IapListLoaded, which starts the store itself if necessary.
    if (!payment || payment->iapTimeCardList.empty()) {
        UpdateIapList();
        return;
    }
    view->updateStatus();
    if (!PaymentProxy::isIAPInitialized()) {
        // The indicator stays until IapInitialized hides it.
        view->ShowDialogIndicator();
        payment->InitIAPForLogic();
    }
}

void WeekMonthCardViewMediator::OnRemove()
{
    ZRContentMediator::OnRemove();
    // Cancels the calls scheduled on the view itself.
    if (auto view = m_view.lock())
        view->CancelInvoke();
}

void WeekMonthCardViewMediator::UpdateIapList()
{
    if (auto view = m_view.lock())
        view->RefreshIapList();
}

ZR::MVC::NotificationInterests WeekMonthCardViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // The handlers capture a plain this, so the mediator has to outlive their use.
    interests.emplace_back(DefaultNotication::IAP_INITIALIZED, [this](const ZR::MVC::NotificationPtr&) { IapInitialized(); });
    interests.emplace_back(DefaultNotication::PURCHASE_IAP_UPDATED, [this](const ZR::MVC::NotificationPtr&) { IapListLoaded(); });
    interests.emplace_back(IAPCompletedNotication::PURCHASE_COMPLETE, [this](const ZR::MVC::NotificationPtr&) { IapStatusUpdated(); });
    return interests;
}

void WeekMonthCardViewMediator::IapInitialized()
{
    auto view = m_view.lock();
    if (!view)
        return;
    // Hidden before the list is tested, so the indicator goes away even when there are no cards to
    // show.
    view->HideDialogIndicator();
    auto payment = PaymentProxy::Instance();
    if (payment && !payment->iapTimeCardList.empty()) {
        // The rebuild makes each visible card ask for its localised price again, now that the
        // store is initialised.
        view->clearData();
        view->initData();
    }
}

void WeekMonthCardViewMediator::IapListLoaded()
{
    auto view = m_view.lock();
    if (!view)
        return;
    // Also runs with an empty list, which leaves the dialog without pages.
    view->clearData();
    view->initData();
    view->updateStatus();
    // The list can arrive before the store is ready; in that case initialisation starts here and
    // IapInitialized rebuilds the pages once more.
    if (!PaymentProxy::isIAPInitialized()) {
        view->ShowDialogIndicator();
        if (auto payment = PaymentProxy::Instance())
            payment->InitIAPForLogic();
    }
}

void WeekMonthCardViewMediator::IapStatusUpdated()
{
    // A purchase changes the state of the cards but not which ones exist, so the pages and the
    // scroll position are kept.
    if (auto view = m_view.lock())
        view->updateStatus();
}
