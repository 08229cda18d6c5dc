/*
 * Passes platform calls on to the installed IPlatForm implementation and hands back its answer.
 * ZR_FORWARD is the body of the forwarding methods: Ins supplies the implementation or warns, and
 * the macro then calls the slot or returns the given empty value. RegisterPlatform therefore has
 * to run before such a call has an effect. StoreRestartsGame, closeFloatView and setEnterSence go
 * around this path to the partner bridges and need no registration.
 */
#include "platform/facade/ZRPlatform.h"
#include "core/logging/ZRLog.h"
#include "platform/facade/BRELVOPlatformCaller.h"
#include "platform/native/ZRHuawei.h"
#include "platform/native/ZRPormel.h"
#include <string>

const std::shared_ptr<ZRPlatform>& ZRPlatform::Instance()
{
    // Created on first use; the language makes this initialisation safe when several threads
    // arrive together.
    static const std::shared_ptr<ZRPlatform> instance = std::make_shared<ZRPlatform>();
    return instance;
}

void ZRPlatform::RegisterPlatform() { m_platformIns = std::make_shared<BRELVOPlatformCaller>(m_accountArgs); }

// The name in call serves only the warning. The pointer does not own the implementation, so it
// must not be kept across a RegisterPlatform, which may release the object.
IPlatForm* ZRPlatform::Ins(const char* call)
{
    if (!m_platformIns)
        ZRLog::PrintfWarning(std::string("ZRPlatform.") + call + " before RegisterPlatform: ignored");
    return m_platformIns.get();
}

// Forwards to the slot, or answers the empty value before any registration.
#define ZR_FORWARD(call, slot, empty) \
    if (auto* p = Ins(call))          \
        return p->slot;               \
    return empty;

// Void methods leave the third macro argument blank, which turns the macro's last line into a bare
// return. Returning the slot call is legal there because the slot returns void too.
void ZRPlatform::Login() { ZR_FORWARD("Login", ILoginPlatForm(), ) }
// Before registration this answers 1, which a caller cannot tell from an implementation's own 1.
int32_t ZRPlatform::OS() { ZR_FORWARD("OS", IGetOS(), 1) }
// Before registration the callback is dropped without being called, so a caller must not rely on
// it to continue.
void ZRPlatform::SwitchUser(const std::function<void()>& callback) { ZR_FORWARD("SwitchUser", ISwitchUser(callback), ) }
ZR::Net::ZRArgs ZRPlatform::LineSvrArgs() { ZR_FORWARD("LineSvrArgs", ILineSvrArgs(), ZR::Net::ZRArgs {}) }
// Reached from SDKTrackerCallbacks::reloadGameWithUserInfo, which passes the native text on
// unread.
void ZRPlatform::LoginCallBack(const std::string& Userinfo) { ZR_FORWARD("LoginCallBack", ILoginPlatFormCallBack(Userinfo), ) }
void ZRPlatform::UploadUserData() { ZR_FORWARD("UploadUserData", IUploadUserData(), ) }
// The slot takes a plain int32_t, so the numeric values of the enum are part of the agreement with
// the implementation.
void ZRPlatform::ChangeSDKLanguage(LanguageConstants lang) { ZR_FORWARD("ChangeSDKLanguage", IChangeLanguage(static_cast<int32_t>(lang)), ) }
void ZRPlatform::TrackEvent(const std::string& eventname, const std::map<std::string, std::string>& parameters)
{
    // Commas inside the slot's parentheses do not split the macro arguments; a bare comma in a
    // braced or template list would.
    ZR_FORWARD("TrackEvent", ITrackEvent(eventname, parameters), )
}
void ZRPlatform::TrackCastleLevelEvent(int32_t level) { ZR_FORWARD("TrackCastleLevelEvent", ITrackCastleLevelEvent(level), ) }
void ZRPlatform::TrackCastleLevel6Event(int32_t level, int64_t exp) { ZR_FORWARD("TrackCastleLevel6Event", ITrackCastleLevel6Event(level, exp), ) }
void ZRPlatform::TrackHeroleLevelEvent(int32_t level) { ZR_FORWARD("TrackHeroleLevelEvent", ITrackHeroLevelEvent(level), ) }
void ZRPlatform::TrackLoginGameServerEvent() { ZR_FORWARD("TrackLoginGameServerEvent", ITrackLoginGameServerEvent(), ) }
void ZRPlatform::TrackPaymentSuccessEvent() { ZR_FORWARD("TrackPaymentSuccessEvent", ITrackPaymentSuccessEvent(), ) }
void ZRPlatform::TrackPurchaseEvent(const std::string& contentID, const std::string& contentType, const std::string& revenue, const std::string& currency)
{
    ZR_FORWARD("TrackPurchaseEvent", ITrackPurchaseEvent(contentID, contentType, revenue, currency), )
}
void ZRPlatform::TrackTutorialCompletionEvent(const std::string& af_success, const std::string& af_content_id)
{
    ZR_FORWARD("TrackTutorialCompletionEvent", ITrackTutorialCompletionEvent(af_success, af_content_id), )
}
void ZRPlatform::TrackAppOpenEvent() { ZR_FORWARD("TrackAppOpenEvent", ITrackAppOpenEvent(), ) }
void ZRPlatform::InitIAPForLogic() { ZR_FORWARD("InitIAPForLogic", IInitIAPForLogic(), ) }
std::string ZRPlatform::localizedPriceString(const std::string& productID)
{
    // Before registration the price is an empty string, which code that displays it has to expect.
    ZR_FORWARD("localizedPriceString", IlocalizedPriceString(productID), std::string())
}
std::string ZRPlatform::originalPriceString(const std::string& productID, float percent)
{
    ZR_FORWARD("originalPriceString", IoriginalPriceString(productID, percent), std::string())
}
void ZRPlatform::BuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO)
{
    ZR_FORWARD("BuyProductID", IBuyProductID(productID, iap_id, iapVO), )
}
// False also covers the time before registration, so the caller sees a store that is not ready.
bool ZRPlatform::isIAPInitialized() { ZR_FORWARD("isIAPInitialized", IisIAPInitialized(), false) }
std::string ZRPlatform::GetProductID(const std::string& OriginID) { ZR_FORWARD("GetProductID", IGetProductID(OriginID), std::string()) }
void ZRPlatform::ReceivePaymentRefresh() { ZR_FORWARD("ReceivePaymentRefresh", IReceivePaymentRefresh(), ) }
void ZRPlatform::NotifyPaymentSuccess(const IapGDS& iapGDS) { ZR_FORWARD("NotifyPaymentSuccess", INotifyPaymentSuccess(iapGDS), ) }
void ZRPlatform::PaymentCallBack(const std::string& result) { ZR_FORWARD("PaymentCallBack", IPaymentCallBack(result), ) }
void ZRPlatform::EntranceSceneHandler() { ZR_FORWARD("EntranceSceneHandler", IEntranceSceneHandler(), ) }
void ZRPlatform::RestartGameHandler() { ZR_FORWARD("RestartGameHandler", IRestartGameHandler(), ) }
void ZRPlatform::ClearPendingIapDic() { ZR_FORWARD("ClearPendingIapDic", IClearPendingIapDic(), ) }

#undef ZR_FORWARD

bool ZRPlatform::StoreRestartsGame() { return ZRHuawei::restartGame(); }
void ZRPlatform::closeFloatView() { ZRPormel::closeFloatView(); }
void ZRPlatform::setEnterSence(bool entered) { ZRPormel::setEnterSence(entered); }
