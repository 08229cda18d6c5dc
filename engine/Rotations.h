#pragma once
#include "engine/Math.h"

namespace engine {

// Rotations the motion components need beyond Quaternion's own operations.
namespace Rotations {
// Facing forward with up as near to up as it can; identity for a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = { 0, 1, 0 });
// The short way from a to b; t clamped to 0..1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
float Dot(Quaternion a, Quaternion b);
// Degrees of the smallest turn from a to b.
float Angle(Quaternion a, Quaternion b);
}

}
