#include "game/equip/EquipGemVO.h"
#include "content/tables/EquipTables.h"
#include "game/equip/EquipProxy.h"

namespace ZRClient {

EquipGemVO::EquipGemVO(int32_t equip_gem_id, int32_t gemCount) : ID(equip_gem_id), count(gemCount), gds(EquipProxy::getGemGDS(equip_gem_id)) { }

}
