#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ZRClient {
struct IapVO;
}

// The store purchase service as the platform edition reaches it. There is no store on
// this machine: it answers as a device without one (never initialised, prices from the
// product id, a purchase only explains itself).
class ZRPayment final {
public:
    static constexpr std::string_view ProductPrefix = "com.brelvo.hlv.";

    // Process-wide, outside the MVC facade: it survives the soft restart.
    static ZRPayment& Instance();

    void InitIAPForLogic();
    bool isIAPInitialized() const { return false; }
    // "com.brelvo.hlv.4.99" -> "$4.99".
    std::string localizedPriceString(const std::string& productID) const;
    // The price before a discount of percent (0.5 = 50 % more): "$" and the "F" text.
    std::string originalPriceString(const std::string& productID, float percent) const;
    void BuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO);
    void ClearPendingIapDic();
};
