/*
 * Stores a box as a centre and half sizes and derives its corners on demand. Growing the box goes
 * through min and max corners and back through SetMinMax, which MinMax also uses. The containment,
 * overlap and ray tests work axis by axis on the same corners and count the surface as part of the
 * box.
 */
#pragma once
#include "engine/Math.h"
#include "engine/render/Ray.h"
#include <algorithm>
#include <limits>

namespace engine {

// An axis-aligned box by centre and half size.
struct Bounds final {
    Vector3 center {};
    Vector3 extents {};

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) { }
    static Bounds MinMax(Vector3 lo, Vector3 hi)
    {
        Bounds b;
        b.SetMinMax(lo, hi);
        return b;
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 Size() const { return extents * 2.f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi)
    {
        // lo must not exceed hi on any axis, or an extent turns negative and Contains rejects
        // every point. With lo 2 and hi 6 the extent is 2 and the centre 4.
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }

    // Grows from what the box already holds: a default Bounds is a zero-size box at the origin, so
    // the origin stays inside. Start from the first point to avoid that.
    void Encapsulate(Vector3 p)
    {
        Vector3 lo = Min(), hi = Max();
        SetMinMax({ std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z) },
                  { std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z) });
    }
    void Encapsulate(const Bounds& b)
    {
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    // amount is added to the full size, so 2 moves each face out by 1.
    void Expand(float amount) { extents = extents + Vector3 { amount, amount, amount } * 0.5f; }

    bool Contains(Vector3 p) const
    {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& b) const
    {
        Vector3 lo = Min(), hi = Max(), blo = b.Min(), bhi = b.Max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
    }

    // Slab test. distance is where the ray enters (0 when it starts inside).
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const
    {
        const float o[3] { ray.origin.x, ray.origin.y, ray.origin.z };
        const float d[3] { ray.direction.x, ray.direction.y, ray.direction.z };
        const Vector3 lo3 = Min(), hi3 = Max();
        const float lo[3] { lo3.x, lo3.y, lo3.z };
        const float hi[3] { hi3.x, hi3.y, hi3.z };
        // Starting tMin at 0 makes a box wholly behind the origin miss, since its tMax falls below
        // 0.
        float tMin = 0, tMax = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this slab never crosses its faces, so it misses unless it starts
            // between them; dividing would blow up.
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < lo[i] || o[i] > hi[i])
                    return false;
                continue;
            }
            // From x = -5 along +1, a slab from -1 to 1 gives 4 and 6. A negative direction yields
            // them reversed, hence the swap.
            float t1 = (lo[i] - o[i]) / d[i];
            float t2 = (hi[i] - o[i]) / d[i];
            if (t1 > t2)
                std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax)
                return false;
        }
        // Written on a hit only; a miss leaves the caller's value as it was.
        if (distance)
            *distance = tMin;
        return true;
    }
};

}
