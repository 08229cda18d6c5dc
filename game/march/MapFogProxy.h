#pragma once
#include "core/mvc/Proxy.h"
#include "game/march/MapViewPoint.h"
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiMapViewPoint;
}
namespace engine {
class UISprite;
}

// The map fog: the view points that lift it in the player's kingdom, the explore points
// that exploring spends, and the player's fog tower counts.
class MapFogProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapFogProxy";
    static constexpr std::string_view OP_ADD = "add";
    static constexpr std::string_view OP_UPD = "upd";
    static constexpr std::string_view OP_DEL = "del";
    static constexpr size_t VIEWPOINT_POOL_MAX = 64;

    // Out of line: the scratch list's record is only declared here.
    MapFogProxy();
    ~MapFogProxy() override;
    static std::shared_ptr<MapFogProxy> Instance() { return FindRegistered<MapFogProxy>(NAME); }

    // In insertion order; every test walks them in this order.
    std::vector<MapViewPointPtr> viewpoints;
    // Scratch list of the expiry pass.
    std::vector<MapViewPointPtr> expiredPoints;
    // Reset records kept for reuse, never more than VIEWPOINT_POOL_MAX.
    std::vector<MapViewPointPtr> viewPointPool;

    // Points recovered since last_update_time, on top of the player's stored points.
    float _currentPoint { 0 };
    // Server seconds the recovery counts from.
    int32_t last_update_time { 0 };

    const std::vector<MapViewPointPtr>& GetAllViewPoints() const { return viewpoints; }
    // A new list of the points of the type, in the kept order.
    std::vector<MapViewPointPtr> GetViewPointByType(MapViewPointType type) const;
    // The records are dropped, not pooled.
    void ClearViewpoints() { viewpoints.clear(); }
    // Asks the server for the view points (13402), then restarts the explore recovery.
    void InitViewpoints();

    // Each record replaces the first view point of its cell and type in place, or is
    // added; then "update_view_point" once when sendNoti is set.
    void SeedViewPoints(const std::vector<ZRServer::ApiMapViewPoint>& views, bool sendNoti);
    // One record, seeded through the scratch list under its lock.
    void SeedViewPoint(const ZRServer::ApiMapViewPoint& view, bool sendNoti);
    // A pushed change: the "del" records first, then "add" and "upd" seeded quietly, any
    // other op ignored; then "update_view_point" once.
    void UpdateViewPoint(const std::vector<ZRServer::ApiMapViewPoint>& delta);
    // Removes (pooling) every point on the cell, of the object id or parked at coordinate
    // -1. Object 0 names no object (every point the client made carries it): only the
    // point on the cell goes.
    void RemoveViewPoint(int32_t x, int32_t y, int64_t obj_id);
    // Removes every point past its end, the castle's too; "update_view_point" when any went.
    void CheckViewPointsExpiration();

    // A live view point sees the local cell. The castle's own point is added first when no
    // point stands on the city's cell: the castle level's view once the first-time
    // tutorial is done, else radius 0. A castle point of the player's left on another cell
    // by a move sees nothing.
    bool IsInViewPoint(int32_t localX, int32_t localY);
    // One of the player's own march lines ends at the local cell (a returning one at its
    // start).
    bool IsMarchTarget(int32_t localX, int32_t localY) const;
    // The player's first castle point moves to the city's cell; then "update_view_point".
    void UpdateCityPoint();
    // The castle's point on the city's cell takes the view of the castle's level now (0 until
    // the first-time tutorial is done); "update_view_point" when it changed.
    void UpdateCastleView();
    // The first-time tutorial ended in this session, recorded by the server or not yet:
    // the castle sees as far as its level from now on.
    void EndTutorialView();
    // The throne towers' points made again from the player's kingdom's throne, one
    // notification a tower.
    void SeedThroneTowerViewPoint();

    // Recovery starts again from the player's stored time stamp (the server time when the
    // player has none): the server has just reported the stored count.
    void UpdateExploerPoint();
    // The game tick's step: below the maximum the points recovered since
    // last_update_time are recomputed, then "update_mapexplore_point".
    void UpdatePoint();
    // The player's stored points plus the whole points recovered since.
    int32_t CurrentPoint() const;
    // The explore point cap; 0 without a usable setting.
    int32_t MaxPoint() const;
    // Seconds until the stored points are full; 0 or less when full, 0 without settings.
    int32_t LeftTime() const;
    // What exploring the local cell costs: its distance from the city times the cost per cell.
    int32_t NeedPoint(int32_t localX, int32_t localY) const;
    // "[47FDFF] {0} [FF0000]- {1}": the current points and the cell's cost.
    std::string GetExploreDesc(int32_t localX, int32_t localY) const;
    // The sprite fills by the current points over the maximum, at most 1; without a
    // maximum above 0 it is left as it is.
    void ProcessIco(const std::shared_ptr<engine::UISprite>& sprite) const;
    // Asks the server to explore the local cell (13401).
    static void Explore(int32_t localX, int32_t localY);

    // The player's own tower points, in list order.
    std::vector<MapViewPointPtr> GetSelfTowerList() const;
    int32_t OwnTowerCount() const { return static_cast<int32_t>(GetSelfTowerList().size()); }
    // The towers the player may own (FOG_TOWER_NUMBER on 0, truncated).
    static int32_t MaxTowerCount();
    // "common.owner" + ": own/maximum".
    std::string GetTowerCountDesc() const;
    // The fog tower list dialog on the player's towers.
    static void OpenTowerList();

private:
    MapViewPointPtr TakePoint();
    void ReturnPoint(MapViewPointPtr point);
    void addCastlePointWhenMissing();
    int32_t CastlePointRadius() const;
    // An explore setting as a number; none logged once a key.
    double ExploreSetting(int32_t key) const;

    std::vector<ZRServer::ApiMapViewPoint> m_apiList;
    // The pool's lock is only ever taken inside this one; both re-enter, as a seeding's
    // notification may seed again.
    std::recursive_mutex m_apiLock;
    std::recursive_mutex m_poolLock;
    mutable std::set<int32_t> m_loggedSettings;
    bool m_tutorialOver { false };
};
