/*
 * Implements the edition by handing each slot to a service: sign-in to a notification, tracking to
 * AppsFlyer, and the store to ZRPayment. It keeps no state of its own beyond the account function
 * given at construction.
 */
#include "platform/facade/BRELVOPlatformCaller.h"
#include "core/mvc/Facade.h"
#include "platform/facade/SDKNotification.h"
#include "platform/notify/AppsFlyer.h"
#include "platform/native/NativeInvoke.h"
#include "platform/purchase/ZRPayment.h"
#include <memory>
#include <string>

void BRELVOPlatformCaller::ILoginPlatForm()
{
    // No SDK is asked: success is announced through the facade at once, and the login goes on from
    // whoever listens for this notification.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<SDKNotification>(true));
}

void BRELVOPlatformCaller::ISwitchUser(const std::function<void()>& callback)
{
    // The base slot drops the callback, so without this override a caller waiting for it would
    // never continue.
    if (callback)
        callback();
}

void BRELVOPlatformCaller::ITrackCastleLevel6Event(int32_t level, int64_t exp)
{
    // The tracker takes text, so level 6 with 1200 exp goes out as "6" and "1200".
    AppsFlyer::trackLevelAchievedEvent(std::to_string(level), std::to_string(exp));
}

void BRELVOPlatformCaller::ITrackPurchaseEvent(const std::string& contentID, const std::string& contentType, const std::string& revenue,
    const std::string& currency)
{
    AppsFlyer::trackPurchaseEvent(contentID, contentType, revenue, currency);
}

void BRELVOPlatformCaller::ITrackTutorialCompletionEvent(const std::string& af_success, const std::string& af_content_id)
{
    AppsFlyer::trackTutorialCompletionEvent(af_success, af_content_id);
}

// Asks the account function on each call, so the arguments follow the account's current state;
// without a function they are empty.
ZR::Net::ZRArgs BRELVOPlatformCaller::ILineSvrArgs() { return m_accountArgs ? m_accountArgs() : ZR::Net::ZRArgs {}; }

// Both store calls stay on the native record, as the store's are native on a device.
void BRELVOPlatformCaller::IInitIAPForLogic()
{
    // Recorded before the service runs, so the record shows the request whatever the store does
    // with it.
    NativeInvoke::Record("ZRPayment.InitIAPForLogic");
    ZRPayment::Instance().InitIAPForLogic();
}
std::string BRELVOPlatformCaller::IlocalizedPriceString(const std::string& productID) { return ZRPayment::Instance().localizedPriceString(productID); }
std::string BRELVOPlatformCaller::IoriginalPriceString(const std::string& productID, float percent)
{
    return ZRPayment::Instance().originalPriceString(productID, percent);
}
void BRELVOPlatformCaller::IBuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO)
{
    ZRPayment::Instance().BuyProductID(productID, iap_id, iapVO);
}
bool BRELVOPlatformCaller::IisIAPInitialized() { return ZRPayment::Instance().isIAPInitialized(); }
void BRELVOPlatformCaller::IClearPendingIapDic()
{
    NativeInvoke::Record("ZRPayment.ClearPendingIapDic");
    ZRPayment::Instance().ClearPendingIapDic();
}
