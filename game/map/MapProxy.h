#pragma once
#include "core/mvc/Proxy.h"
#include "game/map/MapVO.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace ZRServer {
struct ServerResponseTileInfo;
}

// The world map model. So far the loaded cells that single-cell replies update; its
// streaming and march lines come with the map.
class MapProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapProxy";
    // MapTypeConstants' monster.
    static constexpr int32_t MONSTER = 3;

    MapProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapProxy> Instance() { return FindRegistered<MapProxy>(NAME); }

    ZRClient::MapVO& MapVO() { return m_map; }

    // The cell of the reply in the player's own kingdom, when loaded and holding the
    // reply's object: its object type, and for a monster its attack time and streak.
    void SeedHeroAttackStreakInfo(const ZRServer::ServerResponseTileInfo& info);

private:
    ZRClient::MapVO m_map;
};
