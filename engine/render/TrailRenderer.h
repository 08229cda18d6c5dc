#pragma once
#include "engine/render/LineStyle.h"
#include "engine/render/Renderer.h"
#include <vector>

namespace engine {

// A trail behind a moving object: after each frame's updates it adds the object's
// world position once it has moved MinVertexDistance from the last point, and drops
// points older than Time seconds.
class TrailRenderer final : public Cloneable<TrailRenderer, Renderer>, public LineStyle {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer&) = default;

    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float MinVertexDistance() const { return m_minDistance; }
    void SetMinVertexDistance(float d) { m_minDistance = d; }
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool on) { m_emitting = on; }

    int PositionCount() const { return static_cast<int>(m_points.size()); }
    Vector3 GetPosition(int index) const;
    void Clear() { m_points.clear(); }

    engine::Bounds GetBounds() const override;
    std::string_view TypeName() const override { return "TrailRenderer"; }
    bool WantsUpdate() const override { return true; }
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vector3 position;
        float born;
    };
    float m_time { 5 };
    float m_minDistance { 0.1f };
    bool m_emitting { true };
    std::vector<Point> m_points;
};

}
