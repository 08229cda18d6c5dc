#include "game/items/CastleChange.h"
#include "content/tables/BuildingConstants.h"
#include "game/city/BuildingVO.h"
#include <memory>

namespace CastleChange {

bool Is(const ZR::MVC::INotification& notification)
{
    const auto* building = std::any_cast<std::shared_ptr<ZRClient::BuildingVO>>(&notification.Obj());
    return building && *building && (*building)->type_id == static_cast<int32_t>(BuildingConstants::CASTLE);
}

}
