#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ZRClient {
struct AllianceResearchVO;
}

// The donation rules the research detail applies: who may donate, what one donation costs
// and earns, and how a level's progress and an effect value read.
namespace AllianceResearchRules {

// Donation kinds, the "type" of the donate and buy requests.
inline constexpr int32_t TYPE_RES = 1;
inline constexpr int32_t TYPE_GOLD = 2;

// Status 1 and the server time at the donation state's unlock time (none counts as reached).
bool isDonationOpen(int32_t status);
// Whether the server time has reached the unlock time; true without a donation state.
bool isUnlocked();
// Configuration 120008, 10 without a row.
int32_t goldDonationCastleLevel();
// The castle is at least that level; false while the city cannot be read.
bool isCastleLevelEnough();
// Configuration 120009, 10 without a row.
int32_t buyDonatePrice();

// min(c_point, the upper limit of the level being filled).
int32_t getCurrentPoints(int32_t id, int32_t type, int32_t level);

struct Gain {
    int32_t points { 0 };
    int64_t fund { 0 };
    int64_t loyalty { 0 };
};
// What donations of a kind with these multipliers add to the record's level, the points
// cut to what the level still lacks; a missing record or cell gives 0.
Gain DonationGain(const ZRClient::AllianceResearchVO* next, int32_t kind, int32_t currentPoints, const std::vector<int32_t>& rates);
// The amount one donation of a kind costs: the resource amount or the gold.
int32_t DonationCost(const ZRClient::AllianceResearchVO* next, int32_t kind);

struct Progress {
    int32_t value { 0 };
    int32_t limit { 0 };
    float fraction { 0.f };
    std::string text;
};
// The points towards a level as "value/limit"; a limit of 0 or below shows a fraction of 0.
Progress LevelProgress(int32_t points, int32_t limit);

// "%" for the trade tax property or an id that is a multiple of 10, else none.
std::string unitType(int32_t effectId);
// The effect value as the detail shows it, with its unit.
std::string ValueText(const std::string& unit, float value);

}
