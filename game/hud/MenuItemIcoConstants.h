/*
 * Expands one macro list twice inside a struct: first into a string constant per button, then into
 * a table that pairs each constant's identifier with its sprite name. Both expansions read the
 * same rows, so a row added to or removed from the list changes the constants and the table
 * together and in the same order. The whole set is fixed at compile time and needs no start-up
 * code.
 */
#pragma once
#include <array>
#include <string_view>

// The radial menu's buttons, declared once: each value is the icon's sprite name and the
// button's identity (a disabled one shows the name + "_gray"). Four pairs share a
// sprite and are therefore one button to the menu: CITY_TROOP_INFO and TROOP_INFO,
// MARKET and RESOURCE_HELP, REINFORCE and VIEW_REINFORCE, RALLY and DECLARE_WAR.
#define ZR_MENU_ICONS(X) \
    X(DESTORY, "ico_demolish") \
    X(BUILDING_INFO, "ico_building_info") \
    X(CANCEL, "ico_cancel") \
    X(ICO_GOLD, "ico_gold") \
    X(UPGRADE, "ico_upgrade") \
    X(WATCH, "ico_watchtower") \
    X(TRAIN, "ico_train") \
    X(TRAIN_ADVANCE, "ico_train_advance") \
    X(CITY_TROOP_INFO, "ico_troop_info") \
    X(RESEARCH, "ico_research") \
    X(HEAL, "ico_hospital") \
    X(FOOD_MENU_COLLECT, "ico_menu_food") \
    X(WOOD_MENU_COLLECT, "ico_menu_wood") \
    X(STONE_MENU_COLLECT, "ico_menu_stone") \
    X(ORE_MENU_COLLECT, "ico_menu_ore") \
    X(FOOD_COLLECT, "ico_food") \
    X(WOOD_COLLECT, "ico_wood") \
    X(STONE_COLLECT, "ico_stone") \
    X(ORE_COLLECT, "ico_ore") \
    X(TROOP_INFO, "ico_troop_info") \
    X(MARCH_SPEED_UP, "ico_marchspeed") \
    X(RECALL, "ico_recall") \
    X(BOOKMARK, "ico_bookmark") \
    X(BOOKMARK_FAV, "ico_bookmark_fav") \
    X(BOOKMARK_FRI, "ico_bookmark_fri") \
    X(BOOKMARK_ENE, "ico_bookmark_ene") \
    X(TILE_DETAILS, "ico_tile_details") \
    X(TROOP_BACK, "ico_troopback") \
    X(USER_INFO, "ico_lord_info") \
    X(SPY, "ico_scout") \
    X(ATTACK, "ico_attack") \
    X(TELEPORT, "ico_relocatecity") \
    X(OCCUPY, "ico_occpy") \
    X(ENTER_CITY, "ico_goto_city2") \
    X(DEFENSE, "ico_defense") \
    X(TRAP, "ico_trap_collect") \
    X(DURABILITY, "ico_durability") \
    X(ONFIRE, "ico_onfire") \
    X(MAIL_TO, "ico_mail") \
    X(MARKET, "ico_resourcehelp") \
    X(REINFORCE, "ico_reinforce") \
    X(RESOURCE_HELP, "ico_resourcehelp") \
    X(VIEW_REINFORCE, "ico_reinforce") \
    X(RALLY, "ico_declare_war") \
    X(DECLARE_WAR, "ico_declare_war") \
    X(SPEED_UP, "ico_speedup") \
    X(MARCH_GATHERING, "ico_march_gathering") \
    X(MARCH_RALLYSIDE, "ico_march_rallyside") \
    X(MARCH_REINFORCE, "ico_march_reinforce") \
    X(MARCH_RESIDE, "ico_march_reside") \
    X(MARCH_MARCHING, "ico_marching") \
    X(MAP_EXPLORE, "ico_mapexploer") \
    X(MAP_TOWER, "ico_maptower") \
    X(CRAFT, "ico_forge") \
    X(STORAGE_BOX, "ico_storagebox") \
    X(SCAN_MAPTOWER, "ico_scan_maptower") \
    X(THRONE_DETAILS, "ico_throne_info") \
    X(THRONE_TITLES, "ico_throne_tile") \
    X(THRONE_FLAG, "ico_throne_selectflag") \
    X(SEVEN_DAYS, "ico_sevendays") \
    X(MONTH_CARD, "ico_monthcard") \
    X(REQUEST_GIFT, "ico_request_gift") \
    X(PLACE_ALLIANCE_CITY, "ico_placecity") \
    X(REPAIR_ALLIANCE_CITY, "ico_repaircity") \
    X(RESIDE_ALLIANCE_CITY, "ico_residecity") \
    X(BUILD_ALLIANCE_CITY, "ico_buildcity") \
    X(ALLIANCE_CITY_DEFENSE, "ico_alliancecity_defense") \
    X(ALLIANCE_BUILDING_INFO, "ico_allianceinfo") \
    X(CASTLE_REWARDS, "ico_castle_rewards") \
    X(RUNE_BOX, "ico_rune_box") \
    X(RUNE_SPELL, "ico_rune_spell") \
    X(CASTLE_SKIN, "ico_buff")

// The members are static, so callers read them through the type's name and need no object. A
// static constexpr member is implicitly inline, which lets many source files include this header
// without a separate definition.
struct MenuItemIcoConstants final {
// The row X(CANCEL, "ico_cancel") becomes a constant CANCEL holding "ico_cancel". The view points
// at a string literal, which lives as long as the program, so it can be copied and kept freely.
#define ZR_MENU_ICON_CONSTANT(name, sprite) static constexpr std::string_view name = sprite;
    ZR_MENU_ICONS(ZR_MENU_ICON_CONSTANT)
#undef ZR_MENU_ICON_CONSTANT

    // A disabled button's icon.
    static constexpr std::string_view GRAY_SUFFIX = "_gray";

    // The # operator turns the identifier into text, so the TRAP row gives { "TRAP",
    // "ico_trap_collect" }. Names are unique, because two equal ones would not compile as members,
    // but sprites are not: a search by "ico_troop_info" stops at CITY_TROOP_INFO and does not
    // reach TROOP_INFO.
    struct Entry {
        std::string_view name;
        std::string_view sprite;
    };
    // Every constant with its sprite, in declaration order.
    static constexpr std::array ALL {
#define ZR_MENU_ICON_ENTRY(name, sprite) Entry { #name, sprite },
        ZR_MENU_ICONS(ZR_MENU_ICON_ENTRY)
#undef ZR_MENU_ICON_ENTRY
    };
};
