#pragma once
#include "core/mvc/Proxy.h"
#include "net/records/KingdomRecords.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The catalogue of server requests: one method per request, through which every feature
// talks to the game server. Each method builds the request's arguments, sends them with
// its code (NetRequest), and hands the decoded reply first to the models it concerns and
// then to the caller. The first proxy the model command registers; gone from a soft
// restart until the next start-up registers a fresh one.
class NetProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "NetProxy";

    NetProxy() : Proxy(NAME) { }
    // Null while none is registered.
    static std::shared_ptr<NetProxy> Instance() { return FindRegistered<NetProxy>(NAME); }

    // The login chain, each step started by the one before (see NetProxyLogin.cpp).
    void ConnectServer(const std::string& url);
    void VerifyLineServer();
    void ConnectGameServer();
    void VerifyGameServer();
    void VerifyPlayer();
    void StartGame();
    void InitPlayerInfo();
    void InitAllianceInfo();
    void InitCityInfo();
    void InitTroopInfo();
    void NetConnectOver();
    void InitBuildingInfo();
    void InitJobInfo();
    // Opens and verifies a guest socket to another kingdom; callback on code 1.
    void OpenGuestSocket(const std::string& address, int32_t kingdomId, std::function<void()> callback);

    // 11006: the kingdom list.
    void OnGetKingdomList(std::function<void(const ZRServer::ReceiveKingDomVO&)> callback = {});
    // 16002: an alliance's information; the player's own alliance seeds the alliance model.
    void OnGetAllianceInfo(int64_t allianceId, std::function<void()> callBack = {});
    void OnInitAllTimeTasklist(); // 16094: all three timed-quest lists, into the quest model (NetProxyTask.cpp)

    // Line-server redirects followed in a row during one start-up; past the cap the
    // chain gives up with CONNECT_FAILED instead of looping.
    static constexpr int32_t MAX_REDIRECTS = 5;

    // The troop counts (troop id text to count) of the heal request being built.
    std::map<std::string, int32_t> cureTroops;

private:
    int32_t m_redirects { 0 };
};
