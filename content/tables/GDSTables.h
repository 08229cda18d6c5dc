#pragma once

// The static data tables GDSManager holds, declared once: X(accessor, row type, table,
// kind). The accessor also names the member; the table is a GDS constant (its file
// stem); the kind (content/tables/TableKinds.h) says how it is read and held. Each
// group's builders are compiled in its own source (content/tables/GDSManager<group>.cpp),
// so a new table is one row here.

// Buildings, resources and map views.
#define ZR_GDS_BUILDING_TABLES(X) \
    X(buildingGDS, BuildingGDS, GDS_buildings, ByHeader) \
    X(buildingLevelGDS, BuildingLevelGDS, GDS_building_levels, ByPosition) \
    X(fieldBuildingGDS, FieldBuildingGDS, GDS_field_building, ByHeaderKeyed<&FieldBuildingGDS::FIELD_BUILDING_ID>) \
    X(resourceGDS, ResourcesGDS, GDS_resources, JointList) \
    X(gatheringResource, ResourcesGDS, GDS_resources, JointMap<ResourceConstants>) \
    X(resourceLevelGDS, ResourcesLevelGDS, GDS_resource_levels, ByHeader) \
    X(timeResGoldGDS, TimeResGoldGDS, GDS_time_reso_begold, ByHeader) \
    X(scoutCostList, ScoutCostGDS, GDS_scoutCost, ByHeader) \
    X(viewPointsGDS, ViewConfigGDS, GDS_view_config, ByHeader)

// Troops, monsters, the lord and campsites.
#define ZR_GDS_TROOP_TABLES(X) \
    X(unitsGDS, UnitsGDS, GDS_units_levels, ByHeader) \
    X(monsterGDS, MonsterGDS, GDS_monster, ByPositionKeyed<&MonsterGDS::ID>) \
    X(heroGDS, HeroGDS, GDS_hero, ByHeader) \
    X(heroAttackStreakGDS, HeroAttackStreakGDS, GDS_hero_attack_streak, ByHeader) \
    X(campsiteGDS, CampsiteGDS, GDS_campsite, ByPositionKeyed<&CampsiteGDS::ID>)

// Items, store, chests and the merchant.
#define ZR_GDS_ITEM_TABLES(X) \
    X(itemGDS, ItemGDS, GDS_items, ByPosition) \
    X(storeGDS, StoreGDS, GDS_store, ByHeader) \
    X(chestGDS, ChestGDS, GDS_chest, ByHeader) \
    X(kingChestGDS, KingChestGDS, GDS_king_chest, ByHeader) \
    X(merchantGDS, MerchantGDS, GDS_merchant, ByHeader) \
    X(merchantStationRewardGDS, MerchantStationRewardGDS, GDS_guard_reward, ByHeader)

// Research, skills, buffs, VIP and titles (titleGDS is read through GetTitleGDS).
#define ZR_GDS_RESEARCH_TABLES(X) \
    X(researchGDS, ResearchGDS, GDS_research, ByPositionFirstCell) \
    X(researchLevelGDS, ResearchLevelGDS, GDS_research_levels, LevelRuns) \
    X(skillGDS, SkillGDS, GDS_skill, ByHeaderKeyedText<&SkillGDS::ID>) \
    X(skillLevelGDS, SkillLevelGDS, GDS_skill_levels, LevelRuns) \
    X(buffGDS, BuffGDS, GDS_buffs, ByHeader) \
    X(vipServiceGDS, VIPServiceGDS, GDS_vip_service, ByHeader) \
    X(vipLoginPointGDS, VIPLoginPointGDS, GDS_vip_cwlogin_point, ByHeader) \
    X(titleGDS, TitleGDS, GDS_title, ByHeaderKeyed<&TitleGDS::ID>)

// Equipment, materials, gems, sets and runes.
#define ZR_GDS_EQUIP_TABLES(X) \
    X(equipmentGDS, EquipClassGDS, GDS_equip_class, ByPosition) \
    X(equipmentBuffGDS, EquipGDS, GDS_equip, ByPosition) \
    X(equipmentMaterialList, MaterialGDS, GDS_equip_material, JointList) \
    X(equipmentMaterialGDS, MaterialGDS, GDS_equip_material, JointMap<int32_t>) \
    X(equipSetGDS, EquipSetGDS, GDS_equip_set, ByHeader) \
    X(equipGemGDS, EquipGemGDS, GDS_equip_gem, ByHeader) \
    X(runeGDS, RuneGDS, GDS_rune, ByHeader)

// The dragon.
#define ZR_GDS_DRAGON_TABLES(X) \
    X(dragonGDS, DragonGDS, GDS_dragon, ByHeader) \
    X(dragonStepGDS, DragonStepGDS, GDS_dragon_stage, ByHeader) \
    X(dragonSkillGDS, DragonSkillGDS, GDS_dragon_skill, ByHeader) \
    X(dragonTalentGDS, DragonTalentGDS, GDS_dragon_talent, ByHeader)

// The alliance.
#define ZR_GDS_ALLIANCE_TABLES(X) \
    X(allianceStoreGDS, AllianceStoreGDS, GDS_alliance_store, ByHeader) \
    X(allianceGiftLevelGDS, AllianceGiftLevelGDS, GDS_alliance_gift_level, ByHeader) \
    X(allianceBuildingGDS, AllianceBuildingGDS, GDS_alliance_building, ByHeader) \
    X(allianceFlagCostGDS, AllianceFlagCost, GDS_alliance_flag_cost, ByHeader) \
    X(allianceResearchGDS, ResearchGDS, GDS_alliance_research, ByHeader) \
    X(allianceResearchLevelGDS, AllianceResearchLevelGDS, GDS_alliance_research_level, ByPosition)

// The wishing tree, castle achievements and the adviser.
#define ZR_GDS_QUEST_TABLES(X) \
    X(wishingGDS, WishingTreeGDS, GDS_wishtree, ByHeader) \
    X(levelAchievementGDS, LevelAchievementGDS, GDS_level_achievement, ByHeader) \
    X(adviserGDS, AdviserGDS, GDS_adviser, ByHeader)

#define ZR_GDS_TABLES(X) \
    ZR_GDS_BUILDING_TABLES(X) \
    ZR_GDS_TROOP_TABLES(X) \
    ZR_GDS_ITEM_TABLES(X) \
    ZR_GDS_RESEARCH_TABLES(X) \
    ZR_GDS_EQUIP_TABLES(X) \
    ZR_GDS_DRAGON_TABLES(X) \
    ZR_GDS_ALLIANCE_TABLES(X) \
    ZR_GDS_QUEST_TABLES(X)

