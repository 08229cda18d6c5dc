/*
 * Parses the list cells of equipment, set and gem rows into number lists, mostly anew on each
 * call.
 */
#include "content/tables/EquipTables.h"

IntArrays EquipClassGDS::ParseMaterial() const
{
    return csv::ReadIntArrays(EQUIP_MATERIAL, "EQUIP_MATERIAL", 3);
}

const IntArrays& EquipClassGDS::ParseSubEquip() const
{
    // The list stays in m_subEquips and is returned by reference, so callers must not hold it
    // longer than the row.
    return m_subEquips.Get([&] { return csv::ReadIntArrays(SUB_EQUIP, "SUB_EQUIP", 2); });
}

EffectList EquipGDS::ParseMaterialBuff() const
{
    return csv::ReadFloatArrays(EQUIP_BUFF, "EQUIP_BUFF", 2);
}

RewardList EquipGDS::ParseDecompose() const
{
    // Entries are triples of kind, id and count, unlike the pairs of the buff cells.
    return csv::ReadIntArrays(EQUIP_DECOMPOSE_REWARD, "EQUIP_DECOMPOSE_REWARD", 3);
}

IntArrays EquipSetGDS::ParseIncludeEquip() const
{
    return csv::ReadIntArrays(INCLUDE_EQUIP, "INCLUDE_EQUIP");
}

EffectList EquipSetGDS::ParseSetBuff2() const
{
    return csv::ReadFloatArrays(EQUIP_SET_BUFF_2, "EQUIP_SET_BUFF_2", 2);
}

EffectList EquipSetGDS::ParseSetBuff4() const
{
    return csv::ReadFloatArrays(EQUIP_SET_BUFF_4, "EQUIP_SET_BUFF_4", 2);
}

EffectList EquipSetGDS::ParseSetBuff6() const
{
    return csv::ReadFloatArrays(EQUIP_SET_BUFF_6, "EQUIP_SET_BUFF_6", 2);
}

EffectList EquipGemGDS::ParseGemBuff() const
{
    return csv::ReadFloatArrays(GEM_BUFF, "GEM_BUFF", 2);
}
