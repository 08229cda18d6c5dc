/*
 * Names the head picture for each kind and outcome of report. Several entries share one picture:
 * all four scouting outcomes use msg_0, and gathering and transport both use msg_2, so the name
 * alone does not tell the report kind. MerchantStationContent spells out its own "msg_2", so a
 * change here does not reach it. The values are string views, and need an explicit std::string
 * where a head name is taken as one, as in MessageHeadItem.
 */
#pragma once
#include <string_view>

// The head pictures of the reports, asset names in the content bundles.
struct MessageConstants final {
    static constexpr std::string_view SCOUT_SUCC_REPORT_PATH = "msg_0";
    static constexpr std::string_view SCOUT_FAIL_REPORT_PATH = "msg_0";
    static constexpr std::string_view BESCOUT_SUCC_REPORT_PATH = "msg_0";
    static constexpr std::string_view BESCOUT_FAIL_REPORT_PATH = "msg_0";
    static constexpr std::string_view GATHERING_REPORT_PATH = "msg_2";
    static constexpr std::string_view TRANSPORT_REPORT_PATH = "msg_2";
    static constexpr std::string_view MONSTER_REPORT_PATH = "msg_3";
    static constexpr std::string_view RESIDE_REPORT_PATH = "msg_4";
    static constexpr std::string_view PVP_ATTACK_CITY_SUCC_REPORT_PATH = "msg_5";
    static constexpr std::string_view PVP_ATTACK_CITY_FAIL_REPORT_PATH = "msg_8";
    static constexpr std::string_view PVP_DEFENSE_CITY_SUCC_REPORT_PATH = "msg_9";
    static constexpr std::string_view PVP_DEFENSE_CITY_FAIL_REPORT_PATH = "msg_10";
    static constexpr std::string_view PVP_TILE_SUCC_REPORT_PATH = "msg_11";
    static constexpr std::string_view PVP_TILE_FAIL_REPORT_PATH = "msg_12";
    static constexpr std::string_view PVP_TOWER_REPORT_PATH = "msg_13";
    static constexpr std::string_view PVE_ATTACK_CAMPISTE_FAIL_REPORT_PATH = "msg_14";
    static constexpr std::string_view PVE_ATTACK_CAMPISTE_SUCC_REPORT_PATH = "msg_15";
};
