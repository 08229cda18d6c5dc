/*
 * Converts between map cells and scene positions through the hex layout, negating the third scene
 * axis in both directions so that the two conversions undo each other.
 */
#include "core/map/MapLayout.h"
#include "core/utils/TruncateToInt.h"

namespace {
MapCoord CellAt(const ZR::Hex::Layout& layout, engine::Vector2 planePoint)
{
    // Rounds to a whole hex first: the offset conversion depends on row parity, which a fractional
    // row lacks.
    const ZR::Hex::Hex h = layout.PixelToHex(planePoint).HexRound();
    const engine::Vector2 cell = ZR::Hex::OffsetCoord::CubeToOdd_r(h.q, h.r);
    return { ZR::TruncateToInt(cell.x), ZR::TruncateToInt(cell.y) };
}
}

engine::Vector3 MapLayout::MapCoordToPixel1(int32_t x, int32_t y) const
{
    const engine::Vector2 p = layout.OffsetToPixel(x, y);
    return { p.x, 0, -p.y };
}

std::array<int32_t, 2> MapLayout::PixelToMapCoord(engine::Vector3 position) const
{
    const MapCoord cell = CellAt(layout, { position.x, -position.z });
    return { cell.x, cell.y };
}

MapCoord MapLayout::PixelToMapCoord(engine::Vector2 point) const
{
    return CellAt(layout, { point.x, -point.y });
}
