#include "content/tables/GDS.h"
#include "content/tables/TableBuilders.h"

void GDSManager::InitEquipment() { LoadIndexTable<EquipClassGDS>(GDS::GDS_equip_class, m_equipmentGDS, tables::AppendRow {}); }
void GDSManager::InitEquipmentBuff() { LoadIndexTable<EquipGDS>(GDS::GDS_equip, m_equipmentBuffGDS, tables::AppendRow {}); }
void GDSManager::InitEquipSetGDS() { m_equipSetGDS = LoadHeaderList<EquipSetGDS>(GDS::GDS_equip_set); }
void GDSManager::InitEquipGemGDS() { m_equipGemGDS = LoadHeaderList<EquipGemGDS>(GDS::GDS_equip_gem); }
void GDSManager::InitRuneGDS() { m_runeGDS = LoadHeaderList<RuneGDS>(GDS::GDS_rune); }

// One load fills both the list and the map by item id.
void GDSManager::InitEquipmentMaterial()
{
    auto rows = LoadHeaderList<MaterialGDS>(GDS::GDS_equip_material);
    m_equipmentMaterialList = rows;
    FillMap(GDS::GDS_equip_material, m_equipmentMaterialGDS.emplace(), rows, [](const MaterialGDS& row) { return row.MATERIAL_ID; });
}

std::shared_ptr<MaterialGDS> GDSManager::GetMaterialGDS(int32_t ItemID)
{
    const auto* row = equipmentMaterialGDS().Find(ItemID);
    return row ? *row : nullptr;
}

GDSList<MaterialGDS> GDSManager::GetMaterialsGDSByType(int32_t type)
{
    GDSList<MaterialGDS> found;
    for (const auto& row : equipmentMaterialList()) {
        if (row->MATERIAL_TYPE == type)
            found.push_back(row);
    }
    return found;
}
