/*
 * Builds ready-made tweens for transforms, materials and plain numbers, and hands each to the
 * TweenManager. The public functions mostly pick a property and leave the work to a few shared
 * helpers, which wrap it in a getter and a setter. The getter is called when the tween starts, not
 * when it is built, so a delayed tween begins from the value found then.
 */
#include "engine/tween/Tweens.h"
#include "engine/render/Material.h"
#include <cmath>

namespace engine {

namespace {
// The manager shares ownership from here on, so the caller may drop the result. Add does not tick
// the tween, so settings chained on the result still apply before its first step.
template <typename T>
std::shared_ptr<T> Started(std::shared_ptr<T> t)
{
    TweenManager::Instance().Add(t);
    return t;
}

// Weak captures: the tween never keeps its object alive.
Tweens::Vec3Tween Vec3(const std::shared_ptr<SceneObject>& o, Vector3 (SceneObject::*get)() const, void (SceneObject::*set)(Vector3),
                       Vector3 to, float duration)
{
    Weak<SceneObject> w(o);
    return Started(std::make_shared<TweenerOf<Vector3>>(
        [w, get] { auto p = w.Get(); return p ? (p.get()->*get)() : Vector3 {}; },
        [w, set](Vector3 v) { if (auto p = w.Get()) (p.get()->*set)(v); }, to, duration, o));
}

// Returns the angle equal to the target, give or take whole turns, that lies within 180 degrees of
// the start. From 350 to 10 the remainder is -340, which becomes 20, so the result is 370; from 10
// to 350 it is -10. Whole extra turns are lost: 0 to 720 gives 0.
float ShortWay(float from, float to)
{
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180)
        delta -= 360;
    else if (delta < -180)
        delta += 360;
    return from + delta;
}

Tweens::Vec3Tween Rotation(const std::shared_ptr<SceneObject>& o, bool local, Vector3 euler, float duration, RotateMode mode)
{
    Weak<SceneObject> w(o);
    auto t = std::make_shared<TweenerOf<Vector3>>(
        [w, local] {
            auto p = w.Get();
            return !p ? Vector3 {} : local ? p->LocalEulerAngles() : p->Rotation().EulerAngles();
        },
        [w, local](Vector3 e) {
            if (auto p = w.Get())
                local ? p->SetLocalEulerAngles(e) : p->SetRotation(Quaternion::Euler(e));
        },
        euler, duration, o);
    // The start angles are known only at startup, so the short way is worked out there, for each
    // axis alone. Other modes go to the angles as given, and a relative tween skips the
    // adjustment.
    if (mode == RotateMode::Fast)
        t->AdjustEnd([](Vector3 s, Vector3 e) { return Vector3 { ShortWay(s.x, e.x), ShortWay(s.y, e.y), ShortWay(s.z, e.z) }; });
    return Started(t);
}

// Reads and writes local values in both cases; the flag picks Euler angles over position.
std::shared_ptr<ShakeTweener> Shake(const std::shared_ptr<SceneObject>& o, bool rotation, Vector3 strength, float duration, int vibrato)
{
    Weak<SceneObject> w(o);
    return Started(std::make_shared<ShakeTweener>(
        [w, rotation] { auto p = w.Get(); return !p ? Vector3 {} : rotation ? p->LocalEulerAngles() : p->LocalPosition(); },
        [w, rotation](Vector3 v) {
            if (auto p = w.Get())
                rotation ? p->SetLocalEulerAngles(v) : p->SetLocalPosition(v);
        },
        strength, duration, vibrato, o));
}
}

Tweens::Vec3Tween Tweens::Move(const std::shared_ptr<SceneObject>& o, Vector3 to, float duration)
{
    return Vec3(o, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tweens::Vec3Tween Tweens::LocalMove(const std::shared_ptr<SceneObject>& o, Vector3 to, float duration)
{
    return Vec3(o, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tweens::Vec3Tween Tweens::Scale(const std::shared_ptr<SceneObject>& o, Vector3 to, float duration)
{
    return Vec3(o, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tweens::Vec3Tween Tweens::Rotate(const std::shared_ptr<SceneObject>& o, Vector3 euler, float duration, RotateMode mode)
{
    return Rotation(o, false, euler, duration, mode);
}

Tweens::Vec3Tween Tweens::LocalRotate(const std::shared_ptr<SceneObject>& o, Vector3 euler, float duration, RotateMode mode)
{
    return Rotation(o, true, euler, duration, mode);
}

// With a vibrato of 10 and linear ease, a one-second shake has its first peak near 0.025 s, at
// about 0.975 of the strength.
std::shared_ptr<ShakeTweener> Tweens::ShakePosition(const std::shared_ptr<SceneObject>& o, Vector3 strength, float duration, int vibrato)
{
    return Shake(o, false, strength, duration, vibrato);
}

std::shared_ptr<ShakeTweener> Tweens::ShakeRotation(const std::shared_ptr<SceneObject>& o, Vector3 strength, float duration, int vibrato)
{
    return Shake(o, true, strength, duration, vibrato);
}

std::shared_ptr<TweenerOf<Color>> Tweens::MaterialColor(const std::shared_ptr<Material>& material, Color to, float duration,
                                                        const std::string& property)
{
    // Held weakly, so the tween does not keep the material alive; once it is gone the setter
    // writes nothing.
    std::weak_ptr<Material> w(material);
    auto t = std::make_shared<TweenerOf<Color>>(
        [w, property] { auto m = w.lock(); return m ? m->GetColor(property) : Color {}; },
        [w, property](Color c) { if (auto m = w.lock()) m->SetColor(property, c); }, to, duration);
    // A material is not a scene object and cannot be the owner, so the target is set by hand to
    // let Kill find the tween by material.
    t->SetTarget(material.get());
    return Started(t);
}

std::shared_ptr<TweenerOf<float>> Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue)
{
    auto t = std::make_shared<TweenerOf<float>>(nullptr, std::move(onValue), to, duration);
    // There is no getter, so without this the start would be 0. The tween has no owner or target
    // either; set an id or a target to kill it by key.
    t->From(from);
    return Started(t);
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return Started(std::make_shared<Sequence>()); }

}
