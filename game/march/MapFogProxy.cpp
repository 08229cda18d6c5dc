/*
 * Keeps the list of view points that decide which map cells the player can see. Server records
 * enter through the seeding methods, which replace a point with the same cell and kind or append a
 * new one; deletions and expiry take points out and return them to a pool for reuse. The player's
 * own castle point is added on demand and its radius follows the castle level. Listeners learn of
 * changes through UPDATE_VIEW_POINT, which the batch methods send after the list is complete.
 */
#include "game/march/MapFogProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapGeometry.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/text/TextCompose.h"
#include "core/utils/SeedIndex.h"
#include "game/city/CityProxy.h"
#include "game/map/MapPlaceCheck.h"
#include "game/map/MapProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/player/PlayerProxy.h"
#include "net/records/MapRecords.h"
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

// 0 without a player, the same number that marks points nobody owns; isMyself therefore tests for
// 0 before it compares.
int32_t Me()
{
    const auto player = PlayerProxy::Instance();
    return player ? player->playerId() : 0;
}

// VIEW of the "Castle" row of that level; 0 (logged) without one.
int32_t CastleView(int32_t level)
{
    const auto gds = GDSManager::Instance();
    // Reading the table may throw; that is logged and also counts as a view of 0.
    try {
        if (gds)
            for (const auto& row : gds->viewPointsGDS())
                if (row && row->TYPE == "Castle" && row->LEVEL == level)
                    return row->VIEW;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MapFogProxy: castle view: ") + e.what());
        return 0;
    }
    ZRLog::PrintfError("MapFogProxy: no Castle row of GDS_view_config for level " + std::to_string(level) + ": castle view 0");
    return 0;
}

}

// The brackets print as typed too.
ZR::OutsideText MapViewPoint::playerName() const
{
    return tag.empty() ? m_playerName : ZR::OutsideText(Utils::AddBrackets(tag.Raw(), m_playerName.Raw()));
}

// Id 0 is nobody's: throne towers and unowned points.
bool MapViewPoint::isMyself() const { return playerId != 0 && playerId == Me(); }

void MapViewPoint::Reset()
{
    // type is not cleared here, so whoever takes a point from the pool has to set it, as both
    // users of TakePoint do.
    typeId = x = y = r = 0;
    obj_id = 0;
    playerId = hp = endTime = 0;
    enemy_count = alliance_count = city_count = 0;
    isAllysCastle = false;
    m_playerName.clear();
    tag.clear();
}

MapFogProxy::MapFogProxy() : Proxy(NAME) { }

MapFogProxy::~MapFogProxy() = default;

// Prefers a pooled point and creates one when the pool is empty. Points were reset on their way
// in, so the caller may leave out fields that should be zero or empty.
MapViewPointPtr MapFogProxy::TakePoint()
{
    std::lock_guard lock(m_poolLock);
    if (viewPointPool.empty())
        return std::make_shared<MapViewPoint>();
    auto point = std::move(viewPointPool.back());
    viewPointPool.pop_back();
    return point ? point : std::make_shared<MapViewPoint>();
}

void MapFogProxy::ReturnPoint(MapViewPointPtr point)
{
    if (!point)
        return;
    std::lock_guard lock(m_poolLock);
    // A full pool lets the point go, which bounds the memory kept after a large batch of removals.
    if (viewPointPool.size() >= VIEWPOINT_POOL_MAX)
        return;
    point->Reset();
    viewPointPool.push_back(std::move(point));
}

void MapFogProxy::addCastlePointWhenMissing()
{
    const auto city = CityProxy::Instance();
    if (!city)
        return;
    const int32_t x = city->City.xCoord, y = city->City.yCoord;
    // A point of any kind on the city's cell counts as present, so this may run on every
    // visibility query without adding duplicates.
    if (std::any_of(viewpoints.begin(), viewpoints.end(), [&](const auto& p) { return p && p->x == x && p->y == y; }))
        return;
    auto point = TakePoint();
    point->type = MapViewPointType::CASTLE;
    point->playerId = Me();
    point->x = x;
    point->y = y;
    point->endTime = 0;
    point->r = CastlePointRadius();
    viewpoints.push_back(std::move(point));
}

int32_t MapFogProxy::CastlePointRadius() const
{
    const auto city = CityProxy::Instance();
    // The castle sees nothing until the tutorial is finished, either by the player's own progress
    // or by EndTutorialView.
    if (!city || !(PlayerProxy::FTEComplete() || m_tutorialOver))
        return 0;
    const auto castle = city->City.getCastleBuilding();
    // A city without a castle building is looked up as level 0.
    return CastleView(castle ? castle->level : 0);
}

void MapFogProxy::EndTutorialView()
{
    // Set before the update, because CastlePointRadius reads the flag; the other order would leave
    // the radius at 0.
    m_tutorialOver = true;
    UpdateCastleView();
}

void MapFogProxy::UpdateCastleView()
{
    const auto city = CityProxy::Instance();
    if (!city)
        return;
    const int32_t me = Me();
    // The cell is compared too, so that a castle point left at an earlier city position is not the
    // one updated.
    const auto castle = std::find_if(viewpoints.begin(), viewpoints.end(), [&](const auto& p) {
        return p && p->type == MapViewPointType::CASTLE && p->playerId == me && p->x == city->City.xCoord && p->y == city->City.yCoord;
    });
    if (castle == viewpoints.end())
        return;
    const int32_t r = CastlePointRadius();
    // An unchanged radius sends no notification and spares the listeners a needless refresh.
    if ((*castle)->r == r)
        return;
    (*castle)->r = r;
    DefaultNotication::Send(DefaultNotication::UPDATE_VIEW_POINT);
}

bool MapFogProxy::IsInViewPoint(int32_t localX, int32_t localY)
{
    // Makes sure the city's own surroundings are tested even when the server has sent no point for
    // them.
    addCastlePointWhenMissing();
    const auto city = CityProxy::Instance();
    const int32_t me = Me();
    for (const auto& point : viewpoints) {
        if (!point)
            continue;
        if (point->type == MapViewPointType::CASTLE) {
            // After the city has moved, the player's old castle point may still be in the list; it
            // must not keep the old place visible. Castle points of other players pass this test.
            const bool leftBehind = point->playerId == me && (!city || point->x != city->City.xCoord || point->y != city->City.yCoord);
            if (leftBehind)
                continue;
        } else if (point->IsExpired()) {
            // Expiry is tested for the other kinds, so an expired point stops giving sight even
            // before CheckViewPointsExpiration removes it.
            continue;
        }
        if (Utils::IsInViewPoint(point->x, point->y, localX, localY, point->r))
            return true;
    }
    return false;
}

// Tells whether one of the player's own marches is bound for the cell.
bool MapFogProxy::IsMarchTarget(int32_t localX, int32_t localY) const
{
    const auto map = MapProxy::Instance();
    if (!map)
        return false;
    for (const auto& [id, line] : map->marchLineLib) {
        if (!line || !line->self())
            continue;
        // For a returning march the start cell is compared instead of the end cell. A line from
        // (10, 10) to (20, 20) matches (20, 20) on its way out and (10, 10) once it is a BACK
        // march.
        const bool back = line->march_type == static_cast<int32_t>(MarchSubType::BACK);
        const int32_t x = back ? line->startX : line->endX;
        const int32_t y = back ? line->startY : line->endY;
        if (x == localX && y == localY)
            return true;
    }
    return false;
}

// The list is new but shares its points with viewpoints, so changes to a point are seen in both.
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
// Neighbouring cells of a row hash to neighbouring values (the kind goes to the top bits),
// so that a list going along its rows reads the index in a stream.
struct PointKeyHash {
    size_t operator()(const PointKey& k) const
    {
        // The row fills the upper 32 bits and the column the lower: x 7, y 3 gives 3 * 2^32 + 7.
        // The cast to unsigned comes first, because a negative x would otherwise spread its sign
        // over the row's half.
        const uint64_t cell = (static_cast<uint64_t>(static_cast<uint32_t>(k.y)) << 32) | static_cast<uint32_t>(k.x);
        return static_cast<size_t>(cell ^ (static_cast<uint64_t>(static_cast<uint32_t>(k.type)) << 56));
    }
};

}

// Merges server records into the list. The index saves a search through all points for each
// record, which matters when a large area arrives at once.
void MapFogProxy::SeedViewPoints(const std::vector<ZRServer::ApiMapViewPoint>& views, bool sendNoti)
{
    // Where each point stands in the list plus one (the first of its key), for the whole
    // seeding; 0 for none.
    ZR::SeedIndex<PointKey, size_t, PointKeyHash> at(viewpoints.size() + views.size());
    for (size_t i = 0; i < viewpoints.size(); ++i)
        if (const auto& p = viewpoints[i])
            at.Added(PointKey { p->x, p->y, p->type }, i + 1);
    for (const auto& view : views) {
        // A record with a bad place is skipped before its key enters the index; otherwise the
        // index would name a position that is never filled.
        if (!ZRClient::CheckMapPlace(view.x, view.y, ZRGameVO::kid, "MapFogProxy: view point " + std::to_string(view.obj_id)))
            continue;
        const auto type = static_cast<MapViewPointType>(view.type);
        const PointKey key { view.x, view.y, type };
        const size_t place = at.Find(key);
        // The position is noted before the point is appended. With 3 points in the list a new key
        // gets 4, and a second record with that key in the same batch then overwrites
        // viewpoints[3] instead of adding a duplicate.
        if (!place)
            at.Added(key, viewpoints.size() + 1);
        auto point = TakePoint();
        point->obj_id = view.obj_id;
        point->x = view.x;
        point->y = view.y;
        point->r = view.radius;
        point->playerId = view.player_id;
        point->setPlayerName(view.player_name);
        point->hp = view.hp;
        point->type = type;
        point->typeId = view.type_id;
        point->endTime = view.end_time;
        point->enemy_count = view.enemy_count;
        point->alliance_count = view.alliance_count;
        point->city_count = view.city_count;
        point->tag = view.tag;
        point->isAllysCastle = false;
        if (!place)
            viewpoints.push_back(std::move(point));
        else
            viewpoints[place - 1] = std::move(point);
    }
    if (sendNoti)
        DefaultNotication::Send(DefaultNotication::UPDATE_VIEW_POINT);
}

// Sends a single record through SeedViewPoints, so it gets the same place check and the same
// replace-or-append rule as a batch.
void MapFogProxy::SeedViewPoint(const ZRServer::ApiMapViewPoint& view, bool sendNoti)
{
    std::lock_guard lock(m_apiLock);
    // A copy: a handler of the notification may seed again through the same list.
    std::vector<ZRServer::ApiMapViewPoint> one;
    m_apiList.clear();
    m_apiList.push_back(view);
    one.swap(m_apiList);
    SeedViewPoints(one, sendNoti);
}

// Applies a mixed batch of changes; records with an unknown op are ignored.
void MapFogProxy::UpdateViewPoint(const std::vector<ZRServer::ApiMapViewPoint>& delta)
{
    std::vector<ZRServer::ApiMapViewPoint> seeded;
    // Pointers into delta, which stays unchanged for the whole call.
    std::vector<const ZRServer::ApiMapViewPoint*> removed;
    for (const auto& view : delta) {
        if (view.op == OP_ADD || view.op == OP_UPD)
            seeded.push_back(view);
        else if (view.op == OP_DEL)
            removed.push_back(&view);
    }
    // Removals go first. RemoveViewPoint clears a cell of every kind, so running it after the
    // seeding would also delete a point newly added on the same cell.
    for (const auto* view : removed)
        RemoveViewPoint(view->x, view->y, view->obj_id);
    // Seeds quietly, so that the whole batch ends in the one notification below, sent after both
    // steps.
    SeedViewPoints(seeded, false);
    DefaultNotication::Send(DefaultNotication::UPDATE_VIEW_POINT);
}

void MapFogProxy::RemoveViewPoint(int32_t x, int32_t y, int64_t obj_id)
{
    for (size_t i = 0; i < viewpoints.size();) {
        const auto& p = viewpoints[i];
        // Matches by cell, whatever the kind. A non-zero obj_id also matches that object on any
        // cell and points with a coordinate of -1. Empty entries are dropped along the way.
        const bool matches = !p || (p->x == x && p->y == y) || (obj_id != 0 && (p->obj_id == obj_id || p->x == -1 || p->y == -1));
        if (matches) {
            auto gone = std::move(viewpoints[i]);
            // The next entry slides into position i, so the index moves on only when nothing was
            // erased.
            viewpoints.erase(viewpoints.begin() + static_cast<std::ptrdiff_t>(i));
            ReturnPoint(std::move(gone));
        } else {
            ++i;
        }
    }
}

void MapFogProxy::CheckViewPointsExpiration()
{
    // Expired points are collected first, because erasing them from the list would otherwise
    // release them before they could go back to the pool.
    expiredPoints.clear();
    for (const auto& p : viewpoints)
        if (p && p->IsExpired())
            expiredPoints.push_back(p);
    if (expiredPoints.empty())
        return;
    std::erase_if(viewpoints, [](const MapViewPointPtr& p) { return p && p->IsExpired(); });
    for (auto& p : expiredPoints)
        ReturnPoint(std::move(p));
    expiredPoints.clear();
    // Sent last, when the list no longer holds expired points; a pass that finds none returns
    // earlier and stays silent.
    DefaultNotication::Send(DefaultNotication::UPDATE_VIEW_POINT);
}
