#pragma once
#include "net/transport/ZRArgs.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct IapGDS;
namespace ZRClient {
struct IapVO;
}

// One edition's platform services behind the ZRPlatform facade, in slot order. The
// defaults have no effect; an edition overrides what its SDKs do and must supply the
// line-server arguments and the store.
class IPlatForm {
public:
    // The distribution editions and partner channels; only the maker's own is used here.
    enum class PlatformRules : int32_t { BRELVO = 0 };

    virtual ~IPlatForm() = default;

    // An edition's own sign-in state; the maker's edition leaves them unset.
    std::string m_platformToken;
    std::string m_platformUID;
    int32_t m_platform { 0 };
    int32_t m_package { 0 };

    // The OS code sent as "os_type".
    int32_t m_os() const { return 1; }

    virtual void ILoginPlatForm() { }
    virtual int32_t IGetOS() { return m_os(); }
    virtual void ISwitchUser(const std::function<void()>& callback) { }
    virtual void IUploadUserData() { }
    virtual void IChangeLanguage(int32_t language) { }
    virtual void ITrackEvent(const std::string& eventname, const std::map<std::string, std::string>& parameters) { }
    virtual void ITrackCastleLevelEvent(int32_t level) { }
    virtual void ITrackCastleLevel6Event(int32_t level, int64_t exp) { }
    virtual void ITrackHeroLevelEvent(int32_t level) { }
    virtual void ITrackLoginGameServerEvent() { }
    virtual void ITrackPaymentSuccessEvent() { }
    virtual void ITrackPurchaseEvent(const std::string& contentID, const std::string& contentType, const std::string& revenue,
        const std::string& currency) { }
    virtual void ITrackTutorialCompletionEvent(const std::string& af_success, const std::string& af_content_id) { }
    virtual void ITrackAppOpenEvent() { }
    virtual ZR::Net::ZRArgs ILineSvrArgs() = 0;
    virtual void IEntranceSceneHandler() { }
    virtual void IRestartGameHandler() { }
    virtual void IInitIAPForLogic() = 0;
    virtual std::string IlocalizedPriceString(const std::string& productID) = 0;
    virtual std::string IoriginalPriceString(const std::string& productID, float percent) = 0;
    virtual void IBuyProductID(const std::string& productID, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& iapVO) = 0;
    virtual bool IisIAPInitialized() = 0;
    virtual std::string IGetProductID(const std::string& OriginID) = 0;
    virtual void IReceivePaymentRefresh() { }
    virtual void INotifyPaymentSuccess(const IapGDS& iapGDS) { }
    virtual void ILoginPlatFormCallBack(const std::string& Userinfo) { }
    virtual void IPaymentCallBack(const std::string& result) { }
    virtual void IClearPendingIapDic() { }
};
