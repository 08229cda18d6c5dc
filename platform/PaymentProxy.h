#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The payment model; holds so far the store set-up of the main-scene loading, the
// purchase busy indicator and the time cards' claim and end times.
class PaymentProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "PaymentProxy";
    PaymentProxy() : Proxy(NAME) { }
    static std::shared_ptr<PaymentProxy> Instance() { return FindRegistered<PaymentProxy>(NAME); }

    void InitIAPForLogic();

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
