/*
 * Runs the login as a chain of requests, each sent from the reply callback of the one before it:
 * line server, game server, player, alliance, city, troops, static tables, buildings and jobs.
 * ConnectServer starts it and the MAINGAME notification ends it. The line server's reply fills the
 * NetAPI addresses, the account and the kingdom that later steps read, so the order matters. A
 * refused reply raises a notice and sends no next step. OpenGuestSocket stands apart: it opens and
 * verifies a socket to another kingdom's server.
 */
#include "core/mvc/DefaultNotication.h"
#include "core/utils/ExtraMethods.h"
#include "core/time/Settings.h"
#include "core/time/SimpleTimerInvokeProxy.h"
#include "core/records/ZRGameVO.h"
#include "core/logging/ZRLog.h"
#include "core/storage/ZRPrefs.h"
#include "core/mvc/Facade.h"
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/bundles/AssetBundleProxy.h"
#include "core/constants/ZRVersion.h"
#include "engine/Application.h"
#include "game/catalogue/LoadingNotication.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetRequest.h"
#include "game/catalogue/ServerProxy.h"
#include "game/city/CityProxy.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/HospitalProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/records/LoginRecords.h"
#include "platform/notify/AppsFlyerProxy.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/facade/ZRPlatform.h"
#include "net/transport/DownloadRoot.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRNet.h"
#include "net/transport/ServerErrorAlert.h"
#include "core/utils/Translate.h"
#include "core/services/IToasterProxy.h"
#include <map>
#include <memory>
#include <utility>

using namespace ZRServer;
using ZR::Net::ZRArgs;
using ZR::Net::ZRNet;

namespace {
using Opened = std::map<std::string, std::string>;

// Called at the start of a step, before its request, so the step on show is the one being waited
// for.
void Announce(LoadingStep step)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<LoadingNotication>(step));
}

// Used for the difference of two readings, where the time zone cancels out; the end times sent by
// the servers are compared with UtcSeconds.
int32_t LocalSeconds() { return ExtraMethods::ToUnixTime(engine::Time::LocalNow()); }
int32_t UtcSeconds() { return ExtraMethods::ToUnixTime(engine::Time::UtcNow()); }

void SeedAccount(const ReceiveVerifyLineServerVO& reply)
{
    if (auto player = PlayerProxy::Instance())
        player->UserId = reply.userid;
    // The account values are static and are stored even when there is no PlayerProxy to take the
    // user id.
    AccountProxy::SetUserID(reply.userid);
    AccountProxy::SetOrgMobileID(reply.org_mobile_id);
    AccountProxy::LOGIN_TOKEN = reply.token;
    AccountProxy::newUser = reply.new_user;
}

void SeedWorkers(const std::vector<ApiJobVO>& list)
{
    if (auto city = CityProxy::Instance())
        city->SeedWorkers(list);
}

// A reply the chain cannot go on from: said in the log and raised as a failed connection,
// so the loading screen offers the retry or the restart instead of waiting for ever.
void LoginStops(const char* reason)
{
    ZRLog::PrintfError(std::string("login stops: ") + reason);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::CONNECT_FAILED));
}

// A download root from the line server, unless it would drop the line's TLS.
bool TakeRoot(std::string& root, const std::string& given, const char* kind)
{
    // A refused root leaves the configured one as it was, and the result tells the caller whether
    // to change what goes with it.
    if (ZR::Net::KeepsTransport(given)) {
        root = given;
        return true;
    }
    ZRLog::PrintfWarning(std::string("login: the ") + kind + " download root the line server gave is no https root; the configured one is kept");
    return false;
}

// Each step runs from a callback; the proxy may be gone by then (soft restart).
template <typename F>
auto Continue(F step)
{
    // The proxy is looked up when the reply comes, not when the request is sent. If it is gone the
    // step does not run and the chain ends there quietly.
    return [step](const auto&... args) {
        if (auto self = NetProxy::Instance())
            step(*self, args...);
    };
}
}

// Entered again for each redirect of the line server, with the new address.
void NetProxy::ConnectServer(const std::string& url)
{
    Announce(LoadingStep::CONNECT_LINESERVER);
    ZRNet::Instance().Open<Opened>(url, Continue([](NetProxy& self, const Opened&) { self.VerifyLineServer(); }));
}

void NetProxy::VerifyLineServer()
{
    Announce(LoadingStep::VERIFY_LINESERVER);
    ZRNet::Instance().Send<ReceiveVerifyLineServerVO>(NetAPI::LINE_SERVER, NetAPI::SendAPI::VERIFY_LINE_SERVER, ZRPlatform::Instance()->LineSvrArgs(),
        Continue([](NetProxy& self, const ReceiveVerifyLineServerVO& reply) {
            // A succ of 0 with a port is a redirect and not a refusal: 0 with port 9001 connects
            // again, while 0 with port 0 falls through to the checks below.
            if (reply.succ == 0 && reply.port >= 1) {
                // Must come before LINE_SERVER is overwritten below, because the address names the
                // socket to close.
                ZRNet::Instance().DelayClose(NetAPI::LINE_SERVER);
                // Counted before the test: with a cap of 3, three redirects are followed and the
                // fourth stops the login. The cap keeps servers that point at each other from
                // looping for ever.
                if (++self.m_redirects > MAX_REDIRECTS) {
                    LoginStops("line server redirects past the cap");
                    return;
                }
                std::string port = std::to_string(reply.port);
                NetAPI::LINE_SERVER_IP = reply.ip;
                NetAPI::LINE_SERVER = NetAPI::SocketAddress(reply.ip, port);
                NetAPI::LINE_PORT = port;
                self.ConnectServer(NetAPI::LINE_SERVER);
                return;
            }
            // Tested before succ, so a reply that announces maintenance shows its end time instead
            // of a plain refusal. An end time already past is ignored.
            if (reply.maintaince_time > UtcSeconds()) {
                ZR::MVC::Facade::Instance().SendNotification(
                    std::make_shared<NetErrorNotication>(NetErrorNotication::SERVER_MAINTANCE, reply.maintaince_time));
                return;
            }
            if (reply.succ != 1 || reply.userid == 0)
                return LoginStops(reply.succ != 1 ? "the line server refused the account" : "the line server gave no user id");
            // The line server has accepted, so a later login starts with the full number of
            // redirects.
            self.m_redirects = 0;
            ZRPrefs::SetNewGameFlag(0);
            // The account has to be stored before the game server is contacted, since its requests
            // take their arguments from AccountProxy.
            SeedAccount(reply);
            ZRNet::Instance().DelayClose(NetAPI::LINE_SERVER, [] {
                if (auto timers = SimpleTimerInvokeProxy::Instance())
                    timers->OnDispose();
            });
            NetAPI::GAME_PORT = NetAPI::WS_PORT(std::to_string(reply.port));
            NetAPI::GAME_SERVER_IP = reply.ip;
            NetAPI::GAME_SERVER = NetAPI::SocketAddress(reply.ip, std::to_string(reply.port));
            TakeRoot(NetAPI::GDS_SERVER, reply.gds_url, "table");
            // The version and bundle roots change together or not at all, so the two do not point
            // at different places.
            if (TakeRoot(NetAPI::VERSION_SERVER, reply.bundle_url, "bundle"))
                NetAPI::BUNDLE_SERVER = reply.bundle_url;
            NetAPI::UPGRADE_SERVER = reply.upgrade_url;
            // Set before ConnectGameServer, because VerifyGameServer sends this kingdom in its
            // arguments.
            ZRGameVO::CurrentKid = ZRGameVO::kid = reply.current_world;
            AppsFlyerProxy::Instance().setCustomerUserID(std::to_string(reply.userid));
            AppsFlyerProxy::Instance().InitAppsFlyer();
            self.ConnectGameServer();
        }));
}

void NetProxy::ConnectGameServer()
{
    Announce(LoadingStep::CONNECT_GAMESERVER);
    ZRLog::PrintfWarning("Start ConnectGameServer ...");
    ZRNet::Instance().Open<Opened>(NetAPI::GAME_SERVER, Continue([](NetProxy& self, const Opened&) { self.VerifyGameServer(); }));
}

void NetProxy::VerifyGameServer()
{
    Announce(LoadingStep::VERIFY_GAMESERVER);
    // Read before the request is sent; the reply's callback keeps a copy to measure the round
    // trip.
    int32_t start = LocalSeconds();
    ZRNet::Instance().Send<ReceiveVerifyGameServerVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::VERIFY_GAME_SERVER,
        AccountProxy::GameSvrArgs(ZRGameVO::kid),
        Continue([start](NetProxy& self, const ReceiveVerifyGameServerVO& reply) {
            if (reply.code != 1)
                return LoginStops("the game server refused the verification");
            // Half the round trip is added for the reply's way back. Sent at 100 and answered at
            // 104, a server time of 5000 is set as 5002. These are whole seconds, so a round trip
            // of 3 adds 1 and one of 1 adds nothing.
            Settings::SetServerTime(reply.server_time + (LocalSeconds() - start) / 2);
            self.VerifyPlayer();
        }));
}

void NetProxy::VerifyPlayer()
{
    Announce(LoadingStep::VERIFY_PLAYER);
    ZRLog::Printf("---- #5 check player . ");
    ZRNet::Instance().Send<ReceiveCheckPlayerVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::CHECK_PLAYER, ZRArgs {},
        Continue([](NetProxy& self, const ReceiveCheckPlayerVO& reply) {
            if (reply.succ != 1)
                return LoginStops("the game server refused the player check");
            // The chain does not wait for the kingdom list: StartGame is sent at once, and the
            // list is seeded whenever its reply comes.
            self.OnGetKingdomList();
            self.StartGame();
        }));
}

void NetProxy::StartGame()
{
    Announce(LoadingStep::START_GAME_SERVER);
    ZRLog::Printf("---- #5 start game . ");
    ZRNet::Instance().Send<ReceiveStartGameVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::START_GAME, AccountProxy::StartGameArgs(),
        Continue([](NetProxy& self, const ReceiveStartGameVO& reply) {
            ZRLog::Printf("---- #6 start game receive. ");
            if (reply.succ == 1) {
                // The next request goes out before the login is tracked.
                self.InitPlayerInfo();
                ZRPlatform::Instance()->TrackLoginGameServerEvent();
                return;
            }
            // A ban still running is shown with its end time. With a time that is past or 0, the
            // refusal has no such reason and stops the login in the general way.
            if (reply.forbid_endtime > UtcSeconds())
                ZR::MVC::Facade::Instance().SendNotification(
                    std::make_shared<NetErrorNotication>(NetErrorNotication::FORBID_LOGIN, reply.forbid_endtime));
            else
                LoginStops("the game server refused the start of the game");
        }));
}

void NetProxy::InitPlayerInfo()
{
    Announce(LoadingStep::INIT_PLAYER_INFO);
    ZRNet::Instance().Send<ReceiveInitPlayerVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_PLAYER_INFO, ZRArgs {},
        Continue([](NetProxy& self, const ReceiveInitPlayerVO& reply) {
            ZRLog::Printf("---- #7 init player. ");
            // Checked before anything is seeded, so a record without a player does not reach the
            // model.
            if (reply.player_id <= 0)
                return LoginStops("the player's record has no player id");
            ZRLog::Printf("---- #7 init player. ");
            // Has to come before InitAllianceInfo, which reads the alliance id from this model.
            if (auto player = PlayerProxy::Instance())
                player->Seed(reply);
            // 0 or less leaves the present value in place.
            if (reply.bundle_version_cachebreaker > 0)
                ZRVersion::bundle_version_cachebreaker = reply.bundle_version_cachebreaker;
            SDKTrackerCallbacks::UploadUserData();
            ZRPlatform::Instance()->ChangeSDKLanguage(LanguageManager::currentLanguage());
            self.InitAllianceInfo();
        }));
}

void NetProxy::InitAllianceInfo()
{
    Announce(LoadingStep::INIT_ALLIANCE_INFO);
    auto player = PlayerProxy::Instance();
    // Without a PlayerProxy the id is 0 and the chain goes on as for a player without an alliance.
    const int64_t allianceId = player ? player->allianceID() : 0;
    // The alliance upload follows the city request, whichever way the city is reached.
    auto toCity = [](NetProxy& self) {
        self.InitCityInfo();
        SDKTrackerCallbacks::UploadUserAllianceData();
    };
    // No alliance means no request, and the city step is started directly.
    if (allianceId <= 0) {
        toCity(*this);
        return;
    }
    // The alliance passed in is not used here; the callback serves to hold the city step until it
    // has been loaded. The proxy is looked up afresh, as Continue does for the other steps.
    OnGetAllianceInfo(allianceId, [toCity](const AlliancePtr&) {
        if (auto self = NetProxy::Instance())
            toCity(*self);
    });
}

void NetProxy::InitCityInfo()
{
    Announce(LoadingStep::INIT_CITY_INFO);
    ZRNet::Instance().Send<ReceiveInitCityVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_CITY_INFO, ZRArgs {},
        Continue([](NetProxy& self, const ReceiveInitCityVO& reply) {
            ZRLog::Printf("---- #8 init city. ");
            // The false marks an ordinary load; the crossings and relocations seed the same model
            // with true.
            if (auto city = CityProxy::Instance())
                city->Seed(reply, false);
            self.InitTroopInfo();
        }));
}

void NetProxy::InitTroopInfo()
{
    Announce(LoadingStep::INIT_TROOPS_INFO);
    ZRLog::Printf("---- #9 init troop. ");
    ZRNet::Instance().Send<ApiPlayerTroops>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_TROOPS_INFO, ZRArgs {},
        Continue([](NetProxy& self, const ApiPlayerTroops& reply) {
            // One reply feeds two models: the troops and traps go to the city, and the held troops
            // to the hospital. Either model may be absent without stopping the chain.
            if (auto city = CityProxy::Instance()) {
                city->SeedTroops(reply.troops);
                city->SeedTraps(reply.traps);
            }
            if (auto hospital = HospitalProxy::Instance())
                hospital->SeedHospital(reply.hold_troops);
            self.NetConnectOver();
        }));
}

void NetProxy::NetConnectOver()
{
    auto gds = GDSManager::Instance();
    // The chain cannot pass this point without the store, since its Load callback is what starts
    // the next step.
    if (!gds) {
        LoginStops("no static data store registered");
        return;
    }
    // The buildings are asked for from inside this callback, so the static tables have been loaded
    // before the buildings and jobs are seeded.
    gds->Load([] {
        // The content bundles load on their own; the chain does not wait for them.
        if (auto bundles = AssetBundleProxy::Instance())
            bundles->LoadAssetBundle([] { });
        if (auto self = NetProxy::Instance())
            self->InitBuildingInfo();
    });
}

void NetProxy::InitBuildingInfo()
{
    Announce(LoadingStep::INIT_BUILDING_INFO);
    ZRNet::Instance().Send<ReceiveInitBuildingVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_BUILDING_INFO, ZRArgs {},
        Continue([](NetProxy& self, const ReceiveInitBuildingVO& reply) {
            // Checked before seeding, so a refused reply does not replace the buildings with its
            // list.
            if (reply.succ != 1)
                return LoginStops("the game server refused the buildings");
            if (auto city = CityProxy::Instance())
                city->SeedBuildings(reply.list);
            self.InitJobInfo();
        }));
}

void NetProxy::InitJobInfo()
{
    Announce(LoadingStep::INIT_JOB_INFO);
    ZRNet::Instance().Send<ReceiveInitJobListVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_JOB_INFO, ZRArgs {},
        Continue([](NetProxy&, const ReceiveInitJobListVO& reply) {
            // The jobs come after the buildings in the chain, so the city already has its
            // buildings when they are seeded. The alliance's jobs are optional and go into the
            // same model.
            SeedWorkers(reply.list);
            if (reply.alliance_list)
                SeedWorkers(*reply.alliance_list);
            // The last act of the chain, sent after both job lists are in, so listeners find every
            // step's data seeded.
            DefaultNotication::Send(DefaultNotication::MAINGAME);
        }));
}

void NetProxy::OpenGuestSocket(const std::string& address, int32_t kingdomId, std::function<void()> callback, std::function<void()> onFailed)
{
    // Told once, whichever way the socket fails; a failed one is not kept open.
    auto failed = std::make_shared<std::function<void()>>(std::move(onFailed));
    // Both failure paths below hold a copy of this lambda. The shared pointer makes the copies
    // share one onFailed, so the first of them to run uses it up.
    auto fail = [failed, address](bool tell) {
        // Closed before the caller is told, so a caller that tries again at once does not meet the
        // old socket.
        ZRNet::Instance().Close(address, true, false);
        if (auto toaster = IToasterProxy::Instance(); toaster && tell)
            toaster->ShowToaster(ZR::Translate("net.error.connect"), std::string(GUEST_TOAST_ICON), 0);
        // The function is taken out before it is called, so a second failure, even one raised from
        // inside it, finds it empty. An empty onFailed is passed over in the same way.
        if (auto told = std::exchange(*failed, nullptr))
            told();
    };
    const std::string kingdom = "kingdom " + std::to_string(kingdomId) + " at " + address;
    // The callbacks run after this method has returned, so they capture copies of the address and
    // the texts.
    ZRNet::Instance().Open<Opened>(address, [address, kingdomId, kingdom, callback, fail](const Opened&) {
        ZRNet::Instance().GuestSend<ReceiveVerifyGameServerVO>(address, NetAPI::SendAPI::VERIFY_GAME_SERVER, AccountProxy::GameSvrArgs(kingdomId),
            [kingdom, callback, fail](const ReceiveVerifyGameServerVO& reply) {
                // The socket counts as open for the caller once the verification returns code 1,
                // not when the connection is made. Any other code is logged and ends in fail.
                if (reply.code == 1) {
                    if (callback)
                        callback();
                    return;
                }
                ZRLog::PrintfWarning(kingdom + " refused the guest verification, code " + std::to_string(reply.code));
                fail(true);
            },
            [fail](const ZR::Net::ServerPacket::Error& error) {
                // An ordinary result code stops at this callback: shown here as the transport
                // shows it; any other the transport shows itself.
                if (error.error_type == 1)
                    Utils::showServerErrorAlert(&error);
                // No toast here, because the error has already been shown; the socket is still
                // closed and the caller told.
                fail(false);
            });
    }, true, [kingdom, fail] {
        ZRLog::PrintfWarning("the guest socket to " + kingdom + " failed before it opened");
        // Nothing else has told the player about a socket that did not open, so the toast is
        // shown.
        fail(true);
    });
}
