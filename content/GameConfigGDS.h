/*
 * Keeps the tunable rules as lists of rows, one list per value type, and expands each list into id
 * constants, accessor declarations and, in GameConfigGDS.cpp, accessor bodies, so the three cannot
 * disagree. A call looks the id up in the store's map, converts the text to the list's type and
 * takes the row's default when the store or the row is missing. Three ids with rules of their own
 * have accessors written by hand, and is_random_gift also needs castleLevel installed to see the
 * real level.
 */
#pragma once
#include "content/csv/ListCell.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <string>

// The game's tunable rules by configuration id, with the accessor that reads each and
// the built-in default it falls back to when the table has no row for it.
//   X(id, constant, accessor, default)
#define ZR_GAMECONFIG_INT32(X)                                                                  \
    X(15000, SERVER_TRANSLATION, use_server_translation, 0)                                     \
    X(101004, ALLIANCE_JOIN_GOLD, alliance_first_join_gold, 200)                                \
    X(101008, TRINING_VOLUME, training_volume, 10)                                              \
    X(101013, BOOKMARK_MAX, bookmark_max, 100)                                                  \
    X(102001, CITYDEFENSE_REPAIR, wall_repair_raise, 10)                                        \
    X(102002, CITYDEFENSE_TIME, wall_repair_time, 10)                                           \
    X(104007, ALLIANCE_MEMBERS_MAX, alliance_members_max, 50)                                   \
    X(104009, WISHTREE_LIMIT_LEVEL, wishtree_unlock_Level, 4)                                   \
    X(104010, LEADER_BORDER_LIMIT_LEVEL, leaderboard_unlock_level, 6)                           \
    X(104011, RATING_POPUP_COUNTER, app_rate_count, 0)                                          \
    X(104016, WHEELGAME_UNLOCK_LEVEL, wheelgame_unlock_level, 8)                                \
    X(104017, RUNE_UNLOCK_LEVEL, rune_unlock_level, 20)                                         \
    X(104018, EQUIP_SET_UNLOCK_LEVEL, equip_set_unlock_level, 15)                               \
    X(104019, CREATE_ALLIANCE_MIN_LEVEL, create_alliance_min_level, 6)                          \
    X(104020, CHAT_WAIT_TIME, chat_wait_time, 5)                                                \
    X(106001, SHOW_BROAD_CAST_SECOND, broadcast_loopTime, 3)                                    \
    X(107001, WISHTREE_FTE_LEVEL, wishtree_fte_level, 4)                                        \
    X(107003, MARKET_FTE_LEVEL, market_fte_level, 4)                                            \
    X(107004, EMBASSY_FTE_LEVEL, embassy_fte_level, 4)                                          \
    X(107005, BLACKSMITH_FTE_LEVEL, blacksmith_fte_level, 4)                                    \
    X(107006, HALLOFWAR_FTE_LEVEL, hallofwar_fte_level, 4)                                      \
    X(107007, LEADERBOARD_FTE_LEVEL, leaderboard_fte_level, 6)                                  \
    X(120001, REQ_ALLIANCE_NUMBER, req_alliance_member_count, 60)                               \
    X(120003, REQ_ALLIANCE_TECH_LEVEL, req_alliance_tech_level, 20)                             \
    X(120008, GOLD_DONATION_CASTLE_LEVEL, gold_donation_castle_level, 10)                       \
    X(120009, TIME_COOL_DOWN_GOLD, time_cool_down_gold, 10)                                     \
    X(120017, REQ_ALLIANCE_TOWER_TECH, req_alliance_tower_tech_level, 20)                       \
    X(130001, GOLD_FORMULA_FIRST, gold_formula_first, 190)                                      \
    X(130003, GOLD_FORMULA_PERCENT_LIMIT, gold_formula_percent_limit, 40)                       \
    X(140012, SILVER_CHEST_MUST_GET_TIMES, silver_chest_must_get_times, 10)                     \
    X(140013, GOLD_CHEST_MUST_GET_TIMES, gold_chest_must_get_times, 10)                         \
    X(151001, DRAGON_FEED_BEGIN_ITEM, dragon_feed_begin_item, 1)                                \
    X(151002, DRAGON_FEED_BEGIN_GOLD, dragon_feed_begin_gold, 10)                               \
    X(151004, DRAGON_FEED_MUST_CRIT_TIME, dragon_feed_must_crit_time, 10)                       \
    X(151007, DRAGON_COULD_CAMPAIGN_NEED_CLOSE_PERCENT, dragon_could_campaign_need_close_percent, 50) \
    X(151008, DRAGON_LEVEL_UP_EXP_BASE, dragon_level_up_exp_base, 100)                          \
    X(151009, DRAGON_FEED_CRIT_MULTIPLE_UPPER, dragon_feed_crit_multiple_upper, 100)            \
    X(160002, SILVER_CHEST_NEED_GOLD, sliver_chest_gold, 2147483647)                            \
    X(160003, GOLD_CHEST_NEED_GOLD, gold_chest_gold, 2147483647)                                \
    X(160004, GROWTH_FUND_MULTY, growth_fund_multy, 5)                                          \
    X(160005, GROWTH_FUND_MAX_AVAILABLE_LEVEL, growth_fund_available_level, 20)                 \
    X(160006, GROWTH_FUND_GOLD, growth_fund_gold, 4600)                                         \
    X(190001, ACTION_TOTAL, action_total, 600)                                                  \
    X(190006, ALLIANCE_CAMPSITE_ATTACK_MAX, alliance_campsite_attack_max, 5)                    \
    X(192001, UNLOCK_MIRACLE_LEVEL, UnlockMiracleLevel, 25)                                     \
    X(193001, FULL_REPORT_ATTACKER_LOST_TROOPS_MIN, attacker_lost_troops_min, 10000)            \
    X(210001, SPECIAL_EQUIP_LORD_LEVEL_1, special_equip_lord_level_1, 1)                        \
    X(210002, SPECIAL_EQUIP_LORD_LEVEL_2, special_equip_lord_level_2, 99)

// Read as 64 bits, so the table may hold a value above 2147483647, which the int32 list could not
// return. The default 10000000 would fit either list; the range of the table's values decides
// where a row belongs.
#define ZR_GAMECONFIG_INT64(X) X(120002, REQ_ALLIANCE_POWER, req_alliance_power, 10000000)

// Each row but the last ends in a backslash, which joins the rows into one macro line. A //
// comment put between rows would swallow the rows after it, and a row added at the end needs a
// backslash on the row before it.
#define ZR_GAMECONFIG_FLOAT(X)                                                                  \
    X(101009, STAMINA_RECOVERY, stamina_recovery, 0.0694f)                                      \
    X(102005, CITY_FIRE_LOSS_DEFENSE_TIME, wall_fire_time, 10.0f)                               \
    X(130002, GOLD_FORMULA_SECOND, gold_formula_second, -0.16f)                                 \
    X(150001, DRAGON_LOVE_TIME, dragon_love_time, 0.0025f)                                      \
    X(150002, DRAGON_TRAVAL_LOVE_TIME, dragon_traval_love_time, 0.0075f)                        \
    X(190002, ACTION_RECOVERY, action_recovery, 0.05f)                                          \
    X(190004, ATK_CAMPSITE_RATE, attack_campsite_rate, 3.0f)

// List-valued texts are read by their callers with the list-cell rule (braces as brackets).
#define ZR_GAMECONFIG_TEXT(X)                                                                   \
    X(102006, CITY_OUTFIRE_GOLD, wall_out_fire_gold, "50")                                      \
    X(120007, UNLOCK_FLAG_NUM, unlock_flag_num, "[{1,6}]")                                      \
    X(150006, DRAGON_TRAVAL_ITEM_1, dragon_traval_item_1, "")                                   \
    X(150009, DRAGON_TRAVAL_ITEM_2, dragon_traval_item_2, "")                                   \
    X(150010, DRAGON_TRAVAL_ITEM_3, dragon_traval_item_3, "")                                   \
    X(150012, DRAGON_TRAVAL_ITEM_4, dragon_traval_item_4, "")                                   \
    X(150013, DRAGON_TRAVAL_ITEM_5, dragon_traval_item_5, "")                                   \
    X(151005, SECOND_DRAGON_UNLOCK_CONDITION, second_dragon_unlock_condition, "[{0,10},{20702,10}]") \
    X(151006, THIRD_DRAGON_UNLOCK_CONDITION, third_dragon_unlock_condition, "[{1,20},{20703,20}]") \
    X(151012, FOURTH_DRAGON_UNLOCK_CONDITION, fourth_dragon_unlock_condition, "[{2,10},{20704,10}]") \
    X(151013, FIFTH_DRAGON_UNLOCK_CONDITION, fifth_dragon_unlock_condition, "[{3,20},{20705,20}]") \
    X(170001, GEM_COMPOSITE_PROBABILITY, gem_composite_probability, "")

// A row of GDS_gameconfig (read by position: ID, KEY, CONTENT), and the accessors. Each
// accessor reads the store's id-to-text map on every call; a value text that does not
// convert to the accessor's type throws GDSError to the caller.
struct GameConfigGDS {
    int32_t ID { 0 };
    std::string KEY; // a descriptive name, not read
    // Held as text because the type depends on the id: 101013 is read as an integer, 101009 as a
    // float, 120007 as a list. The accessor converts, so a bad text shows up when that id is read.
    std::string CONTENT;

// X(101013, BOOKMARK_MAX, bookmark_max, 100) becomes the constant BOOKMARK_MAX = 101013. The
// constant is the row's id, not its value, which bookmark_max() returns; it is therefore an
// int32_t in the float and text lists too.
#define ZR_GAMECONFIG_CONSTANT(id, constant, accessor, fallback) static constexpr int32_t constant = id;
    // All four lists land in one struct, so a constant or accessor name used twice, even in two
    // lists, stops the build. An id used twice does not: both accessors would read the same row.
    ZR_GAMECONFIG_INT32(ZR_GAMECONFIG_CONSTANT)
    ZR_GAMECONFIG_INT64(ZR_GAMECONFIG_CONSTANT)
    ZR_GAMECONFIG_FLOAT(ZR_GAMECONFIG_CONSTANT)
    ZR_GAMECONFIG_TEXT(ZR_GAMECONFIG_CONSTANT)
#undef ZR_GAMECONFIG_CONSTANT
    static constexpr int32_t WISH_TREE_RATIO = 108001;
    // The value is a castle level to be exceeded, not a yes or no: 5 gives true from level 6, and
    // 0 from level 1.
    static constexpr int32_t RANDOM_IAP_IS_OPEN = 110002;
    static constexpr int32_t DAILY_IAP_SWITCH = 160001;

    // Ids the features read from the map themselves, each with its own default.
    static constexpr int32_t BASE_MARCH_SPEED = 101005;
    // The ids of this group have no accessor, so the caller picks the type and the default, for
    // example with GameConfigValue, which also treats a blank text as absent. Moving an id into a
    // list means deleting its line here, or the constant is declared twice.
    static constexpr int32_t SPY_MARCH_SPEED_MULTIPLER = 101006;
    static constexpr int32_t OUTPOST_MARCH_SPEED_MULTIPLER = 101007;
    static constexpr int32_t RESOURCEHELP_MARCH_SPEED_MULTIPLIER = 101011;
    static constexpr int32_t THRONE_MARCH_SPEED = 109007;
    static constexpr int32_t EXPLORE_POINTS_MAX = 103001;
    static constexpr int32_t EXPLORE_POINTS_RECOVERY_PER_SECOUND = 103002;
    static constexpr int32_t EXPLORE_POINTS_COST_PER_TILE = 103003;
    static constexpr int32_t RESTART_GAME_TIME = 104012;
    static constexpr int32_t OPEN_HELPER_LEVEL = 104013;
    static constexpr int32_t ADVISER_TIME = 106005;
    static constexpr int32_t ALLIANCE_TOWER_LIMIT_LEVEL = 120011;
    static constexpr int32_t ALLIANCE_RESOURCE_UPPER_LIMIT = 120012;
    static constexpr int32_t ALLIANCE_RESOURCE_LOYALTY = 120013;

// Static and without parameters, so an accessor can be passed to GameConfigOr, which catches the
// GDSError of a bad text and returns its own fallback. A default of 2147483647 is the largest
// int32_t: adding to it overflows, so compare before doing sums.
#define ZR_GAMECONFIG_ACCESSOR_INT32(id, constant, accessor, fallback) static int32_t accessor();
#define ZR_GAMECONFIG_ACCESSOR_INT64(id, constant, accessor, fallback) static int64_t accessor();
// GameConfigOr deduces its type from both the accessor and the fallback, so a float accessor needs
// a float there: 3.0f builds, 3 or 3.0 does not.
#define ZR_GAMECONFIG_ACCESSOR_FLOAT(id, constant, accessor, fallback) static float accessor();
// A default such as "[{1,6}]" passes through the macros as one argument because it is quoted, and
// reaches the caller unparsed, braces included.
#define ZR_GAMECONFIG_ACCESSOR_TEXT(id, constant, accessor, fallback) static std::string accessor();
    ZR_GAMECONFIG_INT32(ZR_GAMECONFIG_ACCESSOR_INT32)
    ZR_GAMECONFIG_INT64(ZR_GAMECONFIG_ACCESSOR_INT64)
    ZR_GAMECONFIG_FLOAT(ZR_GAMECONFIG_ACCESSOR_FLOAT)
    ZR_GAMECONFIG_TEXT(ZR_GAMECONFIG_ACCESSOR_TEXT)
#undef ZR_GAMECONFIG_ACCESSOR_INT32
#undef ZR_GAMECONFIG_ACCESSOR_INT64
#undef ZR_GAMECONFIG_ACCESSOR_FLOAT
#undef ZR_GAMECONFIG_ACCESSOR_TEXT

    // The value read as a JSON array of integers; five 1s when absent.
    static IntArray wish_tree_ratio();
    // True when the castle of the player's city is above the value (0 when absent).
    static bool is_random_gift();
    // True only for the value 1.
    static bool daily_iap_switch();

    // The castle level of the player's city, installed by the city model, which sits
    // above this layer. It throws while the city cannot be read; unset counts the same.
    inline static std::function<int32_t()> castleLevel;
};
// Boost.Describe sees only the members listed here, so a field added to the struct alone stays
// invisible to code that walks the description. The order is that of the table's columns.
BOOST_DESCRIBE_STRUCT(GameConfigGDS, (), (ID, KEY, CONTENT))
