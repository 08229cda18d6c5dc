/*
 * Lists the cells within n hex steps of a centre by walking cube offsets and converting each cell
 * back to column and row. Unless all are wanted, cells outside the centre's kingdom are dropped.
 */
#include "core/map/MapCoord.h"
#include "core/logging/ZRLog.h"
#include "core/services/IServerProxy.h"
#include "core/utils/TruncateToInt.h"
#include <algorithm>
#include <fmt/format.h>

std::string MapCoord::ToString() const
{
    return fmt::format("({0},{1})", x, y);
}

std::vector<MapCoord> MapCoord::GetCenterCoord(int32_t x, int32_t y, int32_t n, bool includeAll)
{
    std::vector<MapCoord> cells;
    // A negative radius gives an empty list without a log line, unlike one that is too large.
    if (n < 0)
        return cells;
    if (n > MAX_RADIUS) {
        ZRLog::PrintfError(fmt::format("MapCoord: the cells within {} of ({},{}) are past the limit of {}", n, x, y, MAX_RADIUS));
        return cells;
    }
    const auto kingdoms = IServerProxy::Instance();
    // With no server proxy every cell counts as kingdom 0, so none is dropped.
    const auto kingdomOf = [&kingdoms](int32_t cx, int32_t cy) { return kingdoms ? kingdoms->GetKingDomByWorldCoord(cx, cy) : 0; };
    const int32_t k = includeAll ? 0 : kingdomOf(x, y);
    const ZR::Hex::Hex c = MapCoord(x, y).hex;
    // The centre plus rings of 6, 12 and so on: 19 cells for n = 2.
    cells.reserve(static_cast<size_t>(3 * n * (n + 1) + 1));
    for (int32_t i = -n; i <= n; ++i) {
        // These bounds keep the third axis within n too: for n = 2 and i = 1, j runs from -2 to 1.
        for (int32_t j = std::max(-n, -i - n); j <= std::min(n, n - i); ++j) {
            const ZR::Hex::Hex h(ZR::Hex::detail::Wrap(int64_t { c.q } + i), ZR::Hex::detail::Wrap(int64_t { c.r } + j),
                ZR::Hex::detail::Wrap(int64_t { c.s } - i - j));
            const auto p = ZR::Hex::OffsetCoord::CubeToOdd_r(h.q, h.r);
            const MapCoord cell(ZR::TruncateToInt(p.x), ZR::TruncateToInt(p.y));
            if (includeAll || kingdomOf(cell.x, cell.y) == k)
                cells.push_back(cell);
        }
    }
    return cells;
}
