#include "game/map/MapProxy.h"
#include "core/map/MapConstants.h"
#include "core/map/MapGeometry.h"
#include "core/map/MapLayout.h"
#include "core/records/ZRGameVO.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/march/MarchLineVO.h"
#include "net/records/MapRecords.h"
#include <fmt/format.h>

namespace {
constexpr int32_t THRONE_RADIUS = 20;
}

MapProxy::MapProxy() : Proxy(NAME), coord5(std::make_unique<ZRClient::MapCellVO>()) { }

MapProxy::~MapProxy() = default;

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

void MapProxy::SeedHeroAttackStreakInfo(const ZRServer::ServerResponseTileInfo& info)
{
    coord5->Seed(info.x, info.y, ZRGameVO::kid);
    const auto cell = MapVO()->GetCell(coord5->worldx(), coord5->worldy());
    if (cell->obj_id != info.obj_id)
        return;
    cell->obj_type = info.obj_type;
    if (!cell->isMonster())
        return;
    cell->extraInfo.attackTime = info.attack_time;
    cell->extraInfo.streakLevel = info.streak_level;
}
