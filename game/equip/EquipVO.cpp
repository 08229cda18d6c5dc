#include "game/equip/EquipVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include <exception>
#include <string>

namespace ZRClient {

EquipVO::EquipVO(int32_t id, int64_t playerEquipID, std::optional<Slots> holes, std::optional<Slots> gems, int64_t job_id, int32_t job_end_time)
    : PlayerEquipID(playerEquipID)
    , Holes(holes)
    , Gems(gems)
    , JobID(job_id)
    , JobEndTime(job_end_time)
{
    SetID(id);
}

void EquipVO::SetID(int32_t id)
{
    if (id == m_id)
        return;
    m_id = id;
    const auto gds = GDSManager::Instance();
    if (!gds)
        return;
    std::shared_ptr<EquipGDS> row;
    for (const auto& r : gds->equipmentBuffGDS())
        if (r && r->EQUIP_ID == id) {
            row = r;
            break;
        }
    if (!row)
        return;
    equipmentBuffGDS = row;
    try {
        MATERIAL_BUFFS = row->ParseMaterialBuff();
    } catch (const std::exception& e) {
        MATERIAL_BUFFS.clear();
        ZRLog::PrintfError("EquipVO: " + std::to_string(id) + ": " + e.what());
    }
    equipmentGDS = nullptr;
    for (const auto& c : gds->equipmentGDS())
        if (c && c->EQUIP_CLASS == row->EQUIP_CLASS) {
            equipmentGDS = c;
            break;
        }
}

std::string EquipVO::Name() const
{
    return equipmentGDS ? ZR::Translate("equipment." + std::to_string(equipmentGDS->EQUIP_CLASS)) : std::string();
}

int32_t EquipVO::EquipClass() const { return equipmentGDS ? equipmentGDS->EQUIP_CLASS : 0; }

bool EquipVO::isSpecialEquip() const { return equipmentGDS && equipmentGDS->EFFECTIVE_TIME > 0; }

}
