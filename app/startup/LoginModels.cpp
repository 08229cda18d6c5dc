/*
 * Connects the login chain to the game's models: the chain calls ILoginModels, and this class
 * passes each call on to a proxy, a static setting or the platform. It holds no state, so what a
 * reply seeds lives in the proxies and statics. The proxies it looks up have to be registered by
 * then; where one is absent, its share of a reply is dropped without an error.
 */
#include "app/startup/LoginModels.h"
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/bundles/AssetBundleProxy.h"
#include "core/ZRLog.h"
#include "core/ZRVersion.h"
#include "game/city/CityProxy.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/HospitalProxy.h"
#include "platform/AppsFlyerProxy.h"
#include "platform/SDKTrackerCallbacks.h"
#include "platform/ZRPlatform.h"

ZR::Net::ZRArgs LoginModels::LineSvrArgs() { return ZRPlatform::Instance()->LineSvrArgs(); }
ZR::Net::ZRArgs LoginModels::GameSvrArgs(int32_t kingdomId) { return AccountProxy::GameSvrArgs(kingdomId); }
ZR::Net::ZRArgs LoginModels::StartGameArgs() { return AccountProxy::StartGameArgs(); }

// The account's static fields are written even when there is no player proxy, so the token and ids
// are kept in either case.
void LoginModels::SeedAccount(const ZRServer::ReceiveVerifyLineServerVO& reply)
{
    if (auto player = PlayerProxy::Instance())
        player->UserId = reply.userid;
    AccountProxy::SetUserID(reply.userid);
    AccountProxy::SetOrgMobileID(reply.org_mobile_id);
    AccountProxy::LOGIN_TOKEN = reply.token;
    AccountProxy::newUser = reply.new_user;
}

void LoginModels::SeedPlayer(const ZRServer::ReceiveInitPlayerVO& reply)
{
    if (auto player = PlayerProxy::Instance())
        player->Seed(reply);
    // Zero or a negative number leaves the current cachebreaker as it is.
    if (reply.bundle_version_cachebreaker > 0)
        ZRVersion::bundle_version_cachebreaker = reply.bundle_version_cachebreaker;
}

int64_t LoginModels::PlayerAllianceId() const
{
    auto player = PlayerProxy::Instance();
    // With no player proxy the answer is 0, the same as for a player whose allianceID() is 0.
    return player ? player->allianceID() : 0;
}

void LoginModels::SeedCity(const ZRServer::ReceiveInitCityVO& reply)
{
    if (auto city = CityProxy::Instance())
        city->Seed(reply, false);
}

// One reply feeds two models: troops and traps go to the city, hold_troops to the hospital. Each
// proxy is checked separately, so a missing one does not hold back the other.
void LoginModels::SeedTroops(const ZRServer::ApiPlayerTroops& reply)
{
    if (auto city = CityProxy::Instance()) {
        city->SeedTroops(reply.troops);
        city->SeedTraps(reply.traps);
    }
    if (auto hospital = HospitalProxy::Instance())
        hospital->SeedHospital(reply.hold_troops);
}

void LoginModels::SeedBuildings(const std::vector<ZRServer::ApiBuildingVO>& list)
{
    if (auto city = CityProxy::Instance())
        city->SeedBuildings(list);
}

void LoginModels::SeedWorkers(const std::vector<ZRServer::ApiJobVO>& list)
{
    if (auto city = CityProxy::Instance())
        city->SeedWorkers(list);
}

void LoginModels::LoadStaticData(std::function<void()> done)
{
    auto gds = GDSManager::Instance();
    if (!gds) {
        // The callback is not run on this path, so whatever the chain hangs on it does not happen;
        // the log line is the only sign.
        ZRLog::PrintfError("no static data store registered; login stops");
        return;
    }
    gds->Load(std::move(done));
}

void LoginModels::StartContentBundles()
{
    // The callback is empty because nothing in the login waits for the bundles.
    if (auto bundles = AssetBundleProxy::Instance())
        bundles->LoadAssetBundle([] { });
}

void LoginModels::SetAttributionUser(const std::string& userId) { AppsFlyerProxy::setCustomerUserID(userId); }
void LoginModels::InitAttribution() { AppsFlyerProxy::InitAppsFlyer(); }
void LoginModels::TrackLoginGameServer() { ZRPlatform::Instance()->TrackLoginGameServerEvent(); }
void LoginModels::UploadUserData() { SDKTrackerCallbacks::UploadUserData(); }
void LoginModels::UploadUserAllianceData() { SDKTrackerCallbacks::UploadUserAllianceData(); }
void LoginModels::ChangeSDKLanguage() { ZRPlatform::Instance()->ChangeSDKLanguage(LanguageManager::currentLanguage()); }
