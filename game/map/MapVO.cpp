/*
 * Keeps map cells in a fixed square cache whose slots are reused as the map moves. GetCell finds
 * the slot for a world coordinate, seeds the cell anew if it holds another place, and reads its
 * ground from the terrain library. Clear and ClearByGrids turn cells back into plain tiles but
 * keep them in their slots. All three raise isMapCellsChanged, which UpdateTerritory needs to
 * rebuild the territory lists and then lowers. The line and path helpers work on coordinates and
 * leave the cells alone.
 */
#include "game/map/MapVO.h"
#include "content/resources/MapLib.h"
#include "core/map/Hex.h"
#include "core/map/MapConstants.h"
#include "core/map/MapGeometry.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/TruncateToInt.h"
#include "game/catalogue/ServerProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/march/MapMerchantVO.h"
#include "net/records/MapRecords.h"
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_set>

namespace ZRClient {

namespace {

constexpr int32_t CHUNK = MapConstants::CHUNK_X;
// Entries in one terrain tile; the raw data holds four tiles in a row, numbered 0 to 3.
constexpr int32_t TILE = CHUNK * CHUNK;
// The centre square served by tile 2, once.
constexpr int32_t CENTRE_MIN = 360;
constexpr int32_t CENTRE_MAX = 439;
constexpr int32_t THRONE_NOT_LAUNCHED = -1;

int32_t Wrap(int64_t v) { return ZR::Hex::detail::Wrap(v); }

// Cells CACHE_SIDE apart share a slot, so cells needed at the same time must lie closer together
// than that in both directions, or they push each other out.
size_t Slot(int32_t local) { return static_cast<size_t>(local % MapVO::CACHE_SIDE); }

}

const MapCoord MapVO::MIDDLE { 399, 399 };
std::vector<MapCoord> MapVO::findPath;
std::mutex MapVO::findPathLock;

MapVO::MapVO() = default;
MapVO::~MapVO() = default;

std::shared_ptr<MapCellVO> MapVO::GetCell(int32_t worldX, int32_t worldY)
{
    const auto servers = ServerProxy::Instance();
    const int32_t kid = servers ? servers->GetKingDomByWorldCoord1(worldX, worldY) : ZRGameVO::kid;
    const int32_t localX = Utils::NormalizeIndex(worldX, MapConstants::CYCLE_X);
    const int32_t localY = Utils::NormalizeIndex(worldY, MapConstants::CYCLE_Y);
    auto& cell = mapCells[Slot(localX)][Slot(localY)];
    if (!cell) {
        cell = std::make_shared<MapCellVO>(localX, localY, kid);
        SetTerrain(*cell);
    }
    // World coordinates are compared because the same local place in another kingdom lands in the
    // same slot.
    if (cell->worldx() != worldX || cell->worldy() != worldY) {
        if (!cell->IsEmpty())
            cell->ToNormalTile();
        // The cell object is reused, so a pointer taken earlier from this slot now shows the new
        // place.
        cell->Seed(localX, localY, kid);
        SetTerrain(*cell);
    }
    // Raised even when the cell was already there, since the caller receives a cell it can change.
    isMapCellsChanged = true;
    if (localX == MIDDLE.x && localY == MIDDLE.y)
        PlaceThroneWhenNotLaunched(*cell, worldX, worldY);
    return cell;
}

void MapVO::PlaceThroneWhenNotLaunched(MapCellVO& cell, int32_t worldX, int32_t worldY)
{
    const auto servers = ServerProxy::Instance();
    const auto viewed = servers ? servers->GetCurrentServerVO() : nullptr;
    // A cell that already shows a throne is left alone, so a real record is not overwritten and
    // repeated calls do not seed it again.
    if (!viewed || viewed->IsThroneContestLaunched() || cell.isThrone())
        return;
    ZRServer::ApiSceneObj throne;
    throne.obj_type = static_cast<int32_t>(MapTypeConstants::THRONE);
    throne.x = MIDDLE.x;
    throne.y = MIDDLE.y;
    // Nothing else was sent for it: the fields stand at zero.
    throne.level = 0;
    throne.city_level = 0;
    throne.throne_detail = std::make_shared<ZRServer::ApiThroneDetailsVO>();
    throne.throne_detail->state = THRONE_NOT_LAUNCHED;
    // servers can't be null here, because viewed was obtained from it.
    cell.Seed(throne, servers->GetKingDomByWorldCoord(worldX, worldY));
}

void MapVO::SetTerrain(MapCellVO& cell)
{
    cell.type = GetBaseLayerType(cell.localX, cell.localY);
    cell.dectype = GetDecLayerType(cell.localX, cell.localY);
}

void MapVO::Clear()
{
    for (auto& column : mapCells)
        for (auto& cell : column)
            if (cell && !cell->IsEmpty())
                cell->ToNormalTile();
    isMapCellsChanged = true;
}

void MapVO::ClearByGrids(const std::vector<std::array<int32_t, 2>>& grids)
{
    for (auto& column : mapCells)
        for (auto& cell : column) {
            if (!cell || cell->IsEmpty())
                continue;
            // The grid comes from local coordinates, so a cell matches whichever kingdom it
            // belongs to.
            const auto grid = MapProxy::GetGridIndex(cell->localX, cell->localY);
            const bool dropped = std::any_of(grids.begin(), grids.end(), [&](const auto& g) { return g[0] == grid.x && g[1] == grid.y; });
            if (dropped)
                cell->ToNormalTile();
        }
    isMapCellsChanged = true;
}

const MapLib* MapVO::Lib()
{
    if (!m_libLoaded) {
        // Set before the load, so a failed one is not repeated for each cell; without the library
        // the terrain types are 0.
        m_libLoaded = true;
        lib = MapLib::Load(std::string(LIB_PATH));
    }
    return lib.get();
}

int32_t MapVO::GetBaseLayerType(int32_t x, int32_t y)
{
    const MapLib* terrain = Lib();
    return terrain ? GetTypeFromRawData(x, y, terrain->rawData) : 0;
}

int32_t MapVO::GetDecLayerType(int32_t x, int32_t y)
{
    const MapLib* terrain = Lib();
    return terrain ? GetTypeFromRawData(x, y, terrain->rawDecData) : 0;
}

int32_t MapVO::GetTypeFromRawData(int32_t x, int32_t y, const std::vector<int32_t>& data)
{
    if (x < 0 || x > MapConstants::MAX_X || y < 0 || y > MapConstants::MAX_Y)
        return 0;
    // i picks the tile by row, and t is the place within a tile, with both coordinates wrapped at
    // CHUNK. With 800 cells to a row, rows 0 to 319 read tile 0, rows 320 to 479 tile 1 and the
    // rest tile 3. The centre square is not wrapped but counted from its own corner: cell 400,361
    // reads column 40, row 1 of tile 2.
    const int32_t i = x + MapConstants::CYCLE_X * y;
    const int32_t t = x % CHUNK + CHUNK * (y % CHUNK);
    int32_t entry = 0;
    if (i <= 255999)
        entry = t;
    else if (i > 383999)
        entry = 3 * TILE + t;
    else if (x >= CENTRE_MIN && x <= CENTRE_MAX && y >= CENTRE_MIN && y <= CENTRE_MAX)
        entry = 2 * TILE + (x - CENTRE_MIN) + CHUNK * (y - CENTRE_MIN);
    else
        entry = TILE + t;
    // Data shorter than four tiles gives 0 for the entries it lacks.
    return static_cast<size_t>(entry) < data.size() ? data[static_cast<size_t>(entry)] : 0;
}

std::vector<MapCoord> MapVO::GetDrawLineList(MapCoord start, MapCoord end)
{
    // The line is drawn in cube coordinates, then each hex is turned back into the odd-row offset
    // form that MapCoord takes here.
    const auto line = ZR::Hex::FractionalHex::HexLinedraw(start.hex, end.hex);
    std::vector<MapCoord> cells;
    cells.reserve(line.size());
    for (const auto& h : line) {
        const auto p = ZR::Hex::OffsetCoord::CubeToOdd_r(h.q, h.r);
        cells.emplace_back(ZR::TruncateToInt(p.x), ZR::TruncateToInt(p.y));
    }
    return cells;
}

std::vector<MapCoord> MapVO::GetThroneSides(MapCoord start, MapCoord end)
{
    // Both point into line, so they hold just while it lives; the results are copied out of it.
    // The region test uses wrapped coordinates, but the cells returned keep those of the line.
    const MapCoord* first = nullptr;
    const MapCoord* last = nullptr;
    int32_t selected = 0;
    const auto line = GetDrawLineList(start, end);
    for (const auto& cell : line) {
        const int32_t x = Utils::NormalizeIndex(cell.x, MapConstants::CYCLE_X);
        const int32_t y = Utils::NormalizeIndex(cell.y, MapConstants::CYCLE_Y);
        if (!MapProxy::IsIceAndFire(x, y))
            continue;
        if (++selected == 1)
            first = &cell;
        else
            last = &cell;
    }
    std::vector<MapCoord> sides;
    // MapCoord::zero counts as no cell. A line that touches the region in one cell gives one side,
    // and a line that misses it gives none.
    if (first && !(*first == MapCoord::zero))
        sides.push_back(*first);
    if (last && !(*last == MapCoord::zero))
        sides.push_back(*last);
    return sides;
}

int32_t MapVO::GetThroneSidePointLength(MapCoord start, MapCoord end)
{
    const auto sides = GetThroneSides(start, end);
    // Two sides give the distance between them; a single cell counts as 1.
    if (sides.size() == 2)
        return sides[0].Distance(sides[1]);
    return sides.size() == 1 ? 1 : 0;
}

const std::vector<MapCoord>& MapVO::FindPath(MapCoord start, MapCoord end)
{
    // The path is start, corner, end, with MapCoord::zero as the corner when none is needed: one
    // difference is 0, or they cancel out. From 2,3 to 5,7 both grow, so the corner is 2,7. From
    // 0,0 to 5,-2 the corner is 3,0, which leaves an even diagonal of 2,-2. The returned list is
    // shared by all instances and overwritten by the next call, so a caller must copy what it
    // wants to keep.
    const int64_t dx = int64_t { end.x } - start.x;
    const int64_t dy = int64_t { end.y } - start.y;
    // The signs of dx * dy, without the product: far ends from replies overflow it.
    const bool sameWay = (dx > 0 && dy > 0) || (dx < 0 && dy < 0);
    const bool opposite = (dx > 0 && dy < 0) || (dx < 0 && dy > 0);
    MapCoord corner = MapCoord::zero;
    if (sameWay)
        corner = dx > 0 ? MapCoord(start.x, end.y) : MapCoord(end.x, start.y);
    else if (opposite && dx + dy != 0)
        corner = std::llabs(dx) < std::llabs(dy) ? MapCoord(end.x, Wrap(end.y - (dx + dy))) : MapCoord(Wrap(end.x + dy), start.y);

    const std::lock_guard lock(findPathLock);
    if (findPath.empty()) {
        findPath = { start, corner, end };
    } else {
        findPath[0] = start;
        findPath[1] = corner;
        findPath[2] = end;
    }
    return findPath;
}

void MapVO::UpdateTerritory()
{
    if (!isMapCellsChanged)
        return;
    allianceBuildingTerritoryList.clear();
    merchantTerritoryList.clear();

    std::vector<std::shared_ptr<MapCellVO>> buildings;
    for (const auto& column : mapCells)
        for (const auto& cell : column) {
            if (!cell)
                continue;
            // The building is checked here because the sort and the radius below read it without
            // asking again.
            if (cell->isAllianceBuilding() && cell->building)
                buildings.push_back(cell);
            // Merchant areas are listed as they are found and may overlap, unlike those of the
            // buildings.
            if ((cell->IsMapMerchant() || cell->IsMapMerchantStation()) && cell->merchant)
                merchantTerritoryList.push_back({ cell, MapCoord::GetCenterCoord(cell->worldx(), cell->worldy(), cell->merchant->buyRadius, true) });
        }

    // Unfinished buildings come last.
    const auto doneTime = [](const std::shared_ptr<MapCellVO>& cell) {
        // Done times of 500, 0 and 300 sort as 300, 500, 0, because the 0 is replaced by the
        // largest int32 value.
        const int32_t t = cell->building->create_done_time;
        return t <= 0 ? std::numeric_limits<int32_t>::max() : t;
    };
    std::sort(buildings.begin(), buildings.end(), [&](const auto& a, const auto& b) { return doneTime(a) < doneTime(b); });

    // An earlier building keeps the cells it shares with a later one.
    std::unordered_set<MapCoord> claimed;
    for (const auto& cell : buildings) {
        auto cells = MapCoord::GetCenterCoord(cell->worldx(), cell->worldy(), cell->building->r(), false);
        std::erase_if(cells, [&](const MapCoord& c) { return claimed.count(c) != 0; });
        claimed.insert(cells.begin(), cells.end());
        // A building whose cells were all claimed before still gets its entry, with an empty list.
        allianceBuildingTerritoryList.push_back({ cell, std::move(cells) });
    }
    isMapCellsChanged = false;
}

}
