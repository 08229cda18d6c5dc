#pragma once
#include "core/mvc/Proxy.h"
#include "game/march/MapViewPoint.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiMapViewPoint;
}

// The map fog: the view points that lift it in the player's kingdom.
class MapFogProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapFogProxy";
    static constexpr std::string_view UPDATE_VIEW_POINT = "update_view_point";
    MapFogProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapFogProxy> Instance() { return FindRegistered<MapFogProxy>(NAME); }

    // In insertion order; every test walks them in this order.
    std::vector<std::shared_ptr<MapViewPoint>> viewpoints;

    void ClearViewpoints() { viewpoints.clear(); }
    // Asks the server for the view points again.
    void InitViewpoints();
    // Each replaces the point of the same place and type, or is added; then
    // "update_view_point" when sendNoti.
    void SeedViewPoints(const std::vector<ZRServer::ApiMapViewPoint>& views, bool sendNoti);
    // The castle's point moves to the city's cell; then "update_view_point".
    void UpdateCityPoint();
};
