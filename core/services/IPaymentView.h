#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The purchase view as the models below the payment model open it (subsystem 20). The
// payment proxy implements it and is found through the facade under its name.
class IPaymentView {
public:
    static constexpr std::string_view NAME = "PaymentProxy";
    // IAPViewTypeConstants
    static constexpr int32_t ANY = 0, GIFT = 1, GIFT_2 = 2, NORMAL = 3, FUNCTION = 4;
    virtual ~IPaymentView() = default;

    virtual void ShowPaymentView(int32_t type, int32_t iapClass) = 0;

    static std::shared_ptr<IPaymentView> Instance() { return ZR::MVC::Proxy::FindRegistered<IPaymentView>(NAME); }
};
