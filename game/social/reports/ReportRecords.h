#pragma once
#include "core/text/OutsideText.h"
#include "core/text/TextCompose.h"
#include "game/social/reports/ReportBonus.h"
#include <cstdint>
#include <string>
#include <utility>

namespace ZRClient {

// One line of a report's troop table; a trap line has wounded -1.
struct ReportTroop {
    int32_t type { 0 };
    int32_t before { 0 };
    int32_t after { 0 };
    int32_t wounded { 0 };
    int32_t killed { 0 };
    int32_t survied { 0 };

    int32_t troopLevel() const;
    std::string troopico() const;
};

struct ReportResourceVO {
    ReportResourceVO(int32_t lostAmount, std::string name) : lost(lostAmount), title(std::move(name)) { }
    int32_t lost { 0 };
    std::string title;
};

// "(tag)name" of a report's player: still the players' own text, escaped where it is shown
// and sent as written in a share line.
inline ZR::OutsideText TaggedName(const ZR::OutsideText& tag, const ZR::OutsideText& name)
{
    return ZR::OutsideText(Utils::AddBrackets(tag.Raw(), name.Raw()));
}

struct ReinforcePlayer {
    int32_t index { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_level { 0 };
};

}

// A battle report's outcome as seen from one side.
enum class PvPReportTypeConstants : int32_t {
    ATTACK_SUCCEED = 0,
    ATTACK_FAILED = 1,
    ATTACK_FAILED_COMPLETELY = 2,
    DEFENSE_SUCCEED = 3,
    DEFENSE_FAILED = 4,
    PROTECTION_FAILED = 5,
    CAMPSITE_DISAPPEAR = 6,
};
