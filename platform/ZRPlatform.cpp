/*
 * Forwards the game's platform calls to the one installed edition. Most methods fetch it through
 * Ins and do nothing when it is null, so an early call costs a warning and not a crash. The
 * partner bridges and SwitchUser bypass the edition and work without one.
 */
#include "platform/ZRPlatform.h"
#include "core/logging/ZRLog.h"
#include "platform/BRELVOPlatformCaller.h"
#include "platform/ZRHuawei.h"
#include "platform/ZRPormel.h"
#include <string>

const std::shared_ptr<ZRPlatform>& ZRPlatform::Instance()
{
    // Built on first use and kept for the process, so the installed edition outlives a soft
    // restart.
    static const std::shared_ptr<ZRPlatform> instance = std::make_shared<ZRPlatform>();
    return instance;
}

// The edition takes its own copy of the account function. SetAccountArgs must therefore come
// first; a function set later reaches only an edition registered after it.
void ZRPlatform::RegisterPlatform() { m_platformIns = std::make_shared<BRELVOPlatformCaller>(m_accountArgs); }

// The pointer is borrowed: m_platformIns keeps ownership, and registering another edition may
// destroy the old one, so callers use it at once and do not store it.
IPlatForm* ZRPlatform::Ins(const char* call)
{
    if (!m_platformIns)
        ZRLog::PrintfWarning(std::string("ZRPlatform.") + call + " before RegisterPlatform: ignored");
    return m_platformIns.get();
}

void ZRPlatform::Login()
{
    if (auto* p = Ins("Login"))
        p->ILoginPlatForm();
}

int32_t ZRPlatform::OS()
{
    auto* p = Ins("OS");
    // The fallback 1 equals the base edition's own m_os code, so an early caller gets the same
    // value as from an edition that keeps the default.
    return p ? p->IGetOS() : 1;
}

ZR::Net::ZRArgs ZRPlatform::LineSvrArgs()
{
    auto* p = Ins("LineSvrArgs");
    return p ? p->ILineSvrArgs() : ZR::Net::ZRArgs {};
}

void ZRPlatform::UploadUserData()
{
    if (auto* p = Ins("UploadUserData"))
        p->IUploadUserData();
}

void ZRPlatform::ChangeSDKLanguage(LanguageConstants lang)
{
    if (auto* p = Ins("ChangeSDKLanguage"))
        p->IChangeLanguage(static_cast<int32_t>(lang));
}

void ZRPlatform::TrackLoginGameServerEvent()
{
    if (auto* p = Ins("TrackLoginGameServerEvent"))
        p->ITrackLoginGameServerEvent();
}

void ZRPlatform::TrackAppOpenEvent()
{
    if (auto* p = Ins("TrackAppOpenEvent"))
        p->ITrackAppOpenEvent();
}

void ZRPlatform::TrackHeroleLevelEvent(int32_t level)
{
    if (auto* p = Ins("TrackHeroleLevelEvent"))
        p->ITrackHeroLevelEvent(level);
}

void ZRPlatform::TrackCastleLevelEvent(int32_t level)
{
    if (auto* p = Ins("TrackCastleLevelEvent"))
        p->ITrackCastleLevelEvent(level);
}

void ZRPlatform::TrackCastleLevel6Event(int32_t level, int64_t exp)
{
    if (auto* p = Ins("TrackCastleLevel6Event"))
        p->ITrackCastleLevel6Event(level, exp);
}

void ZRPlatform::InitIAPForLogic()
{
    if (auto* p = Ins("InitIAPForLogic"))
        p->IInitIAPForLogic();
}

void ZRPlatform::ReceivePaymentRefresh()
{
    if (auto* p = Ins("ReceivePaymentRefresh"))
        p->IReceivePaymentRefresh();
}

void ZRPlatform::NotifyPaymentSuccess(const IapGDS& iapGDS)
{
    if (auto* p = Ins("NotifyPaymentSuccess"))
        p->INotifyPaymentSuccess(iapGDS);
}

void ZRPlatform::EntranceSceneHandler()
{
    if (auto* p = Ins("EntranceSceneHandler"))
        p->IEntranceSceneHandler();
}

void ZRPlatform::RestartGameHandler()
{
    if (auto* p = Ins("RestartGameHandler"))
        p->IRestartGameHandler();
}

void ZRPlatform::ClearPendingIapDic()
{
    if (auto* p = Ins("ClearPendingIapDic"))
        p->IClearPendingIapDic();
}

bool ZRPlatform::StoreRestartsGame() { return ZRHuawei::restartGame(); }
void ZRPlatform::closeFloatView() { ZRPormel::closeFloatView(); }
void ZRPlatform::setEnterSence(bool entered) { ZRPormel::setEnterSence(entered); }

void ZRPlatform::SwitchUser(const std::function<void()>& callback)
{
    // Runs before SwitchUser returns, so the caller must be ready for it.
    if (callback)
        callback();
}
