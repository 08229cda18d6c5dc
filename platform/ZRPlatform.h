#pragma once
#include "content/LanguageManager.h"
#include "core/services/IZRPlatform.h"
#include "net/transport/ZRArgs.h"
#include <cstdint>
#include <functional>
#include <memory>

class IPlatForm;
struct IapGDS;

// The one road from the game to the platform's account, tracking and store services:
// every call goes to the implementation RegisterPlatform installed. Lives for the whole
// process (also across soft restarts); installed as Service<IZRPlatform>. Holds so far
// the calls of start-up, the login chain, the main scene, the player model and the soft
// restart.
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
    ZR::Net::ZRArgs LineSvrArgs();
    void UploadUserData();
    void ChangeSDKLanguage(LanguageConstants lang);
    void TrackLoginGameServerEvent();
    void TrackAppOpenEvent();
    // The lord has reached this level.
    void TrackHeroleLevelEvent(int32_t level);
    // The castle has reached this level; the level-6 report once per player and device.
    void TrackCastleLevelEvent(int32_t level);
    void TrackCastleLevel6Event(int32_t level, int64_t exp);
    void InitIAPForLogic();
    void ReceivePaymentRefresh();
    void NotifyPaymentSuccess(const IapGDS& iapGDS);
    void EntranceSceneHandler();
    // The platform's switch-user step before the account page; this platform has none and
    // calls back at once.
    void SwitchUser(const std::function<void()>& callback);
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
