/*
 * Gives the engine its plain float types for vectors, rotations, colours, rectangles and
 * transforms, with the arithmetic on them. Operations return new values and leave their operands
 * alone, so no state is shared. Quaternion takes its angles in degrees, and the Mathf constants
 * convert to and from the radians that cmath works in. Equality is exact for each component;
 * Mathf::Approximately is the tolerant test for single floats.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
    float x { 0 }, y { 0 };
    friend Vector2 operator+(Vector2 a, Vector2 b) { return { a.x + b.x, a.y + b.y }; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return { a.x - b.x, a.y - b.y }; }
    friend Vector2 operator*(Vector2 a, float s) { return { a.x * s, a.y * s }; }
    friend bool operator==(Vector2, Vector2) = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x { 0 }, y { 0 }, z { 0 };
    friend Vector3 operator+(Vector3 a, Vector3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
    friend Vector3 operator-(Vector3 a) { return { -a.x, -a.y, -a.z }; }
    friend Vector3 operator*(Vector3 a, float s) { return { a.x * s, a.y * s, a.z * s }; }
    friend Vector3 operator/(Vector3 a, float s) { return { a.x / s, a.y / s, a.z / s }; }
    friend bool operator==(Vector3, Vector3) = default;
    static Vector3 One() { return { 1, 1, 1 }; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return { a.x * b.x, a.y * b.y, a.z * b.z }; }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
    // t is not clamped: 1.5 between 0 and 10 gives 15, where Mathf::Lerp stops at 10.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Lengths of 1e-12 or less give the zero vector instead of a division by almost nothing.
    // LookRotation compares against exactly that zero to spot unusable directions.
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-12f ? *this / m : Vector3 {}; }
};

struct Quaternion {
    float x { 0 }, y { 0 }, z { 0 }, w { 1 };
    // q and -q are the same rotation but compare unequal here; Rotations::Angle gives 0 for them.
    friend bool operator==(Quaternion, Quaternion) = default;
    static Quaternion Identity() { return {}; }
    // Degrees, applied z then x then y, as the engine we stand in for does.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    Vector3 EulerAngles() const;
    // This is the conjugate, which equals the inverse only while the quaternion has unit length.
    Quaternion Inverse() const { return { -x, -y, -z, w }; }
    friend Quaternion operator*(Quaternion a, Quaternion b)
    {
        // Operand order matters: {1,0,0,0} times {0,1,0,0} gives z = 1, and swapped it gives z =
        // -1.
        return { a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                 a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                 a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                 a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z };
    }
    friend Vector3 operator*(Quaternion q, Vector3 v);
};

struct Color {
    float r { 1 }, g { 1 }, b { 1 }, a { 1 };
    friend bool operator==(Color, Color) = default;
    static Color White() { return { 1, 1, 1, 1 }; }
    static Color Black() { return { 0, 0, 0, 1 }; }
    static Color Clear() { return { 0, 0, 0, 0 }; }
    static Color Lerp(Color a, Color b, float t) { return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t }; }
};

struct Rect {
    float x { 0 }, y { 0 }, width { 0 }, height { 0 };
    friend bool operator==(Rect, Rect) = default;
    // The far edges are outside, so with x 0 and width 10 a point at 10 belongs to the next
    // rectangle. A zero or negative size contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Column-major 4x4, columns are basis vectors and translation.
struct Matrix4x4 {
    // Row r of column c is m[c * 4 + r], so the y translation is m[13]. The default is the
    // identity.
    float m[16] { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 Inverse() const;
    Vector3 Translation() const { return { m[12], m[13], m[14] }; }
};

namespace Mathf {
inline constexpr float Deg2Rad = 3.14159265358979f / 180.f;
inline constexpr float Rad2Deg = 180.f / 3.14159265358979f;
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// The tolerance grows with the larger value but stays at least 1e-5: 1000 and 1000.005 match, 0
// and 0.005 do not.
inline bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f * std::fmax(1.f, std::fmax(std::fabs(a), std::fabs(b))); }
}

}
