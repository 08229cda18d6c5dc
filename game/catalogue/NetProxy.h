#pragma once
#include "content/tables/OrderedMap.h"
#include "core/mvc/Proxy.h"
#include "net/transport/ServerPacket.h"
#include <boost/json/fwd.hpp>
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

class DragonVO;

enum class MarchSubType : int32_t;

namespace ZRServer {
struct ServerResponseVO;
struct APiThroneTroopInfo;
struct ActiveWheelGame2ndJackpotVO;
struct ReceiveInitCityVO;
struct ApiReceiveRewardsVO;
struct CastleAchievementListVO;
struct CastleAchievementVO;
struct PlayWheelGameVO;
struct WheelGameInfoVO;
struct FindGPSListVO;
struct ApiThroneTitleInfo;
struct ReceiveLoginRewardsVO;
struct BuyPeddlerItemVO;
struct GetPeddlerItemsVO;
struct OtherPlayerEquipInfo;
struct ReceiveKingDomVO;
struct ReceiveUseItemVO;
struct RefreshPeddlerItemsVO;
struct ServerResponseOtherPlayerInfo;
struct TroopSettingList;
}

namespace ZRView {
struct Activity_PaymentDataVO;
}

namespace ZRServer {
struct ReceiveMessageVO;
struct TranslationServerVO;
}

namespace ZRClient {
class MessageContentVO;
}

namespace ZRClient {
class ActivityVO;
struct BookMarkVO;
struct BuildingVO;
class MapCellVO;
struct MarchLineVO;
struct SevenDaysViewVO;
class Worker;
struct TroopVO;
struct HospitalTroopVO;
}

// The alliance, war, market, purchase and account requests' records.
namespace ZRServer {
struct AllianceApplyReplyResponseVO;
struct AllianceApplyResponseVO;
struct AllianceBuildingResultVO;
struct AllianceDemoteMemberResponseVO;
struct AllianceJoinResponseVO;
struct AllianceKickMemberResponseVO;
struct AllianceMemberMapPosVO;
struct AllianceMemberResponseVO;
struct AlliancePromoteMemberResponseVO;
struct AllianceRecommentResponseVO;
struct AllianceTransferResponseVO;
struct AllianceWarHistoryListVO;
struct ApiAllianceGiftVO;
struct ApiAllianceShopBuyVO;
struct ApiAllianceShopVO;
struct ApiMapViewPoint;
struct ApiShopItemVO;
struct CancelAllianceAppliedResponseVO;
struct CityListRangeMapTower;
struct ReceiveAllianceHelpListVO;
struct ReceiveOpenAllianceGiftVO;
struct WarRallUnlockSlotResponseVO;
}
struct IapGDS;
namespace ZRClient {
struct AllianceBuildingVO;
struct AllianceVO;
class PlayerVO;
}
namespace ZRView {
struct EmbassyCapacityVO;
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
    // Opens and verifies a guest socket to another kingdom; callback on code 1. Otherwise the
    // socket is closed, the player told, and onFailed runs once: the socket failed before it
    // opened, or the verification was refused.
    void OpenGuestSocket(const std::string& address, int32_t kingdomId, std::function<void()> callback, std::function<void()> onFailed = {});
    static constexpr std::string_view GUEST_TOAST_ICON = "common_tanhao";

    using AlliancePtr = std::shared_ptr<ZRClient::AllianceVO>;
    // 16002: an alliance's information. The player's own alliance updates the alliance
    // model and hands back its record; another's is a new record; null without one.
    void OnGetAllianceInfo(int64_t alliance_id, std::function<void(const AlliancePtr&)> callBack = {});

    // The game server's pushes (NetProxyBroadcast.cpp): one listener a push code on the
    // socket of svrAddress, for its life. OnServerBroadCast is the common broadcast's
    // handler: each part present to its owner, in a fixed order.
    void ReceiveServerBroadCast(const std::string& svrAddress);
    static void OnServerBroadCast(const ZRServer::ServerResponseVO& push);

    // Alliance membership (NetProxyAlliance.cpp). badge: the six-digit badge code.
    void OnCreateAlliance(const std::string& name, const std::string& tag, const std::string& lang, const std::string& badge,
        std::function<void()> callBack = {});
    // search: none for the recommended list (sent as null).
    void OnGetAllianceRecommentList(int32_t page, const std::optional<std::string>& search,
        std::function<void(const ZRServer::AllianceRecommentResponseVO&)> callBack = {}, Indicator vo = {});
    void OnGetPlayerAllianceAppliedList(std::function<void()> callBack = {});
    void OnCancelAllianceApplied(int64_t apply_id, std::function<void(const ZRServer::CancelAllianceAppliedResponseVO&)> callBack = {});
    void OnJoinAlliance(int64_t alliance_id, std::function<void(const ZRServer::AllianceJoinResponseVO&)> callBack = {});
    void OnGetAllianceApplyList(int64_t alliance_id, std::function<void(const ZRServer::AllianceApplyResponseVO&)> callBack = {});
    // status: 1 accepts the applicant, 2 rejects.
    void OnApplyAllianceMember(int64_t apply_id, int32_t status, std::function<void(const ZRServer::AllianceApplyReplyResponseVO&)> callBack = {});
    // A failure the server marks as its type 1 passes silently.
    void OnGetAllianceMemberList(int64_t alliance_id, std::function<void(const ZRServer::AllianceMemberResponseVO&)> callBack = {});
    void OnKickAllianceMember(int64_t alliance_id, int64_t target_id, std::function<void(const ZRServer::AllianceKickMemberResponseVO&)> callBack = {});
    void OnPromoteAllianceMember(int64_t alliance_id, int64_t target_id,
        std::function<void(const ZRServer::AlliancePromoteMemberResponseVO&)> callBack = {});
    void OnDemoteAllianceMember(int64_t alliance_id, int64_t target_id, std::function<void(const ZRServer::AllianceDemoteMemberResponseVO&)> callBack = {});
    void OnTransferAllianceMember(int64_t alliance_id, int64_t to_id, std::function<void(const ZRServer::AllianceTransferResponseVO&)> callBack = {},
        std::function<void()> error = {});
    void InvitesPlayer(int64_t alliance_id, int32_t playerid, std::function<void()> callBack = {}, std::function<void()> error = {});
    using PlayerList = std::vector<std::shared_ptr<ZRClient::PlayerVO>>;
    // The callback gets one new player record a hit and the number of matches.
    void SearchPlayer(const std::string& playerName, int32_t page, std::function<void(const PlayerList&, int32_t)> callBack, Indicator vo = {});
    void QuitAlliance(int32_t player_id, int64_t alliance_id);
    void OnUpdateAllianceFirstState(std::function<void()> callback = {});
    void OnGetAllianceLeaderPos(std::function<void()> callBack = {});
    // Sent only while the player's own kingdom is on view.
    void GetAllianceMemberListMapPos(
        std::function<void(const std::vector<ZRServer::AllianceMemberMapPosVO>&, const std::vector<ZRServer::ApiMapViewPoint>&)> callBack = {});

    // Alliance settings, officers and comments (NetProxyAllianceSettings.cpp). The paid
    // changes send nothing and call nothing back when the gold is short.
    void OnChangeAllianceName(int64_t alliance_id, int32_t gold, const std::string& name, std::function<void()> callback = {});
    void OnChangeAllianceTag(int64_t alliance_id, int32_t gold, const std::string& tag, std::function<void()> callback = {});
    void OnChangeAllianceBadge(int64_t alliance_id, int32_t gold, const std::string& badge, std::function<void()> callback = {});
    void OnChangeAllianceLanguage(int64_t alliance_id, const std::string& lan);
    // needCheck 1: joining needs approval.
    void OnChangeAllianceRecruitment(int64_t alliance_id, int32_t needCheck);
    void OnChangeAllianceDesc(int64_t alliance_id, const std::string& desc, std::function<void()> errCallBack);
    void EditNotice(int64_t alliance_id, const std::string& notice);
    void ImpeachLeader(std::function<void()> callback = {}, std::function<void()> error = {});
    void AppointAllianceTitle(int64_t pid, int32_t title, std::function<void()> callback = {}, std::function<void()> error = {});
    void CancelAllianceTitle(int64_t pid, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnGetAllianceCommentList(int64_t allianceid, int32_t Page, Indicator vo = {});
    void OnAddAllianceComment(int64_t allianceid, const std::string& Content, std::function<void()> callback = {}, Indicator vo = {});
    void OnChangeAllianceComment(int64_t allianceid, int32_t number, int32_t Attr, int32_t Page, Indicator vo = {});
    void OnSendMessageToAll(int64_t alliance_id, const std::string& content);
    void GetTipList(int64_t allianceId);
    void GetTipByType(int64_t allianceId, int32_t type);

    // Alliance help, store, gifts and research (NetProxyAllianceHelp.cpp).
    void RequestTimeQuestHelp(int64_t workerId, int64_t allianceId, std::function<void()> callback = {}, std::function<void()> errorCallback = {});
    void GetAllianceHelpList(int64_t allianceId, std::function<void(const ZRServer::ReceiveAllianceHelpListVO&)> callBack, Indicator vo = {});
    void HelpAllianceMembers(int64_t job_id, std::function<void()> callBack, std::function<void()> error = {});
    void HelpAll(int64_t allianceId, std::function<void()> callBack, std::function<void()> error = {});
    void BuyCatalogToAllianceShop(int64_t allianceId, int32_t itemId, int32_t count, int32_t point, std::function<void()> callBack = {});
    void BuyAllianceShopItem(int64_t allianceId, int32_t itemId, int32_t count, int32_t point, std::function<void()> callBack = {});
    void GetAllianceStoreList(int64_t allianceId, std::function<void(const std::vector<ZRServer::ApiShopItemVO>&)> callBack = {});
    // A failed reply calls back with no list.
    void GetAllianceStoreTotalHistoryList(int64_t allianceId, std::function<void(const std::vector<ZRServer::ApiAllianceShopVO>*)> callback);
    void GetAllianceStoreBuyHistoryList(int64_t allianceId, std::function<void(const std::vector<ZRServer::ApiAllianceShopBuyVO>&)> callback);
    void OnGetAllianceGiftList(std::function<void(const std::vector<ZRServer::ApiAllianceGiftVO>&)> callBack, Indicator vo = {});
    // [resource kind, rise] of each resource that rose.
    using ResourceRises = std::vector<std::array<int64_t, 2>>;
    // callBack: item id text -> new count minus the count held before.
    void OnOpenAllAllianceGift(std::function<void(const std::map<std::string, int32_t>&)> callBack = {},
        std::function<void(const ResourceRises&)> resourceBack = {}, Indicator vo = {});
    // callBack runs before the inventory and resources change.
    void OnOpenAllianceGift(int64_t id, std::function<void(const ZRServer::ReceiveOpenAllianceGiftVO&)> callBack,
        std::function<void(const ResourceRises&)> resourceBack = {}, Indicator vo = {});
    void OnClearAllianceGift(int64_t id, std::function<void(const boost::json::value&)> callBack, Indicator vo = {});
    void OnClearAllAllianceGift(std::function<void(const boost::json::value&)> callBack, Indicator vo = {});
    void AllianceResearchList(std::function<void()> callback = {});
    void AllianceResearchGetDonate(std::function<void()> callback = {});
    // type: 1 resources, 2 gold; is_all 1 donates every donation of that kind held. The
    // callback gets one multiplier a donation made.
    void AllianceResearchDonate(int32_t type, int32_t r_type, int32_t to_level, int32_t is_all,
        std::function<void(const std::vector<int32_t>&)> callback = {}, std::function<void()> error = {});
    void AllianceResearchBuyCount(int32_t type, std::function<void()> callback = {}, std::function<void()> error = {});
    void AllianceResearchResearching(int32_t r_type, int32_t to_level, std::function<void()> callback = {}, std::function<void()> error = {});
    void AllianceResearchSetRecommend(int32_t r_type, int32_t r_status, std::function<void()> callback = {}, std::function<void()> error = {});
    void RequestAllianceDonateRankList(int32_t type);

    // Rallies, war, territory and exploration (NetProxyWar.cpp). The paid ones send
    // nothing and call nothing back when the gold is short; a price of 0 always passes.
    void OnGetHallofwarRallyList(std::function<void()> callBack = {}, std::function<void()> error = {});
    void OnGetRallyTroopList(int64_t job_id, std::function<void()> callBack = {});
    // then runs after callback.
    void OnWarRallyUnlockSlot(int32_t item_id, int32_t item_count, int64_t jw_id, int64_t march_id, int32_t self_reserve, int32_t gold,
        std::function<void(const ZRServer::WarRallUnlockSlotResponseVO&)> callback = {}, std::function<void()> then = {}, std::function<void()> error = {});
    void OnAllianceBuildingUnlockSlot(int32_t item_id, int32_t item_count, int64_t building_id, int32_t self_reserve, int32_t gold,
        std::function<void(const ZRServer::WarRallUnlockSlotResponseVO&)> callback = {}, std::function<void()> then = {}, std::function<void()> error = {});
    using AllianceBuildingPtr = std::shared_ptr<ZRClient::AllianceBuildingVO>;
    // The reply seeds the caller's building record.
    void OnAddAllianceBuildingValue(const AllianceBuildingPtr& building, int32_t item_id, int32_t item_count, int32_t gold,
        std::function<void()> callback = {}, std::function<void()> error = {});
    void GetReinforceCapacity(int64_t playerId, int32_t target_obj_type, std::function<void(const ZRView::EmbassyCapacityVO&)> callBack = {});
    void ClearNotify(const std::string& rallyType);
    void GetAllianceWarHistoryList(int64_t his_id, std::function<void(const ZRServer::AllianceWarHistoryListVO&)> callBack = {}, std::function<void()> error = {});
    // types: AllianceBuildingType values; the territory is seeded once a type, in order.
    void GetAllianceBuildingInfo(const std::vector<int32_t>& types, Indicator vo = {});
    void GetAllianceBuildingInfo(int32_t type, Indicator vo = {});
    void GetAllianceBuildingDetails(int64_t objId, std::function<void(const ZRServer::AllianceBuildingResultVO&)> callBack = {}, Indicator vo = {});
    // "scene_obj_type" goes only when it is not 0.
    void PlaceAllianceBuilding(int32_t x, int32_t y, int32_t typeId, int64_t objId, int32_t use_gold, std::function<void()> callback = {},
        int32_t scene_obj_type = 0);
    void InvokeAllianceBuilding(int32_t typeId, int64_t objId, std::function<void()> callback = {});
    void RePlaceAllianceBuilding(const AllianceBuildingPtr& building, int64_t objId, int32_t itemid, int32_t item_count, int32_t gold, int32_t x,
        int32_t y, std::function<void()> callback = {});
    void Explore(int32_t localX, int32_t localY);
    void getCityListRangeMapTower(int64_t obj_id, std::function<void(const ZRServer::CityListRangeMapTower&)> callback = {},
        std::function<void()> error = {});

    // The market, reinforcements and VIP (NetProxyMarket.cpp).
    // The callback gets the player's city: x, y, city id, level.
    void RequestCheckMarket(int32_t playerID, std::function<void(int32_t, int32_t, int64_t, int32_t)> callback = {});
    void RequestGetReinforceList(Indicator vo = {});
    void InitVIPConfig();
    void OnVIPStartItem(int32_t item_id, int32_t gold, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnVIPPointItem(int32_t item_id, int32_t gold, int32_t count, std::function<void()> callback = {}, std::function<void()> error = {});
    // The push switches: each goes only at 0 or more (-1 leaves it), the endpoint only when
    // not empty.
    void OnSNSSettings(const std::string& end_point, int32_t worldmap, int32_t alliance, int32_t alliance_war, int32_t resource, int32_t social,
        int32_t events, int32_t bonus, std::function<void()> callback = {}, std::function<void()> error = {});

    // Purchases (NetProxyPurchase.cpp). OnPayment's callback gets the first offer of the
    // reply, or null; errorback the server's error number.
    void OnPayment(const std::string& receipt_data, int32_t iap_id, const std::string& transaction_id, std::function<void(const IapGDS*)> callback = {},
        std::function<void(int32_t)> errorback = {});
    // Listens for the purchase answers the server pushes.
    void OnReceivePaymentRefresh();
    void OnIapList(std::function<void()> callback = {}, std::function<void()> error = {}, int32_t iap_class = 0, int32_t iap_type = 0);
    void OnIapRandomList(std::function<void()> callback = {}, std::function<void()> error = {});
    void OnDailyIapList(std::function<void()> callback = {}, std::function<void()> error = {});
    void OnDrawGoldByCard(int32_t iap_id, std::function<void()> callback = {}, std::function<void()> error = {});

    // Accounts: binding, switching, unbinding and a new game (NetProxyAccount.cpp).
    void OnGetAccountInfo(std::function<void()> callback = {});
    // args: AccountProxy::BindFBArgs with the profile's "email" and "id".
    void OnBindFacebook(const boost::json::object& args, std::function<void()> callback = {});
    void OnGetOtherFBInfo(std::function<void()> callback = {});
    void OnBindGoogle(std::function<void()> callback = {});
    void OnGetOtherGPInfo();
    void OnBindWX(std::function<void()> callback = {});
    void OnGetOtherWXInfo();
    void OnStartNewGame(std::function<void()> error = {});
    // type: "fb_id", "gg_id" or "wx_id"; id, the bound id, is only signed, never sent.
    void OnUnbindAccount(const std::string& type, const std::string& id, std::function<void()> callback = {}, std::function<void()> error = {});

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
    void GrantPlayerThroneTitle(int32_t player_id, int32_t title_id, std::function<void()> callback, std::function<void()> error = {});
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

    // City defence, the watchtower, the wishing tree and the rankings (NetProxyDefence.cpp).
    void OnGetWaterTowerMarchInfo(std::function<void()> callBack = {});
    void OnIgnoreWaterTowerState(std::function<void()> callBack = {});
    void OnFillUpDurability(int64_t cityID, int32_t gold, std::function<void()> callback = {}, std::function<void()> error = {});
    // A failure shows the server's alert, then runs error.
    void OnFillUpDefense(int64_t cityID, int32_t gold, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnRepairWall(int64_t cityID, std::function<void()> callBack = {});
    void OnOutFire(int64_t cityID, std::function<void()> callBack = {});
    void OnGetWishInfo();
    void OnRequestWish(int32_t Type, int32_t Gold, Indicator indicator = {});
    void OnGetRankList(int32_t Type, Indicator indicator = {});

    // Equipment, materials and gems (NetProxyEquip.cpp). The callbacks taking an id get the
    // new or collected piece's.
    void OnEquipmentList(std::function<void()> callback = {});
    void OnEquipmentOnList();
    void OnEquipmentCraft(int32_t et_id, int32_t p0, int32_t p1, int32_t p2, int32_t p3, int64_t sub_equip_id, Indicator vo = {});
    void OnEquipmentInstantCraft(int32_t et_id, int32_t p0, int32_t p1, int32_t p2, int32_t p3, int64_t sub_equip_id, int32_t gems,
        std::function<void(int64_t)> callback = {}, Indicator vo = {});
    void OnEquipmentCancelCraft(int64_t job_id);
    void OnEquipmentCollect(int64_t job_id, std::function<void(int64_t)> callback = {}, ErrorCallback error = {});
    void OnEquipmentDecompose(int64_t EquipmentID, Indicator vo = {});
    // A piece above the player's level is refused with an alert; a special piece whose clock
    // has not started is sent only once the player confirms.
    void OnEquipItem(int64_t EquipmentID, Indicator vo = {}, std::function<void()> callback = {});
    void OnUnEquipItem(int64_t e_id, int32_t e_pos, Indicator vo = {});
    void OnMaterialCombine(int32_t ItemID, Indicator indicator = {}, bool isAll = false);
    void OnMaterialDecompose(int32_t ItemID, Indicator indicator = {}, bool isAll = false);
    void OnUnLockEquipmentSlot(int32_t ItemID, int32_t ItemCount, int32_t price, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnEquipOpenHole(int64_t equip_id, int32_t hole_pos, int32_t item_type, int32_t price, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnGemCombine(int32_t use_gem_type, int32_t gem_count, int32_t item_type, int32_t price, Indicator indicator = {},
        std::function<void()> callback = {}, std::function<void()> error = {});
    void OnGemUnInlay(int64_t equip_id, int32_t hole_pos, int32_t item_type, int32_t price, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnGemInlay(int64_t equip_id, int32_t hole_pos, int32_t gem_type, std::function<void()> callback = {}, std::function<void()> error = {});

    // Activities and the fog's view points (NetProxyActivity.cpp). The list's callback gets
    // nothing for a reply without a list; the instant page goes only to its callback,
    // without one nowhere; a log's type is not sent but handed on.
    void OnGetActivityList(Indicator vo = {}, std::function<void(const std::optional<std::vector<std::shared_ptr<ZRClient::ActivityVO>>>&)> CallBack = {});
    void OnGetActivityInfo(int64_t id, Indicator vo = {});
    void OnGetActivityInfoInstant(int64_t id, std::function<void(const std::shared_ptr<ZRView::Activity_PaymentDataVO>&)> callback = {});
    void OnGetActivityLog(int64_t id, int32_t page, int32_t type, Indicator vo = {});
    void OnGetActivityLordLog(int64_t id, int32_t page, int32_t type, Indicator vo = {});
    // Sent without an argument map.
    void InitViewPoints();

    // Login chests, the seven-day reward and the merchant (NetProxyLoginChest.cpp). The
    // seven-day state changes nothing without a callback. vo is the merchant's cell, whose
    // merchant the reply updates; init marks the start-up's load, which shows no alert.
    void OnGetLoginChestList(std::function<void()> callBack = {});
    void OnOpenLoginChest(int32_t chestType, std::function<void(const ZRServer::ApiReceiveRewardsVO&)> callBack);
    void OnUnlockLoginChest(int32_t chestType, int32_t itemId, std::function<void()> callback = {}, ErrorCallback errorCallback = {});
    void OnGetChestRewardsList(int32_t chestId, std::function<void(const ZRServer::ReceiveLoginRewardsVO&)> callBack = {});
    void OnGetCanClaimSevenDay(std::function<void(const std::shared_ptr<ZRClient::SevenDaysViewVO>&)> callback = {});
    void OnGetSevenDaysList(Indicator vo = {});
    void OnClaimSevenDaysItem(int32_t day, std::function<void(const ZRServer::ApiReceiveRewardsVO&)> callback = {}, Indicator vo = {});
    void OnGetMerchantItemList(const std::shared_ptr<ZRClient::MapCellVO>& vo, std::function<void()> callBack, ErrorCallback errorCallback = {},
        bool init = false, Indicator VO = {});
    void OnRefreshMerchantItemList(int64_t obj_id, std::function<void()> callBack);
    // position: where the goods fly from, on screen.
    void OnExchangeMerchantItem(int64_t monsterId, int32_t id, int32_t itemId, const std::string& itemName, int32_t count, std::array<float, 3> position);

    // Bookmarks, the king's flag, the cave monster, the timed gift and the map search
    // (NetProxyBookmark.cpp). A failed bookmark deletion still calls back. The cave
    // monster's hideIndicator also runs on a failure. FindEntityCell with type 0 sends an
    // empty map.
    void SaveBookMarkInfo(const ZRClient::BookMarkVO& vo);
    void UpdateBookMarkInfo(const ZRClient::BookMarkVO& vo);
    void GetBookMarkInfoList(std::function<void()> callback = {});
    void DeleteBookMarkInfo(const std::vector<std::shared_ptr<ZRClient::BookMarkVO>>& list, std::function<void()> callback = {});
    void ChooseKingFlag(int32_t flag);
    void GetCaveMonsterInfo(int32_t type, std::function<void()> showIndicator = {}, std::function<void()> hideIndicator = {});
    void AttackCaveMonster(int32_t type, std::function<void(const std::map<std::string, int32_t>&)> callback = {}, ErrorCallback error = {});
    void SwitchAttackCaveMode(int32_t mode, int32_t type, std::function<void()> callback = {}, ErrorCallback error = {});
    void OpenCaveMonstChest(int32_t no, int32_t slot_id, int32_t type, std::function<void()> callback = {}, ErrorCallback error = {});
    void ClaimCaveMonstReward(int32_t type, std::function<void()> callback = {},
        std::function<void(const std::map<std::string, int32_t>&)> rewardCallback = {}, ErrorCallback error = {});
    void GetPlayerEvaGift();
    // flyPos: where the gift's items fly from, on screen.
    void ClaimPlayerEvaGift(std::array<float, 3> flyPos, Indicator vo = {}, std::function<void()> callback = {});
    void FindEntityCell(std::function<void(const std::array<int32_t, 2>&)> callback, int32_t type, int32_t level);
    void FindGPSList(int32_t main_type, int32_t min_distance, int32_t obj_fte, std::function<void(const ZRServer::FindGPSListVO&)> callback = {},
        std::function<void()> error = {});

    // Castle achievements, the wheel game and the rating reward (NetProxyWheel.cpp). The
    // achievement callbacks run only when the reply has its list; a spin's resources land
    // three seconds after its items.
    void getCastleAchievementList(std::function<void(const ZRServer::CastleAchievementListVO&)> callback = {});
    void ClaimCastleAchievement(int32_t aid, std::function<void(const std::vector<ZRServer::CastleAchievementVO>&)> callback = {},
        std::function<void()> error = {});
    void getWheelGameInfo(std::function<void(const ZRServer::WheelGameInfoVO&)> callback = {}, std::function<void()> error = {});
    void refreshWheelGameInfo(std::function<void(const ZRServer::WheelGameInfoVO&)> callback = {});
    void playWheelGame(std::function<void(const ZRServer::PlayWheelGameVO&)> callback = {}, std::function<void()> error = {});
    void activeWheelGame2ndJackpot(std::function<void(const ZRServer::ActiveWheelGame2ndJackpotVO&)> callback = {}, std::function<void()> error = {});
    void OnRateReward(int32_t review_type, std::function<void()> callback = {});

    // Dragons and runes (NetProxyDragon.cpp). dragon_type -1 asks all dragons. The action
    // request's operations send only the actions of their own; SetDragonInfo sends each
    // optional key only when it applies and calls back with the rewards for the travel
    // reward (5), with null otherwise.
    void GetDragonInfo(int32_t dragon_type, std::function<void()> callback = {});
    void GetDragonGift(int32_t dragon_type);
    void OnDragonStageCancel(int64_t workerId, int32_t dragon_type);
    void UpgradeDragon(int32_t action, const std::shared_ptr<::DragonVO>& dragon, int32_t gold);
    void StepDragon(int32_t action, const std::shared_ptr<::DragonVO>& dragon, std::function<void()> error = {});
    void FeedDragonXP(int32_t action, const std::shared_ptr<::DragonVO>& dragon, int32_t gold, int32_t item_type, std::function<void()> callback = {},
        std::function<void()> error = {});
    void ConfirmUpgrade(int32_t action, int64_t dragonid, int32_t dragon_type);
    void UpgradeSkillStar(int32_t action, int32_t skillid, int64_t dragonid, int32_t dragon_type);
    void UseDragonTalent(int32_t action, int32_t talentId, int64_t dragonid, int32_t gold, int32_t dragon_type, std::function<void()> error = {});
    void SetDragonInfo(int32_t action, std::function<void(const ZRServer::ApiReceiveRewardsVO*)> callback = {}, int32_t itemType = 0,
        int32_t itemCount = 0, int32_t price = 0, std::function<void()> itemCallBack = {}, const std::string& dragonName = {}, int64_t dragonId = 0,
        int32_t dragon_type = -1, std::function<void()> error = {});
    void OnClaimDragonSevenDaysItem(int32_t day, int32_t dragon_type, std::function<void(const ZRServer::ApiReceiveRewardsVO&)> callback,
        Indicator vo = {});
    void OnActivePlayerRune(int32_t runeId, std::function<void()> callback);
    void OnRusePlayerRune(int32_t runeID, int32_t count, std::function<void()> error = {});
    void OnBreakPlayerRune(int32_t runeID, int32_t count, std::function<void()> error = {});
    // The removal hook does nothing.
    void OnRemove() override { }

    // Kingdoms, the map, travelling, marches and relocation (NetProxyKingdom.cpp). Grids are
    // [grid x, grid y]; no dirty grids clears every object and the march lines before the
    // map's objects are seeded. A relocation to another kingdom restarts the game.
    using Grids = std::vector<std::array<int32_t, 2>>;
    void OnGetKingdomList(std::function<void(const ZRServer::ReceiveKingDomVO&)> callback = {});
    void OnGetKingdomState(int32_t world, std::function<void(bool)> callback);
    void OnGetMapData(const Grids& cells, std::optional<Grids> dirtyCells, bool isThread);
    void OnGetOtherKingDomMapData(const std::string& Address, const Grids& cells, std::optional<Grids> dirtyCells, bool isThread);
    void CrossToServer(int32_t price, int32_t worldid, std::function<void()> callback = {}, std::function<void()> error = {});
    void CrossBackServer(int32_t price, int32_t x, int32_t y, int32_t kid, std::function<void()> callback = {}, std::function<void()> error = {});
    // The return steps, when a city record shows the city home again (CityProxy.Seed).
    void CrossBackServer(const ZRServer::ReceiveInitCityVO& receive);
    void GetCrossServerList(bool isFirst);
    void OnCreateMarch(int32_t workerId, MarchSubType subType, const ZRClient::MarchLineVO& line, const ZRClient::MapCellVO& cell,
        const std::map<int32_t, int32_t>& troops, std::function<void(int64_t, int32_t)> callback = {}, int32_t do_break_peaceshield = 0,
        int32_t loop = 0, const std::map<int32_t, int64_t>& resources = {}, int32_t rallyTime = 0, int64_t targetJobId = 0, int32_t towerID = 0,
        int64_t dragon_id = 0, int32_t dragon_type = -1, int32_t dragon_level = 0);
    // onFailed: the server refused it (the bar's button is enabled again).
    void OnMarchCallBack(const WorkerPtr& worker, int32_t itemID, int32_t itemCount, int32_t gold, std::function<void()> callback = {},
        std::function<void()> onFailed = {});
    void OnRandomRelocateCity(int64_t cityid, int32_t itemID, int32_t item_count, int32_t gold, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnRelocateCity(int64_t cityid, int32_t toX, int32_t toY, int32_t itemID, int32_t item_count, int32_t gold, std::function<void()> callback,
        int32_t worldid, std::function<void()> error = {});
    void OnGetSceneTileInfo(int32_t x, int32_t y, std::function<void()> callBack = {});
    void OnGetThroneTroopInfo(int64_t objId, int32_t objType, std::function<void(const ZRServer::APiThroneTroopInfo&)> callBack = {});

    // Tasks (NetProxyTask.cpp).
    void OnInitAllTimeTasklist(); // 16094: all three timed-quest lists, into the quest model
    void OnAcceptTask(int32_t mission_id, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnUpdateTimeTaskList(int32_t type);
    // Collects a finished timed quest; the callback runs before the reply is applied.
    void OnAcceptTimeTask(int32_t type, int32_t pos, int64_t workerID, std::function<void()> callback = {}, ErrorCallback error = {});
    void OnStartTimeTask(int32_t type, int32_t pos_id, std::function<void()> callback = {}, std::function<void()> error = {});
    // The error callback runs when the gold is short and on a refusal, whose alert shows.
    void OnRefreshTimeTaskList(int32_t type, int32_t gold, std::function<void()> callback = {}, std::function<void()> error = {});

    // The player's profile and skills (NetProxyPlayer.cpp).
    void OnGetPlayerInfo(std::function<void()> callback = {});
    void OnChangePlayerAvatar(int32_t avatar, int32_t price, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnChangePlayerName(const std::string& name, int32_t price);
    // id: the skill id text; level: the level held.
    void OnLevelUpSkill(const std::string& id, int32_t level, std::function<void()> callback = {}, std::function<void()> error = {});
    // type: SkillProxy::SKILLTYPE_NORMAL or SKILLTYPE_MONSTER.
    void OnResetSkill(int32_t type, int32_t gold, std::function<void()> callback = {}, std::function<void()> error = {});

    // Mail (NetProxyMail.cpp). The mailbox model drives the sync through these.
    void InitMessageMaxId();
    void OnRequestMessage(int64_t maxId, std::function<void(const ZRServer::ReceiveMessageVO&)> callback = {}, ErrorCallback error = {});
    void OnRequestSingleMessage(const std::string& messageId, std::function<void(const std::shared_ptr<ZRClient::MessageContentVO>&)> callback = {});
    void OnSendMessage(int32_t playerid, const std::string& content, bool hasToaster, Indicator vo = {});
    // The callback runs before the inventory is applied.
    void OnSendGiftMessage(int32_t to_player, int32_t item_id, int32_t item_count, std::function<void()> callback = {});
    void OnReadMessage(const std::vector<int64_t>& messageIds, const std::vector<int64_t>& types, int32_t set_status);
    void OnCollectMessageRewards(int64_t messageId, std::function<void()> callback = {}, std::function<void()> error = {});
    // The callback gets the invitation's new status.
    void OnReplyInviteMessage(int64_t invite_id, int32_t status, int64_t message_id, std::function<void(int32_t)> callback = {});

    // Chat and translation (NetProxyChat.cpp). The indicators are taken and not shown.
    void OnGetChatList(int32_t Type, int32_t Page, Indicator vo = {});
    void OnGetChatCache(int32_t type);
    // cmd: 12001 kingdom, 12002 alliance or 12004 cross-kingdom channel.
    void OnSendChatMessage(int32_t cmd, const std::string& msg, Indicator vo = {}, std::function<void()> callback = {},
        std::function<void()> error = {});
    // By the game server when the game configuration says so, else by the web
    // translation, falling back to the game server.
    void OnTranslation(const std::string& msg, const std::string& target, const std::string& source, const std::string& tag, int32_t type,
        std::function<void(const ZRServer::TranslationServerVO&)> callback = {}, Indicator vo = {});

    // Line-server redirects followed in a row during one start-up; past the cap the
    // chain gives up with CONNECT_FAILED instead of looping.
    static constexpr int32_t MAX_REDIRECTS = 5;

    // The troop counts (troop id text to count) of the heal request being built.
    std::map<std::string, int32_t> cureTroops;

private:
    void FillCureTroops(const HospitalTroops& hospitalTroops);

    int32_t m_redirects { 0 };
};
