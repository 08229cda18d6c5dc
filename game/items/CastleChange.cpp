/*
 * Narrows a notification to the building update type and compares its record's type id, answering
 * false for other notifications or a missing record.
 */
#include "game/items/CastleChange.h"
#include "content/tables/BuildingConstants.h"
#include "game/city/UpdateBuildingNotication.h"

namespace CastleChange {

bool Is(const ZR::MVC::INotification& notification)
{
    const auto* update = dynamic_cast<const UpdateBuildingNotication*>(&notification);
    const ZRClient::BuildingPtr building = update ? update->BuildingVO() : nullptr;
    return building && building->type_id == static_cast<int32_t>(BuildingConstants::CASTLE);
}

}
