#pragma once
#include "core/mvc/Proxy.h"
#include "engine/Math.h"
#include "game/purchase/IapVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ReceivePaymentVO;
}
namespace engine {
class UITexture;
}

// The payment model; holds so far the store set-up of the main-scene loading, the
// purchase busy indicator, the purchase dialog, the time cards' claim and end times with the daily claim rule, the
// four pack lists the server's offer lists seed, and the purchase answers.
// The purchase dialog's pages.
struct IAPViewTypeConstants final {
    static constexpr int32_t ANY = 0, GIFT = 1, GIFT_2 = 2, NORMAL = 3, FUNCTION = 4;
};

class PaymentProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "PaymentProxy";
    PaymentProxy() : Proxy(NAME) { }
    static std::shared_ptr<PaymentProxy> Instance() { return FindRegistered<PaymentProxy>(NAME); }

    void InitIAPForLogic();

    static constexpr std::string_view PAYMENT_DIALOG = "paymentDialog";
    static constexpr std::string_view IAP_VIEW = "iapview";
    static constexpr std::string_view IAP_VIEW_STYLE = "popbigwindow";
    static constexpr std::string_view PLACEHOLDER_PICTURE = "Textures/localbundle/beginner_s";
    // The purchase dialog with {type, iapClass}, then "show_iap_view". ANY opens the page of
    // the offers held: the first gift page, else the second, else the normal one.
    void ShowPaymentView(int32_t type, int32_t iapClass);

    // Counted, without the network picture.
    void showScreenIndicator();
    void hideScreenIndicator();

    // Unix seconds; sends "update_bigship_claimed_status".
    void seedTimeCardTime(int32_t weekly_card_draw_time, int32_t weekly_card_end_time, int32_t monthly_card_draw_time,
        int32_t monthly_card_end_time, int32_t quarterly_card_draw_time, int32_t quarterly_card_end_time, int32_t yearly_card_draw_time,
        int32_t yearly_card_end_time);

    int32_t weekly_card_draw_time { 0 };
    int32_t weekly_card_end_time { 0 };
    int32_t monthly_card_draw_time { 0 };
    int32_t monthly_card_end_time { 0 };
    int32_t quarterly_card_draw_time { 0 };
    int32_t quarterly_card_end_time { 0 };
    int32_t yearly_card_draw_time { 0 };
    int32_t yearly_card_end_time { 0 };

    // A card pays once a day, the days counted back from its end time: claimable while it
    // runs and the server time lies in a later day than the last claim's.
    static bool isDayClaim(int32_t drawTime, int32_t endTime);
    bool isWeekCardClaim() const { return isDayClaim(weekly_card_draw_time, weekly_card_end_time); }
    bool isMonthCardClaim() const { return isDayClaim(monthly_card_draw_time, monthly_card_end_time); }
    bool isQuarterCardClaim() const { return isDayClaim(quarterly_card_draw_time, quarterly_card_end_time); }
    bool isYearCardClaim() const { return isDayClaim(yearly_card_draw_time, yearly_card_end_time); }
    // Any of the four cards, in that order.
    bool isTimeCardClaim() const;
    // Any of the four cards still running.
    bool haveActiveTimeCard() const;
    // The cards' view was opened on this server day (a preference of the player's own).
    bool IsTimeCardOpenedToday() const;
    // The cards' view, remembering today as the day it was opened.
    void OpenTimeCard();

    // The glow of an offer picture: a colour per picture name, yellow for any other.
    static engine::Color getIAPEffectColor(const std::string& picP);
    // The first offer of type 1 with a first (or second) picture; null for none.
    ZRClient::IapPtr getTopOneFromFirstIcon() const;
    ZRClient::IapPtr getTopOneFromSecondIcon() const;
    // The placeholder at once, then the offer's small picture from the content bundles.
    static void setSmallAssetBundleTexture(const std::shared_ptr<engine::UITexture>& texture, const std::string& gdsPic);
    // Seconds until the offer changes; 0 when its dates do not read (logged).
    static int32_t toNextTime(const IapGDS& row);

    // The shop packs (iap class 0), the packs of the last feature asked (class above 0),
    // the daily offers, the random packs, and the card offers a pack list sends after its
    // packs.
    std::vector<ZRClient::IapPtr> iapList, iapFunctionList, iapDailyList, iapRandomList;
    std::vector<IapGDS> iapTimeCardList;

    // The packs of one list from the parallel lists (extra gold and bought counts may be
    // missing); configurations of a group above 0 become one pack with every option of
    // that group whose id was sent; configurations past the ids are the card offers.
    void seed(const std::optional<std::vector<int32_t>>& datas, const std::optional<std::vector<int32_t>>& extra_gold,
        const std::optional<std::vector<int32_t>>& bought_count, const std::vector<IapGDS>& iap_cfg, int32_t iap_class);
    // One random pack an id sent, each refreshing at refreshTime.
    void seedRandom(const std::optional<std::vector<int32_t>>& datas, const std::optional<std::vector<int32_t>>& extra_gold,
        const std::vector<IapGDS>& iap_cfg, int32_t refreshTime);
    // One daily offer a configuration, with today's bought count.
    void seedDailyIapList(const std::vector<int32_t>& iap_today_counts, const std::vector<IapGDS>& iap_cfg);
    // A purchase's or a card claim's answer: resources and configuration when present,
    // the card times, and with isNotify the first offer as a payment to the platform.
    void RefreshPayment(const ZRServer::ReceivePaymentVO& receive, bool isNotify);
};
