// The fog's view points as the server sends them, and the castle's own point.
#include "core/mvc/DefaultNotication.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/march/MapFogProxy.h"
#include "net/records/MapRecords.h"
#include <algorithm>

void MapFogProxy::InitViewpoints()
{
    if (auto net = NetProxy::Instance())
        net->InitViewPoints();
}

void MapFogProxy::SeedViewPoints(const std::vector<ZRServer::ApiMapViewPoint>& views, bool sendNoti)
{
    for (const auto& view : views) {
        auto point = std::make_shared<MapViewPoint>();
        point->obj_id = view.obj_id;
        point->playerId = view.player_id;
        point->type = static_cast<MapViewPointType>(view.type);
        point->typeId = view.type_id;
        point->x = view.x;
        point->y = view.y;
        point->r = view.radius;
        point->endTime = view.end_time;
        point->tag = view.tag;
        const auto same = std::find_if(viewpoints.begin(), viewpoints.end(),
            [&](const auto& p) { return p && p->x == point->x && p->y == point->y && p->type == point->type; });
        if (same != viewpoints.end())
            *same = std::move(point);
        else
            viewpoints.push_back(std::move(point));
    }
    if (sendNoti)
        SendNotification(std::make_shared<DefaultNotication>(UPDATE_VIEW_POINT));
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
    SendNotification(std::make_shared<DefaultNotication>(UPDATE_VIEW_POINT));
}
