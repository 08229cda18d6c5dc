#pragma once
#include "engine/render/Bounds.h"
#include "engine/render/Plane.h"
#include <array>

namespace engine {

class Camera;

// Frustum culling as the engine's geometry helpers do it: six planes facing inwards
// (left, right, bottom, top, near, far); a box is inside unless wholly behind one.
struct GeometryUtility final {
    using Frustum = std::array<Plane, 6>;
    static Frustum CalculateFrustumPlanes(const Camera& camera);
    static bool TestPlanesAABB(const Frustum& planes, const Bounds& bounds);
};

}
