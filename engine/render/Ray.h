#pragma once
#include "engine/Math.h"

namespace engine {

// A half line: origin plus a unit direction.
struct Ray final {
    Vector3 origin {};
    Vector3 direction { 0, 0, 1 };

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) { }
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}
