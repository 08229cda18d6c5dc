#pragma once
#include "core/records/ZRViewVO.h"
#include "net/records/WarRecords.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// One slot of a rally as the rally view draws it.
struct AllianceWaryRallyItemVO : ZRViewVO {
    static constexpr int32_t STATUS_JOINED = 1;
    static constexpr int32_t STATUS_UNLOCKED = 2;
    static constexpr int32_t STATUS_LOCKED = 3;
    static constexpr int32_t STATUS_CLOSED = 4;

    std::optional<ZRServer::RallyMemberVO> member;
    // A reserved slot: the decimal player id and the name it is kept for.
    std::optional<std::pair<std::string, ZR::OutsideText>> slot;
    int32_t status { 0 };
    bool isAttack { false };
};
