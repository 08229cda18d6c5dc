#pragma once
#include "net/transport/ZRArgs.h"
#include <cstdint>

struct IapGDS;

// One edition's platform services behind the ZRPlatform facade. The defaults have no
// effect; an edition overrides what its SDKs do. Holds so far the operations that start-up,
// the login chain, the main scene, the player and city models and the soft
// restart reach.
class IPlatForm {
public:
    virtual ~IPlatForm() = default;

    // The OS code sent as "os_type".
    int32_t m_os() const { return 1; }

    virtual void ILoginPlatForm() { }
    virtual int32_t IGetOS() { return m_os(); }
    virtual void IUploadUserData() { }
    virtual void IChangeLanguage(int32_t language) { }
    virtual void ITrackLoginGameServerEvent() { }
    virtual void ITrackAppOpenEvent() { }
    virtual void ITrackHeroLevelEvent(int32_t level) { }
    virtual void ITrackCastleLevelEvent(int32_t level) { }
    virtual void ITrackCastleLevel6Event(int32_t level, int64_t exp) { }
    virtual ZR::Net::ZRArgs ILineSvrArgs() = 0;
    virtual void IEntranceSceneHandler() { }
    virtual void IRestartGameHandler() { }
    virtual void IInitIAPForLogic() = 0;
    virtual void IReceivePaymentRefresh() { }
    virtual void INotifyPaymentSuccess(const IapGDS& iapGDS) { }
    virtual void IClearPendingIapDic() { }
};
