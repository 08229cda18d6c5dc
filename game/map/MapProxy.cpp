#include "game/map/MapProxy.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapConstants.h"
#include "core/map/MapGeometry.h"
#include "core/map/MapLayout.h"
#include "core/records/ZRGameVO.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/ServerProxy.h"
#include "game/map/HexCell.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/march/MarchLineVO.h"
#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>

namespace {
constexpr int32_t THRONE_RADIUS = 20;
constexpr MapProxy::VectorInt2 NO_GRID { -1, -1 };

// Grid indices never go below 0; nothing bounds them above.
std::array<int32_t, 2> Grid(int32_t x, int32_t y) { return { std::max(x, 0), std::max(y, 0) }; }

// The request catalogue: the own kingdom's map on the game socket, another's on its guest one.
void SendByCatalogue(const std::shared_ptr<ZRClient::ServerVO>& kingdom, const MapProxy::Grids& cells, std::optional<MapProxy::Grids> drops)
{
    const auto net = NetProxy::Instance();
    if (!net)
        return;
    if (ZRGameVO::kid == ZRGameVO::CurrentKid)
        net->OnGetMapData(cells, std::move(drops), false);
    else if (kingdom)
        net->OnGetOtherKingDomMapData(kingdom->Address(), cells, std::move(drops), false);
}
}

MapProxy::MapProxy()
    : Proxy(NAME)
{
    gridsRollin4.resize(4);
    gridsRollout3.resize(3);
    gridsRollin1.resize(1);
}

MapProxy::~MapProxy() = default;

void MapProxy::OnRemove()
{
    updateQueue.clear();
    updateQueue1.clear();
}

MapProxy::VectorInt2 operator-(MapProxy::VectorInt2 a, MapProxy::VectorInt2 b)
{
    return { ZR::Hex::detail::Wrap(int64_t { a.x } - b.x), ZR::Hex::detail::Wrap(int64_t { a.y } - b.y) };
}

int32_t MapProxy::VectorInt2::GetHashCode() const
{
    return static_cast<int32_t>((static_cast<uint32_t>(x) & 0xFFFFu) | (static_cast<uint32_t>(y) << 16));
}

std::string MapProxy::VectorInt2::ToString() const
{
    return fmt::format("({0},{1})", x, y);
}

MapProxy::VectorInt2 MapProxy::GetGridIndex(int32_t x, int32_t y)
{
    const auto grid = [](int32_t v) { return v / MapConstants::GRID_LEN + (v < 0 ? -1 : 0); };
    return { grid(x), grid(y) };
}

bool MapProxy::IsIceAndFire(int32_t localX, int32_t localY)
{
    return Utils::IsInViewPoint(ZRClient::MapVO::MIDDLE.x, ZRClient::MapVO::MIDDLE.y, localX, localY, THRONE_RADIUS);
}

std::shared_ptr<ZRClient::MapVO> MapProxy::MapVO()
{
    if (!_map)
        _map = std::make_shared<ZRClient::MapVO>();
    return _map;
}

MapLayout& MapProxy::Layout()
{
    if (!_layout)
        _layout = std::make_unique<MapLayout>();
    return *_layout;
}

void MapProxy::ResetOldMapIndex()
{
    oldGridIndex = NO_GRID;
    oldKid = -1;
    pendingGridIndex = NO_GRID;
    pendingKid = -1;
}

void MapProxy::LoadNewMap(int32_t localX, int32_t localY)
{
    const VectorInt2 g = GetGridIndex(localX, localY);
    const int32_t k = ZRGameVO::CurrentKid;
    // Loaded, or asked for and waiting for the kingdom's socket.
    if ((g == oldGridIndex && k == oldKid) || (g == pendingGridIndex && k == pendingKid))
        return;
    // After a reset there is nothing to slide from: the whole grid.
    const VectorInt2 d = oldGridIndex == NO_GRID ? VectorInt2 { 0, 0 } : g - oldGridIndex;
    const int32_t gx = g.x, gy = g.y;
    // The centre grid first, the three of the side entered, and the three two steps behind.
    const auto slice = [&](std::array<std::array<int32_t, 2>, 3> in, std::array<std::array<int32_t, 2>, 3> out) {
        gridsRollin4[0] = Grid(gx, gy);
        for (size_t i = 0; i < 3; ++i) {
            gridsRollin4[i + 1] = Grid(in[i][0], in[i][1]);
            gridsRollout3[i] = Grid(out[i][0], out[i][1]);
        }
    };
    bool sliced = true;
    if (d == VectorInt2 { -1, 0 })
        slice({ { { gx - 1, gy - 1 }, { gx - 1, gy }, { gx - 1, gy + 1 } } }, { { { gx + 2, gy }, { gx + 2, gy - 1 }, { gx + 2, gy + 1 } } });
    else if (d == VectorInt2 { 1, 0 })
        slice({ { { gx + 1, gy - 1 }, { gx + 1, gy }, { gx + 1, gy + 1 } } }, { { { gx - 2, gy }, { gx - 2, gy - 1 }, { gx - 2, gy + 1 } } });
    else if (d == VectorInt2 { 0, -1 })
        slice({ { { gx - 1, gy - 1 }, { gx, gy - 1 }, { gx + 1, gy - 1 } } }, { { { gx, gy + 2 }, { gx - 1, gy + 2 }, { gx + 1, gy + 2 } } });
    else if (d == VectorInt2 { 0, 1 })
        slice({ { { gx - 1, gy + 1 }, { gx, gy + 1 }, { gx + 1, gy + 1 } } }, { { { gx, gy - 2 }, { gx - 1, gy - 2 }, { gx + 1, gy - 2 } } });
    else {
        gridsRollin1[0] = Grid(gx, gy);
        sliced = false;
    }
    // A grid counts as loaded once its request went: a kingdom still unknown, or a guest
    // socket that fails, leaves the last load standing and the next load asks again.
    pendingGridIndex = g;
    pendingKid = k;
    if (!(sliced ? RequestMap(g, k, gridsRollin4, gridsRollout3) : RequestMap(g, k, gridsRollin1, std::nullopt)) && g == pendingGridIndex
        && k == pendingKid) {
        pendingGridIndex = NO_GRID;
        pendingKid = -1;
    }
}

bool MapProxy::RequestMap(VectorInt2 grid, int32_t kid, const Grids& cells, std::optional<Grids> drops)
{
    const auto servers = ServerProxy::Instance();
    if (!servers)
        return false;
    // Only the load still waiting goes out: the view may have moved on while the guest
    // socket opened. The lists are copied, as a later load rewrites them; the model may be
    // gone by then (a soft restart).
    const auto waiting = [grid, kid](MapProxy& self) { return self.pendingGridIndex == grid && self.pendingKid == kid; };
    return servers->EnterKingDom(
        kid,
        [waiting, grid, kid, cells, drops = std::move(drops)](const ServerProxy::ServerPtr& kingdom) {
            const auto self = MapProxy::Instance();
            if (!self || !waiting(*self))
                return;
            self->pendingGridIndex = NO_GRID;
            self->pendingKid = -1;
            self->oldGridIndex = grid;
            self->oldKid = kid;
            if (self->sendMapRequest)
                self->sendMapRequest(kingdom, cells, drops);
            else
                SendByCatalogue(kingdom, cells, drops);
        },
        [waiting, grid, kid] {
            const auto self = MapProxy::Instance();
            if (!self || !waiting(*self))
                return;
            ZRLog::PrintfWarning("map: grid " + grid.ToString() + " of kingdom " + std::to_string(kid) + " not asked for, its socket failed");
            self->pendingGridIndex = NO_GRID;
            self->pendingKid = -1;
        });
}

std::shared_ptr<ZRClient::MapCellVO> MapProxy::CellOf(int32_t x, int32_t y, int32_t kid)
{
    // A bare record on the stack turns the local cell into a world one.
    ZRClient::MapCellVO local;
    local.Seed(x, y, kid);
    return MapVO()->GetCell(local.worldx(), local.worldy());
}

bool MapProxy::HoldsOtherKingdom() const
{
    return oldKid != -1 && oldKid != ZRGameVO::kid;
}

bool MapProxy::OutsideLoadedGrids(int32_t localX, int32_t localY) const
{
    // Before the first load, or after a reset, the next load clears the whole cache anyway.
    if (oldGridIndex == NO_GRID)
        return false;
    const VectorInt2 g = GetGridIndex(localX, localY);
    return std::abs(int64_t { g.x } - oldGridIndex.x) > 1 || std::abs(int64_t { g.y } - oldGridIndex.y) > 1;
}
