#pragma once
#include "engine/Math.h"
#include "engine/render/Ray.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0; the normal's side is positive.
struct Plane final {
    Vector3 normal { 0, 1, 0 };
    float distance { 0 };

    Plane() = default;
    Plane(Vector3 n, float d) : normal(n), distance(d) { }
    Plane(Vector3 n, Vector3 point) : normal(n.Normalized()), distance(-Vector3::Dot(normal, point)) { }

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0; }
    // Where the ray meets the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const
    {
        float denom = Vector3::Dot(normal, ray.direction);
        if (std::fabs(denom) < 1e-12f) {
            enter = 0;
            return false;
        }
        enter = -GetDistanceToPoint(ray.origin) / denom;
        return enter > 0;
    }
};

}
