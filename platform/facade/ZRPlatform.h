#pragma once
#include "content/LanguageManager.h"
#include "core/services/IZRPlatform.h"
#include "net/transport/ZRArgs.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class IPlatForm;
struct IapGDS;
namespace ZRClient {
struct IapVO;
}

// The one road from the game to the platform's account, tracking and store services:
// every call goes, unchanged, to the implementation RegisterPlatform installed. Lives for
// the whole process (also across soft restarts); installed as Service<IZRPlatform>. A
// call before RegisterPlatform warns and answers the empty value.
class ZRPlatform final : public IZRPlatform {
public:
    static const std::shared_ptr<ZRPlatform>& Instance();

    // A fresh BRELVOPlatformCaller, replacing any earlier one.
    void RegisterPlatform();
    // Another edition in its place (an edition of its own, or a recording one in tests).
    void RegisterPlatform(std::shared_ptr<IPlatForm> edition) { m_platformIns = std::move(edition); }
    // Where the line-server arguments of the account come from (the account model, set
    // once at process start); none gives empty arguments.
    void SetAccountArgs(std::function<ZR::Net::ZRArgs()> accountArgs) { m_accountArgs = std::move(accountArgs); }
    const std::shared_ptr<IPlatForm>& Platform() const { return m_platformIns; }

    void Login();
    int32_t OS();
    // The platform's switch-user step before the account page.
    void SwitchUser(const std::function<void()>& callback);
    ZR::Net::ZRArgs LineSvrArgs();
    // The native SDK's login answer.
    void LoginCallBack(const std::string& Userinfo);
    void UploadUserData();
    void ChangeSDKLanguage(LanguageConstants lang);
    void TrackEvent(const std::string& eventname, const std::map<std::string, std::string>& parameters);
    // The castle has reached this level; the level-6 report once per player and device.
    void TrackCastleLevelEvent(int32_t level);
    void TrackCastleLevel6Event(int32_t level, int64_t exp);
    // The lord has reached this level.
    void TrackHeroleLevelEvent(int32_t level);
    void TrackLoginGameServerEvent();
    void TrackPaymentSuccessEvent();
    void TrackPurchaseEvent(const std::string& contentID, const std::string& contentType, const std::string& revenue, const std::string& currency);
    void TrackTutorialCompletionEvent(const std::string& af_success, const std::string& af_content_id);
    void TrackAppOpenEvent();
    void InitIAPForLogic();
    std::string localizedPriceString(const std::string& productID);
    std::string originalPriceString(const std::string& productID, float percent);
    void BuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO);
    bool isIAPInitialized();
    // The store product id of a pack's configured product id.
    std::string GetProductID(const std::string& OriginID);
    void ReceivePaymentRefresh();
    void NotifyPaymentSuccess(const IapGDS& iapGDS);
    // A partner SDK's native payment answer.
    void PaymentCallBack(const std::string& result);
    void EntranceSceneHandler();
    void RestartGameHandler() override;
    void ClearPendingIapDic() override;

    // The partner bridges (no effect on this platform).
    bool StoreRestartsGame() override;
    void closeFloatView() override;
    void setEnterSence(bool entered) override;

private:
    // Null, with a warning, before RegisterPlatform: the call then does nothing.
    IPlatForm* Ins(const char* call);

    std::shared_ptr<IPlatForm> m_platformIns;
    std::function<ZR::Net::ZRArgs()> m_accountArgs;
};
