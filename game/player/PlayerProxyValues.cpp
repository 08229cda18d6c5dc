// The values derived from the player record on every read: lord level values, stamina
// and camp action points, march speed, carrying weights, troop counts and the name rule.
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/tables/GDSError.h"
#include "core/logging/ZRLog.h"
#include "core/text/TextCompose.h"
#include "core/time/Settings.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/troops/TroopVO.h"
#include "ui/alert/ZRAlert.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace {

// The lord level table; empty without the store or when the table cannot be built.
const GDSList<HeroGDS>& HeroRows()
{
    // Static because the function returns a reference, which must outlive the call.
    static const GDSList<HeroGDS> none;
    auto gds = GDSManager::Instance();
    if (!gds)
        return none;
    try {
        return gds->heroGDS();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("PlayerProxy: the lord level table: ") + e.what());
    }
    return none;
}

// Gives the amount to add to the base, not the total; without the property model it is 0 and the
// base stands alone.
float Bonus(PropertyConstants property, float base)
{
    const auto properties = PropertyProxy::Instance();
    return properties ? properties->GetBuff1(property, base) : 0.0f;
}

// In points per second, as callers multiply it by elapsed seconds: at 0.0694, 100 seconds bring
// 6.94 points.
float StaminaRate() { return GameConfigOr(&GameConfigGDS::stamina_recovery, 0.0694f, "PlayerProxy", "stamina_recovery"); }
int32_t ActionTotal() { return GameConfigOr(&GameConfigGDS::action_total, 600, "PlayerProxy", "action_total"); }
float ActionRate() { return GameConfigOr(&GameConfigGDS::action_recovery, 0.05f, "PlayerProxy", "action_recovery"); }

// Seconds since a stored time stamp, as the float the refill arithmetic takes.
float Since(int32_t stamp) { return static_cast<float>(static_cast<int64_t>(Settings::ServerTime()) - stamp); }

// Floors before truncating, since truncation alone rounds negative values up: -0.5 becomes -1
// here, not 0.
int32_t Floor(float value) { return ZR::TruncateToInt(std::floor(value)); }

// nearest((target - stored) / rate - elapsed); 0 for a rate that never refills.
int32_t SecondsToFull(int64_t target, int32_t stored, float rate, int32_t stamp)
{
    // Written as a negation so that a NaN rate is caught along with 0 and negative ones, before
    // the division.
    if (!(rate > 0))
        return 0;
    const float missing = static_cast<float>(target - stored);
    // Target 100, stored 40, rate 0.05 and 300 seconds elapsed give 60 / 0.05 - 300 = 900. The
    // result is not clamped: it turns negative once the refill time has passed.
    return ZR::RoundToInt(missing / rate - Since(stamp));
}

}

std::shared_ptr<HeroGDS> PlayerProxy::HeroRow(int32_t level, bool clamp) const
{
    const auto& rows = HeroRows();
    if (rows.empty() || !rows.back())
        return nullptr;
    // The last row stands for the highest level, so the table must be in ascending order. With a
    // last LEVEL of 50, level 0 becomes 1 and 99 becomes 50. The inner max keeps the upper bound
    // at 1 or more, because std::clamp is undefined when the bounds cross.
    if (clamp)
        level = std::clamp(level, 1, std::max(1, rows.back()->LEVEL));
    for (const auto& row : rows)
        if (row && row->LEVEL == level)
            return row;
    return nullptr;
}

int32_t PlayerProxy::getPlayerMaxLevel() const
{
    const auto& rows = HeroRows();
    return !rows.empty() && rows.back() ? rows.back()->LEVEL : 0;
}

int64_t PlayerProxy::GetTotalExpByLevel(int32_t level) const
{
    const auto row = HeroRow(level, true);
    // Read from the one row as it stands; the rows of lower levels are not summed.
    return row ? row->XP_REQUIRED : 0;
}

int64_t PlayerProxy::GetPowerByLevel(int32_t level) const
{
    const auto row = HeroRow(level, true);
    return row ? row->POWER_GAIN : 0;
}

int64_t PlayerProxy::GetTotalStaminaByLevel(int32_t level) const
{
    const auto row = HeroRow(level, true);
    return row ? row->STAMINA_MAX : 0;
}

int32_t PlayerProxy::GetSkillPointByLevel(int32_t level) const
{
    const auto row = HeroRow(level, true);
    return row ? row->SKILL_POINT : 0;
}

int32_t PlayerProxy::GetMonsterSkillPointByLevel(int32_t level) const
{
    const auto row = HeroRow(level, true);
    return row ? row->MONSTER_SKILL_POINT : 0;
}

std::vector<ItemPtr> PlayerProxy::GetRewardItemsByLevel(int32_t level) const
{
    std::vector<ItemPtr> items;
    const auto row = HeroRow(level, true);
    if (!row)
        return items;
    const std::array<std::pair<int32_t, int32_t>, 4> rewards { {
        { row->REWARD_1, row->VALUE1 },
        { row->REWARD_2, row->VALUE2 },
        { row->REWARD_3, row->VALUE3 },
        { row->REWARD_4, row->VALUE4 },
    } };
    // Only the id decides whether a slot is used; the items keep the order of the slots, four at
    // most.
    for (const auto& [id, count] : rewards)
        if (id > 0)
            items.push_back(std::make_shared<ZRClient::ItemVO>(id, count));
    return items;
}

// A bonus counts in whole multiples of the base rate: 40 % adds nothing, 50 % doubles.
float PlayerProxy::StaminaRecovery()
{
    // Only the base rate is kept; the bonus is asked for again on every call, so a changed buff
    // takes effect at once.
    if (baseStaminaRecovery == 0)
        baseStaminaRecovery = StaminaRate();
    const float multiple = 1.0f + Bonus(PropertyConstants::HERO_STAMINA_RECOVERY, 1.0f);
    return static_cast<float>(ZR::RoundToInt(multiple)) * baseStaminaRecovery;
}

int32_t PlayerProxy::TotalStamina() const
{
    const float base = static_cast<float>(GetTotalStaminaByLevel(Level()));
    // The bonus is worked out on the level's own maximum: a base of 100 and a bonus of 15 give
    // 115.
    return ZR::RoundToInt(base + Bonus(PropertyConstants::HERO_MAX_STAMINA, base));
}

int32_t PlayerProxy::CurrentStamina()
{
    const float rate = StaminaRecovery();
    // The record is left unchanged and the refill is counted anew from staminaTime, so stamina and
    // its time stamp must be updated together. Stored 40, rate 0.0694 and 300 seconds give 60.82,
    // shown as 60.
    const int32_t refilled = Floor(rate * Since(playerVO->staminaTime) + static_cast<float>(playerVO->stamina));
    // The cap also clips a stored value above it.
    return std::max(0, std::min(refilled, TotalStamina()));
}

int32_t PlayerProxy::StaminaLeftTime()
{
    return SecondsToFull(TotalStamina(), playerVO->stamina, StaminaRecovery(), playerVO->staminaTime);
}

int32_t PlayerProxy::TotalAction() const { return ActionTotal(); }

float PlayerProxy::ActionRecovery() const
{
    const float base = ActionRate();
    // Not rounded to whole multiples as the stamina rate is: a base of 0.05 with a bonus of 0.02
    // gives 0.07.
    return base + Bonus(PropertyConstants::HERO_ACTION_RECOVERY, base);
}

// A refill shows at most the cap, as the server stores it at its next store; points the
// server stored above the cap (a reward) are the player's and read as stored.
int32_t PlayerProxy::CurrentAction() const
{
    // Tests the stored points, not the refilled ones: with a cap of 600, a stored 650 is returned
    // as 650 whatever time has passed.
    if (!isActionRecovery())
        return std::max(0, campsiteAction());
    const int32_t total = std::max(0, TotalAction());
    // Stored 590, rate 0.05 and 400 seconds reach 610, which the cap of 600 cuts.
    return std::clamp(Floor(ActionRecovery() * Since(playerVO->campsite_action_time) + static_cast<float>(campsiteAction())), 0, total);
}

int32_t PlayerProxy::ActionLeftTime() const
{
    return SecondsToFull(TotalAction(), campsiteAction(), ActionRecovery(), playerVO->campsite_action_time);
}

int32_t PlayerProxy::getGDSHeroMarchSpeed() const
{
    constexpr int32_t WITHOUT_ROW = 10;
    const auto row = HeroRow(Level(), false);
    return row ? row->MARCH_SPEED : WITHOUT_ROW;
}

float PlayerProxy::HeroMarchSpeed() const
{
    const float base = static_cast<float>(getGDSHeroMarchSpeed());
    return base + Bonus(PropertyConstants::HERO_MARCH_SPEED, base);
}

float PlayerProxy::HeroMarchSpeedBuff() const
{
    const auto properties = PropertyProxy::Instance();
    // Uses another property call than HeroMarchSpeed does, so do not assume it equals that speed
    // minus the base.
    return properties ? properties->GetAbsBuff(PropertyConstants::HERO_MARCH_SPEED, static_cast<float>(getGDSHeroMarchSpeed())) : 0.0f;
}

int32_t PlayerProxy::GetResWeightByType(int32_t mapType)
{
    // Map resource tiles and the resource each holds.
    static constexpr std::array<std::pair<int32_t, ResourceConstants>, 5> TILES { {
        { 4, ResourceConstants::FOOD },
        { 5, ResourceConstants::WOOD },
        { 6, ResourceConstants::STONE },
        { 7, ResourceConstants::ORE },
        { 8, ResourceConstants::GOLD },
    } };
    constexpr int32_t UNIT_WEIGHT = 1;
    const auto tile = std::find_if(TILES.begin(), TILES.end(), [&](const auto& t) { return t.first == mapType; });
    auto gds = GDSManager::Instance();
    if (tile == TILES.end() || !gds)
        return UNIT_WEIGHT;
    try {
        // Both the found entry and the row it holds can be null, so both are tested before the
        // weight is read.
        if (const auto* row = gds->gatheringResource().Find(tile->second); row && *row)
            return (*row)->WEIGHT;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("PlayerProxy: the resource table: ") + e.what());
    }
    return UNIT_WEIGHT;
}

int64_t PlayerProxy::GetTrainNum(const ZRClient::TroopVO& troop, CostConstants cost) const
{
    int64_t held = 0;
    switch (cost) {
    case CostConstants::COST_FOOD:
        held = Food();
        break;
    case CostConstants::COST_WOOD:
        held = Wood();
        break;
    case CostConstants::COST_STONE:
        held = Stone();
        break;
    case CostConstants::COST_ORE:
        held = Ore();
        break;
    default:
        return 0;
    }
    const int32_t* price = troop.cost().Find(cost);
    // Also keeps the division below from meeting a zero price.
    if (!price || *price <= 0)
        return 0;
    // Looks at this one resource alone, so for a troop with several costs the smallest result is
    // the limit. Holding 1000 at a price of 300 gives 3.
    return held / *price;
}

bool PlayerProxy::VerifyPlayerName(const std::string& name)
{
    // Not the byte count: three accented letters of two UTF-8 bytes each have length 3 and pass.
    const int32_t length = Utils::GetLength(name);
    if (length >= NAME_MIN_LENGTH && length <= NAME_MAX_LENGTH)
        return true;
    // An empty name gets its own message; lengths such as 2 or 17 get the range message. Nothing
    // is trimmed here, so spaces count towards the length.
    const std::string text = ZR::Translate(name.empty() ? NAME_NOTHING : NAME_RANGE);
    ZRAlert::Show(text, ZR::Translate(NAME_TITLE), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "",
        ZRAlert::ALIGN_CENTER);
    return false;
}
