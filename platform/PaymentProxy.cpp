/*
 * Holds the store's offers and the time cards' times, and fills them from what the server sends.
 * The seed methods each rebuild their own list from parallel arrays, where index i of the ids,
 * extra gold and counts belongs to offer i. A payment answer enters through RefreshPayment, which
 * updates the player, then the card times, and last tells the platform. The claim checks work on
 * those card times and the server clock.
 */
#include "platform/PaymentProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/IPaymentPlayerProxy.h"
#include "platform/PaymentRecords.h"
#include "platform/ZRPlatform.h"
#include <algorithm>
#include <cstddef>
#include <set>
#include "ui/frame/ZRFrameManager.h"
#include <string>
#include <vector>

void PaymentProxy::InitIAPForLogic() { ZRPlatform::Instance()->InitIAPForLogic(); }

void PaymentProxy::ShowPaymentView(int32_t type, int32_t iapClass)
{
    if (type == IAPViewTypeConstants::ANY)
        type = IAPViewTypeConstants::NORMAL;
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(PAYMENT_DIALOG), std::string(IAP_VIEW), std::vector<int32_t> { type, iapClass }, std::string(IAP_VIEW_STYLE));
    // Sent even when no frame manager exists and no dialog was opened.
    DefaultNotication::Send(DefaultNotication::SHOW_IAP_VIEW);
}

void PaymentProxy::showScreenIndicator()
{
    SendNotification(std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false));
}

void PaymentProxy::hideScreenIndicator()
{
    SendNotification(std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, true, false));
}

void PaymentProxy::seedTimeCardTime(int32_t weekDraw, int32_t weekEnd, int32_t monthDraw, int32_t monthEnd, int32_t quarterDraw,
    int32_t quarterEnd, int32_t yearDraw, int32_t yearEnd)
{
    weekly_card_draw_time = weekDraw;
    weekly_card_end_time = weekEnd;
    monthly_card_draw_time = monthDraw;
    monthly_card_end_time = monthEnd;
    quarterly_card_draw_time = quarterDraw;
    quarterly_card_end_time = quarterEnd;
    yearly_card_draw_time = yearDraw;
    yearly_card_end_time = yearEnd;
    // Sent after all eight fields are set, so a listener that reads them finds one consistent set.
    DefaultNotication::Send(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS);
}

// Days are counted back from the card's end, not from midnight: a claim is open once now lies in a
// later 24-hour block than the last draw. With end 864000 and draw 100000, a is 763999, block 8.
// At now 172799, b is 691200, still block 8, so false; at 172800, b is 691199, block 7, so true.
bool PaymentProxy::isDayClaim(int32_t drawTime, int32_t endTime)
{
    constexpr int64_t DAY = 86400;
    const int64_t now = Settings::ServerTime();
    // An end of 0 means no card, and the end second itself no longer counts as covered.
    if (endTime == 0 || now >= endTime)
        return false;
    // In 64 bits: the server's times are outside data and may lie anywhere.
    const int64_t a = int64_t { endTime } - drawTime - 1;
    const int64_t b = int64_t { endTime } - now - 1;
    // True when the last draw is at or after the current server time, so nothing new can be due.
    if (b >= a)
        return false;
    return a / DAY != b / DAY;
}

bool PaymentProxy::isTimeCardClaim() const { return isWeekCardClaim() || isMonthCardClaim() || isQuarterCardClaim() || isYearCardClaim(); }

namespace {

// The side arrays may be absent or shorter than the ids; a missing entry reads as the fallback
// instead of ending the seeding.
template <typename T>
T At(const std::optional<std::vector<T>>& list, size_t i, T fallback)
{
    return list && i < list->size() ? (*list)[i] : fallback;
}

}

// Offers sharing a group_id above 0 become one entry with the whole group as options. With ids 10,
// 11, 12 and groups 0, 5, 5, the list gets 10 alone, then 11 with options 11 and 12; 12 is skipped
// as used.
void PaymentProxy::seed(const std::optional<std::vector<int32_t>>& datas, const std::optional<std::vector<int32_t>>& extra_gold,
    const std::optional<std::vector<int32_t>>& bought_count, const std::vector<IapGDS>& iap_cfg, int32_t iap_class)
{
    auto& target = iap_class > 0 ? iapFunctionList : iapList;
    // Cleared before the check, so an answer without ids empties this list but leaves the time
    // cards as they were.
    target.clear();
    if (!datas)
        return;
    const auto sent = [&](int32_t id) { return std::find(datas->begin(), datas->end(), id) != datas->end(); };
    std::set<int32_t> used;
    for (size_t i = 0; i < datas->size(); ++i) {
        const int32_t id = (*datas)[i];
        if (used.count(id))
            continue;
        // An id past the offers sent has nothing to show.
        if (i >= iap_cfg.size())
            break;
        const IapGDS& cfg = iap_cfg[i];
        std::optional<std::vector<IapGDS>> options;
        if (cfg.group_id < 1) {
            used.insert(id);
        } else {
            options.emplace();
            // The options include the offer itself when its id was sent; group members whose id
            // was not sent are left out.
            for (const auto& other : iap_cfg)
                if (other.group_id == cfg.group_id && sent(other.iap_id)) {
                    used.insert(other.iap_id);
                    options->push_back(other);
                }
        }
        target.push_back(std::make_shared<ZRClient::IapVO>(id, At(extra_gold, i, 0), At(bought_count, i, 0), cfg, -1, std::move(options)));
    }
    // Offers beyond the ids are the time cards: 3 ids with 5 offers make the last two the cards.
    // Without a surplus the earlier cards stay.
    if (iap_cfg.size() > datas->size()) {
        iapTimeCardList.clear();
        iapTimeCardList.insert(iapTimeCardList.end(), iap_cfg.begin() + static_cast<std::ptrdiff_t>(datas->size()), iap_cfg.end());
    }
}

void PaymentProxy::seedRandom(const std::optional<std::vector<int32_t>>& datas, const std::optional<std::vector<int32_t>>& extra_gold,
    const std::vector<IapGDS>& iap_cfg, int32_t refreshTime)
{
    iapRandomList.clear();
    if (!datas)
        return;
    // Stops at the shorter of the two lists, so an id without an offer is dropped. Each entry
    // carries the shared refresh time, where the other lists pass -1.
    for (size_t i = 0; i < datas->size() && i < iap_cfg.size(); ++i)
        iapRandomList.push_back(std::make_shared<ZRClient::IapVO>((*datas)[i], At(extra_gold, i, 0), 0, iap_cfg[i], refreshTime, std::nullopt));
}

void PaymentProxy::seedDailyIapList(const std::vector<int32_t>& iap_today_counts, const std::vector<IapGDS>& iap_cfg)
{
    iapDailyList.clear();
    for (size_t i = 0; i < iap_cfg.size(); ++i) {
        // This list follows the offers, so one without a count is still shown, as bought 0 times
        // today.
        const int32_t bought = i < iap_today_counts.size() ? iap_today_counts[i] : 0;
        iapDailyList.push_back(std::make_shared<ZRClient::IapVO>(iap_cfg[i].iap_id, 0, bought, iap_cfg[i], -1, std::nullopt));
    }
}

void PaymentProxy::RefreshPayment(const ZRServer::ReceivePaymentVO& receive, bool isNotify)
{
    if (auto player = IPaymentPlayerProxy::Instance()) {
        if (receive.player_resource)
            player->SeedResource(*receive.player_resource);
        if (receive.player_config)
            player->SeedConfig(*receive.player_config);
    }
    seedTimeCardTime(receive.weekly_card_draw_time, receive.weekly_card_end_time, receive.monthly_card_draw_time, receive.monthly_card_end_time,
        receive.quarterly_card_draw_time, receive.quarterly_card_end_time, receive.yearly_card_draw_time, receive.yearly_card_end_time);
    // Comes last, so the platform hears of the purchase after the model is updated. Only the first
    // offer is reported.
    if (isNotify && receive.iap_cfg && !receive.iap_cfg->empty())
        ZRPlatform::Instance()->NotifyPaymentSuccess(receive.iap_cfg->front());
}
