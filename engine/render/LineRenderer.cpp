/*
 * Stores the line's points with range-checked access and computes a world-space box around them.
 */
#include "engine/render/LineRenderer.h"
#include "engine/Log.h"

namespace engine {

// A negative count is treated as 0, since the cast to size_t would otherwise ask for a huge array.
void LineRenderer::SetPositionCount(int count) { m_points.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= PositionCount())
        return {};
    return m_points[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 p)
{
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of " + std::to_string(PositionCount()));
        return;
    }
    m_points[static_cast<size_t>(index)] = p;
}

Bounds LineRenderer::GetBounds() const
{
    if (m_points.empty())
        return Renderer::GetBounds();
    // Starts as a zero-size box on the first point, so the origin is not pulled in. Points (1,0,0)
    // and (3,2,0) give centre (2,1,0); line width is not added.
    engine::Bounds b(m_points.front(), {});
    for (auto& p : m_points)
        b.Encapsulate(p);
    return m_worldSpace ? b : ToWorld(b);
}

}
