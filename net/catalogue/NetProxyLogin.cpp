/*
 * Runs the login as a chain of requests, from the line server to the main game. A step normally
 * announces itself, sends its request and starts the next step from the reply, so a step that
 * returns early ends the chain. The line server's reply supplies the game server's address and
 * kingdom, which later steps read from NetAPI and ZRGameVO. Replies are seeded into the models
 * before the next step starts, and MAINGAME goes out after the job reply. The last three functions
 * also serve callers outside the chain.
 */
#include "core/DefaultNotication.h"
#include "core/ExtraMethods.h"
#include "core/Settings.h"
#include "core/SimpleTimerInvokeProxy.h"
#include "core/ZRGameVO.h"
#include "core/ZRLog.h"
#include "core/ZRPrefs.h"
#include "core/mvc/Facade.h"
#include "core/services/IAllianceSeed.h"
#include "core/services/IPlayerAllianceId.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "net/catalogue/ILoginModels.h"
#include "net/catalogue/LoadingNotication.h"
#include "net/catalogue/LoginRecords.h"
#include "net/catalogue/NetProxy.h"
#include "net/catalogue/NetRequest.h"
#include "net/catalogue/ServerProxy.h"
#include "net/records/AllianceRecords.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRNet.h"
#include <map>
#include <memory>

using namespace ZRServer;
using ZR::Net::ZRArgs;
using ZR::Net::ZRNet;

namespace {
using Opened = std::map<std::string, std::string>;

void Announce(LoadingStep step)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<LoadingNotication>(step));
}

// Used only for the difference between two readings, so the local time zone cancels out.
// Comparisons with times sent by the server use UtcSeconds instead.
int32_t LocalSeconds() { return ExtraMethods::ToUnixTime(engine::Time::LocalNow()); }
int32_t UtcSeconds() { return ExtraMethods::ToUnixTime(engine::Time::UtcNow()); }

// Looked up afresh in callbacks rather than captured. When it is null, requests go out with empty
// arguments and seeding is skipped, but the chain still moves on.
std::shared_ptr<ILoginModels> Models() { return Service<ILoginModels>::Get(); }

// Each step runs from a callback; the proxy may be gone by then (soft restart).
template <typename F>
auto Continue(F step)
{
    // The step gets whichever proxy is registered when the callback runs, not the one that sent
    // the request. With none registered the step is dropped and the chain ends; otherwise self
    // keeps the proxy alive until the step returns.
    return [step](const auto&... args) {
        if (auto self = NetProxy::Instance())
            step(*self, args...);
    };
}
}

void NetProxy::ConnectServer(const std::string& url)
{
    Announce(LoadingStep::CONNECT_LINESERVER);
    ZRNet::Instance().Open<Opened>(url, Continue([](NetProxy& self, const Opened&) { self.VerifyLineServer(); }));
}

// Handles four outcomes in order: a redirect to another line server, a maintenance notice, a
// refusal, and acceptance, which leads on to the game server.
void NetProxy::VerifyLineServer()
{
    Announce(LoadingStep::VERIFY_LINESERVER);
    auto models = Models();
    ZRArgs args = models ? models->LineSvrArgs() : ZRArgs {};
    ZRNet::Instance().Send<ReceiveVerifyLineServerVO>(NetAPI::LINE_SERVER, NetAPI::SendAPI::VERIFY_LINE_SERVER, std::move(args),
        Continue([](NetProxy& self, const ReceiveVerifyLineServerVO& reply) {
            if (reply.succ == 0 && reply.port >= 1) {
                // Must come before LINE_SERVER is reassigned below, or the close would name the
                // new address instead of the old one.
                ZRNet::Instance().DelayClose(NetAPI::LINE_SERVER);
                // Counted before the comparison: with a cap of N, N redirects are followed and the
                // next one reports CONNECT_FAILED. An accepted login sets the count back to zero.
                if (++self.m_redirects > MAX_REDIRECTS) {
                    ZRLog::PrintfWarning("line server redirects past the cap, giving up");
                    ZR::MVC::Facade::Instance().SendNotification(
                        std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::CONNECT_FAILED));
                    return;
                }
                std::string port = std::to_string(reply.port);
                NetAPI::LINE_SERVER_IP = reply.ip;
                NetAPI::LINE_SERVER = NetAPI::SocketAddress(reply.ip, port);
                NetAPI::LINE_PORT = port;
                self.ConnectServer(NetAPI::LINE_SERVER);
                return;
            }
            // Tested before succ, so a maintenance end still in the future stops even a reply with
            // succ 1. An end time equal to now or past does not.
            if (reply.maintaince_time > UtcSeconds()) {
                ZR::MVC::Facade::Instance().SendNotification(
                    std::make_shared<NetErrorNotication>(NetErrorNotication::SERVER_MAINTANCE, reply.maintaince_time));
                return;
            }
            if (reply.succ != 1 || reply.userid == 0)
                return;
            self.m_redirects = 0;
            ZRPrefs::SetNewGameFlag(0);
            if (auto models = Models())
                models->SeedAccount(reply);
            ZRNet::Instance().DelayClose(NetAPI::LINE_SERVER, [] {
                if (auto timers = SimpleTimerInvokeProxy::Instance())
                    timers->OnDispose();
            });
            NetAPI::GAME_PORT = NetAPI::WS_PORT(std::to_string(reply.port));
            NetAPI::GAME_SERVER_IP = reply.ip;
            NetAPI::GAME_SERVER = NetAPI::SocketAddress(reply.ip, std::to_string(reply.port));
            NetAPI::GDS_SERVER = reply.gds_url;
            NetAPI::VERSION_SERVER = reply.bundle_url;
            NetAPI::BUNDLE_SERVER = reply.bundle_url;
            NetAPI::UPGRADE_SERVER = reply.upgrade_url;
            // Set before ConnectGameServer, because VerifyGameServer builds its arguments from
            // kid. GAME_SERVER above has to be ready for the same reason: the next step opens it.
            ZRGameVO::CurrentKid = ZRGameVO::kid = reply.current_world;
            if (auto models = Models()) {
                models->SetAttributionUser(std::to_string(reply.userid));
                models->InitAttribution();
            }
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
    int32_t start = LocalSeconds();
    auto models = Models();
    ZRArgs args = models ? models->GameSvrArgs(ZRGameVO::kid) : ZRArgs {};
    ZRNet::Instance().Send<ReceiveVerifyGameServerVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::VERIFY_GAME_SERVER, std::move(args),
        Continue([start](NetProxy& self, const ReceiveVerifyGameServerVO& reply) {
            if (reply.code != 1)
                return;
            // Adds half the round trip to allow for the reply's travel time. Sent at local second
            // 50 and answered at 54 with server_time 1000, the clock is set to 1002. The division
            // drops fractions, so a 3 second trip adds 1.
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
                return;
            // The login does not wait for the kingdom list; StartGame is called straight after the
            // request is made.
            self.OnGetKingdomList();
            self.StartGame();
        }));
}

void NetProxy::StartGame()
{
    Announce(LoadingStep::START_GAME_SERVER);
    ZRLog::Printf("---- #5 start game . ");
    auto models = Models();
    ZRArgs args = models ? models->StartGameArgs() : ZRArgs {};
    ZRNet::Instance().Send<ReceiveStartGameVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::START_GAME, std::move(args),
        Continue([](NetProxy& self, const ReceiveStartGameVO& reply) {
            ZRLog::Printf("---- #6 start game receive. ");
            if (reply.succ == 1) {
                self.InitPlayerInfo();
                if (auto models = Models())
                    models->TrackLoginGameServer();
                return;
            }
            // Only a ban that is still running is reported; a refusal with no end time, or one
            // already past, sends no notification.
            if (reply.forbid_endtime > UtcSeconds())
                ZR::MVC::Facade::Instance().SendNotification(
                    std::make_shared<NetErrorNotication>(NetErrorNotication::FORBID_LOGIN, reply.forbid_endtime));
        }));
}

void NetProxy::InitPlayerInfo()
{
    Announce(LoadingStep::INIT_PLAYER_INFO);
    ZRNet::Instance().Send<ReceiveInitPlayerVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_PLAYER_INFO, ZRArgs {},
        Continue([](NetProxy& self, const ReceiveInitPlayerVO& reply) {
            ZRLog::Printf("---- #7 init player. ");
            if (reply.player_id <= 0)
                return;
            ZRLog::Printf("---- #7 init player. ");
            if (auto models = Models()) {
                // Seeded before the calls that follow, since InitAllianceInfo asks the same models
                // for the player's alliance id.
                models->SeedPlayer(reply);
                models->UploadUserData();
                models->ChangeSDKLanguage();
            }
            self.InitAllianceInfo();
        }));
}

void NetProxy::InitAllianceInfo()
{
    Announce(LoadingStep::INIT_ALLIANCE_INFO);
    auto models = Models();
    int64_t allianceId = models ? models->PlayerAllianceId() : 0;
    // The alliance upload follows the city request, whichever way the city is reached.
    auto toCity = [](NetProxy& self) {
        self.InitCityInfo();
        if (auto models = Models())
            models->UploadUserAllianceData();
    };
    // Zero or less means no alliance, and missing models count as zero too. There is nothing to
    // fetch then, so the city request follows at once.
    if (allianceId <= 0) {
        toCity(*this);
        return;
    }
    // The chain resumes from this callback, which OnGetAllianceInfo runs even when the reply
    // carries no alliance, so such a reply does not stop the login. The proxy is looked up again
    // because it may have gone while waiting.
    OnGetAllianceInfo(allianceId, [toCity] {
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
            if (auto models = Models())
                models->SeedCity(reply);
            self.InitTroopInfo();
        }));
}

void NetProxy::InitTroopInfo()
{
    Announce(LoadingStep::INIT_TROOPS_INFO);
    ZRLog::Printf("---- #9 init troop. ");
    ZRNet::Instance().Send<ApiPlayerTroops>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_TROOPS_INFO, ZRArgs {},
        Continue([](NetProxy& self, const ApiPlayerTroops& reply) {
            if (auto models = Models())
                models->SeedTroops(reply);
            self.NetConnectOver();
        }));
}

// Holds the building request back until the models report their static data loaded, and starts the
// content bundles just before it. Without models there is nothing to load, so next runs directly.
// It captures no proxy, since the load may outlast this one.
void NetProxy::NetConnectOver()
{
    auto next = [] {
        if (auto models = Models())
            models->StartContentBundles();
        if (auto self = NetProxy::Instance())
            self->InitBuildingInfo();
    };
    if (auto models = Models())
        models->LoadStaticData(next);
    else
        next();
}

void NetProxy::InitBuildingInfo()
{
    Announce(LoadingStep::INIT_BUILDING_INFO);
    ZRNet::Instance().Send<ReceiveInitBuildingVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_BUILDING_INFO, ZRArgs {},
        Continue([](NetProxy& self, const ReceiveInitBuildingVO& reply) {
            if (reply.succ != 1)
                return;
            if (auto models = Models())
                models->SeedBuildings(reply.list);
            self.InitJobInfo();
        }));
}

void NetProxy::InitJobInfo()
{
    Announce(LoadingStep::INIT_JOB_INFO);
    ZRNet::Instance().Send<ReceiveInitJobListVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::INIT_JOB_INFO, ZRArgs {},
        Continue([](NetProxy&, const ReceiveInitJobListVO& reply) {
            // The player's own workers are seeded first, then the alliance's if the reply has that
            // list. MAINGAME comes last, so its listeners find both in the models.
            if (auto models = Models()) {
                models->SeedWorkers(reply.list);
                if (reply.alliance_list)
                    models->SeedWorkers(*reply.alliance_list);
            }
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::MAINGAME));
        }));
}

// Verifies against a given address and kingdom instead of GAME_SERVER and kid, and leaves the
// server clock and the login chain alone. The lambdas copy their values because they may run after
// this call returns. The callback runs only on code 1; otherwise the caller hears nothing from
// here.
void NetProxy::OpenGuestSocket(const std::string& address, int32_t kingdomId, std::function<void()> callback)
{
    ZRNet::Instance().Open<Opened>(address, [address, kingdomId, callback](const Opened&) {
        auto models = Models();
        ZRArgs args = models ? models->GameSvrArgs(kingdomId) : ZRArgs {};
        ZRNet::Instance().GuestSend<ReceiveVerifyGameServerVO>(address, NetAPI::SendAPI::VERIFY_GAME_SERVER, std::move(args),
            [callback](const ReceiveVerifyGameServerVO& reply) {
                if (reply.code == 1 && callback)
                    callback();
            });
    }, true);
}

// ServerProxy is seeded before the callback, so a caller can already read the new list there. An
// empty callback is allowed, as in VerifyPlayer.
void NetProxy::OnGetKingdomList(std::function<void(const ReceiveKingDomVO&)> callback)
{
    ZRNet::Instance().Send<ReceiveKingDomVO>(NetAPI::GAME_SERVER, NetAPI::SendAPI::GET_SERVER_LIST, ZRArgs {},
        [callback](const ReceiveKingDomVO& reply) {
            if (auto kingdoms = ServerProxy::Instance())
                kingdoms->SeedServers(reply);
            if (callback)
                callback(reply);
        });
}

void NetProxy::OnGetAllianceInfo(int64_t allianceId, std::function<void()> callBack)
{
    ZRArgs args;
    args["alliance_id"] = allianceId;
    NetRequest::Send<AllianceInfoResponseVO>(NetAPI::SendAPI::ALLIANCE_GET_INFO, std::move(args),
        [callBack](const AllianceInfoResponseVO& reply) {
            if (!reply.alliance) {
                ZRLog::PrintfWarning("alliance info reply without its alliance");
            } else {
                auto player = IPlayerAllianceId::Instance();
                auto seed = IAllianceSeed::Instance();
                // Another alliance's information leaves the player's record untouched.
                if (seed && player && reply.alliance->id == player->allianceID())
                    seed->SeedAllianceVO(reply.alliance, reply.title_list, reply.apply_count, reply.comment_count);
            }
            // Reached on both branches above: the callback means that a reply was handled, not
            // that the player's alliance was updated.
            NetRequest::Call(callBack);
        });
}
