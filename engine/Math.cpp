/*
 * Implements rotations as quaternions and transforms as 4x4 matrices. Matrices are stored by
 * column, so element (row, column) is m[column * 4 + row] and the translation sits in m[12] to
 * m[14]. TRS builds a matrix from a rotation, and products apply the right-hand operand first, for
 * quaternions and matrices alike.
 */
#include "engine/Math.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis)
{
    Vector3 n = axis.Normalized();
    // Quaternions store half the angle: a 90 degree turn gives h of 45 degrees, and s and w of
    // about 0.707.
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return { n.x * s, n.y * s, n.z * s, std::cos(h) };
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg)
{
    // The rightmost factor acts first: z, then x, then y. EulerAngles depends on this order.
    return AngleAxis(yDeg, { 0, 1, 0 }) * AngleAxis(xDeg, { 1, 0, 0 }) * AngleAxis(zDeg, { 0, 0, 1 });
}

Vector3 Quaternion::EulerAngles() const
{
    // Inverse of Euler(): rotation order z, x, y; angles in [0, 360).
    float sx = 2.f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, and asin would then return NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float ex = std::asin(sx);
    float ey, ez;
    // Fails within about 0.26 degrees of x = 90 or -90, where y and z turn about the same axis and
    // cannot be told apart.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        // The whole shared turn has gone into ey, so z is set to zero.
        ez = 0;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        // fmod keeps the sign, so -30 stays -30 and becomes 330 on the next line.
        d = std::fmod(d, 360.f);
        if (d < 0) d += 360.f;
        // Adding 360 to a tiny negative angle can round to 360 itself; this turns it into 0 and
        // keeps the range half-open.
        if (d >= 359.9995f) d = 0;
        return d;
    };
    return { wrap(ex), wrap(ey), wrap(ez) };
}

// Rotates without building a matrix, and expects a unit quaternion. For 90 degrees about y and v =
// (0, 0, 1), t is about (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross product adds (0, 0,
// -1), giving (1, 0, 0).
Vector3 operator*(Quaternion q, Vector3 v)
{
    Vector3 u { q.x, q.y, q.z };
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s)
{
    // The first three columns are the scaled axes after rotation, so a point is scaled, then
    // rotated, then moved.
    Vector3 bx = r * Vector3 { s.x, 0, 0 };
    Vector3 by = r * Vector3 { 0, s.y, 0 };
    Vector3 bz = r * Vector3 { 0, 0, s.z };
    return { { bx.x, bx.y, bx.z, 0, by.x, by.y, by.z, 0, bz.x, bz.y, bz.z, 0, t.x, t.y, t.z, 1 } };
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    return r;
}

// Treats p as having w = 1, so the translation applies. The bottom row is not used and there is no
// perspective divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    return { m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
             m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
             m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14] };
}

// Leaves out m[12] to m[14], since directions and offsets do not move with the origin.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    return { m[0] * v.x + m[4] * v.y + m[8] * v.z,
             m[1] * v.x + m[5] * v.y + m[9] * v.z,
             m[2] * v.x + m[6] * v.y + m[10] * v.z };
}

Matrix4x4 Matrix4x4::Inverse() const
{
    // General inverse by cofactors; a singular matrix (zero scale) yields identity.
    const float* a = m;
    // Holds the transposed cofactors, not yet divided by the determinant.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing four cofactors already computed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // The limit is absolute, so very small scales count as singular too: a uniform scale of 1e-7
    // has a determinant of 1e-21.
    if (std::fabs(det) < 1e-20f)
        return r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

}
