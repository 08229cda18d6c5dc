#pragma once
#include "engine/render/LineRenderer.h"
#include <vector>

namespace engine {

// A trail behind a moving object: after each frame's updates it adds the object's
// world position once it has moved MinVertexDistance from the last point, and drops
// points older than Time seconds.
class TrailRenderer final : public Cloneable<TrailRenderer, Renderer> {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer&) = default;

    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float MinVertexDistance() const { return m_minDistance; }
    void SetMinVertexDistance(float d) { m_minDistance = d; }
    float StartWidth() const { return m_startWidth; }
    void SetStartWidth(float w) { m_startWidth = w; }
    float EndWidth() const { return m_endWidth; }
    void SetEndWidth(float w) { m_endWidth = w; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color c) { m_startColor = c; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(Color c) { m_endColor = c; }
    LineAlignment Alignment() const { return m_alignment; }
    void SetAlignment(LineAlignment a) { m_alignment = a; }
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
    float m_startWidth { 1 };
    float m_endWidth { 1 };
    Color m_startColor {};
    Color m_endColor {};
    LineAlignment m_alignment { LineAlignment::View };
    bool m_emitting { true };
    std::vector<Point> m_points;
};

}
