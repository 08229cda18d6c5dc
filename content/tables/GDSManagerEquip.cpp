#include "content/tables/TableBuilders.h"

ZR_GDS_EQUIP_TABLES(ZR_GDS_DEFINE_BUILDER)

// One load fills both the list and the map by item id.
void GDSManager::BuildJoint(std::type_identity<MaterialGDS>)
{
    auto rows = LoadHeaderList<MaterialGDS>(GDS::GDS_equip_material);
    std::decay_t<decltype(*m_equipmentMaterialGDS)> map;
    FillMap(GDS::GDS_equip_material, map, rows, [](const MaterialGDS& row) { return row.MATERIAL_ID; });
    // Both or neither: a half-built pair would serve the list without its map.
    m_equipmentMaterialList = std::move(rows);
    m_equipmentMaterialGDS = std::move(map);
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
