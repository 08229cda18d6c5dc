#pragma once
#include "core/map/Hex.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "game/map/DrawLineVO.h"
#include "game/map/DrawVO.h"
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class MapLayout;

// The outline of one area of hex cells: its outer border and its holes, each chained into
// a closed polyline and drawn with a textured line renderer (the object's own for the
// first, copies of it for the others).
class DrawLine final : public engine::Cloneable<DrawLine> {
public:
    // Two corner positions closer than this on both axes are the same corner.
    static constexpr float EPSILON = 0.02f;
    // The two corners of the side facing neighbour direction j, in one turning sense: the
    // end corner of side j is the start corner of side j + 1.
    static constexpr std::array<std::array<int32_t, 2>, 6> sideToCorners { { { 0, 5 }, { 5, 4 }, { 4, 3 }, { 3, 2 }, { 2, 1 }, { 1, 0 } } };
    static constexpr float LINE_WIDTH = 32;
    static constexpr int32_t RENDER_QUEUE = 3002;

    // Set in the template: the line that draws the first polyline.
    engine::Weak<engine::LineRenderer> line;
    DrawLineVO drawData;
    MapLayout* layout { nullptr };
    // This drawing's border edges, each from its first to its second corner.
    std::vector<std::array<std::shared_ptr<DrawVO>, 2>> pointArrayList;
    // The polylines one after another, and the number of points of each.
    std::vector<std::shared_ptr<DrawVO>> drawPoints;
    std::vector<int32_t> drawPointLengthList;
    // The copies of line made for the second and later polylines.
    std::vector<std::shared_ptr<engine::SceneObject>> lineCacheList;
    // The six corners of each hex drawn so far.
    std::unordered_map<ZR::Hex::Hex, std::array<engine::Vector2, 6>> cornerDic;
    // Free edge ends.
    std::deque<std::shared_ptr<DrawVO>> drawQueue;

    // Replaces whatever the object showed by the outline of drawData.
    void Draw(const DrawLineVO& drawData);
    // Widths, the texture's tiling along n points, and the render queue.
    static void SetLineProp(engine::LineRenderer& target, int32_t n);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "DrawLine"; }
    bool WantsUpdate() const override { return false; }

private:
    const std::array<engine::Vector2, 6>& Corners(const ZR::Hex::Hex& hex);
    std::shared_ptr<DrawVO> End(const MapCoord& cell, int32_t corner, engine::Vector2 at);
    void StartDraw();
    void DrawPoints();
};
