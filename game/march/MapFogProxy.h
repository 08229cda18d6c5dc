#pragma once
#include "core/mvc/Proxy.h"
#include "game/march/MapViewPoint.h"
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiMapViewPoint;
}

// The map fog and its view points. So far the view points the server's records seed;
// the fog tests, expiry (and with it the pool of spent points) and explore points come
// with the map.
class MapFogProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapFogProxy";
    MapFogProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapFogProxy> Instance() { return FindRegistered<MapFogProxy>(NAME); }

    // In insertion order.
    std::vector<MapViewPointPtr> viewpoints;

    // Each record replaces the view point of its cell and type, or is added; then
    // "update_view_point" when sendNoti is set.
    void SeedViewPoints(const std::vector<ZRServer::ApiMapViewPoint>& views, bool sendNoti);
    // One record, seeded through the scratch list under its lock.
    void SeedViewPoint(const ZRServer::ApiMapViewPoint& view, bool sendNoti);

private:
    std::vector<ZRServer::ApiMapViewPoint> m_apiList;
    std::mutex m_apiLock;
};
