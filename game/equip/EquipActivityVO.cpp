/*
 * Answers questions about one group of event equipment by reading its first row through First,
 * with a plain fallback when the list is empty. MonsterAvatar goes a step further: it follows the
 * group text to a monster id and that id to a row of the monster table.
 */
#include "game/equip/EquipActivityVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/equip/EquipProxy.h"
#include <exception>

namespace ZRClient {

const EquipClassGDS* EquipActivityVO::First() const { return equips.empty() ? nullptr : equips.front().get(); }

std::string EquipActivityVO::Name() const { return ZR::Translate(EquipGroup()); }

int32_t EquipActivityVO::EquipOuter() const { return First() ? First()->EQUIP_OUTER : 0; }

std::string EquipActivityVO::EquipGroup() const { return First() ? First()->EQUIP_GROUP : std::string(); }

int32_t EquipActivityVO::EquipGroupOrder() const { return First() ? First()->EQUIP_GROUP_ORDER : 0; }

int32_t EquipActivityVO::MonsterAvatar()
{
    // Only a non-zero avatar counts as found, so a failed lookup is tried again on the next call.
    if (m_monsterAvatar != 0)
        return m_monsterAvatar;
    const int32_t monster = EquipProxy::getActivityMonsterID(EquipGroup());
    const auto gds = GDSManager::Instance();
    if (monster <= 0 || !gds)
        return m_monsterAvatar;
    try {
        if (const auto* row = gds->monsterGDS().Find(monster); row && *row)
            m_monsterAvatar = (*row)->AVATAR;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipActivityVO: the monster table: ") + e.what());
    }
    return m_monsterAvatar;
}

}
