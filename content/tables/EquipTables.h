#pragma once
#include "content/csv/IndexTableReader.h"
#include "content/tables/CostRecords.h"
#include "content/tables/RowCache.h"
#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

// GDS_equip_class, by position: 11 columns, or 12 or 13 as the header line says.
// Columns 0 to 8 are strict; the others read as 0 (SUB_EQUIP as "[]") when empty or
// not in the table.
struct EquipClassGDS {
    int32_t EQUIP_CLASS { 0 };
    int32_t EQUIP_TYPE { 0 };
    int32_t EQUIP_LV { 0 };
    std::string EQUIP_NAME;
    int32_t EQUIP_TIME { 0 };
    int32_t EQUIP_SLIVER { 0 };
    std::string EQUIP_MATERIAL;
    int32_t EQUIP_OUTER { 0 };
    std::string EQUIP_GROUP;
    int32_t EQUIP_GROUP_ORDER { 0 };
    int32_t IS_OPEN { 0 };
    int32_t EFFECTIVE_TIME { 0 };
    std::string SUB_EQUIP { "[]" };

    static constexpr std::array<csv::IndexColumn, 13> INDEX_COLUMNS { { { 0 }, { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 }, { 7 }, { 8 },
        { 9, csv::IndexRule::Optional }, { 10, csv::IndexRule::Optional }, { 11, csv::IndexRule::Optional }, { 12, csv::IndexRule::Optional } } };

    // [material slot, material type, count] triples.
    IntArrays ParseMaterial() const;
    // [level, extra count] pairs of the lower pieces taken besides the materials; kept.
    const IntArrays& ParseSubEquip() const;

private:
    RowCache<IntArrays> m_subEquips;
};
BOOST_DESCRIBE_STRUCT(EquipClassGDS, (),
    (EQUIP_CLASS, EQUIP_TYPE, EQUIP_LV, EQUIP_NAME, EQUIP_TIME, EQUIP_SLIVER, EQUIP_MATERIAL, EQUIP_OUTER, EQUIP_GROUP, EQUIP_GROUP_ORDER,
        IS_OPEN, EFFECTIVE_TIME, SUB_EQUIP))

// GDS_equip, by position (14 columns): one row per class and quality.
struct EquipGDS {
    int32_t EQUIP_ID { 0 };
    int32_t EQUIP_CLASS { 0 };
    int32_t EQUIP_QUALITY { 0 };
    std::string ICON_NAME;
    std::string ICON_BG;
    std::string EQUIP_BUFF;
    std::string REWARD_TYPE;
    std::string EQUIP_DECOMPOSE_REWARD;
    int32_t REWARD_POWER { 0 };
    int32_t EQUIP_SET_ID { 0 };
    int32_t HOLE_1 { 0 };
    int32_t HOLE_2 { 0 };
    int32_t HOLE_3 { 0 };
    int32_t HOLE_4 { 0 };

    EffectList ParseMaterialBuff() const;
    RewardList ParseDecompose() const;
};
BOOST_DESCRIBE_STRUCT(EquipGDS, (),
    (EQUIP_ID, EQUIP_CLASS, EQUIP_QUALITY, ICON_NAME, ICON_BG, EQUIP_BUFF, REWARD_TYPE, EQUIP_DECOMPOSE_REWARD, REWARD_POWER, EQUIP_SET_ID,
        HOLE_1, HOLE_2, HOLE_3, HOLE_4))

// GDS_equip_material, by header; MATERIAL_ID is the material's item id.
struct MaterialGDS {
    int32_t MATERIAL_ID { 0 };
    int32_t MATERIAL_TYPE { 0 };
    int32_t MATERIAL_QUALITY { 0 };
    int32_t MATERIAL_WEIGHT { 0 };
    int32_t COMPOSE_TO_ID { 0 };
};
BOOST_DESCRIBE_STRUCT(MaterialGDS, (), (MATERIAL_ID, MATERIAL_TYPE, MATERIAL_QUALITY, MATERIAL_WEIGHT, COMPOSE_TO_ID))

// GDS_equip_set, by header.
struct EquipSetGDS {
    int32_t EQUIP_SET_ID { 0 };
    int32_t EQUIP_SET { 0 };
    std::string INCLUDE_EQUIP;
    std::string EQUIP_SET_BUFF_2;
    std::string EQUIP_SET_BUFF_4;
    std::string EQUIP_SET_BUFF_6;
    int32_t EQUIP_SET_POWER_2 { 0 };
    int32_t EQUIP_SET_POWER_4 { 0 };
    int32_t EQUIP_SET_POWER_6 { 0 };
    std::string SET_ICON_NAME;

    IntArrays ParseIncludeEquip() const;
    // The effects of wearing 2, 4 and 6 pieces of the set.
    EffectList ParseSetBuff2() const;
    EffectList ParseSetBuff4() const;
    EffectList ParseSetBuff6() const;
};
BOOST_DESCRIBE_STRUCT(EquipSetGDS, (),
    (EQUIP_SET_ID, EQUIP_SET, INCLUDE_EQUIP, EQUIP_SET_BUFF_2, EQUIP_SET_BUFF_4, EQUIP_SET_BUFF_6, EQUIP_SET_POWER_2, EQUIP_SET_POWER_4,
        EQUIP_SET_POWER_6, SET_ICON_NAME))

// GDS_equip_gem, by header; GEM_ID is the gem's item id.
struct EquipGemGDS {
    int32_t GEM_ID { 0 };
    int32_t GEM_CLASS { 0 };
    std::string GEM_CLASS_NAME;
    int32_t SHAPE { 0 };
    std::string GEM_BUFF;
    int32_t GEM_POWER { 0 };
    int32_t GEM_LEVEL { 0 };
    int32_t COMPOSE_TO_ID { 0 };

    int32_t GemType() const { return GEM_ID / 100; }
    EffectList ParseGemBuff() const;
};
BOOST_DESCRIBE_STRUCT(EquipGemGDS, (), (GEM_ID, GEM_CLASS, GEM_CLASS_NAME, SHAPE, GEM_BUFF, GEM_POWER, GEM_LEVEL, COMPOSE_TO_ID))

// GDS_rune, by header: one row per rune set level. The rune model reads RUNE_SET and
// BUFF itself.
struct RuneGDS {
    int32_t RUNE_ID { 0 };
    int32_t LEVEL { 0 };
    std::string NAME;
    std::string RUNE_SET;
    std::string BUFF;
    int32_t RUNE_POWER { 0 };
};
BOOST_DESCRIBE_STRUCT(RuneGDS, (), (RUNE_ID, LEVEL, NAME, RUNE_SET, BUFF, RUNE_POWER))
