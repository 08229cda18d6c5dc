#include "game/march/MapFogProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "net/records/MapRecords.h"
#include <algorithm>
#include <utility>

void MapFogProxy::SeedViewPoints(const std::vector<ZRServer::ApiMapViewPoint>& views, bool sendNoti)
{
    for (const auto& view : views) {
        const auto type = static_cast<MapViewPointType>(view.type);
        auto found = std::find_if(viewpoints.begin(), viewpoints.end(),
            [&](const MapViewPointPtr& p) { return p->x == view.x && p->y == view.y && p->type == type; });
        auto point = std::make_shared<MapViewPoint>();
        point->obj_id = view.obj_id;
        point->x = view.x;
        point->y = view.y;
        point->r = view.radius;
        point->playerId = view.player_id;
        point->playerName = view.player_name;
        point->hp = view.hp;
        point->type = type;
        point->typeId = view.type_id;
        point->endTime = view.end_time;
        point->enemy_count = view.enemy_count;
        point->alliance_count = view.alliance_count;
        point->city_count = view.city_count;
        point->tag = view.tag;
        point->isAllysCastle = false;
        if (found == viewpoints.end())
            viewpoints.push_back(std::move(point));
        else
            *found = std::move(point);
    }
    if (sendNoti)
        DefaultNotication::Send(DefaultNotication::UPDATE_VIEW_POINT);
}

void MapFogProxy::SeedViewPoint(const ZRServer::ApiMapViewPoint& view, bool sendNoti)
{
    std::lock_guard lock(m_apiLock);
    m_apiList.clear();
    m_apiList.push_back(view);
    SeedViewPoints(m_apiList, sendNoti);
}
