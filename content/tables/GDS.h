/*
 * Names the static data tables as compile-time string views, so that the table lists and the
 * builders share one spelling of each. The rows of GDSTables.h take these identifiers as their
 * table argument, and the joint builders pass the same constants to both the loader and the map
 * filler. No table is read here, and the views point at string literals, so they stay valid for
 * the whole run.
 */
#pragma once
#include <string_view>

// The static data tables by name; a table's file stem is its name.
namespace GDS {

// Code compiles against the identifier, while the text selects the table, so a slip in the text
// still compiles.
inline constexpr std::string_view GDS_buildings = "GDS_buildings";
// Row order matters in this table: GetBuildingLevelGDS finds a type's level-1 row and steps
// forward by level - 1. With that row at index 40, level 3 is read at index 42, so a type's rows
// must stand together in ascending level order.
inline constexpr std::string_view GDS_building_levels = "GDS_building_levels";
inline constexpr std::string_view GDS_field_building = "GDS_field_building";
// Fills two members in one load: the full list, and a map holding just the rows with ids 1 to 6.
inline constexpr std::string_view GDS_resources = "GDS_resources";
inline constexpr std::string_view GDS_resource_levels = "GDS_resource_levels";
inline constexpr std::string_view GDS_time_reso_begold = "GDS_time_reso_begold";
inline constexpr std::string_view GDS_scoutCost = "GDS_scoutCost";
inline constexpr std::string_view GDS_view_config = "GDS_view_config";
inline constexpr std::string_view GDS_units_levels = "GDS_units_levels";
inline constexpr std::string_view GDS_monster = "GDS_monster";
inline constexpr std::string_view GDS_hero = "GDS_hero";
inline constexpr std::string_view GDS_hero_attack_streak = "GDS_hero_attack_streak";
inline constexpr std::string_view GDS_campsite = "GDS_campsite";
inline constexpr std::string_view GDS_items = "GDS_items";
inline constexpr std::string_view GDS_store = "GDS_store";
inline constexpr std::string_view GDS_chest = "GDS_chest";
inline constexpr std::string_view GDS_king_chest = "GDS_king_chest";
inline constexpr std::string_view GDS_merchant = "GDS_merchant";
inline constexpr std::string_view GDS_guard_reward = "GDS_guard_reward";
inline constexpr std::string_view GDS_research = "GDS_research";
inline constexpr std::string_view GDS_research_levels = "GDS_research_levels";
inline constexpr std::string_view GDS_skill = "GDS_skill";
inline constexpr std::string_view GDS_skill_levels = "GDS_skill_levels";
inline constexpr std::string_view GDS_buffs = "GDS_buffs";
inline constexpr std::string_view GDS_vip_service = "GDS_vip_service";
inline constexpr std::string_view GDS_vip_cwlogin_point = "GDS_vip_cwlogin_point";
inline constexpr std::string_view GDS_title = "GDS_title";
inline constexpr std::string_view GDS_equip_class = "GDS_equip_class";
inline constexpr std::string_view GDS_equip = "GDS_equip";
// Also loaded once for two members, a list for searches by type and a map for lookups by
// MATERIAL_ID.
inline constexpr std::string_view GDS_equip_material = "GDS_equip_material";
inline constexpr std::string_view GDS_equip_set = "GDS_equip_set";
inline constexpr std::string_view GDS_equip_gem = "GDS_equip_gem";
inline constexpr std::string_view GDS_rune = "GDS_rune";
inline constexpr std::string_view GDS_dragon = "GDS_dragon";
inline constexpr std::string_view GDS_dragon_stage = "GDS_dragon_stage";
inline constexpr std::string_view GDS_dragon_skill = "GDS_dragon_skill";
inline constexpr std::string_view GDS_dragon_talent = "GDS_dragon_talent";
inline constexpr std::string_view GDS_alliance_store = "GDS_alliance_store";
inline constexpr std::string_view GDS_alliance_gift_level = "GDS_alliance_gift_level";
inline constexpr std::string_view GDS_alliance_building = "GDS_alliance_building";
inline constexpr std::string_view GDS_alliance_flag_cost = "GDS_alliance_flag_cost";
// Shares the row type ResearchGDS with GDS_research, but is read by header where that one is read
// by position, so a change to the row's fields touches both.
inline constexpr std::string_view GDS_alliance_research = "GDS_alliance_research";
inline constexpr std::string_view GDS_alliance_research_level = "GDS_alliance_research_level";
inline constexpr std::string_view GDS_wishtree = "GDS_wishtree";
inline constexpr std::string_view GDS_level_achievement = "GDS_level_achievement";
inline constexpr std::string_view GDS_adviser = "GDS_adviser";
// This name and the four after it have no row in ZR_GDS_TABLES, so that list declares no accessor
// for them.
inline constexpr std::string_view GDS_gameconfig = "GDS_gameconfig";
inline constexpr std::string_view GDS_filter_char = "GDS_filter_char";
inline constexpr std::string_view GDS_localization = "GDS_localization";
inline constexpr std::string_view GDS_alliance_mission = "GDS_alliance_mission";
inline constexpr std::string_view GDS_iap_random = "GDS_iap_random";

}
