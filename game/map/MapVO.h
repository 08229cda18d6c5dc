#pragma once
#include "core/map/MapCoord.h"
#include "core/records/ZRClientVO.h"
#include "game/map/DrawLineVO.h"
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

struct MapLib;

namespace ZRClient {

class MapCellVO;

// The world map's cell cache: 30 by 30 reused cell records into which every world cell
// falls by its local coordinate modulo 30, each with its terrain from the terrain
// library; a placeholder throne on the middle cell until the kingdom's contest starts;
// the territories of the cached alliance buildings and merchants; and the route
// geometry of marches. Main thread, except the shared route list, which is locked.
class MapVO final : public ZRClientVO {
public:
    // The middle cell of every kingdom: the throne.
    static const MapCoord MIDDLE;
    static constexpr int32_t CACHE_SIDE = 30;
    static constexpr std::string_view LIB_PATH = "-MapLib";

    MapVO();
    ~MapVO();

    // The record of the world cell, made or moved into its slot as needed; never null.
    // An unknown kingdom is the player's own; the local cell is the world one modulo 800.
    std::shared_ptr<MapCellVO> GetCell(int32_t worldX, int32_t worldY);
    // Every cached record holding an object is emptied.
    void Clear();
    // The cached records holding an object in one of the grids [gx, gy] are emptied.
    void ClearByGrids(const std::vector<std::array<int32_t, 2>>& grids);

    // Terrain ids of a local cell; 0 without a usable library (logged once).
    int32_t GetBaseLayerType(int32_t x, int32_t y);
    int32_t GetDecLayerType(int32_t x, int32_t y);
    // The entry of a local cell in a terrain array: tile 0 over rows 0 to 319, tile 3 over
    // rows 480 to 799, tile 2 once over the centre square 360..439, tile 1 around it. 0 for
    // a cell outside the kingdom or an entry the array does not hold.
    static int32_t GetTypeFromRawData(int32_t x, int32_t y, const std::vector<int32_t>& data);

    // The cells of the straight hex line, both ends included.
    static std::vector<MapCoord> GetDrawLineList(MapCoord start, MapCoord end);
    // Where that line enters and leaves the throne area (its local cells within 20 of the
    // middle): the first such cell, and the last when there are two or more.
    static std::vector<MapCoord> GetThroneSides(MapCoord start, MapCoord end);
    // The hex distance between the two sides, 1 for one, 0 for none.
    static int32_t GetThroneSidePointLength(MapCoord start, MapCoord end);
    // A march's route [start, corner, end], written into the one shared list, which is
    // returned: callers copy the entries before the next call. A corner of (0, 0) means
    // the route has none.
    static const std::vector<MapCoord>& FindPath(MapCoord start, MapCoord end);

    // Rebuilds both territory lists from the cache when a cell was touched since.
    void UpdateTerritory();
    // The lists themselves.
    const std::vector<DrawLineVO>& GetAllianceBuildingTerritory() const { return allianceBuildingTerritoryList; }
    const std::vector<DrawLineVO>& GetMerchantTerritory() const { return merchantTerritoryList; }

    // Slot [x mod 30][y mod 30] holds the record of the last local cell asked for there.
    std::array<std::array<std::shared_ptr<MapCellVO>, CACHE_SIDE>, CACHE_SIDE> mapCells;
    std::shared_ptr<MapLib> lib;
    // Set on every read or change of the cache.
    bool isMapCellsChanged { false };
    // Alliance buildings' areas in claiming order, and the merchants' trading areas.
    std::vector<DrawLineVO> allianceBuildingTerritoryList;
    std::vector<DrawLineVO> merchantTerritoryList;

private:
    // Loaded once, whether or not it is there.
    const MapLib* Lib();
    void SetTerrain(MapCellVO& cell);
    void PlaceThroneWhenNotLaunched(MapCellVO& cell, int32_t worldX, int32_t worldY);

    bool m_libLoaded { false };

    // The one shared route list of FindPath, and its lock.
    static std::vector<MapCoord> findPath;
    static std::mutex findPathLock;
};

}
