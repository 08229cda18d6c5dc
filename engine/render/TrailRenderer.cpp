/*
 * Records an object's path as timestamped points and bounds the ones still alive. Old points are
 * dropped before the emitting test, so a trail that has stopped emitting still fades out.
 */
#include "engine/render/TrailRenderer.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= PositionCount())
        return {};
    return m_points[static_cast<size_t>(index)].position;
}

void TrailRenderer::LateUpdate()
{
    float now = engine::Time::TimeSinceStart();
    std::erase_if(m_points, [&](const Point& p) { return now - p.born > m_time; });
    SceneObject* o = Object();
    if (!o || !m_emitting)
        return;
    Vector3 here = o->Position();
    // The empty test guards back() and lets an object at rest place its first point.
    if (m_points.empty() || (here - m_points.back().position).Magnitude() >= m_minDistance)
        m_points.push_back({ here, now });
}

Bounds TrailRenderer::GetBounds() const
{
    if (m_points.empty())
        return Renderer::GetBounds();
    engine::Bounds b(m_points.front().position, {});
    for (auto& p : m_points)
        b.Encapsulate(p.position);
    return b;
}

}
