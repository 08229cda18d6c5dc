#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Which kingdom the player belongs to and which one the player looks at.
struct ZRGameVO {
    // The player's own kingdom; 1 before login.
    inline static int32_t kid = 1;
    // The kingdom whose map the player is looking at.
    inline static int32_t CurrentKid = 1;
    // Server time and text of the last global chat message let through.
    inline static int32_t global_chat_wait_time = 0;
    inline static std::optional<std::string> global_chat_history;

    // The kingdom whose local data the player writes: while the city travels to another
    // kingdom, the city's kingdom of origin; otherwise kid.
    static int32_t write_kid();
};
