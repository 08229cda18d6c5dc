#pragma once
#include "core/mvc/Proxy.h"
#include "engine/Math.h"
#include "game/purchase/IapVO.h"
#include <any>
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
class SceneObject;
class UITexture;
}

// The payment model: the pack lists the server's offer lists seed, the time cards, the
// purchase answers, the pack views' shared operations and the road to the store.
// The purchase dialog's pages.
struct IAPViewTypeConstants final {
    static constexpr int32_t ANY = 0, GIFT = 1, GIFT_2 = 2, NORMAL = 3, FUNCTION = 4;
};

class PaymentProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "PaymentProxy";
    PaymentProxy() : Proxy(NAME) { }
    static std::shared_ptr<PaymentProxy> Instance() { return FindRegistered<PaymentProxy>(NAME); }

    // The store, through the platform facade.
    void InitIAPForLogic();
    static bool isIAPInitialized();
    static std::string localizedPriceString(const std::string& productID);
    std::string originalPriceString(const std::string& productID, float percent);
    void BuyProductID(const std::string& productID, int32_t iap_id, const ZRClient::IapPtr& iapVO);
    // The store product of a pack (its current row), of a row (its iap_demand), of a text.
    static std::string getPrefabProductID(ZRClient::IapVO& iapVO);
    static std::string getPrefabProductID(const IapGDS& iapGDS);
    static std::string getPrefabProductID(const std::string& productID);

    static constexpr std::string_view PAYMENT_DIALOG = "paymentDialog";
    static constexpr std::string_view IAP_VIEW = "iapview";
    static constexpr std::string_view IAP_VIEW_STYLE = "popbigwindow";
    static constexpr std::string_view PLACEHOLDER_PICTURE = "Textures/localbundle/beginner_s";
    // The purchase dialog with {type, iapClass}, then "show_iap_view". ANY opens the page of
    // the offers held: the first gift page, else the second, else the normal one.
    void ShowPaymentView(int32_t type, int32_t iapClass);
    // The seven-day pack of a dragon, with the dragon as data.
    static void OpenDragonGift(std::any data);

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
    // The cards' view, remembering today as the day it was opened; ends the tutorial task.
    void OpenTimeCard();
    static std::string GetTimeCardPlayerPrefsKey();
    // The UTC server date as year "_" day of year: "2019_45".
    static std::string Today2String();

    // The first card row of its kind among the card offers; none without one.
    const IapGDS* getWeekCardIapGDS() const { return CardRow(4); }
    const IapGDS* getMonthCardIapGDS() const { return CardRow(5); }
    const IapGDS* getQuarterCardIapGDS() const { return CardRow(6); }
    const IapGDS* getYearCardIapGDS() const { return CardRow(7); }
    int32_t getRemainWeekTime() const { return getRemainTime(weekly_card_end_time); }
    int32_t getRemainMonthTime() const { return getRemainTime(monthly_card_end_time); }
    int32_t getRemainQuarterTime() const { return getRemainTime(quarterly_card_end_time); }
    int32_t getRemainYearTime() const { return getRemainTime(yearly_card_end_time); }
    static int32_t getRemainTime(int32_t endTime) { return getRemainDays(endTime); }
    // Whole days left, a started day counting whole.
    static int32_t getRemainDays(int32_t endTime);
    // Seconds from the server time to the next UTC midnight.
    static int32_t getNextSeconds();
    // The days still to claim once today's claim is done.
    static int32_t setClaimedRemainTime(int32_t remainDay) { return remainDay - 1 > 0 ? remainDay - 1 : 0; }

    // The glow of an offer picture: a colour per picture name, yellow for any other.
    static engine::Color getIAPEffectColor(const std::string& picP);
    // The packs of a dialog page, new lists in iapList order, testing each current row:
    // type 1 with a first (or second) picture, types 2 and 3, type 9.
    std::vector<ZRClient::IapPtr> getIapList(int32_t type) const;
    std::vector<ZRClient::IapPtr> getFirstIconList() const;
    std::vector<ZRClient::IapPtr> getSecondIconList() const;
    std::vector<ZRClient::IapPtr> getIapNormalList() const;
    const std::vector<ZRClient::IapPtr>& getIapFunctionList() const { return iapFunctionList; }
    std::vector<ZRClient::IapPtr> getDragonIapList() const;
    // The first of the first (or second) icon list; null for none.
    ZRClient::IapPtr getTopOneFromFirstIcon() const;
    ZRClient::IapPtr getTopOneFromSecondIcon() const;
    // "" without a current row; the second picture for GIFT_2, else the first.
    static std::string getIapPic(int32_t type, const ZRClient::IapPtr& iapVO);
    // The waiting indicator gdsPic + "_l" on obj's "indicator", then the large picture.
    static void setLargeAssetBundleTexture(
        const std::shared_ptr<engine::SceneObject>& obj, const std::shared_ptr<engine::UITexture>& texture, const std::string& gdsPic);
    static void setMiddleAssetBundleTexture(
        const std::shared_ptr<engine::SceneObject>& obj, const std::shared_ptr<engine::UITexture>& texture, const std::string& gdsPic);
    // The placeholder at once, then the offer's small picture from the content bundles.
    static void setSmallAssetBundleTexture(const std::shared_ptr<engine::UITexture>& texture, const std::string& gdsPic);
    // gdsPic + ext from the content bundles; a failed load logs and leaves the texture.
    static void setAssetBundleTexture(const std::shared_ptr<engine::SceneObject>& obj, const std::shared_ptr<engine::UITexture>& texture,
        const std::string& gdsPic, const std::string& ext);
    // Seconds until the offer changes; 0 when its dates do not read (logged).
    static int32_t toNextTime(const IapGDS& row);
    // Seconds left of the offer's window (all of it before the start, 0 after the end);
    // 0 when its dates do not read (logged).
    static int32_t getNextTime(const IapGDS& row);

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

private:
    const IapGDS* CardRow(int32_t type) const;
};
