/*
 * Answers whether a donation to an alliance research is open, what it costs and earns, and how
 * progress and effect values read. The functions keep no state of their own: they ask the proxy,
 * the configuration and the server time on each call, or work on the record passed in.
 * Configuration reads go through one helper that replaces a failed read with a default.
 */
#include "game/alliance/AllianceResearchRules.h"
#include "content/GameConfigGDS.h"
#include "content/tables/PropertyConstants.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/NumberText.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <exception>

namespace AllianceResearchRules {

namespace {

template <typename Read> int32_t Config(Read read, int32_t fallback, const char* what)
{
    try {
        // A std::exception thrown by the read ends here as a log line, and the caller gets the
        // fallback instead.
        return read();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("AllianceResearchRules: ") + what + ": " + e.what());
    }
    return fallback;
}

// Element 2 of a reward row, 0 when the row or element is missing.
int64_t RewardAmount(const IntArrays& rows, size_t row)
{
    return row < rows.size() ? ZRClient::AllianceResearchVO::At(rows[row], 2) : 0;
}

}

bool isUnlocked()
{
    auto proxy = AllianceResearchProxy::Instance();
    // Despite the getter's name, the value is compared as a point in server time, not as a
    // remaining duration; -1 means no lock, and a missing proxy gives the same.
    const int32_t unlock = proxy ? proxy->getDonateCountdown() : -1;
    return unlock == -1 || Settings::ServerTime() >= unlock;
}

bool isDonationOpen(int32_t status) { return status == AllianceResearchProxy::ALLIANCE_TECH_STATUS::normal && isUnlocked(); }

int32_t goldDonationCastleLevel() { return Config([] { return GameConfigGDS::gold_donation_castle_level(); }, 10, "configuration 120008"); }

int32_t buyDonatePrice() { return Config([] { return GameConfigGDS::time_cool_down_gold(); }, 10, "configuration 120009"); }

bool isCastleLevelEnough()
{
    if (!GameConfigGDS::castleLevel)
        return false;
    // A failed read counts as level 0, which is below the default requirement of 10.
    const int32_t castle = Config([] { return GameConfigGDS::castleLevel(); }, 0, "the castle level");
    return castle >= goldDonationCastleLevel();
}

int32_t getCurrentPoints(int32_t id, int32_t type, int32_t level)
{
    auto proxy = AllianceResearchProxy::Instance();
    const int32_t points = proxy ? proxy->getCurrentSchedule(id, type) : 0;
    // Points fill the level after the current one, so at level 3 the cap is the limit of level 4.
    return std::min(points, AllianceResearchProxy::getScheduleUpperLimit(id, level + 1));
}

Gain DonationGain(const ZRClient::AllianceResearchVO* next, int32_t kind, int32_t currentPoints, const std::vector<int32_t>& rates)
{
    Gain gain;
    if (!next)
        return gain;
    int64_t n = 0;
    for (int32_t rate : rates)
        n += rate;
    const bool gold = kind == TYPE_GOLD;
    const int64_t limit = next->ScheduleUpperLimit();
    // With rates 1, 2 and 5, n is 8; at 10 points each that makes 80, and with 50 of 100 points
    // already there the gain is cut to 50. Fund and loyalty below still use the full n.
    int64_t points = n * (gold ? next->ScheduleGold() : next->ScheduleResource());
    if (currentPoints + points > limit)
        points = std::max<int64_t>(0, limit - currentPoints);
    gain.points = static_cast<int32_t>(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX));
    const auto& rewards = gold ? next->RewardGold() : next->RewardResource();
    gain.fund = n * RewardAmount(rewards, 0);
    gain.loyalty = n * RewardAmount(rewards, 1);
    return gain;
}

int32_t DonationCost(const ZRClient::AllianceResearchVO* next, int32_t kind)
{
    if (!next)
        return 0;
    // Any kind other than TYPE_GOLD is priced as a resource donation, whose amount is element 1.
    return kind == TYPE_GOLD ? next->DonationGold() : ZRClient::AllianceResearchVO::At(next->DonationResource(), 1);
}

Progress LevelProgress(int32_t points, int32_t limit)
{
    Progress p;
    p.limit = limit;
    p.value = std::min(points, limit);
    p.fraction = limit > 0 ? static_cast<float>(p.value) / static_cast<float>(limit) : 0.f;
    p.text = ExtraMethods::FormatWithComma(p.value) + "/" + ExtraMethods::FormatWithComma(limit);
    return p;
}

std::string unitType(int32_t effectId)
{
    const bool tax = static_cast<int32_t>(PropertyProxy::getEffectID(effectId)) == static_cast<int32_t>(PropertyConstants::TRADE_TAX_RATE);
    // The || binds before the ?:, so 120 gives "%", 121 gives it only as the tax property, and 0
    // counts as a multiple of 10.
    return tax || effectId % 10 == 0 ? "%" : "";
}

std::string ValueText(const std::string& unit, float value) { return Utils::rankValue(unit, value) + unit; }

}
