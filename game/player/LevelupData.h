#pragma once
#include <any>
#include <cstdint>

// One level-up waiting for its turn: a lord level to show (obj an int32_t) or a dragon
// whose level-up dialog is to open (obj a DragonProxy::DragonPtr).
struct LevelupData {
    enum class LEVELUP_TYPE : int32_t { Player = 0, Dragon = 1 };

    LEVELUP_TYPE type { LEVELUP_TYPE::Player };
    std::any obj;
};
