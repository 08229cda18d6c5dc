#pragma once
#include "core/mvc/Proxy.h"
#include "game/march/MapViewPoint.h"
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiMapViewPoint;
}
namespace engine {
class UISprite;
}

// The map fog: the view points that lift it in the player's kingdom and the explore
// points. So far the list, the view points the server's records seed, the two tests the
// map's cells ask and the explore-point count that the player record restarts; expiry
// comes with the map actions.
class MapFogProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapFogProxy";
    // Out of line: the scratch list's record is only declared here.
    MapFogProxy();
    ~MapFogProxy() override;
    static std::shared_ptr<MapFogProxy> Instance() { return FindRegistered<MapFogProxy>(NAME); }

    // Points recovered since last_update_time, on top of the player's stored points.
    int32_t _currentPoint { 0 };
    // Server seconds the recovery counts from.
    int32_t last_update_time { 0 };

    // Recovery starts again from the player's stored time stamp (the server time when the
    // player has none): the server has just reported the stored count.
    void UpdateExploerPoint();

    // In insertion order; every test walks them in this order.
    std::vector<MapViewPointPtr> viewpoints;

    // Each record replaces the view point of its cell and type, or is added; then
    // "update_view_point" when sendNoti is set.
    void SeedViewPoints(const std::vector<ZRServer::ApiMapViewPoint>& views, bool sendNoti);
    // One record, seeded through the scratch list under its lock.
    void SeedViewPoint(const ZRServer::ApiMapViewPoint& view, bool sendNoti);

    void ClearViewpoints() { viewpoints.clear(); }
    // A new list of the points of the type, in the kept order.
    std::vector<MapViewPointPtr> GetViewPointByType(MapViewPointType type) const;
    // Asks the server for the view points again.
    void InitViewpoints();
    // The castle's point moves to the city's cell; then "update_view_point".
    void UpdateCityPoint();
    // A live view point sees the local cell. The castle's own point is added first when no
    // point stands on the city's cell: the castle level's view once the first-time
    // tutorial is done, else radius 0. A castle point of the player's left on another cell
    // by a move sees nothing.
    bool IsInViewPoint(int32_t localX, int32_t localY);
    // One of the player's own march lines ends at the local cell (a returning one at its
    // start).
    bool IsMarchTarget(int32_t localX, int32_t localY) const;

    // The game tick's steps (MapFogTick.cpp). While CurrentPoint is below MaxPoint the
    // points recovered since last_update_time are recomputed, then
    // "update_mapexplore_point"; nothing without both explore settings.
    void UpdatePoint();
    // Drops every point past its end.
    void CheckViewPointsExpiration();
    // A pushed change: "del" removes the point of that cell and type, "add" and "upd" seed
    // it, any other op is ignored; then "update_view_point".
    void UpdateViewPoint(const std::vector<ZRServer::ApiMapViewPoint>& delta);
    // The player's stored points plus those recovered since.
    int32_t CurrentPoint() const;
    // "[47FDFF] {0} [FF0000]- {1}": the current points and what exploring the local cell
    // costs (its distance from the city times the cost per cell; 0 without that setting).
    std::string GetExploreDesc(int32_t localX, int32_t localY) const;
    // The sprite fills by the current points over the maximum, at most 1; without a
    // maximum above 0 it is left as it is.
    void ProcessIco(const std::shared_ptr<engine::UISprite>& sprite) const;
    // Asks the server to explore the local cell (13401).
    static void Explore(int32_t localX, int32_t localY);
    // The player's own fog towers (live tower view points) and the towers the player may
    // build (FOG_TOWER_NUMBER, truncated).
    int32_t OwnTowerCount() const;
    static int32_t MaxTowerCount();
    // "common.owner" + ": own/maximum".
    std::string GetTowerCountDesc() const;

private:
    void addCastlePointWhenMissing();

    std::vector<ZRServer::ApiMapViewPoint> m_apiList;
    std::mutex m_apiLock;
};
