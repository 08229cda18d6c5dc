/*
 * Covers the view with a fixed set of water tiles that are moved about instead of being created
 * and destroyed. Build makes the grid, Goto lays it out around the camera, and OnMoveCamera then
 * tests the grid's outer edges against the viewport and wraps a row or column when an edge comes
 * into view. Each wrap reorders waterTransforms together with the tile positions, because the
 * corner calculations and Goto take a tile's place from its indices.
 */
#include "game/map/MapWaterManager.h"
#include "core/logging/ZRLog.h"
#include <algorithm>
#include <cmath>

void MapWaterManager::Build()
{
    if (!waterTransforms.empty() || !waterItem)
        return;
    const auto size = waterItem->LocalScale();
    WIDTH = static_cast<int32_t>(size.x);
    HEIGHT = static_cast<int32_t>(size.z);
    const int w = engine::Camera::ScreenWidth();
    const int h = engine::Camera::ScreenHeight();
    // A tile smaller than a unit would need an unbounded grid.
    if (WIDTH < 1 || HEIGHT < 1 || w <= 0 || h <= 0) {
        ZRLog::PrintfError("MapWaterManager: no water grid for tiles of " + std::to_string(WIDTH) + " x " + std::to_string(HEIGHT));
        return;
    }
    // The area to cover is 1125 units high and as wide as the screen's aspect demands. At 1280 x
    // 720 the width is 1333 * 1.5 = 1999.5; with 800-unit tiles that rounds up to 3 columns, and
    // as 1999.5 exceeds 2 * 800 a fourth is added. The rows go from 2 to 3 the same way. The spare
    // line is what lets a wrap happen out of sight.
    const double a = std::trunc(750.0 * w / h) * 1.5;
    col = static_cast<int32_t>(std::ceil(a / WIDTH));
    if (a > static_cast<double>(WIDTH) * (col - 1))
        ++col;
    row = static_cast<int32_t>(std::ceil(1125.0 / HEIGHT));
    if (static_cast<double>(HEIGHT) * (row - 1) < 1125)
        ++row;
    auto self = ObjectPtr();
    waterTransforms.assign(static_cast<size_t>(row), {});
    for (int32_t i = 0; i < row; ++i)
        for (int32_t j = 0; j < col; ++j) {
            auto tile = engine::SceneObject::Instantiate(*waterItem, self);
            tile->SetLocalRotation({});
            tile->SetName(std::to_string(j + i * col));
            tile->SetActive(true);
            waterTransforms[static_cast<size_t>(i)].push_back(tile);
        }
}

void MapWaterManager::Goto()
{
    auto camera = curCamera.Get();
    auto* self = Object();
    if (!camera || !self || waterTransforms.empty())
        return;
    const auto at = camera->Object()->Position();
    self->SetPosition({ at.x, -8, at.z });
    // Earlier wraps have left the tiles displaced, so each is laid out afresh from its current
    // indices. With 4 columns of 800 the local x values are -1200, -400, 400 and 1200; with 3 rows
    // z runs 800, 0, -800.
    for (int32_t i = 0; i < row; ++i)
        for (int32_t j = 0; j < col; ++j) {
            auto& tile = waterTransforms[static_cast<size_t>(i)][static_cast<size_t>(j)];
            const auto p = tile->LocalPosition();
            tile->SetLocalPosition({ -0.5f * static_cast<float>((col - 1) * WIDTH) + static_cast<float>(j * WIDTH), p.y,
                                     0.5f * static_cast<float>((row - 1) * HEIGHT) - static_cast<float>(i * HEIGHT) });
        }
}

// The signs sx and sz, each -1 or 1, pick the tile's corner, half a tile from its centre. The
// height is given as 0, not the tile's own.
engine::Vector3 MapWaterManager::Corner(int32_t i, int32_t j, int32_t sx, int32_t sz) const
{
    const auto p = waterTransforms[static_cast<size_t>(i)][static_cast<size_t>(j)]->Position();
    return { p.x + static_cast<float>(sx * (WIDTH / 2)), 0, p.z + static_cast<float>(sz * (HEIGHT / 2)) };
}

engine::Vector3 MapWaterManager::leftTopPosition() const { return Corner(0, 0, -1, 1); }
engine::Vector3 MapWaterManager::rightTopPosition() const { return Corner(0, col - 1, 1, 1); }
engine::Vector3 MapWaterManager::leftBottomPosition() const { return Corner(row - 1, 0, -1, -1); }
engine::Vector3 MapWaterManager::rightBottomPosition() const { return Corner(row - 1, col - 1, 1, -1); }

bool MapWaterManager::isPosInRect(engine::Vector3 position, engine::Rect rect)
{
    return rect.x < position.x && position.x < rect.x + rect.width && rect.y < position.y && position.y < rect.y + rect.height;
}

bool MapWaterManager::IsVisible(engine::Vector3 world) const
{
    auto camera = curCamera.Get();
    return camera && isPosInRect(camera->WorldToViewportPoint(world), camera->Rect());
}

void MapWaterManager::OnMoveCamera()
{
    auto camera = curCamera.Get();
    if (!camera || waterTransforms.empty())
        return;
    const auto c = camera->Object()->Position();
    const auto lt = leftTopPosition();
    const auto rt = rightTopPosition();
    const auto lb = leftBottomPosition();
    const auto rb = rightBottomPosition();
    // A visible corner means two edges have been reached, so both a row and a column wrap. Corners
    // are tested first; the later branches look at the point of each edge level with the camera,
    // for an edge seen without its corners. One call wraps at most one row and one column.
    if (IsVisible(lt)) {
        bottomToTop();
        rightToLeft();
    } else if (IsVisible(rt)) {
        bottomToTop();
        leftToRight();
    } else if (IsVisible(lb)) {
        topToBottom();
        rightToLeft();
    } else if (IsVisible(rb)) {
        topToBottom();
        leftToRight();
    } else if (IsVisible({ c.x, 0, lt.z })) {
        bottomToTop();
    } else if (IsVisible({ lt.x, 0, c.z })) {
        rightToLeft();
    } else if (IsVisible({ rt.x, 0, c.z })) {
        leftToRight();
    } else if (IsVisible({ c.x, 0, lb.z })) {
        topToBottom();
    }
}

namespace {
// Works in world space, as the grid's own object stays where Goto put it while the tiles wrap.
void Shift(const std::shared_ptr<engine::SceneObject>& tile, float dx, float dz)
{
    auto p = tile->Position();
    tile->SetPosition({ p.x + dx, p.y, p.z + dz });
}
}

// Rotating through reverse iterators brings the last row to the front. It then moves by the whole
// grid height: with 3 rows of 800, a row at z -800 goes up 2400 to 1600, directly beyond the old
// top row at 800.
void MapWaterManager::bottomToTop()
{
    if (waterTransforms.empty())
        return;
    std::rotate(waterTransforms.rbegin(), waterTransforms.rbegin() + 1, waterTransforms.rend());
    for (auto& tile : waterTransforms.front())
        Shift(tile, 0, static_cast<float>(HEIGHT * row));
}

void MapWaterManager::topToBottom()
{
    if (waterTransforms.empty())
        return;
    std::rotate(waterTransforms.begin(), waterTransforms.begin() + 1, waterTransforms.end());
    for (auto& tile : waterTransforms.back())
        Shift(tile, 0, -static_cast<float>(HEIGHT * row));
}

// Wraps the last tile of every row so that the column stays aligned. With 4 columns of 800, a tile
// at x 1200 moves to -2000, next to the one at -1200.
void MapWaterManager::rightToLeft()
{
    for (auto& line : waterTransforms) {
        if (line.empty())
            continue;
        std::rotate(line.rbegin(), line.rbegin() + 1, line.rend());
        Shift(line.front(), -static_cast<float>(WIDTH * col), 0);
    }
}

void MapWaterManager::leftToRight()
{
    for (auto& line : waterTransforms) {
        if (line.empty())
            continue;
        std::rotate(line.begin(), line.begin() + 1, line.end());
        Shift(line.back(), static_cast<float>(WIDTH * col), 0);
    }
}
