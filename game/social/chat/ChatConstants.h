#pragma once
#include <array>
#include <string>
#include <string_view>

// The markers inside chat and private mail texts.
struct ChatConstants final {
    static constexpr std::string_view CHAT_VIP_FLAG = "{#&vip&#}";
    static constexpr std::string_view CHAT_ALLIANCE_FLAG = "{#&tag&#}";
    static constexpr std::string_view TRANSLATION_FLAG = "&lang=";
    static constexpr std::string_view PUSH_CUSTOM_FLAG = "{#&i18&#}";
    static constexpr std::string_view PUSH_BROADCAST = "{#&bc&#}";
    static constexpr std::string_view FORM_SERVER = "&svr=";

    // The markers receivers honour, none of which a player may type.
    static constexpr std::array<std::string_view, 6> RESERVED { CHAT_VIP_FLAG, CHAT_ALLIANCE_FLAG, TRANSLATION_FLAG, PUSH_CUSTOM_FLAG,
        PUSH_BROADCAST, FORM_SERVER };
    // What a player typed without any reserved marker, also none that removing one would
    // join together; the client adds its own markers after this.
    static std::string WithoutMarkers(std::string_view typed);
};

// The translation keys of the lines the client composes for the player (after
// PUSH_CUSTOM_FLAG, with their arguments joined by "@").
struct PushChatConstants final {
    // Item id: "itemname".
    static constexpr std::string_view REQ_STORE = "system.chat.request.alliance.item";
    // Resource site type id, x, y: "typename", "x", "y".
    static constexpr std::string_view PLACE_RESOURCE_SITE = "system.chat.place.alliance.rss";
    // Alliance building type id: "typename".
    static constexpr std::string_view ADD_BUILDING_DEFENSE = "system.chat.alliance.buildingdefense";
};
