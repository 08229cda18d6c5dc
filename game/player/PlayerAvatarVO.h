#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>

namespace ZRClient {

// A portrait number on its own.
struct PlayerAvatarVO final : ZRClientVO {
    int32_t avatar { 0 };
};

}
