#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The payment model; holds so far the store set-up of the main-scene loading, the
// purchase busy indicator, the purchase dialog and the time cards' claim and end times.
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
    // The purchase dialog with {type, iapClass}, then "show_iap_view". ANY opens the page of
    // the offers held: the gift pages come with the offer lists, so for now the normal one.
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
};
