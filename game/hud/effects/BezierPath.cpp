/*
 * Splits a control point list into cubic curves that share their end points, and samples them at
 * even steps of t into a polyline.
 */
#include "game/hud/effects/BezierPath.h"
#include <algorithm>

namespace ZR::Anim {

void BezierPath::SetControlPoints(std::vector<engine::Vector3> points)
{
    controlPoints = std::move(points);
    // Seven points give (7 - 1) / 3 = 2 curves; the empty check keeps the unsigned size from
    // wrapping.
    curveCount = controlPoints.empty() ? 0 : static_cast<int32_t>((controlPoints.size() - 1) / 3);
}

engine::Vector3 BezierPath::CalculateBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3)
{
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<engine::Vector3> BezierPath::GetDrawingPoints() const
{
    std::vector<engine::Vector3> out;
    const int32_t segments = std::max(1, SEGMENTS_PER_CURVE);
    for (size_t k = 0; 3 * k + 3 < controlPoints.size(); ++k) {
        const auto& p0 = controlPoints[3 * k];
        const auto& p1 = controlPoints[3 * k + 1];
        const auto& p2 = controlPoints[3 * k + 2];
        const auto& p3 = controlPoints[3 * k + 3];
        // Later curves begin where the previous one ended, so only the first adds its start: 2
        // curves of 10 segments give 21 points.
        if (k == 0)
            out.push_back(CalculateBezierPoint(0, p0, p1, p2, p3));
        for (int32_t j = 1; j <= segments; ++j)
            out.push_back(CalculateBezierPoint(static_cast<float>(j) / static_cast<float>(segments), p0, p1, p2, p3));
    }
    return out;
}

}
