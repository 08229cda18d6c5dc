/*
 * Answers for a wounded type from the wrapped troop record, or, for Type and the heal costs, from
 * that record's table row fetched by Row. Without a record, Level, Name and everything built on
 * Row fall back to 0 or an empty name. The heal item alone is cached, in mutable fields that
 * CostItemID fills on its first call.
 */
#include "game/troops/HospitalTroopVO.h"
#include "content/tables/TroopTables.h"
#include "core/logging/ZRLog.h"
#include <exception>
#include <utility>

namespace ZRClient {

// The pointer is passed on as a copy, since the type id is read from it in the same argument list.
HospitalTroopVO::HospitalTroopVO(TroopPtr troop) : HospitalTroopVO(troop, troop ? troop->type_id : 0) { }

HospitalTroopVO::HospitalTroopVO(TroopPtr troop, int32_t typeId) : troopVO(std::move(troop))
{
    // Kept for a type without a city record, whose entry is still found by its type.
    TroopVO::type_id = typeId;
}

namespace {

void LogNoTroop(int32_t typeId)
{
    ZRLog::PrintfError("HospitalTroopVO: wounded troop type " + std::to_string(typeId) + " has no troop record in the city; it reads 0");
}

}

int32_t HospitalTroopVO::type_id() const { return troopVO ? troopVO->type_id : TroopVO::type_id; }

std::shared_ptr<UnitsGDS> HospitalTroopVO::Row() const
{
    if (!troopVO) {
        LogNoTroop(type_id());
        return nullptr;
    }
    return troopVO->unitGDS();
}

int32_t HospitalTroopVO::Level() const
{
    if (!troopVO) {
        LogNoTroop(type_id());
        return 0;
    }
    return troopVO->Level();
}

int32_t HospitalTroopVO::Type() const
{
    const auto row = Row();
    return row ? row->TYPE : 0;
}

std::string HospitalTroopVO::Name() const
{
    if (!troopVO) {
        LogNoTroop(type_id());
        return {};
    }
    return troopVO->name();
}

#define ZR_HEAL_COLUMN(name, COLUMN)     \
    int32_t HospitalTroopVO::name() const \
    {                                    \
        const auto row = Row();          \
        return row ? row->COLUMN : 0;    \
    }
ZR_HEAL_COLUMN(cost_time_heal, COST_TIME_HEAL)
ZR_HEAL_COLUMN(cost_food_heal, COST_FOOD_HEAL)
ZR_HEAL_COLUMN(cost_wood_heal, COST_WOOD_HEAL)
ZR_HEAL_COLUMN(cost_stone_heal, COST_STONE_HEAL)
ZR_HEAL_COLUMN(cost_ore_heal, COST_ORE_HEAL)
#undef ZR_HEAL_COLUMN

int32_t HospitalTroopVO::CostItemID() const
{
    if (_costItemID != -1)
        return _costItemID;
    // Both are cleared before the row is read, so a missing row, an empty list or a parse failure
    // is remembered as no item, and later calls neither parse nor log again.
    _costItemID = 0;
    _costItemHealCount = 0;
    const auto row = Row();
    if (!row)
        return 0;
    try {
        // An empty list counts as no item, like an empty cell.
        if (const auto pairs = row->ParseCostTrainingStoneHeal(); pairs && !pairs->empty() && pairs->front().size() >= 2) {
            // A first pair of [501, 3] gives item 501 and count 3; further pairs are ignored.
            _costItemID = pairs->front()[0];
            _costItemHealCount = pairs->front()[1];
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError("HospitalTroopVO: troop " + std::to_string(type_id()) + " heal stones: " + e.what());
    }
    return _costItemID;
}

// CostItemID has to run first, as it fills _costItemHealCount.
int32_t HospitalTroopVO::cost_training_stone_heal() const { return CostItemID() >= 1 ? _costItemHealCount : 0; }

}
