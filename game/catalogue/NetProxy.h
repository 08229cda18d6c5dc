#pragma once
#include "content/tables/OrderedMap.h"
#include "core/mvc/Proxy.h"
#include "net/transport/ServerPacket.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NetIndicatorVO;

namespace ZRServer {
struct ReceiveKingDomVO;
}

namespace ZRClient {
struct BuildingVO;
class Worker;
}

// The catalogue of server requests: one method per request, through which every feature
// talks to the game server. Each method fills its request's entry (NetEntry.h) with its
// arguments and the caller's callbacks; the entry's steps hand the decoded reply first to
// the models it concerns and then to the caller. The first proxy the model command
// registers; gone from a soft restart until the next start-up registers a fresh one.
// One source a feature: NetProxy<Feature>.cpp.
class NetProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "NetProxy";

    using Error = ZR::Net::ServerPacket::Error;
    using ErrorCallback = std::function<void(const Error&)>;
    using Indicator = std::shared_ptr<NetIndicatorVO>;
    // A purchase map of what a building, training or healing still lacks, in the order
    // its keys were set.
    using Resources = OrderedMap<std::string, int64_t>;
    using ResourcesPtr = std::shared_ptr<Resources>;
    using WorkerPtr = std::shared_ptr<ZRClient::Worker>;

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

    // Buildings, research and timed jobs (NetProxyBuilding.cpp).
    // Completes a purchase map with the nine keys at 0 ("food" ... "item_count2"); an
    // absent map is made and stored back into the caller's variable.
    static ResourcesPtr WrapResources(ResourcesPtr& resources);
    void OnBuildingConstruct(int64_t workerId, const ZRClient::BuildingVO& obj, ResourcesPtr resources);
    void OnBuildingLevelup(int64_t workerId, const ZRClient::BuildingVO& obj, ResourcesPtr resources);
    void OnBuildingCancelJob(const ZRClient::Worker& worker);
    void OnBuildingDestruct(int64_t workerId, const ZRClient::BuildingVO& obj);
    void OnBuildingInstantConstruct(const ZRClient::BuildingVO& obj, int32_t gems, std::function<void()> callback = {}, Indicator vo = {});
    void OnStudyResearch(const std::string& id, int32_t level, int64_t workerID, ResourcesPtr resources, Indicator vo = {});
    void OnInstantStudyResearch(const std::string& id, int32_t level, int32_t gold, Indicator vo = {});
    void OnCancelResearch(int64_t workerID);
    void OnResourceCollect(const ZRClient::BuildingVO& obj, std::function<void()> callback = {}, ErrorCallback error = {});
    void OnJobWorkerSpeedupByItems(const WorkerPtr& jobWorker, int32_t ItemID, int32_t ItemCount, int32_t gold,
        std::function<void()> callback = {}, std::function<void()> error = {});
    // When the gold is short the error callback runs with no error record.
    void OnInstantJob(const WorkerPtr& jobWorker, int32_t time, int32_t gems, std::function<void()> callBack,
        std::function<void(const Error*)> error = {});
    void OnUnLockFieldAreaSlot(int32_t slotId, std::function<void()> callBack = {});

    // Tasks (NetProxyTask.cpp).
    void OnInitAllTimeTasklist(); // 16094: all three timed-quest lists, into the quest model

    // Line-server redirects followed in a row during one start-up; past the cap the
    // chain gives up with CONNECT_FAILED instead of looping.
    static constexpr int32_t MAX_REDIRECTS = 5;

    // The troop counts (troop id text to count) of the heal request being built.
    std::map<std::string, int32_t> cureTroops;

private:

    int32_t m_redirects { 0 };
};
