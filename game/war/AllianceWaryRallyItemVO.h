#pragma once
#include "core/records/ZRViewVO.h"
#include "net/records/WarRecords.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One slot of a rally as the rally view draws it.
struct AllianceWaryRallyItemVO : ZRViewVO {
    static constexpr int32_t STATUS_JOINED = 1;
    static constexpr int32_t STATUS_UNLOCKED = 2;
    static constexpr int32_t STATUS_LOCKED = 3;
    static constexpr int32_t STATUS_CLOSED = 4;

    std::optional<ZRServer::RallyMemberVO> member;
    // Key (the decimal player id) and value of a reserved slot.
    std::optional<std::array<std::string, 2>> slot;
    int32_t status { 0 };
    bool isAttack { false };
};
