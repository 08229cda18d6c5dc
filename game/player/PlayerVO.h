#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// A player as the client keeps it for lists of other players (the player search fills
// one a hit). So far the fields the search fills; the rest come with the player views.
struct PlayerVO : ZRClientVO {
    int32_t id { 0 };
    std::string name;
    int32_t avatar { 0 };
    int64_t power { 0 };
};

}
