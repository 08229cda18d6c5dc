/*
 * Looks up a troop type's figures in the unit table and works out training limits, training times
 * and star ratings from them. Each reader goes through unitGDS(), which finds the row by type_id
 * and keeps it in the record, so type_id has to be set before the first read. The costs,
 * requirements, rewards and advantages are parsed from that row once and held in _parts. Values
 * that depend on the player take a base figure from the row or the configuration and pass it
 * through PropertyProxy.
 */
#include "game/troops/TroopVO.h"
#include "core/logging/LoggedOnce.h"
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/GDSError.h"
#include "content/tables/TroopTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "game/city/BuildingProxy.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace ZRClient {

namespace {

constexpr int32_t MILITARYTENT = 20;

// Null without the store or with a table that does not load.
const GDSList<UnitsGDS>* UnitRows()
{
    // Asked for anew on each call and not remembered here, so a failed load does not rule out a
    // later success.
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        return &gds->unitsGDS();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("TroopVO: the unit table: ") + e.what());
    }
    return nullptr;
}

// Once per type id: a server that names a type the table lacks would otherwise fill the
// log every time a screen reads it. The memory of it is bounded; past that, no more.
void LogMissingRow(int32_t typeId)
{
    static LoggedOnce<int32_t> logged;
    if (logged.First(typeId))
        ZRLog::PrintfError("TroopVO: no unit row for troop type " + std::to_string(typeId) + "; its figures read 0");
}

// Logs a cell that does not parse and returns an empty value of the parser's own return type. The
// callers store that result, so a bad cell gives an empty record and is not parsed again for the
// same TroopVO.
template <typename Parse>
auto ParseRow(const UnitsGDS& row, const char* what, Parse parse) -> decltype(parse(row))
{
    try {
        return parse(row);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("TroopVO: troop " + std::to_string(row.ID) + " " + what + ": " + e.what());
    }
    return {};
}

// The family properties sit 10 apart above the general one, by TroopType 1 to 4; traps
// take the general property.
PropertyConstants FamilyProperty(PropertyConstants general, TroopTypeConstants type)
{
    // With family 2 the result is general + 20. A type of 0, which is what a record without a row
    // gives, falls back to the general property like the traps.
    const auto family = static_cast<int32_t>(type);
    if (family < 1 || family > 4)
        return general;
    return static_cast<PropertyConstants>(static_cast<int32_t>(general) + 10 * family);
}

float WithBonus(PropertyConstants property, float base)
{
    // Without the property proxy the base goes through unchanged, so figures can still be read,
    // only without bonuses.
    auto properties = PropertyProxy::Instance();
    return properties ? properties->GetProperty1(property, base) : base;
}

int32_t TrainingVolume()
{
    try {
        return GameConfigGDS::training_volume();
    } catch (const GDSError& e) {
        ZRLog::PrintfError(std::string("TroopVO: the training volume: ") + e.what());
    }
    // Reached only after a GDSError, which leaves a usable volume instead of 0. Other exceptions
    // pass through to the caller.
    return 10;
}

// Single precision throughout, as the ratings were first worked out.
template <typename Value>
int32_t Stars(const TroopVO& troop, Value value)
{
    // The rating compares the troop with the rows of its own TYPE only, so the same attack can
    // earn different stars in two families.
    const auto row = troop.unitGDS();
    const auto* rows = row ? UnitRows() : nullptr;
    if (!rows)
        return 0;
    // The maximum starts at the lowest float, not at numeric_limits::min(), which is the smallest
    // positive value and would be wrong for a family of zeros or negatives.
    float min = std::numeric_limits<float>::max(), max = -std::numeric_limits<float>::max();
    for (const auto& other : *rows) {
        if (!other || other->TYPE != row->TYPE)
            continue;
        min = std::min(min, static_cast<float>(value(*other)));
        max = std::max(max, static_cast<float>(value(*other)));
    }
    // A family with one row, or with equal values throughout, would make the step 0 and the
    // division below meaningless.
    if (!(max > min))
        return 1;
    // Nine steps span the family. With values from 10 to 100 the step is 10: 10 gives 0 + 1 = 1
    // star, 55 gives ceil(4.5) + 1 = 6, and 100 gives 9 + 1 = 10.
    const float step = (max - min) / 9.0f;
    return ZR::TruncateToInt(std::ceil((static_cast<float>(value(*row)) - min) / step)) + 1;
}

}

std::shared_ptr<UnitsGDS> TroopVO::unitGDS() const
{
    // A kept row is not checked against type_id again, so changing type_id on a record that has
    // already been read leaves it with the old type's figures.
    if (_unitGDS)
        return _unitGDS;
    if (const auto* rows = UnitRows()) {
        const auto it = std::find_if(rows->begin(), rows->end(), [&](const auto& r) { return r && r->ID == type_id; });
        if (it != rows->end())
            _unitGDS = *it;
    }
    // A miss is not kept: the next read searches the table again, though the log stays quiet.
    if (!_unitGDS)
        LogMissingRow(type_id);
    return _unitGDS;
}

int32_t TroopVO::Level() const
{
    const auto row = unitGDS();
    return row ? row->LEVEL : 0;
}

int32_t TroopVO::Type() const
{
    const auto row = unitGDS();
    return row ? row->TYPE : 0;
}

// The qualified call skips virtual dispatch, so the family comes from the unit row even where a
// derived record overrides Type().
TroopTypeConstants TroopVO::TroopType() const { return static_cast<TroopTypeConstants>(TroopVO::Type()); }

// Each use defines one getter that reads a single column, or gives a zero of its type when there
// is no row.
#define ZR_TROOP_COLUMN(Type, name, COLUMN)    \
    Type TroopVO::name() const                 \
    {                                          \
        const auto row = unitGDS();            \
        return row ? row->COLUMN : Type {};    \
    }
ZR_TROOP_COLUMN(float, Attack, ATTACK)
ZR_TROOP_COLUMN(float, Defsense, DEFENSE)
ZR_TROOP_COLUMN(int32_t, HP, HP)
ZR_TROOP_COLUMN(float, Speed, SPEED)
ZR_TROOP_COLUMN(float, Load, LOAD)
ZR_TROOP_COLUMN(float, Upkeep, UPKEEP)
ZR_TROOP_COLUMN(int32_t, Range, RANGE)
ZR_TROOP_COLUMN(int32_t, Power, REWARD_POWER)
ZR_TROOP_COLUMN(int32_t, instantTrain, INSTANT_TRAIN)
#undef ZR_TROOP_COLUMN

namespace {

// The shared answer for records without a row: both stone counts are present as 0, so callers that
// look them up find them there too.
const CostMap32& StonesOnly()
{
    static const CostMap32 cost = [] {
        CostMap32 c;
        c.Set(CostConstants::COST_ITEM, 0);
        c.Set(CostConstants::COST_ITEM_HEAL, 0);
        return c;
    }();
    return cost;
}

}

// Without a row nothing is kept, so that a table loaded later still counts. A row whose
// stone cells do not read costs its stones 0.
const CostMap32& TroopVO::cost() const
{
    if (_parts->cost)
        return *_parts->cost;
    const auto row = unitGDS();
    if (!row)
        return StonesOnly();
    // Parsed into an optional so that a failure, which ParseRow returns as empty, can be told from
    // a cost that parsed.
    _parts->cost = ParseRow(*row, "cost", [](const UnitsGDS& r) { return std::optional<CostMap32>(r.ParseCost()); });
    if (!_parts->cost) {
        // The stone cells are cleared on a copy, because the row itself is shared with the table
        // and with other records of this type.
        UnitsGDS plain = *row;
        plain.COST_TRAINING_STONE.clear();
        plain.COST_TRAINING_STONE_HEAL.clear();
        _parts->cost = plain.ParseCost();
    }
    return *_parts->cost;
}

const RequireVO& TroopVO::require() const
{
    if (!_parts->require) {
        const auto row = unitGDS();
        if (!row) {
            // A static, since the method returns a reference that has to outlive the call. _parts
            // stays unset, so a row found later is still parsed.
            static const RequireVO none;
            return none;
        }
        _parts->require = ParseRow(*row, "requirement", [](const UnitsGDS& r) { return r.ParseRequire(); });
    }
    return *_parts->require;
}

const RewardMap& TroopVO::reward() const
{
    if (!_parts->reward) {
        const auto row = unitGDS();
        if (!row) {
            static const RewardMap none;
            return none;
        }
        _parts->reward = ParseRow(*row, "reward", [](const UnitsGDS& r) { return r.ParseReward(); });
    }
    return *_parts->reward;
}

const TroopVO::Advantage& TroopVO::advantage() const
{
    if (!_parts->advantage) {
        const auto row = unitGDS();
        if (!row) {
            static const Advantage none;
            return none;
        }
        _parts->advantage = ParseRow(*row, "advantage", [](const UnitsGDS& r) { return r.ParseAdvantage(); });
    }
    return *_parts->advantage;
}

std::string TroopVO::name() const { return ZR::Translate("troops." + std::to_string(type_id) + ".name"); }

std::string TroopVO::desc() const { return ZR::Translate("troops." + std::to_string(type_id) + ".desc"); }

std::string TroopVO::getTroopIcoPath() const { return ResourceManager::Instance().getTroopIcoPath(type_id); }

std::string TroopVO::getTroopAvatarPath() const { return ResourceManager::Instance().getTroopAvatarPath(type_id); }

int32_t TroopVO::MaxTrainNum() const
{
    // The tents' effect is added before the bonus, so the bonus applies to the sum, and the
    // fraction is dropped only at the end.
    const float base = static_cast<float>(TrainingVolume()) + BuildingProxy::GetBuildingsEffects(MILITARYTENT, PropertyConstants::TRAINING_VOLUME);
    return ZR::TruncateToInt(WithBonus(FamilyProperty(PropertyConstants::TRAINING_VOLUME, TroopType()), base));
}

int32_t TroopVO::GetTrainTime(int32_t trainNum) const
{
    // A cost without a time entry counts as 0 seconds per troop.
    const int32_t* perTroop = cost().Find(CostConstants::COST_TIME);
    // The product wraps as the 32-bit product it always was.
    const auto amount = static_cast<int32_t>(static_cast<uint32_t>(trainNum) * static_cast<uint32_t>(perTroop ? *perTroop : 0));
    // The bonus is applied to the whole job and not per troop, so rounding happens once: 5 troops
    // at 30 seconds pass 150 through the bonus, and only the result is floored.
    const float time = WithBonus(FamilyProperty(PropertyConstants::TRAINING_SPEED, TroopType()), static_cast<float>(amount));
    return ZR::TruncateToInt(std::floor(time));
}

// The bonus here is the general load property, not one chosen by family as in training.
float TroopVO::getTroopLoad() const { return WithBonus(PropertyConstants::TROOP_LOAD, Load()); }

int32_t TroopVO::getAttackStars() const
{
    return Stars(*this, [](const UnitsGDS& r) { return r.ATTACK; });
}

int32_t TroopVO::getDefenseStars() const
{
    return Stars(*this, [](const UnitsGDS& r) { return r.DEFENSE; });
}

int32_t TroopVO::getHPStars() const
{
    return Stars(*this, [](const UnitsGDS& r) { return r.HP; });
}

}
