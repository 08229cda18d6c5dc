#pragma once
#include "engine/Math.h"
#include <cstdint>
#include <vector>

namespace ZR::Anim {

// Cubic Bezier curves through a list of control points: point, handle, handle, point, ...
class BezierPath final {
public:
    int32_t SEGMENTS_PER_CURVE { 10 };
    std::vector<engine::Vector3> controlPoints;
    int32_t curveCount { 0 };

    void SetControlPoints(std::vector<engine::Vector3> points);
    // The start of the first curve, then SEGMENTS_PER_CURVE samples along each curve:
    // curves * segments + 1 points. A segment count below 1 reads as 1.
    std::vector<engine::Vector3> GetDrawingPoints() const;
    static engine::Vector3 CalculateBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
};

}
