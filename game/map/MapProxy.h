#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MapLayout;
namespace ZRClient {
class MapCellVO;
class MapVO;
struct MarchLineVO;
}
namespace boost::json {
class object;
}
namespace ZRServer {
struct ApiSceneObj;
struct ServerResponseTileInfo;
}

// The world map model. So far it owns the cell cache, the layout and the table of march
// routes, answers the grid and throne-area questions, and takes the single-cell replies;
// streaming from the server and the menu, placement and texture state come with the map.
class MapProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapProxy";
    static constexpr std::string_view UPDATE_MAP_DATA = "update_map_data";
    static constexpr std::string_view UPDATE_MARCH_LINE = "update_march_line";

    MapProxy();
    ~MapProxy() override;
    static std::shared_ptr<MapProxy> Instance() { return FindRegistered<MapProxy>(NAME); }

    // A grid index: the unit of GRID_LEN by GRID_LEN cells in which cells are asked for.
    struct VectorInt2 {
        int32_t x { 0 };
        int32_t y { 0 };
        friend constexpr bool operator==(VectorInt2 a, VectorInt2 b) = default;
        friend VectorInt2 operator-(VectorInt2 a, VectorInt2 b);
        // The low 16 bits of x, with y above them.
        int32_t GetHashCode() const;
        // "(x,y)".
        std::string ToString() const;
    };

    // The grid of a local cell: x / 10 and y / 10 truncated toward zero, less 1 for a
    // negative coordinate.
    static VectorInt2 GetGridIndex(int32_t x, int32_t y);
    // The throne area: within hex distance 20 of the middle cell (399, 399).
    static bool IsIceAndFire(int32_t localX, int32_t localY);

    // Created on first use, kept as long as the proxy.
    std::shared_ptr<ZRClient::MapVO> MapVO();
    MapLayout& Layout();

    // The reply's cell in the player's own kingdom, when it holds the reply's object: its
    // object type, and for a monster its attack time and streak. No notification.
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
    // Objects into their cells of kingdom kid (a monster's lifetime and hit points; a
    // merchant's status to the merchant model, then "update_merchant_status" with its
    // cell), then "update_map_data" with the cells; routes become march lines, then
    // "update_march_line".
    void SeedMap(const std::vector<ZRServer::ApiSceneObj>& objects, int32_t kid);
    // The map pushes (MapProxyPush.cpp). An added object: a route becomes a march line
    // ("update_march_line"), any other goes into its cell ("update_map_data"). A removed
    // one: its cell becomes a plain tile ("update_map_data"); a route sends
    // "finish_march_line" with its line and is dropped. A state change (keys "x", "y",
    // "obj_id", "alliance_id", "hp", "player_name", "obj_type", "level", "player_id",
    // "states", "city_level") goes into the cell of x, y that holds obj_id.
    static constexpr std::string_view FINISH_MARCH_LINE = "finish_march_line";
    void SeedAddObj(const ZRServer::ApiSceneObj& object);
    void SeedDeleteObj(const ZRServer::ApiSceneObj& object);
    void SeedUpdateObjStates(const boost::json::object& states);
    // A tile's detail into its cell of the kingdom on view, when the cell holds that object;
    // then "update_map_data" with that cell.
    void SeedSceneExtraInfo(const ZRServer::ServerResponseTileInfo& info);

private:
    std::shared_ptr<ZRClient::MapVO> _map;
    std::unique_ptr<MapLayout> _layout;
    // Turns the streak reply's local cell into a world one; no record made per reply.
    std::unique_ptr<ZRClient::MapCellVO> coord5;
};
