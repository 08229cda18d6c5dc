#pragma once
#include "game/troops/TroopVO.h"
#include <cstdint>
#include <memory>
#include <string>

namespace ZRClient {

// Wounded troops of one type, read through the city's troop record of that type
// (troopVO). A type the city holds no record of keeps its counts and reads 0 or empty
// through troopVO, each such read logged with the type id.
struct HospitalTroopVO : TroopVO {
    explicit HospitalTroopVO(TroopPtr troop);
    // A wounded type of which the city has no record.
    HospitalTroopVO(TroopPtr troop, int32_t typeId);

    TroopPtr troopVO;
    int32_t hold_count { 0 };
    // Chosen for healing; 0 in the hospital model, set only on the healing screen's copies.
    int32_t cure_count { 0 };
    // -1: not read yet; 0: no heal item.
    mutable int32_t _costItemID { -1 };
    mutable int32_t _costItemHealCount { 0 };

    int32_t type_id() const;
    int32_t Level() const override;
    int32_t Type() const override;
    std::string Name() const;
    int32_t cost_time_heal() const;
    int32_t cost_food_heal() const;
    int32_t cost_wood_heal() const;
    int32_t cost_stone_heal() const;
    int32_t cost_ore_heal() const;
    // The item healing consumes: the first [item id, count] pair of the row's heal
    // stones, read once; 0 without one.
    int32_t CostItemID() const;
    int32_t cost_training_stone_heal() const;

private:
    // The troop's row; null (logged) without a troop or a row.
    std::shared_ptr<UnitsGDS> Row() const;
};

}
