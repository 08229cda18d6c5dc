/*
 * Starts a purchase once three checks have passed in turn; a failed check shows an alert and
 * returns before the mask, the pending table or the store is touched.
 */
#include "platform/purchase/ZRPayment.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/native/NativeInvoke.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"

ZRPayment& ZRPayment::Instance()
{
    static ZRPayment instance;
    return instance;
}

// Assigns over the one instance, so references to Instance() taken earlier stay valid.
void ZRPayment::ResetForTests() { Instance() = ZRPayment(); }

namespace {

void Refuse(const char* key)
{
    ZRAlert::Show(ZR::Translate(key), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr,
        nullptr, "", ZRAlert::ALIGN_CENTER);
}

}

void ZRPayment::BuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>&)
{
    // Passing this check also guarantees that controller is not null for the InitiatePurchase call
    // at the end.
    if (!isIAPInitialized()) {
        Refuse("alert.notice.purchase.order_to_purchase");
        return;
    }
    auto product = getProduct(productID);
    if (!product || !product->availableToPurchase) {
        Refuse("alert.notice.purchase.not_available");
        return;
    }
    if (IsProductPending(productID)) {
        Refuse("alert.notice.purchase.previous_not_completed");
        return;
    }
    // Mask and pending entry are in place before the store is called, so an answer given inside
    // InitiatePurchase already finds them.
    RaiseMask(productID);
    AddPendingProduct(productID, iap_id);
    controller->InitiatePurchase(product);
}
