#pragma once
#include "core/mvc/Proxy.h"
#include "core/text/OutsideText.h"
#include "engine/SceneObject.h"
#include "game/map/MarchLineLib.h"
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HexCell;
class MapLayout;
struct MapViewPoint;
namespace engine {
class Material;
class Texture;
class UITexture;
}
namespace ZRClient {
class MapCellVO;
class MapVO;
struct ServerVO;
struct AllianceBuildingVO;
class Worker;
}
namespace boost::json {
class object;
}
namespace ZRServer {
struct ApiSceneObj;
struct ServerResponseTileInfo;
}

// The world map model: the cell cache and the layout, the march routes on the map, the
// streaming of grids around the view centre from the kingdom's server, the pushes and tile
// details that change single cells (MapProxy*.cpp), and the small services the map's views
// and other features share (MapProxyServices.cpp, MapProxyTextures.cpp).
class MapProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapProxy";
    static constexpr std::string_view UPDATE_MAP_DATA = "update_map_data";
    static constexpr std::string_view UPDATE_MARCH_LINE = "update_march_line";
    static constexpr std::string_view FINISH_MARCH_LINE = "finish_march_line";
    static constexpr std::string_view ENTER_PLACE_CITY_MODE = "enter_place_city_mode";
    static constexpr std::string_view EXIT_PLACE_CITY_MODE = "exit_place_city_mode";
    static constexpr std::string_view MAP_ATLAS = "Textures/Map/map_reses";

    MapProxy();
    ~MapProxy() override;
    static std::shared_ptr<MapProxy> Instance() { return FindRegistered<MapProxy>(NAME); }
    void OnRemove() override;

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
    using Grids = std::vector<std::array<int32_t, 2>>;

    // The grid of a local cell: x / 10 and y / 10 truncated toward zero, less 1 for a
    // negative coordinate.
    static VectorInt2 GetGridIndex(int32_t x, int32_t y);
    // The throne area: within hex distance 20 of the middle cell (399, 399).
    static bool IsIceAndFire(int32_t localX, int32_t localY);

    // Created on first use, kept as long as the proxy.
    std::shared_ptr<ZRClient::MapVO> MapVO();
    MapLayout& Layout();

    // Streaming. The view centre is at this local cell of the kingdom on view: when it
    // entered another grid (or kingdom), the grids to fetch and to drop are worked out and
    // asked for from that kingdom's server.
    void LoadNewMap(int32_t localX, int32_t localY);
    // The next LoadNewMap fetches the whole grid.
    void ResetOldMapIndex();
    // What sends a map request once the kingdom's socket is open: the request catalogue
    // (15001 for the player's kingdom, 11007 to the kingdom's address for another); a test
    // puts its own in.
    std::function<void(const std::shared_ptr<ZRClient::ServerVO>& kingdom, const Grids& cells, std::optional<Grids> drops)> sendMapRequest;

    // The march routes on the map, by the route object's id, in the order first stored.
    MarchLineLib marchLineLib;
    // Actions kept for a threaded loading; nothing takes them in this client's loader.
    std::deque<std::function<void()>> messages;
    // The grid and kingdom (the one on view) of the last load whose request went; (-1, -1)
    // and -1: none.
    VectorInt2 oldGridIndex { -1, -1 };
    int32_t oldKid { -1 };
    // A load waiting for its kingdom's socket; (-1, -1) and -1: none.
    VectorInt2 pendingGridIndex { -1, -1 };
    int32_t pendingKid { -1 };
    // The fetch and drop lists of the last load, rewritten in place.
    Grids gridsRollin4;
    Grids gridsRollout3;
    Grids gridsRollin1;
    // The hex layer's work queues: cells waiting to show terrain and fog, and cells
    // waiting to show their objects.
    std::deque<engine::Weak<HexCell>> updateQueue;
    std::deque<engine::Weak<HexCell>> updateQueue1;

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
    // A route with a job and an object into the route table; others are ignored.
    void SeedMarchLine(const ZRServer::ApiSceneObj& object, int32_t kid);
    // The pushes and tile details, in the player's kingdom (MapProxyPush.cpp). While the
    // cache holds another kingdom's map they change no cell: those that notify send an
    // empty "update_map_data"; routes still reach the route table.
    void SeedAddObj(const ZRServer::ApiSceneObj& object);
    void SeedDeleteObj(const ZRServer::ApiSceneObj& object);
    void SeedUpdateObjStates(const boost::json::object& states);
    void SeedSceneExtraInfo(const ZRServer::ServerResponseTileInfo& info);
    // The cell's object type, and for a monster its attack time and streak. No notification.
    void SeedHeroAttackStreakInfo(const ZRServer::ServerResponseTileInfo& info);

    // The open menu: a tile's cell, or a march route; -1 for none.
    int32_t mapMenuX { -1 };
    int32_t mapMenuY { -1 };
    int64_t mapMenuMarchLineId { -1 };
    void ShowMapMenu(int32_t x, int32_t y);
    void ShowMapMarchLineMenu(int64_t id);
    void HideMapMenu();
    bool IsSameMapMenu(int32_t x, int32_t y) const { return x == mapMenuX && y == mapMenuY; }
    bool IsSameMapMarchLineMenu(int64_t id) const { return id == mapMenuMarchLineId; }

    // Placing an alliance building: "enter_place_city_mode" and "exit_place_city_mode".
    void EnterPlaceMode(const std::shared_ptr<ZRClient::AllianceBuildingVO>& vo, int32_t localX, int32_t localY);
    void ExitPlaceMode(const std::shared_ptr<ZRClient::AllianceBuildingVO>& vo, int32_t localX, int32_t localY);

    // Map textures, each path loaded once for the life of the proxy; a path that did not
    // load is kept as none (MapProxyTextures.cpp).
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> textureLib;
    void setMainTexture(engine::Material& mat, const std::string& path);
    void setMainTexture(engine::UITexture& tex, const std::string& path);
    // The map object atlas's picture of an object type: on the widget texture (the atlas
    // itself put on it but for a CITY), or on the material (when matTexture, as its offset
    // and scale) or the widget's uv rectangle.
    void setAtlasTexture(engine::UITexture& tex, int32_t objtype);
    void setAtlasTexture(engine::Material* mat, int32_t type, bool matTexture, engine::UITexture* tex);
    struct AtlasCut {
        float x { 0 }, y { 0 }, w { 0 }, h { 0 };
    };
    // The atlas cut of an object type; all zero for a type it does not show.
    static AtlasCut AtlasCutOf(int32_t type);
    // Loaded at each use.
    static std::shared_ptr<engine::Texture> MapCampsiteIco();
    static std::shared_ptr<engine::Texture> MapAllianceCampsiteIco();
    static std::shared_ptr<engine::Texture> MapMonsterIco();

    // Queries (MapProxyServices.cpp).
    // The food of scouting a target of the level; 0 (an error logged) without its row.
    static int32_t GetScoutCost(int32_t level);
    // The resource ring of a local cell: 5 in the middle square to 1 at the edge.
    static int32_t GetResourceBound(int32_t localX, int32_t localY);
    // The player's first march job heading for the cell; none without one.
    static std::shared_ptr<ZRClient::Worker> GetMarchWorkerByMapCell(const ZRClient::MapCellVO& mapcell);
    // The route of a march job, first in the table's order; -1 for none.
    int64_t GetMarchLineObjIdByMarchWorker(const std::shared_ptr<ZRClient::Worker>& worker) const;
    static ZR::OutsideText getBookmarkName(const ZRClient::MapCellVO& mapcell);
    // A rally against the cell: refused without a hall of war or for a weak lone target,
    // else its confirmation dialog.
    static void OnRallyWar(const std::shared_ptr<ZRClient::MapCellVO>& mapcell);
    // Nearest to the player's castle first.
    static void sortMapViewList(std::vector<std::shared_ptr<MapViewPoint>>& list);

    // The monster cell drops fly from; set by the map mediator, forgotten once they flew.
    std::shared_ptr<ZRClient::MapCellVO> beAttackMonsterMapCellVO;
    // Flies the [item id, count] drops from the monster's cell to the HUD when that cell
    // is shown on screen.
    void collectDropItems(const std::vector<std::array<int32_t, 2>>& dropItems);

private:
    // The cell of a local coordinate in kingdom kid.
    std::shared_ptr<ZRClient::MapCellVO> CellOf(int32_t x, int32_t y, int32_t kid);
    // SeedMap's steps for one object that is no route; the cell it went into, null when
    // the object lies outside the kingdom.
    std::shared_ptr<ZRClient::MapCellVO> SeedObject(const ZRServer::ApiSceneObj& object, int32_t kid);
    // The cache holds another kingdom than the player's: pushes leave cells alone.
    bool HoldsOtherKingdom() const;
    // A local cell beyond the three-by-three grids last loaded: its cache slot holds another
    // cell, which a push must not take over; the load that reaches it brings it.
    bool OutsideLoadedGrids(int32_t localX, int32_t localY) const;
    void SendUpdateMapData(std::vector<std::shared_ptr<ZRClient::MapCellVO>> cells);
    // The load of grid in kingdom kid, once the kingdom's socket is there; false when the
    // kingdom could not take the request (an unknown kingdom).
    bool RequestMap(VectorInt2 grid, int32_t kid, const Grids& cells, std::optional<Grids> drops);
    std::shared_ptr<engine::Texture> LoadOnce(const std::string& path);

    std::shared_ptr<ZRClient::MapVO> _map;
    std::unique_ptr<MapLayout> _layout;
};
