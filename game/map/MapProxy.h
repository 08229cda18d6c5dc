#pragma once
#include "core/mvc/Proxy.h"
#include "game/map/MapVO.h"
#include "game/march/MarchLineVO.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiSceneObj;
struct ServerResponseTileInfo;
}

// The world map model. So far the loaded cells that single-cell replies update; its
// streaming and march lines come with the map.
class MapProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapProxy";
    // MapTypeConstants' monster and route.
    static constexpr int32_t MONSTER = 3;
    static constexpr int32_t ROUTE = 9;
    static constexpr std::string_view UPDATE_MAP_DATA = "update_map_data";
    static constexpr std::string_view UPDATE_MARCH_LINE = "update_march_line";

    MapProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapProxy> Instance() { return FindRegistered<MapProxy>(NAME); }

    ZRClient::MapVO& MapVO() { return m_map; }

    // The cell of the reply in the player's own kingdom, when loaded and holding the
    // reply's object: its object type, and for a monster its attack time and streak.
    void SeedHeroAttackStreakInfo(const ZRServer::ServerResponseTileInfo& info);

    // The march routes on the map, by the route object's id.
    std::map<int64_t, std::shared_ptr<ZRClient::MarchLineVO>> marchLineLib;
    // Actions kept for a threaded loading; nothing takes them in this client's loader.
    std::deque<std::function<void()>> messages;

    void SendLoadMapStart();
    void SendLoadMapEnd();
    void AddMessage(std::function<void()> action);
    // SeedMap under the player's kingdom (ReceiveMapData) or the kingdom on view
    // (ReceiveOtherMapData), then "loadMapEnd".
    void ReceiveMapData(const std::vector<ZRServer::ApiSceneObj>& objects);
    void ReceiveOtherMapData(const std::vector<ZRServer::ApiSceneObj>& objects);
    // Objects into their cells of kingdom kid, then "update_map_data"; routes become march
    // lines, then "update_march_line".
    void SeedMap(const std::vector<ZRServer::ApiSceneObj>& objects, int32_t kid);
    // A tile's detail into its cell of the kingdom on view, when the cell holds that object;
    // then "update_map_data".
    void SeedSceneExtraInfo(const ZRServer::ServerResponseTileInfo& info);

private:
    ZRClient::MapVO m_map;
};
