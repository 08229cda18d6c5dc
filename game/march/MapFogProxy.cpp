#include "game/march/MapFogProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapGeometry.h"
#include "core/time/Settings.h"
#include "game/city/CityProxy.h"
#include "game/map/MapProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <exception>
#include <string>

namespace {

constexpr int32_t CASTLE_BUILDING = 1;

int32_t CastleLevel(const CityProxy& city)
{
    for (const auto& building : city.City.buildings)
        if (building && building->type_id == CASTLE_BUILDING)
            return building->level;
    return 0;
}

// VIEW of the "Castle" row of that level; 0 without one.
int32_t CastleView(int32_t level)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return 0;
    try {
        for (const auto& row : gds->viewPointsGDS())
            if (row && row->TYPE == "Castle" && row->LEVEL == level)
                return row->VIEW;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MapFogProxy: castle view: ") + e.what());
    }
    return 0;
}

}

void MapFogProxy::addCastlePointWhenMissing()
{
    const auto city = CityProxy::Instance();
    if (!city)
        return;
    const int32_t x = city->City.xCoord, y = city->City.yCoord;
    if (std::any_of(viewpoints.begin(), viewpoints.end(), [&](const auto& p) { return p && p->x == x && p->y == y; }))
        return;
    const auto player = PlayerProxy::Instance();
    auto point = std::make_shared<MapViewPoint>();
    point->type = MapViewPointType::CASTLE;
    point->playerId = player ? player->playerId() : 0;
    point->x = x;
    point->y = y;
    point->r = player && player->FTEComplete() ? CastleView(CastleLevel(*city)) : 0;
    viewpoints.push_back(std::move(point));
}

bool MapFogProxy::IsInViewPoint(int32_t localX, int32_t localY)
{
    addCastlePointWhenMissing();
    const auto city = CityProxy::Instance();
    const auto player = PlayerProxy::Instance();
    const int32_t me = player ? player->playerId() : 0;
    for (const auto& point : viewpoints) {
        if (!point)
            continue;
        if (point->type == MapViewPointType::CASTLE) {
            const bool leftBehind = point->playerId == me && (!city || point->x != city->City.xCoord || point->y != city->City.yCoord);
            if (leftBehind)
                continue;
        } else if (point->IsExpired()) {
            continue;
        }
        if (Utils::IsInViewPoint(point->x, point->y, localX, localY, point->r))
            return true;
    }
    return false;
}

bool MapFogProxy::IsMarchTarget(int32_t localX, int32_t localY) const
{
    const auto map = MapProxy::Instance();
    if (!map)
        return false;
    for (const auto& [id, line] : map->marchLineLib) {
        if (!line || !line->self)
            continue;
        const bool back = line->march_type == static_cast<int32_t>(MarchSubType::BACK);
        const int32_t x = back ? line->startX : line->endX;
        const int32_t y = back ? line->startY : line->endY;
        if (x == localX && y == localY)
            return true;
    }
    return false;
}

void MapFogProxy::UpdateExploerPoint()
{
    _currentPoint = 0;
    const auto player = PlayerProxy::Instance();
    const int32_t stamp = player ? player->playerVO->last_view_update_time : 0;
    last_update_time = stamp != 0 ? stamp : Settings::ServerTime();
}
