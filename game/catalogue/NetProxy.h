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

namespace ZRServer {
struct ReceiveMessageVO;
struct TranslationServerVO;
}

namespace ZRClient {
class MessageContentVO;
}

namespace ZRClient {
struct BuildingVO;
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
    // Opens and verifies a guest socket to another kingdom; callback on code 1.
    void OpenGuestSocket(const std::string& address, int32_t kingdomId, std::function<void()> callback);

    // 11006: the kingdom list.
    void OnGetKingdomList(std::function<void(const ZRServer::ReceiveKingDomVO&)> callback = {});
    using AlliancePtr = std::shared_ptr<ZRClient::AllianceVO>;
    // 16002: an alliance's information. The player's own alliance updates the alliance
    // model and hands back its record; another's is a new record; null without one.
    void OnGetAllianceInfo(int64_t alliance_id, std::function<void(const AlliancePtr&)> callBack = {});

    // Alliance membership (NetProxyAlliance.cpp). badge: the six-digit badge code.
    void OnCreateAlliance(const std::string& name, const std::string& tag, const std::string& lang, const std::string& badge,
        std::function<void()> callBack = {});
    void OnGetAllianceRecommentList(int32_t page, const std::string& search,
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
    void InvitesPlayer(int64_t alliance_id, int32_t playerid, std::function<void()> callBack = {});
    using PlayerList = std::vector<std::shared_ptr<ZRClient::PlayerVO>>;
    // The callback gets one new player record a hit and the number of matches.
    void SearchPlayer(const std::string& playerName, int32_t page, std::function<void(const PlayerList&, int32_t)> callBack);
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
    void ImpeachLeader(std::function<void()> callback = {});
    void AppointAllianceTitle(int64_t pid, int32_t title);
    void CancelAllianceTitle(int64_t pid);
    void OnGetAllianceCommentList(int64_t allianceid, int32_t Page, Indicator vo = {});
    void OnAddAllianceComment(int64_t allianceid, const std::string& Content, std::function<void()> callback = {}, Indicator vo = {});
    void OnChangeAllianceComment(int64_t allianceid, int32_t number, int32_t Attr, int32_t Page, Indicator vo = {});
    void OnSendMessageToAll(int64_t alliance_id, const std::string& content);
    void GetTipList(int64_t allianceId);
    void GetTipByType(int64_t allianceId, int32_t type);

    // Alliance help, store, gifts and research (NetProxyAllianceHelp.cpp).
    void RequestTimeQuestHelp(int64_t workerId, int64_t allianceId, std::function<void()> callback = {}, std::function<void()> errorCallback = {});
    void GetAllianceHelpList(int64_t allianceId, std::function<void(const ZRServer::ReceiveAllianceHelpListVO&)> callBack);
    void HelpAllianceMembers(int64_t job_id, std::function<void()> callBack);
    void HelpAll(int64_t allianceId, std::function<void()> callBack);
    void BuyCatalogToAllianceShop(int64_t allianceId, int32_t itemId, int32_t count, int32_t point, std::function<void()> callBack = {});
    void BuyAllianceShopItem(int64_t allianceId, int32_t itemId, int32_t count, int32_t point, std::function<void()> callBack = {});
    void GetAllianceStoreList(int64_t allianceId, std::function<void(const std::vector<ZRServer::ApiShopItemVO>&)> callBack = {});
    // A failed reply calls back with no list.
    void GetAllianceStoreTotalHistoryList(int64_t allianceId, std::function<void(const std::vector<ZRServer::ApiAllianceShopVO>*)> callback);
    void GetAllianceStoreBuyHistoryList(int64_t allianceId, std::function<void(const std::vector<ZRServer::ApiAllianceShopBuyVO>&)> callback);
    void OnGetAllianceGiftList(std::function<void(const std::vector<ZRServer::ApiAllianceGiftVO>&)> callBack);
    // [resource kind, rise] of each resource that rose.
    using ResourceRises = std::vector<std::array<int64_t, 2>>;
    // callBack: item id text -> new count minus the count held before.
    void OnOpenAllAllianceGift(std::function<void(const std::map<std::string, int32_t>&)> callBack = {},
        std::function<void(const ResourceRises&)> resourceBack = {});
    // callBack runs before the inventory and resources change.
    void OnOpenAllianceGift(int64_t id, std::function<void(const ZRServer::ReceiveOpenAllianceGiftVO&)> callBack,
        std::function<void(const ResourceRises&)> resourceBack = {});
    void OnClearAllianceGift(int64_t id, std::function<void(const boost::json::value&)> callBack);
    void OnClearAllAllianceGift(std::function<void(const boost::json::value&)> callBack);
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
    void OnGetHallofwarRallyList(std::function<void()> callBack = {});
    void OnGetRallyTroopList(int64_t job_id, std::function<void()> callBack = {});
    // then runs after callback.
    void OnWarRallyUnlockSlot(int32_t item_id, int32_t item_count, int64_t jw_id, int64_t march_id, int32_t self_reserve, int32_t gold,
        std::function<void(const ZRServer::WarRallUnlockSlotResponseVO&)> callback = {}, std::function<void()> then = {});
    void OnAllianceBuildingUnlockSlot(int32_t item_id, int32_t item_count, int64_t building_id, int32_t self_reserve, int32_t gold,
        std::function<void(const ZRServer::WarRallUnlockSlotResponseVO&)> callback = {}, std::function<void()> then = {});
    using AllianceBuildingPtr = std::shared_ptr<ZRClient::AllianceBuildingVO>;
    // The reply seeds the caller's building record.
    void OnAddAllianceBuildingValue(const AllianceBuildingPtr& building, int32_t item_id, int32_t item_count, int32_t gold,
        std::function<void()> callback = {});
    void GetReinforceCapacity(int64_t playerId, int32_t target_obj_type, std::function<void(const ZRView::EmbassyCapacityVO&)> callBack = {});
    void ClearNotify(const std::string& rallyType);
    void GetAllianceWarHistoryList(int64_t his_id, std::function<void(const ZRServer::AllianceWarHistoryListVO&)> callBack = {});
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
    void RequestGetReinforceList();
    void InitVIPConfig();
    void OnVIPStartItem(int32_t item_id, int32_t gold, std::function<void()> callback = {});
    void OnVIPPointItem(int32_t item_id, int32_t gold, int32_t count, std::function<void()> callback = {});
    // The push switches: each goes only at 0 or more (-1 leaves it), the endpoint only when
    // not empty.
    void OnSNSSettings(const std::string& end_point, int32_t worldmap, int32_t alliance, int32_t alliance_war, int32_t resource, int32_t social,
        int32_t events, int32_t bonus, std::function<void()> callback = {});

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
    void OnAcceptTask(int32_t mission_id, std::function<void()> callback = {}, std::function<void()> error = {});
    void OnUpdateTimeTaskList(int32_t type);
    // Collects a finished timed quest; the callback runs before the reply is applied.
    void OnAcceptTimeTask(int32_t type, int32_t pos, int64_t workerID, std::function<void()> callback = {}, ErrorCallback error = {});
    void OnStartTimeTask(int32_t type, int32_t pos_id, std::function<void()> callback = {}, std::function<void()> error = {});
    // The error callback runs only when the gold is short.
    void OnRefreshTimeTaskList(int32_t type, int32_t gold, std::function<void()> callback = {}, std::function<void()> error = {});

    // The player's profile and skills (NetProxyPlayer.cpp).
    void OnGetPlayerInfo(std::function<void()> callback = {});
    void OnChangePlayerAvatar(int32_t avatar, int32_t price, std::function<void()> callback = {});
    void OnChangePlayerName(const std::string& name, int32_t price);
    // id: the skill id text; level: the level held.
    void OnLevelUpSkill(const std::string& id, int32_t level, std::function<void()> callback = {});
    // type: SkillProxy::SKILLTYPE_NORMAL or SKILLTYPE_MONSTER.
    void OnResetSkill(int32_t type, int32_t gold, std::function<void()> callback = {});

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
