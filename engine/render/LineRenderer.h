#pragma once
#include "engine/render/LineStyle.h"
#include "engine/render/Renderer.h"
#include <vector>

namespace engine {


// A polyline through points (world or local space) with widths and colours that run
// from start to end.
class LineRenderer final : public Cloneable<LineRenderer, Renderer>, public LineStyle {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    int PositionCount() const { return static_cast<int>(m_points.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const; // origin when out of range
    void SetPosition(int index, Vector3 p); // ignored (logged) when out of range
    const std::vector<Vector3>& Positions() const { return m_points; }
    void SetPositions(std::vector<Vector3> points) { m_points = std::move(points); }

    bool UseWorldSpace() const { return m_worldSpace; }
    void SetUseWorldSpace(bool on) { m_worldSpace = on; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool on) { m_loop = on; }

    // Around the points (through the transform unless in world space).
    engine::Bounds GetBounds() const override;
    std::string_view TypeName() const override { return "LineRenderer"; }

private:
    std::vector<Vector3> m_points { {}, {} };
    bool m_worldSpace { true };
    bool m_loop { false };
};

}
