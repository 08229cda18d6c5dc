#pragma once
#include "game/war/KingVO.h"
#include <cstdint>
#include <memory>

namespace ZRServer {
struct ApiThroneDetailsVO;
}

// The throne of one kingdom: its contest state, times and king. So far the state and the
// king that map cells and the throne's own record seed from the throne details; towers,
// titles and gifts come with the throne screens.
class ThroneVO final {
public:
    // -1 the contest is not launched in this kingdom, 1 battle, any other value peace.
    int32_t state { 0 };
    // 1 before the kingdom's first contest: the peace is a preparation.
    int32_t isFirstOne { 0 };
    // When the next battle starts and when the current holding ends (server seconds).
    int32_t time { 0 };
    int32_t occupyEndTime { 0 };
    std::shared_ptr<KingVO> king;

    // The details' state and times; a king when they name an alliance (id above 0).
    void SeedDetails(const ZRServer::ApiThroneDetailsVO& details);

    bool IsPeace() const { return state != 1; }
    bool IsNotLaunched() const { return state == -1; }
    bool IsPrepare() const { return isFirstOne == 1 && state != 1; }
    // Seconds from now; negative once passed.
    int64_t nextBattleTime() const;
    int64_t occupyTime() const;
};
