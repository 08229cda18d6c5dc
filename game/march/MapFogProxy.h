#pragma once
#include "core/mvc/Proxy.h"
#include "game/march/MapViewPoint.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The map fog: the view points that lift it in the player's kingdom. So far the list and
// the two tests the map's cells ask; seeding, expiry and the explore points come with
// the map actions.
class MapFogProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapFogProxy";
    MapFogProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapFogProxy> Instance() { return FindRegistered<MapFogProxy>(NAME); }

    // In insertion order; every test walks them in this order.
    std::vector<std::shared_ptr<MapViewPoint>> viewpoints;

    // A live view point sees the local cell. The castle's own point is added first when no
    // point stands on the city's cell: the castle level's view once the first-time
    // tutorial is done, else radius 0. A castle point of the player's left on another cell
    // by a move sees nothing.
    bool IsInViewPoint(int32_t localX, int32_t localY);
    // One of the player's own march lines ends at the local cell (a returning one at its
    // start).
    bool IsMarchTarget(int32_t localX, int32_t localY) const;

private:
    void addCastlePointWhenMissing();
};
