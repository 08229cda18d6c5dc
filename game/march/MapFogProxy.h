#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The map fog and its explore points. Holds so far the explore-point count that the
// player record restarts; the view points come with the map.
class MapFogProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapFogProxy";
    MapFogProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapFogProxy> Instance() { return FindRegistered<MapFogProxy>(NAME); }

    // Points recovered since last_update_time, on top of the player's stored points.
    int32_t _currentPoint { 0 };
    // Server seconds the recovery counts from.
    int32_t last_update_time { 0 };

    // Recovery starts again from the player's stored time stamp (the server time when the
    // player has none): the server has just reported the stored count.
    void UpdateExploerPoint();
};
