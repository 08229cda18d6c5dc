/*
 * Turns an object's local rotation between two sets of Euler angles, either angle by angle or
 * along the shortest arc. Begin stores both ends as angles, and OnUpdate builds quaternions from
 * them on each step.
 */
#include "engine/tween/TweenRotation.h"
#include <cmath>

namespace engine {

namespace {
Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so flipping b picks the shorter arc.
    if (dot < 0) { // the short way round
        b = { -b.x, -b.y, -b.z, -b.w };
        dot = -dot;
    }
    float wa = 1 - t, wb = t;
    // Nearly equal rotations keep the linear weights, as the sine would be close to zero in the
    // divisions below.
    if (dot < 0.9995f) {
        float theta = std::acos(std::fmin(dot, 1.f));
        float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q { a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb };
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Quaternion { q.x / n, q.y / n, q.z / n, q.w / n } : Quaternion {};
}
}

std::shared_ptr<TweenRotation> TweenRotation::Begin(const std::shared_ptr<SceneObject>& object, float duration, Quaternion rotation)
{
    auto t = UITweener::Begin<TweenRotation>(object, duration);
    if (!t)
        return nullptr;
    t->From = t->Value().EulerAngles();
    t->To = rotation.EulerAngles();
    t->JumpToEndIfInstant();
    return t;
}

Quaternion TweenRotation::Value() const
{
    SceneObject* o = Object();
    return o ? o->LocalRotation() : Quaternion {};
}

void TweenRotation::SetValue(Quaternion q)
{
    if (SceneObject* o = Object())
        o->SetLocalRotation(q);
}

void TweenRotation::OnUpdate(float factor, bool)
{
    // From 350 to 10 degrees about one axis, Slerp turns 20 degrees through 0, while the angles
    // run back 340 degrees through 180.
    if (QuaternionLerp)
        SetValue(Slerp(Quaternion::Euler(From), Quaternion::Euler(To), factor));
    else
        SetValue(Quaternion::Euler(From + (To - From) * factor));
}

}
