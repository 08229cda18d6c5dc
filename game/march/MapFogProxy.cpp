#include "game/march/MapFogProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapGeometry.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "game/city/CityProxy.h"
#include "game/map/MapProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/player/PlayerProxy.h"
#include "net/records/MapRecords.h"
#include <algorithm>
#include <exception>
#include <unordered_map>
#include <string>
#include <utility>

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

MapFogProxy::MapFogProxy() : Proxy(NAME) { }

MapFogProxy::~MapFogProxy() = default;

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
    point->isMyself = true;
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
        if (!line || !line->self())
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

std::vector<MapViewPointPtr> MapFogProxy::GetViewPointByType(MapViewPointType type) const
{
    std::vector<MapViewPointPtr> list;
    for (const auto& p : viewpoints)
        if (p && p->type == type)
            list.push_back(p);
    return list;
}

namespace {

// A view point's cell and kind, the key a seeding finds it by.
struct PointKey {
    int32_t x, y;
    MapViewPointType type;
    bool operator==(const PointKey&) const = default;
};
struct PointKeyHash {
    size_t operator()(const PointKey& k) const
    {
        const uint64_t cell = (static_cast<uint64_t>(static_cast<uint32_t>(k.x)) << 32) | static_cast<uint32_t>(k.y);
        return std::hash<uint64_t> {}(cell * 31 + static_cast<uint64_t>(k.type));
    }
};

}

void MapFogProxy::SeedViewPoints(const std::vector<ZRServer::ApiMapViewPoint>& views, bool sendNoti)
{
    // Where each point stands in the list (the first of its key), for the whole seeding.
    std::unordered_map<PointKey, size_t, PointKeyHash> at;
    at.reserve(viewpoints.size() + views.size());
    for (size_t i = 0; i < viewpoints.size(); ++i)
        if (const auto& p = viewpoints[i])
            at.try_emplace(PointKey { p->x, p->y, p->type }, i);
    for (const auto& view : views) {
        const auto type = static_cast<MapViewPointType>(view.type);
        const auto place = at.try_emplace(PointKey { view.x, view.y, type }, viewpoints.size());
        const auto found = viewpoints.begin() + static_cast<std::ptrdiff_t>(place.first->second);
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
        const auto player = PlayerProxy::Instance();
        point->isMyself = player && view.player_id != 0 && view.player_id == player->playerId();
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
