/*
 * Gathers the sound names as compile-time text, so that code refers to a constant and a misspelt
 * one fails to compile. The views point at string literals, so they stay valid for the whole run
 * and can be passed on without copying.
 */
#pragma once
#include <string_view>

// The names of the game's sounds. The three "mx_" tracks are music for "bgm".
struct SoundConstants final {
    // This and the next two are the music tracks, the names meant for SwitchBackgroundMusic.
    static constexpr std::string_view LOADING = "mx_loading";
    static constexpr std::string_view CITY = "mx_city";
    static constexpr std::string_view MAP = "mx_map";
    // The four resource sounds have no entry for gold or sliver.
    static constexpr std::string_view WOOD = "sfx_wood";
    static constexpr std::string_view FOOD = "sfx_food";
    static constexpr std::string_view STONE = "sfx_stone";
    static constexpr std::string_view ORE = "sfx_ore";
    // From here to MIRACLE the texts equal those in ResourceManager's building sound table. That
    // table spells them out itself, so a renamed sound has to be changed in both places.
    static constexpr std::string_view CASTLE = "sfx_castle";
    static constexpr std::string_view WALLS = "sfx_walls";
    static constexpr std::string_view BLACKSMITH = "sfx_blacksmith";
    static constexpr std::string_view DRILLGROUNDS = "sfx_drillgrounds";
    static constexpr std::string_view WATCHTOWER = "sfx_watchtower";
    static constexpr std::string_view HALLOFWAR = "sfx_hallofwar";
    static constexpr std::string_view EMBASSY = "sfx_embassy";
    static constexpr std::string_view COLLEGE = "sfx_college";
    static constexpr std::string_view RANGE = "sfx_range";
    static constexpr std::string_view BARRACKS = "sfx_barracks";
    static constexpr std::string_view STABLES = "sfx_stables";
    static constexpr std::string_view CHARIOT = "sfx_chariot";
    static constexpr std::string_view MARKET = "sfx_market";
    static constexpr std::string_view HOSPITAL = "sfx_hospital";
    static constexpr std::string_view DEPOT = "sfx_depot";
    static constexpr std::string_view FARM = "sfx_farm";
    static constexpr std::string_view LOGGINGCAMP = "sfx_loggingcamp";
    static constexpr std::string_view QUARRY = "sfx_quarry";
    static constexpr std::string_view MINE = "sfx_mine";
    static constexpr std::string_view MIRACLE = "sfx_miracle";
    static constexpr std::string_view MARCH = "sfx_march";
    static constexpr std::string_view FIGHTING = "sfx_fighting";
    // Here and in SELECT_MONSTER the text leaves out the "select" of the constant's name.
    static constexpr std::string_view SELECT_TILE = "sfx_tile";
    static constexpr std::string_view SELECT_MONSTER = "sfx_monster";
    static constexpr std::string_view TAP = "sfx_tap";
    static constexpr std::string_view SWITCH = "sfx_switch";
    // GetSoundByType returns this same text for the military tent.
    static constexpr std::string_view SELECT_TROOP = "sfx_selecttroop";
    // This name and the next two carry no "sfx_" prefix, so the prefix cannot be used to tell
    // effects from music.
    static constexpr std::string_view BUILDING_LEVELUP = "building_levelup";
    static constexpr std::string_view TELEPORT = "teleport";
    static constexpr std::string_view TOASTER = "toaster";
    static constexpr std::string_view WHEELGAME_SPIN = "sfx_spin";
    static constexpr std::string_view WHEELGAME_JACKPOT = "sfx_jackpot";
};
