/*
 * Names a reinforcement target from its object type; an alliance building's name also depends on
 * objTypeId, and an unknown type gives empty text.
 */
#include "game/alliance/EmbassyCapacityVO.h"
#include "core/utils/Translate.h"
#include "game/war/AllianceBuildingVO.h"

namespace ZRView {

std::string EmbassyCapacityVO::TypeName() const
{
    switch (objType) {
    case CASTLE: return ZR::Translate("building.castle.name");
    case THRONE: return ZR::Translate("common.throne");
    case ALLIANCE_BUILDING: return ZRClient::AllianceBuildingVO::GetBuildingNameByTypeId(objTypeId);
    default: return {};
    }
}

}
