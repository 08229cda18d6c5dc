#pragma once
#include <cstdint>

// The chat channels; also the history request's "chat_type" and a translation's type.
enum class CHAT_TYPE : int32_t {
    NONE = -1,
    SYSTEM = 0,
    KINGDOM = 1,
    ALLIANCE = 2,
    GROUP = 3,
    PLAYER = 4,
    ALLIANCE_DYNAMIC = 5,
    CROSS = 6,
    MAXCOUNT = 7,
};
