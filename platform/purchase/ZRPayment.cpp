#include "platform/purchase/ZRPayment.h"
#include "core/utils/Translate.h"
#include "core/logging/ZRLog.h"
#include "core/utils/InvariantNumber.h"
#include "platform/native/NativeInvoke.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include <charconv>

namespace {
std::string WithoutPrefix(const std::string& productID)
{
    const auto prefix = ZRPayment::ProductPrefix;
    std::string out = productID;
    for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at))
        out.erase(at, prefix.size());
    return out;
}
}

ZRPayment& ZRPayment::Instance()
{
    static ZRPayment instance;
    return instance;
}

void ZRPayment::InitIAPForLogic()
{
    // There is no store here: the set-up is only started and never answers.
    NativeInvoke::Record("ZRPayment.InitIAPForLogic");
    ZRLog::Printf("store set-up started (no store on this platform)");
}

std::string ZRPayment::localizedPriceString(const std::string& productID) const { return "$" + WithoutPrefix(productID); }

std::string ZRPayment::originalPriceString(const std::string& productID, float percent) const
{
    // The product id comes with the server's pack lists: a tier that is no number keeps its text.
    const std::string number = WithoutPrefix(productID);
    float price = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), price);
    if (ec != std::errc() || end != number.data() + number.size()) {
        ZRLog::PrintfWarning("originalPriceString: the product id " + productID + " names no price");
        return localizedPriceString(productID);
    }
    return "$" + ZR::FormatF2(static_cast<double>((percent + 1) * price));
}

void ZRPayment::BuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO)
{
    ZRAlert::Show(ZR::Translate("alert.notice.purchase.order_to_purchase"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
}

void ZRPayment::ClearPendingIapDic() { NativeInvoke::Record("ZRPayment.ClearPendingIapDic"); }
