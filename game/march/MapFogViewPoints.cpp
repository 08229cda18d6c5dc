// Asking for the fog's view points again, and the castle's own point following the city.
#include "core/mvc/DefaultNotication.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/march/MapFogProxy.h"
#include <algorithm>

void MapFogProxy::InitViewpoints()
{
    if (auto net = NetProxy::Instance())
        net->InitViewPoints();
}

void MapFogProxy::UpdateCityPoint()
{
    const auto city = CityProxy::Instance();
    if (city) {
        const auto castle = std::find_if(viewpoints.begin(), viewpoints.end(), [](const auto& p) { return p && p->type == MapViewPointType::CASTLE; });
        if (castle != viewpoints.end()) {
            (*castle)->x = city->City.xCoord;
            (*castle)->y = city->City.yCoord;
        }
    }
    DefaultNotication::Send(DefaultNotication::UPDATE_VIEW_POINT);
}
