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
struct ApiThroneTitleInfo;
struct BuyPeddlerItemVO;
struct GetPeddlerItemsVO;
struct OtherPlayerEquipInfo;
struct ReceiveKingDomVO;
struct ReceiveUseItemVO;
struct RefreshPeddlerItemsVO;
struct ServerResponseOtherPlayerInfo;
struct TroopSettingList;
}

namespace ZRClient {
struct BuildingVO;
class Worker;
struct TroopVO;
struct HospitalTroopVO;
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
    using HospitalTroops = std::vector<std::shared_ptr<ZRClient::HospitalTroopVO>>;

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

    // Other players (NetProxyOtherPlayer.cpp). The short form opens the profile dialog.
    void OnGetOtherPlayerInfo(int32_t playerID, std::function<void()> callback = {});
    void OnGetOtherPlayerInfo(int32_t playerID, std::function<void(const ZRServer::ServerResponseOtherPlayerInfo&)> callback,
        ErrorCallback errorCallback = {});
    void OnGetOtherPlayerEquipInfo(int32_t playerID, std::function<void(const ZRServer::OtherPlayerEquipInfo&)> callback = {});
    // The map (NetProxyMap.cpp).
    void OnGetHeroAttackStreakInfo(int32_t x, int32_t y);

    // The throne (NetProxyThrone.cpp). The four reads ask the kingdom on view: another
    // kingdom's on its guest socket.
    void OnGetThroneTowers();
    void OnGetThroneDetails(std::function<void()> callback = {});
    void OnGetThroneKingList(std::function<void()> callback = {}, Indicator vo = {});
    void OnGetThroneTitles(std::function<void()> callback = {}, Indicator vo = {});
    void OnGetThroneGiftsByPlayer(int32_t player_id, std::function<void()> callback = {}, Indicator vo = {});
    void GetThronePlayerTitleInfo(int32_t player_id, std::function<void(const ZRServer::ApiThroneTitleInfo&)> callback);
    void GrantPlayerThroneTitle(int32_t player_id, int32_t title_id, std::function<void()> callback);
    void GrantPlayerThroneGift(int32_t player_id, int32_t chest_id, std::function<void()> callback = {});

    // Troops (NetProxyTroop.cpp).
    void GetTroopSettingsList(std::function<void(const ZRServer::TroopSettingList&)> callback = {}, Indicator vo = {});
    void SetTroopSettingsList(int32_t pos, const std::map<int32_t, int32_t>& troops, std::function<void(const ZRServer::TroopSettingList&)> callback = {});
    void OnTrain(int64_t workerId, int32_t trainNum, const ZRClient::TroopVO& obj, ResourcesPtr resources, Indicator vo = {});
    void OnTrainCollect(int64_t workerId, std::function<void()> callback = {}, ErrorCallback error = {});
    void OnInstantTrain(int32_t trainNum, const ZRClient::TroopVO& obj, int32_t gems, Indicator vo = {});
    void OnTrainCancel(int64_t workerId);
    // A null list, like an empty one, sends nothing.
    void OnHeal(int64_t workerID, const HospitalTroops* hospitalTroops, ResourcesPtr resources);
    void OnInstantHeal(const HospitalTroops* hospitalTroops, int32_t gold, Indicator vo = {});
    void OnHospitalCollect(int64_t workerId, std::function<void()> callback = {}, ErrorCallback error = {});
    // troop: [type id, count].
    void OnDismissTroopInCity(const std::vector<int32_t>& troop);
    void OnDismissTroopWounded(int32_t utype, int32_t ucount);

    // Items and the peddler (NetProxyItem.cpp). index is the chosen reward of a choose box,
    // read for choose boxes only.
    void OnUseItem(int32_t itemId, int32_t count, std::function<void()> callback = {}, std::function<void()> error = {},
        std::optional<int32_t> index = {});
    void OnBuyItem(int32_t itemId, int32_t count, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnBuyAndUseItem(int32_t itemId, int32_t count, std::function<void()> callback = {}, std::function<void()> error = {},
        std::optional<int32_t> index = {});
    void GetPeddlerItems(std::function<void(const ZRServer::GetPeddlerItemsVO&)> callback = {}, std::function<void()> error = {},
        Indicator vo = {});
    // position: where the rewards fly from, on screen.
    void BuyPeddlerItem(int32_t id, std::array<float, 3> position, std::function<void(const ZRServer::BuyPeddlerItemVO&)> callback = {},
        std::function<void()> error = {});
    void RefreshPeddlerItems(std::function<void(const ZRServer::RefreshPeddlerItemsVO&)> callback = {}, std::function<void()> error = {});
    // Applies an item-use reply, part by part.
    static void ReceiveUseItem(const ZRServer::ReceiveUseItemVO& reply);

    // Tasks (NetProxyTask.cpp).
    void OnInitAllTimeTasklist(); // 16094: all three timed-quest lists, into the quest model

    // Line-server redirects followed in a row during one start-up; past the cap the
    // chain gives up with CONNECT_FAILED instead of looping.
    static constexpr int32_t MAX_REDIRECTS = 5;

    // The troop counts (troop id text to count) of the heal request being built.
    std::map<std::string, int32_t> cureTroops;

private:
    void FillCureTroops(const HospitalTroops& hospitalTroops);

    int32_t m_redirects { 0 };
};
