#pragma once
#include "content/csv/BestCSVMap.h"
#include "content/tables/AllianceTables.h"
#include "content/tables/BuildingTables.h"
#include "content/tables/DragonTables.h"
#include "content/tables/EquipTables.h"
#include "content/tables/GDSError.h"
#include "content/tables/ItemTables.h"
#include "content/tables/QuestTables.h"
#include "content/tables/ResearchTables.h"
#include "content/tables/TroopTables.h"
#include "core/download/DownLoad.h"
#include "core/mvc/Proxy.h"
#include "core/services/IGDSManager.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rows are shared by every caller that looks them up.
template <typename T>
using GDSList = std::vector<std::shared_ptr<T>>;
template <typename K, typename T>
using GDSMap = OrderedMap<K, std::shared_ptr<T>>;
// The runs of levels of research and skills: id as decimal text, then level.
template <typename T>
using GDSLevelRuns = OrderedMap<std::string, OrderedMap<int32_t, std::shared_ptr<T>>>;
// Game configuration: id -> the value as text.
using GameConfigMap = OrderedMap<int32_t, std::string>;

// The static data store: one table per CSV text, each parsed on its first use and kept
// for the proxy's life. A table that fails to build throws GDSError to whoever touched
// it (logged with the table, row and reason): a header-mapped table stays unbuilt and
// is tried again on its next use, a table read by position keeps what it had read.
//
// A load asks the game server for every table's version (GDSVersionController), takes
// each table built in, cached or downloaded into the cache, then builds the word filter
// and installs the translations one frame apart before it calls back.
class GDSManager final : public ZR::MVC::Proxy, public IGDSManager {
public:
    static constexpr std::string_view NAME = "GDSManager";

    GDSManager();
    static std::shared_ptr<GDSManager> Instance();

    // Starts a load; callback runs once, when the store is ready. The download folder of
    // the home kingdom is created first.
    void Load(std::function<void()> callback);
    // Starts every download the statuses ask for, all at once; with none, the staged
    // initialisation.
    void DownloadnCacheGDS();
    // One finished download: cached, counted, and the last one starts the staged
    // initialisation. A failure is tried again, then reported as CONNECT_FAILED and the
    // load waits.
    void OnComplete(const DownLoadResponse& response);
    // Word filter now, translations next frame, the load's callback a frame later.
    void InitSpecialGDS();
    // The staged steps; each first tells the loading screen.
    void InitWordFilter() override;
    void InitI18n() override;

    // The whole text of a table: a text handed in, else where its status says (the
    // built-in resource "GDS/<name>" or its cache file). Before any version list has been
    // applied the built-in copies serve. Nothing (logged "GDS: <name> not find!") for a
    // table without status or text.
    std::optional<std::string> GetGDS(std::string_view gds);
    // The rows of a header-mapped table; bind csv to T right before.
    template <typename T>
    std::vector<T> GetGDS(std::string_view gds);
    // A table's text in place of its built-in copy, for the tables built after this.
    void SetGDSText(std::string_view gds, std::string text);

    // The one shared header-mapped reader.
    BestCSVMap csv;

    // Buildings, resources and map views.
    GDSList<BuildingGDS>& buildingGDS() { return Lazy(m_buildingGDS, &GDSManager::InitBuildingGDS); }
    GDSList<BuildingLevelGDS>& buildingLevelGDS() { return Lazy(m_buildingLevelGDS, &GDSManager::InitBuildingLevelGDS); }
    GDSMap<int32_t, FieldBuildingGDS>& fieldBuildingGDS() { return Lazy(m_fieldBuildingGDS, &GDSManager::InitFieldBuildingGDS); }
    GDSList<ResourcesGDS>& resourceGDS() { return Lazy(m_resourceGDS, &GDSManager::InitResourceGDS); }
    GDSMap<ResourceConstants, ResourcesGDS>& gatheringResource() { return Lazy(m_gatheringResource, &GDSManager::InitResourceGDS); }
    GDSList<ResourcesLevelGDS>& resourceLevelGDS() { return Lazy(m_resourceLevelGDS, &GDSManager::InitResourceLevelGDS); }
    GDSList<TimeResGoldGDS>& timeResGoldGDS() { return Lazy(m_timeResGoldGDS, &GDSManager::InitTimeResGoldGDS); }
    GDSList<ScoutCostGDS>& scoutCostList() { return Lazy(m_scoutCostList, &GDSManager::InitScoutCost); }
    GDSList<ViewConfigGDS>& viewPointsGDS() { return Lazy(m_viewPointsGDS, &GDSManager::InitMapViewPointConfig); }

    // Troops, monsters, the lord and campsites.
    GDSList<UnitsGDS>& unitsGDS() { return Lazy(m_unitsGDS, &GDSManager::InitUnitsLevels); }
    GDSMap<int32_t, MonsterGDS>& monsterGDS() { return Lazy(m_monsterGDS, &GDSManager::InitMonsterGDS); }
    GDSList<HeroGDS>& heroGDS() { return Lazy(m_heroGDS, &GDSManager::InitHeroGDS); }
    GDSList<HeroAttackStreakGDS>& heroAttackStreakGDS() { return Lazy(m_heroAttackStreakGDS, &GDSManager::InitHeroAttackStreakGDS); }
    GDSMap<int32_t, CampsiteGDS>& campsiteGDS() { return Lazy(m_campsiteGDS, &GDSManager::InitCampsiteGDS); }

    // Items, store, chests and the merchant.
    GDSList<ItemGDS>& itemGDS() { return Lazy(m_itemGDS, &GDSManager::InitItemGDS); }
    GDSList<StoreGDS>& storeGDS() { return Lazy(m_storeGDS, &GDSManager::InitStoreGDS); }
    GDSList<ChestGDS>& chestGDS() { return Lazy(m_chestGDS, &GDSManager::InitGDSChest); }
    GDSList<KingChestGDS>& kingChestGDS() { return Lazy(m_kingChestGDS, &GDSManager::InitGDSKingChest); }
    GDSList<MerchantGDS>& merchantGDS() { return Lazy(m_merchantGDS, &GDSManager::InitMerchantGDS); }
    GDSList<MerchantStationRewardGDS>& merchantStationRewardGDS() { return Lazy(m_merchantStationRewardGDS, &GDSManager::InitMerchantStationRewardGDS); }

    // Research, skills, buffs, VIP and titles.
    GDSMap<std::string, ResearchGDS>& researchGDS() { return Lazy(m_researchGDS, &GDSManager::InitResearchGDS); }
    GDSLevelRuns<ResearchLevelGDS>& researchLevelGDS() { return Lazy(m_researchLevelGDS, &GDSManager::InitResearchLevelGDS); }
    GDSMap<std::string, SkillGDS>& skillGDS() { return Lazy(m_skillGDS, &GDSManager::InitSkillGDS); }
    GDSLevelRuns<SkillLevelGDS>& skillLevelGDS() { return Lazy(m_skillLevelGDS, &GDSManager::InitSkillLevelGDS); }
    GDSList<BuffGDS>& buffGDS() { return Lazy(m_buffGDS, &GDSManager::InitBuffGDS); }
    GDSList<VIPServiceGDS>& vipServiceGDS() { return Lazy(m_vipServiceGDS, &GDSManager::InitVIPServiceGDS); }
    GDSList<VIPLoginPointGDS>& vipLoginPointGDS() { return Lazy(m_vipLoginPointGDS, &GDSManager::InitVIPLoginPointGDS); }

    // Equipment, materials, gems, sets and runes.
    GDSList<EquipClassGDS>& equipmentGDS() { return Lazy(m_equipmentGDS, &GDSManager::InitEquipment); }
    GDSList<EquipGDS>& equipmentBuffGDS() { return Lazy(m_equipmentBuffGDS, &GDSManager::InitEquipmentBuff); }
    GDSList<MaterialGDS>& equipmentMaterialList() { return Lazy(m_equipmentMaterialList, &GDSManager::InitEquipmentMaterial); }
    GDSMap<int32_t, MaterialGDS>& equipmentMaterialGDS() { return Lazy(m_equipmentMaterialGDS, &GDSManager::InitEquipmentMaterial); }
    GDSList<EquipSetGDS>& equipSetGDS() { return Lazy(m_equipSetGDS, &GDSManager::InitEquipSetGDS); }
    GDSList<EquipGemGDS>& equipGemGDS() { return Lazy(m_equipGemGDS, &GDSManager::InitEquipGemGDS); }
    GDSList<RuneGDS>& runeGDS() { return Lazy(m_runeGDS, &GDSManager::InitRuneGDS); }

    // The dragon.
    GDSList<DragonGDS>& dragonGDS() { return Lazy(m_dragonGDS, &GDSManager::InitDragonGDS); }
    GDSList<DragonStepGDS>& dragonStepGDS() { return Lazy(m_dragonStepGDS, &GDSManager::InitDragonStepGDS); }
    GDSList<DragonSkillGDS>& dragonSkillGDS() { return Lazy(m_dragonSkillGDS, &GDSManager::InitDragonSkillGDS); }
    GDSList<DragonTalentGDS>& dragonTalentGDS() { return Lazy(m_dragonTalentGDS, &GDSManager::InitDragonTalentGDS); }

    // The alliance.
    GDSList<AllianceStoreGDS>& allianceStoreGDS() { return Lazy(m_allianceStoreGDS, &GDSManager::InitAllianceStoreGDS); }
    GDSList<AllianceGiftLevelGDS>& allianceGiftLevelGDS() { return Lazy(m_allianceGiftLevelGDS, &GDSManager::InitAllianceGiftLevelGDS); }
    GDSList<AllianceBuildingGDS>& allianceBuildingGDS() { return Lazy(m_allianceBuildingGDS, &GDSManager::InitAllianceBuildingGDS); }
    GDSList<AllianceFlagCost>& allianceFlagCostGDS() { return Lazy(m_allianceFlagCostGDS, &GDSManager::InitAllianceFlagCostGDS); }
    GDSList<ResearchGDS>& allianceResearchGDS() { return Lazy(m_allianceResearchGDS, &GDSManager::InitAllianceResearchGDS); }
    GDSList<AllianceResearchLevelGDS>& allianceResearchLevelGDS() { return Lazy(m_allianceResearchLevelGDS, &GDSManager::InitAllianceResearchLevelGDS); }

    // The wishing tree, castle achievements and the adviser.
    GDSList<WishingTreeGDS>& wishingGDS() { return Lazy(m_wishingGDS, &GDSManager::InitWishingGDS); }
    GDSList<LevelAchievementGDS>& levelAchievementGDS() { return Lazy(m_levelAchievementGDS, &GDSManager::InitLevelAchievementGDS); }
    GDSList<AdviserGDS>& adviserGDS() { return Lazy(m_adviserGDS, &GDSManager::InitAdviserGDS); }

    // Game configuration (GameConfigGDS reads it): built on first use; an empty map, not
    // kept, while the table has no text. A repeated id stops the build with GDSError and
    // keeps the entries before it.
    const GameConfigMap& gameconfigGDS();

    // Lookups; nothing for an unknown key.
    std::shared_ptr<BuildingGDS> GetBuildingGDS(int32_t type_id);
    // The lower-cased type name; "ground" for an unknown type.
    std::string FindBuildingType(int32_t type_id);
    // The level clamped to 1..40, within the type's own run of levels.
    std::shared_ptr<BuildingLevelGDS> GetBuildingLevelGDS(int32_t type_id, int32_t level);
    GDSList<BuildingLevelGDS> GetBuildingLevels(int32_t type_id);
    std::shared_ptr<ItemGDS> GetItemGDS(int32_t id);
    std::shared_ptr<TitleGDS> GetTitleGDS(int32_t title);
    std::shared_ptr<MaterialGDS> GetMaterialGDS(int32_t ItemID);
    GDSList<MaterialGDS> GetMaterialsGDSByType(int32_t type);

private:
    void InitBuildingGDS();
    void InitBuildingLevelGDS();
    void InitFieldBuildingGDS();
    void InitResourceGDS();
    void InitResourceLevelGDS();
    void InitTimeResGoldGDS();
    void InitScoutCost();
    void InitMapViewPointConfig();
    void InitUnitsLevels();
    void InitMonsterGDS();
    void InitHeroGDS();
    void InitHeroAttackStreakGDS();
    void InitCampsiteGDS();
    void InitItemGDS();
    void InitStoreGDS();
    void InitGDSChest();
    void InitGDSKingChest();
    void InitMerchantGDS();
    void InitMerchantStationRewardGDS();
    void InitResearchGDS();
    void InitResearchLevelGDS();
    void InitSkillGDS();
    void InitSkillLevelGDS();
    void InitBuffGDS();
    void InitVIPServiceGDS();
    void InitVIPLoginPointGDS();
    void InitTitleGDS();
    void InitEquipment();
    void InitEquipmentBuff();
    void InitEquipmentMaterial();
    void InitEquipSetGDS();
    void InitEquipGemGDS();
    void InitRuneGDS();
    void InitDragonGDS();
    void InitDragonStepGDS();
    void InitDragonSkillGDS();
    void InitDragonTalentGDS();
    void InitAllianceStoreGDS();
    void InitAllianceGiftLevelGDS();
    void InitAllianceBuildingGDS();
    void InitAllianceFlagCostGDS();
    void InitAllianceResearchGDS();
    void InitAllianceResearchLevelGDS();
    void InitWishingGDS();
    void InitLevelAchievementGDS();
    void InitAdviserGDS();

    template <typename C>
    C& Lazy(std::optional<C>& field, void (GDSManager::*init)())
    {
        if (!field)
            (this->*init)();
        if (!field)
            throw GDSError("GDS: a table builder left its table unbuilt");
        return *field;
    }

    // Shared by the builders (content/tables/TableBuilders.h).
    template <typename T>
    GDSList<T> LoadHeaderList(std::string_view gds);
    template <typename K, typename T, typename Key>
    void FillMap(std::string_view gds, GDSMap<K, T>& map, const GDSList<T>& rows, Key key);
    template <typename T, typename C, typename Insert>
    void LoadIndexTable(std::string_view gds, std::optional<C>& field, Insert insert);
    template <typename T>
    void LoadLevelRuns(std::string_view gds, std::optional<GDSLevelRuns<T>>& field);
    [[noreturn]] static void Fail(std::string_view gds, const csv::Error& error);
    void StartDownload(const std::string& gds, int32_t ver);

    std::map<std::string, std::string, std::less<>> m_texts;
    std::function<void()> m_loadCallback;
    // Tables being downloaded -> attempts so far.
    std::map<std::string, int32_t, std::less<>> m_downloads;
    // Download and routine callbacks that outlive the store find it gone.
    std::shared_ptr<int> m_life { std::make_shared<int>(0) };
    std::optional<GameConfigMap> m_gameconfigGDS;

    std::optional<GDSList<BuildingGDS>> m_buildingGDS;
    std::optional<GDSList<BuildingLevelGDS>> m_buildingLevelGDS;
    std::optional<GDSMap<int32_t, FieldBuildingGDS>> m_fieldBuildingGDS;
    std::optional<GDSList<ResourcesGDS>> m_resourceGDS;
    std::optional<GDSMap<ResourceConstants, ResourcesGDS>> m_gatheringResource;
    std::optional<GDSList<ResourcesLevelGDS>> m_resourceLevelGDS;
    std::optional<GDSList<TimeResGoldGDS>> m_timeResGoldGDS;
    std::optional<GDSList<ScoutCostGDS>> m_scoutCostList;
    std::optional<GDSList<ViewConfigGDS>> m_viewPointsGDS;
    std::optional<GDSList<UnitsGDS>> m_unitsGDS;
    std::optional<GDSMap<int32_t, MonsterGDS>> m_monsterGDS;
    std::optional<GDSList<HeroGDS>> m_heroGDS;
    std::optional<GDSList<HeroAttackStreakGDS>> m_heroAttackStreakGDS;
    std::optional<GDSMap<int32_t, CampsiteGDS>> m_campsiteGDS;
    std::optional<GDSList<ItemGDS>> m_itemGDS;
    std::optional<GDSList<StoreGDS>> m_storeGDS;
    std::optional<GDSList<ChestGDS>> m_chestGDS;
    std::optional<GDSList<KingChestGDS>> m_kingChestGDS;
    std::optional<GDSList<MerchantGDS>> m_merchantGDS;
    std::optional<GDSList<MerchantStationRewardGDS>> m_merchantStationRewardGDS;
    std::optional<GDSMap<std::string, ResearchGDS>> m_researchGDS;
    std::optional<GDSLevelRuns<ResearchLevelGDS>> m_researchLevelGDS;
    std::optional<GDSMap<std::string, SkillGDS>> m_skillGDS;
    std::optional<GDSLevelRuns<SkillLevelGDS>> m_skillLevelGDS;
    std::optional<GDSList<BuffGDS>> m_buffGDS;
    std::optional<GDSList<VIPServiceGDS>> m_vipServiceGDS;
    std::optional<GDSList<VIPLoginPointGDS>> m_vipLoginPointGDS;
    std::optional<GDSMap<int32_t, TitleGDS>> m_titleGDS;
    std::optional<GDSList<EquipClassGDS>> m_equipmentGDS;
    std::optional<GDSList<EquipGDS>> m_equipmentBuffGDS;
    std::optional<GDSList<MaterialGDS>> m_equipmentMaterialList;
    std::optional<GDSMap<int32_t, MaterialGDS>> m_equipmentMaterialGDS;
    std::optional<GDSList<EquipSetGDS>> m_equipSetGDS;
    std::optional<GDSList<EquipGemGDS>> m_equipGemGDS;
    std::optional<GDSList<RuneGDS>> m_runeGDS;
    std::optional<GDSList<DragonGDS>> m_dragonGDS;
    std::optional<GDSList<DragonStepGDS>> m_dragonStepGDS;
    std::optional<GDSList<DragonSkillGDS>> m_dragonSkillGDS;
    std::optional<GDSList<DragonTalentGDS>> m_dragonTalentGDS;
    std::optional<GDSList<AllianceStoreGDS>> m_allianceStoreGDS;
    std::optional<GDSList<AllianceGiftLevelGDS>> m_allianceGiftLevelGDS;
    std::optional<GDSList<AllianceBuildingGDS>> m_allianceBuildingGDS;
    std::optional<GDSList<AllianceFlagCost>> m_allianceFlagCostGDS;
    std::optional<GDSList<ResearchGDS>> m_allianceResearchGDS;
    std::optional<GDSList<AllianceResearchLevelGDS>> m_allianceResearchLevelGDS;
    std::optional<GDSList<WishingTreeGDS>> m_wishingGDS;
    std::optional<GDSList<LevelAchievementGDS>> m_levelAchievementGDS;
    std::optional<GDSList<AdviserGDS>> m_adviserGDS;
};

template <typename T>
std::vector<T> GDSManager::GetGDS(std::string_view gds)
{
    auto text = GetGDS(gds);
    if (!text)
        throw GDSError("GDS: " + std::string(gds) + " not find!");
    auto result = csv.loadCsvFromString<T>(*text);
    if (!result.Ok())
        Fail(gds, *result.error);
    return std::move(result.rows);
}
