/*
 * Builds and blends unit quaternions for facing, turning and measuring angles. LookRotation makes
 * three perpendicular axes and converts them to a quaternion, while Slerp and Angle both start
 * from Dot, whose absolute value is the cosine of half the turn between two rotations.
 */
#include "engine/Rotations.h"
#include <cmath>

namespace engine::Rotations {

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.Normalized();
    if (f == Vector3 {})
        return {};
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3 {}) // forward along up: any right across it will do
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3 { 1, 0, 0 } : Vector3 { 0, 0, 1 }, f).Normalized();
    // f and r are unit length and perpendicular, so u needs no normalizing.
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation whose columns are r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    // Each branch divides by four times the component it takes from s, chosen to be well away from
    // zero. For the identity the trace is 3, s is 4 and w is 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.f) * 2.f;
        return { (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s };
    }
    if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        return { 0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s };
    }
    if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        return { (m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s };
    }
    const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    return { (m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s };
}

float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // b and -b are the same rotation; flipping the sign takes the shorter arc.
    if (d < 0) {
        b = { -b.x, -b.y, -b.z, -b.w };
        d = -d;
    }
    float wa = 1 - t, wb = t;
    // Nearly equal rotations interpolate linearly: sin(theta) would be too small to divide by.
    if (d < 0.9995f) {
        const float theta = std::acos(d);
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    const Quaternion q { wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w };
    const float n = std::sqrt(Dot(q, q));
    return n > 1e-12f ? Quaternion { q.x / n, q.y / n, q.z / n, q.w / n } : Quaternion {};
}

float Angle(Quaternion a, Quaternion b)
{
    // Rounding can push the dot just above 1, where acos gives NaN. For a quarter turn d is about
    // 0.7071, acos gives 45 degrees, and doubling gives 90.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.f);
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

}
