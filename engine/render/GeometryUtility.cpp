/*
 * Builds six inward-facing planes from a camera's pose and lens, then tests boxes against them. A
 * point is in view when its distance to each plane is not negative. CalculateFrustumPlanes takes a
 * snapshot, so it must be called again once the camera moves or its settings change.
 */
#include "engine/render/GeometryUtility.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include <cmath>

namespace engine {

GeometryUtility::Frustum GeometryUtility::CalculateFrustumPlanes(const Camera& camera)
{
    SceneObject* o = camera.Object();
    Vector3 p = o ? o->Position() : Vector3 {};
    Quaternion q = o ? o->Rotation() : Quaternion {};
    Vector3 right = q * Vector3 { 1, 0, 0 };
    Vector3 up = q * Vector3 { 0, 1, 0 };
    Vector3 forward = q * Vector3 { 0, 0, 1 };
    Frustum f;
    // Parallel sides: each plane is shifted from the centre by the half width or half height.
    if (camera.Orthographic()) {
        float hh = camera.OrthographicSize(), hw = hh * camera.Aspect();
        f[0] = Plane(right, p - right * hw);
        f[1] = Plane(-right, p + right * hw);
        f[2] = Plane(up, p - up * hh);
        f[3] = Plane(-up, p + up * hh);
    } else {
        // Side planes go through the eye; their inward normals lean towards forward.
        float tanV = std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
        // At 90 degrees and aspect 1 both tangents are 1 and the left normal is right + forward. A
        // point 3 left and 3 ahead then gives -3 + 3 = 0, exactly on the edge.
        float tanH = tanV * camera.Aspect();
        f[0] = Plane(right + forward * tanH, p);
        f[1] = Plane(-right + forward * tanH, p);
        f[2] = Plane(up + forward * tanV, p);
        f[3] = Plane(-up + forward * tanV, p);
    }
    // Near keeps what lies beyond it and far faces back, so the two enclose the depth range.
    f[4] = Plane(forward, p + forward * camera.NearClipPlane());
    f[5] = Plane(-forward, p + forward * camera.FarClipPlane());
    return f;
}

bool GeometryUtility::TestPlanesAABB(const Frustum& planes, const Bounds& b)
{
    for (const Plane& plane : planes) {
        // The box corner farthest along the normal: if even it is behind, all are.
        Vector3 corner { b.center.x + (plane.normal.x >= 0 ? b.extents.x : -b.extents.x),
                         b.center.y + (plane.normal.y >= 0 ? b.extents.y : -b.extents.y),
                         b.center.z + (plane.normal.z >= 0 ? b.extents.z : -b.extents.z) };
        // Touching a plane counts as visible. The test is conservative: a box near a frustum
        // corner can pass while outside, because no single plane has it wholly behind.
        if (plane.GetDistanceToPoint(corner) < 0)
            return false;
    }
    return true;
}

}
