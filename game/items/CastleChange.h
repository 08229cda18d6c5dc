#pragma once
#include "core/mvc/INotification.h"

// Whether a building notification ("UpdateBuildingNotication") carries the castle's record:
// unlock levels of items and buffs follow the castle, so the item grids refill on it.
namespace CastleChange {

bool Is(const ZR::MVC::INotification& notification);

}
