#pragma once
#include "core/text/OutsideText.h"
#include "game/alliance/AllianceBadgeVO.h"
#include <cstdint>
#include <string>

// The king: the alliance that holds a throne and its leader, or a king of the past.
struct KingVO {
    int32_t playerId { 0 };
    ZR::OutsideText playerName;
    int32_t avatar { 0 };
    int64_t allianceId { 0 };
    ZR::OutsideText allianceTag;
    ZR::OutsideText allianceName;
    int32_t crowntime { 0 };
    ZRClient::AllianceBadgeVO badgeVO;
};
