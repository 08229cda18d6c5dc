#pragma once
#include "platform/purchase/IPayment.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The store bridge of this edition. Process-wide, outside the MVC facade: it survives the
// soft restart, which clears only its in-memory pending table.
class ZRPayment final : public IPayment {
public:
    static constexpr std::string_view PRODUCT_PREFIX = "com.brelvo.hlv.";

    static ZRPayment& Instance();
    // A fresh process for tests: every table, the configuration and the store answers go
    // (the preferences stay, as on a device).
    static void ResetForTests();

    std::string_view ProductPrefix() const override { return PRODUCT_PREFIX; }
    // Refused with an alert when the store is not ready, the product unknown or not for
    // sale, or its tier pending; otherwise the counted indicator, the pending entry and
    // the store's purchase.
    void BuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO) override;
};
