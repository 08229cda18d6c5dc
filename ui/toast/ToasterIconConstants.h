/*
 * Holds the icon names for toasts as compile-time views of string literals. ToasterProxy maps a
 * word in a notice key to one of them.
 */
#pragma once
#include <string_view>

struct ToasterIconConstants final {
    /* Chosen when a key has no '.' or its second part is not in the proxy's table. */
    static constexpr std::string_view DEFAULT = "common_tanhao";
    static constexpr std::string_view REINFORCE = "ico_reinforce";
    static constexpr std::string_view QUEST = "ico_quest";
    static constexpr std::string_view RESEARCH = "ico_research";
    static constexpr std::string_view TRAIN = "ico_train";
    /* The table's words can differ from the names here: this one is reached through "war". */
    static constexpr std::string_view WAR_RALLY = "ico_rally_attack";
    static constexpr std::string_view HOSPITAL = "ico_hospital";
    static constexpr std::string_view SCOUT = "ico_scout";
    static constexpr std::string_view MARKET = "ico_resourcehelp";
    static constexpr std::string_view ALLIANCE_HELP = "common_help";
    static constexpr std::string_view DROP_ITEM = "ico_drop_item";
    /* The proxy's table has no word for this one, so it reaches a toast only when passed to
       ShowToaster as the icon. */
    static constexpr std::string_view GAME_CENTER = "gc";
    static constexpr std::string_view EQUIPMENT = "ico_forge";
    static constexpr std::string_view FACEBOOK = "facebook_logo";
    static constexpr std::string_view GOOGLE_PLUS = "google_games_controller";
    static constexpr std::string_view ALLIANCE_RESEARCH = "ico_alliance_research";
    static constexpr std::string_view AMAZON_LOGO = "amazon_logo";
    static constexpr std::string_view WECHAT_LOGO = "wechat_logo";
};
