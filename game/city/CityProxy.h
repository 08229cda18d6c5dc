#pragma once
#include "content/tables/CostRecords.h"
#include "core/mvc/Proxy.h"
#include "core/services/ICityProxy.h"
#include "core/utils/FlatMap.h"
#include "game/city/CityVO.h"
#include "game/city/ShowResourceNotification.h"
#include "game/troops/TroopVO.h"
#include "game/troops/WallDefenseNotification.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace ZRServer {
struct ApiAllianceCommentVo;
struct ApiBlackListAlliance;
struct AllianceCommentVO;
struct ApiBuildingVO;
struct ApiCityState;
struct ApiEmbassyReinforceList;
struct ApiJobVO;
struct ReceiveInitCityVO;
}

// The city model: the city record with its buildings and timed jobs, and the city's
// troops and traps by type. What the login chain and the request catalogue seed into
// it; the city subsystem builds on it.
class CityProxy final : public ZR::MVC::Proxy, public ICityProxy {
public:
    static constexpr std::string_view NAME = "CityProxy";
    static constexpr std::string_view UPDATE_BUILDING = "UpdateBuildingNotication";
    static constexpr std::string_view WORKER_PAY = "worker_pay";

    CityProxy() : Proxy(NAME) { }
    static std::shared_ptr<CityProxy> Instance() { return FindRegistered<CityProxy>(NAME); }
    // The static data's castle level is this city's while it is registered.
    void OnRegister() override;
    void OnRemove() override;

    using Counts = ZR::IdCounts;
    static constexpr std::string_view DefaultTroopIco = "Textures/troop/ico/troop_ico_101";
    static constexpr std::string_view DefaultTroopAvatar = "Textures/troop/avatar/troop_avatar_101";

    ZRClient::CityVO City;
    // No operation sets it: the castle's collection flag stays hidden.
    bool isShowCastleFire { false };

    // The city record; a new world position first marks the two map cells and sends
    // "updatecitynotification" (reason 1 also opens the map there). A target kingdom
    // above 0 becomes the own and the viewed kingdom. Then "update_city_defense" and
    // "cityStateUpdate".
    void Seed(const ZRServer::ReceiveInitCityVO& reply, bool isShowTeleportAni);
    // Whether the castle's level 6 was reported for the current player on this device
    // (a stored preference, 0 or 1).
    int32_t IsTrackCastleLevel6() const;
    void IsTrackCastleLevel6(int32_t value);
    // The wall's defence and its update time; then "update_city_defense".
    void SeedWall(const ZRServer::ReceiveInitCityVO& reply);
    // Counts by type id text into the city's records, missing ones made and appended;
    // types not named keep theirs. Then "updateTroops" / "updateTraps", also for none.
    void SeedTroops(const Counts& counts);
    void SeedTraps(const Counts& counts);
    void SeedBuildings(const std::vector<ZRServer::ApiBuildingVO>& list);
    // Updates or adds the building of that id, removes it at status -1; a castle level
    // change is reported to the platform. Then "UpdateBuildingNotication".
    void SeedBuilding(const ZRServer::ApiBuildingVO& building, bool fromCollect);
    // One job at a time, through SeedWorker.
    void SeedWorkers(const std::vector<ZRServer::ApiJobVO>& list);
    // Updates or adds the job of that id and type; jobs of another player or of another
    // alliance are not the city's. A job of the paid building queue then sends
    // "worker_pay" with its record. notify is not read.
    void SeedWorker(const ZRServer::ApiJobVO& job, bool notify);
    // Seconds left at or under which a building job finishes free: 300 and the bonuses
    // of BUILDING_FREESPEED.
    static int32_t getBuildingFreeTime();

    // Of the building jobs: with one, it while busy; with more, none unless the first two
    // are busy, then the one with less time left (the first on ties). Null when a queue
    // is free.
    ZRClient::WorkerPtr GetBusyBuildWorker() const;
    // The busy building job on that building's slot; null when none.
    ZRClient::WorkerPtr GetBusyBuildWorkerByBuilding(const ZRClient::BuildingVO& building) const;
    // The jobs of a type, in list order.
    std::vector<ZRClient::WorkerPtr> GetWorkers(WorkerType type) const;
    // The first busy job of a type; null when none is busy.
    ZRClient::WorkerPtr GetBusyWorker(WorkerType type) const;
    // The job queries read the job list in seeding order: "first" of any status, lists new.
    ZRClient::WorkerPtr GetResearchWorker() const;
    std::vector<ZRClient::WorkerPtr> GetMarchWorkers() const { return GetWorkers(WorkerType::MARCH); }
    std::vector<ZRClient::WorkerPtr> GetBuffWorkers() const;
    std::vector<ZRClient::WorkerPtr> GetBusyBuildWorkers() const;
    ZRClient::WorkerPtr GetPayBuildingWorker() const;
    ZRClient::WorkerPtr getHospitalWorker() const { return FirstWorker(WorkerType::HOSPITAL); }
    ZRClient::WorkerPtr GetWallFireWorker() const { return FirstWorker(WorkerType::CASTLE_FIRE); }
    ZRClient::WorkerPtr GetVIPWorker() const { return FirstWorker(WorkerType::VIP); }
    ZRClient::WorkerPtr GetAllianceQuestWorker() const { return FirstWorker(WorkerType::ALLIANCE_QUEST); }
    ZRClient::WorkerPtr GetPersonalQuestWorker() const { return FirstWorker(WorkerType::PERSONAL_QUEST); }
    ZRClient::WorkerPtr GetVipQuestWorker() const { return FirstWorker(WorkerType::VIP_QUEST); }
    // Kinds 1, 2, 3: the alliance, personal and VIP quest; none for another kind.
    ZRClient::WorkerPtr GetTimeQuestWorker(int32_t kind) const;
    // The training job of a troop type (any other type than the four and traps: barracks).
    ZRClient::WorkerPtr GetTrainWorker(int32_t troopType) const;
    ZRClient::WorkerPtr GetCastleFireWorker() const { return nullptr; }
    // The busy job that belongs to a building: its construction, then its training, then
    // the healing, research or crafting of a hospital, college or blacksmith.
    ZRClient::WorkerPtr GetBusyWorkerByBuilding(const ZRClient::BuildingVO& building) const;
    // The lord is away on a monster attack or on the way back from one.
    bool IsLordMarching() const;
    bool HaveProtection() const;
    bool HaveDepotProtection() const;
    // "RES_BUILDING_COLLECT" for each farm, logging camp, quarry and mine whose collection
    // flag shows.
    void ShakeCollect();

    int32_t getTotalCityTroop() const;
    // Income and capacities (CityProxyCapacities.cpp), computed afresh on every call.
    // Hourly base income of a resource's buildings, and what each kind of source adds to
    // a base; the forms without a base take the city's base income.
    static int32_t getTotalFoodBaseIncome();
    static int32_t getTotalWoodBaseIncome();
    static int32_t getTotalStoneBaseIncome();
    static int32_t getTotalOreBaseIncome();
    static int32_t getFoodScienceBonus(int32_t baseValue);
    static int32_t getFoodSkillBonus(int32_t baseValue);
    static int32_t getFoodItemBonus(int32_t baseValue);
    static int32_t getFoodAllianceResearchBonus(int32_t baseValue);
    static int32_t getFoodEquipBonus(int32_t baseValue);
    static int32_t getFoodTitleBonus(int32_t baseValue);
    static int32_t getFoodRuneBonus(int32_t baseValue);
    static int32_t getFoodDragonSkillBonus(int32_t baseValue);
    static int32_t getFoodScienceBonus();
    static int32_t getFoodSkillBonus();
    static int32_t getFoodItemBonus();
    static int32_t getFoodAllianceResearchBonus();
    static int32_t getWoodScienceBonus(int32_t baseValue);
    static int32_t getWoodSkillBonus(int32_t baseValue);
    static int32_t getWoodItemBonus(int32_t baseValue);
    static int32_t getWoodAllianceResearchBonus(int32_t baseValue);
    static int32_t getWoodEquipBonus(int32_t baseValue);
    static int32_t getWoodTitleBonus(int32_t baseValue);
    static int32_t getWoodRuneBonus(int32_t baseValue);
    static int32_t getWoodDragonSkillBonus(int32_t baseValue);
    static int32_t getWoodScienceBonus();
    static int32_t getWoodSkillBonus();
    static int32_t getWoodItemBonus();
    static int32_t getWoodAllianceResearchBonus();
    static int32_t getStoneScienceBonus(int32_t baseValue);
    static int32_t getStoneSkillBonus(int32_t baseValue);
    static int32_t getStoneItemBonus(int32_t baseValue);
    static int32_t getStoneAllianceResearchBonus(int32_t baseValue);
    static int32_t getStoneEquipBonus(int32_t baseValue);
    static int32_t getStoneTitleBonus(int32_t baseValue);
    static int32_t getStoneRuneBonus(int32_t baseValue);
    static int32_t getStoneDragonSkillBonus(int32_t baseValue);
    static int32_t getStoneScienceBonus();
    static int32_t getStoneSkillBonus();
    static int32_t getStoneItemBonus();
    static int32_t getStoneAllianceResearchBonus();
    static int32_t getOreScienceBonus(int32_t baseValue);
    static int32_t getOreSkillBonus(int32_t baseValue);
    static int32_t getOreItemBonus(int32_t baseValue);
    static int32_t getOreAllianceResearchBonus(int32_t baseValue);
    static int32_t getOreEquipBonus(int32_t baseValue);
    static int32_t getOreTitleBonus(int32_t baseValue);
    static int32_t getOreRuneBonus(int32_t baseValue);
    static int32_t getOreDragonSkillBonus(int32_t baseValue);
    static int32_t getOreScienceBonus();
    static int32_t getOreSkillBonus();
    static int32_t getOreItemBonus();
    static int32_t getOreAllianceResearchBonus();
    // Hourly food the troops and traps eat, in the city and on busy marches.
    static float getTotalUpKeep();
    // The castle has reached the resource's unlock level; false without a row or castle.
    static bool IsResDisplay(ResourceConstants type);
    int32_t getTotalCityTrap() const;
    // The troops out on busy marches.
    int32_t getTotalMarchTroop() const;
    // Of the first drill grounds' level row; 0 without drill grounds or without the effect.
    float getMaxTroopsPerMarchBase() const;
    float getMarchSlotBase() const;
    // The size of the property's bonus on the value.
    static float getMaxTroopsPerMarchBuff(float value);
    static float getMarchSlotBuff(float value);
    // The absolute bonuses and the walls' level rows.
    static float getTotalTrapCapacity();
    static float getBuildTrapNumber();
    static float getTotalCityDefenseCapacity();
    // The first held equipment crafting job; null when none.
    ZRClient::WorkerPtr getEquipCraftWorker() const;
    // The troop and trap training jobs, in list order.
    std::vector<ZRClient::WorkerPtr> GetTrainWorkers() const;
    // The city's record of a troop type; made (count 0) and added when missing.
    ZRClient::TroopPtr GetTroop(int32_t typeId);
    int32_t getTroopCount(int32_t typeId) const;
    // New maps type id -> count, one entry a record.
    std::map<int32_t, int32_t> getAllTroops() const;
    std::map<int32_t, int32_t> getAllTraps() const;

    // The city's power sums (CityVO).
    int32_t troopPower() const { return City.troopPower(); }
    int32_t buildingPower() const { return City.buildingPower(); }
    int32_t trapPower() const { return City.trapPower(); }

    // A troop type's icon and avatar, the default type's where its own is missing.
    static std::shared_ptr<engine::Texture2D> loadTroopIcoTexture(const ZRClient::TroopVO& troop);
    static std::shared_ptr<engine::Texture2D> loadTroopIcoTexture(int32_t type_id);
    static std::shared_ptr<engine::Texture2D> loadTroopAvatarTexture(const ZRClient::TroopVO& troop);
    // The first blacksmith of the city; null without one.
    ZRClient::BuildingPtr FindBlackSmithBuilding() const { return City.FindBlackSmithBuilding(); }

    int32_t CityFromWorldId() const override { return City.from_world_id; }

    // A page of an alliance's board as comment records, then "alliance_comment_list" with
    // them and the board's total; nothing for a reply without its list.
    void SeedAllianceCommentList(const ZRServer::ApiAllianceCommentVo& page);
    // One changed comment, then "alliance_change_comment" with it.
    void SeedAllianceComment(const ZRServer::AllianceCommentVO& comment);
    // The allied groups stationed in the city, then "UPDATE_REINFORCE_LIST" with them.
    void SeedEmbassyReinforceList(const ZRServer::ApiEmbassyReinforceList& reply);
    // An alliance's blocked players and alliances: "GET_ALLIANCE_BLACK_LIST" with them.
    void SeedAllianceBlackList(const ZRServer::ApiBlackListAlliance& reply);

    // The game tick's checks (CityTick.cpp). CheckWorkers: a job that has just gone from
    // busy to idle sends "finishworker" and is idled; a busy one past its end
    // "reachendtime"; the first other busy job "worker_doing", once a check.
    // CheckResources: "ShowResourceNotification" with the buildings whose produce is due,
    // when there are any. CheckDefense: while the wall is off its capacity and its repair
    // wait runs, "repair_defense_time" with the seconds left; when it ends, -1 once.
    void CheckResources();
    void CheckWorkers();
    void CheckDefense();
    // Replaces the city's states; then "cityStateUpdate". Nothing for none.
    void SeedCityStates(const ZRServer::ApiCityState* states);
    // Asks the alliance for help with the job (CityProxyJobs.cpp).
    void PressHelpJob(const ZRClient::WorkerPtr& w);
    void PressFreeJob(const ZRClient::WorkerPtr& w);

private:
    ZRClient::WorkerPtr FirstWorker(WorkerType type) const;
    ZRClient::WorkerPtr FirstWhere(const std::function<bool(const ZRClient::Worker&)>& match) const;
    std::shared_ptr<ShowResourceNotification> resourceNotification;
    std::shared_ptr<ZR::MVC::Notification> doingWorkerNoti;
    std::shared_ptr<WallDefenseNotification> wallNoti;
    // The platform reports of a castle level change.
    void TrackCastleLevel(int32_t level);
    static std::string TrackCastleLevel6Key();
    // Counts into a list of the city (troops or traps), its records found by type id.
    void SeedCounts(std::vector<ZRClient::TroopPtr>& into, const Counts& counts);
    // The city's jobs by id and type, for a list of them.
    // Consecutive ids hash next to each other (the type goes to the top bits), so that a
    // long list reads the index in a stream.
    struct JobKeyHash {
        size_t operator()(const std::pair<int64_t, int32_t>& k) const
        {
            return static_cast<size_t>(static_cast<uint64_t>(k.first) ^ (static_cast<uint64_t>(static_cast<uint32_t>(k.second)) << 48));
        }
    };
    using JobIndex = ZR::SeedIndex<std::pair<int64_t, int32_t>, ZRClient::WorkerPtr, JobKeyHash>;
    void SeedJob(const ZRServer::ApiJobVO& job, JobIndex* held);
};
