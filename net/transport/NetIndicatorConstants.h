/*
 * Keeps mutex names in one place as string views, so a show and a hide can use exactly the same
 * text. Names that getMutexName derives from a command number are plain digits, so they cannot
 * collide with these.
 */
#pragma once
#include <string_view>

// Mutex names of busy indicators that views and the code mapping use.
struct NetIndicatorConstants {
    // Codes 16083 and 16084 both map to this name, so showing for one replaces the other's
    // indicator, and hiding by either code finds it.
    static constexpr std::string_view ALLIANCE_STORE_HISTORY = "ALLIANCE_STORE_HISTORY";
    // NetIndicator compares against this name to switch the trigger object itself on in Place and
    // off in Hide.
    static constexpr std::string_view FULL_SCREEN = "FULL_SCREEN";
    static constexpr std::string_view IAPVIEW_INDICATOR = "IAPVIEW_INDICATOR";
    static constexpr std::string_view IAPRANDOMVIEW_INDICATOR = "IAPRANDOMVIEW_INDICATOR";
    static constexpr std::string_view WEEKMONTHCARD_INDICATOR = "WEEKMONTHCARD_INDICATOR";
    static constexpr std::string_view SMALLGAME_INDICATOR = "SMALLGAME_INDICATOR";
    static constexpr std::string_view ACCOUNTBIND_INDICATOR = "ACCOUNTBIND_INDICATOR";
    static constexpr std::string_view ACCOUNTSWITCH_INDICATOR = "ACCOUNTSWITCH_INDICATOR";
    static constexpr std::string_view FIND_GPSLIST_INDICATOR = "FIND_GPSLIST_INDICATOR";
    static constexpr std::string_view MAPTOWER_INDICATOR = "MAPTOWER_INDICATOR";
    static constexpr std::string_view ALLIANCE_WAR_HISTORY = "ALLIANCE_WAR_HISTORY";
    static constexpr std::string_view DAILYIAP_INDICATOR = "DAILYIAP_INDICATOR";
    static constexpr std::string_view GLOWTHFUND_INDICATOR = "GLOWTHFUND_INDICATOR";
    static constexpr std::string_view DRAGON_INDICATOR = "DRAGON_INDICATOR";
    static constexpr std::string_view DRAGON_SEVEN_DAYS_INDICATOR = "DRAGON_SEVEN_DAYS_INDICATOR";
};
