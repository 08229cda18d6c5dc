#pragma once
#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Material;

// Fast: each Euler angle takes the short way (at most 180 degrees). Beyond360: the
// angles run to the end value as given.
enum class RotateMode { Fast, Beyond360 };

// Makers of the tween library's tweens. Each tween is playing and ticked from the next
// frame on. Tweens of an object are owned by it (killed when it is destroyed) and have
// it as their target for Kill.
namespace Tweens {
using Vec3Tween = std::shared_ptr<TweenerOf<Vector3>>;

Vec3Tween Move(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration);
Vec3Tween LocalMove(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration);
Vec3Tween Rotate(const std::shared_ptr<SceneObject>& object, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Vec3Tween LocalRotate(const std::shared_ptr<SceneObject>& object, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Vec3Tween Scale(const std::shared_ptr<SceneObject>& object, Vector3 to, float duration);
std::shared_ptr<ShakeTweener> ShakePosition(const std::shared_ptr<SceneObject>& object, Vector3 strength, float duration, int vibrato = 10);
std::shared_ptr<ShakeTweener> ShakeRotation(const std::shared_ptr<SceneObject>& object, Vector3 strength, float duration, int vibrato = 10);
// A colour property of a material ("_Color" unless named); the material is the target.
std::shared_ptr<TweenerOf<Color>> MaterialColor(const std::shared_ptr<Material>& material, Color to, float duration,
                                                const std::string& property = "_Color");
// A plain number from one value to another, handed to onValue every step.
std::shared_ptr<TweenerOf<float>> Value(float from, float to, float duration, std::function<void(float)> onValue);
std::shared_ptr<Sequence> NewSequence();

// Any value through a getter and a setter.
template <typename T>
std::shared_ptr<TweenerOf<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
{
    auto t = std::make_shared<TweenerOf<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Instance().Add(t);
    return t;
}

inline int Kill(const void* target, bool complete = false) { return TweenManager::Instance().Kill(target, complete); }
template <typename T>
int Kill(const std::shared_ptr<T>& target, bool complete = false) { return Kill(static_cast<const void*>(target.get()), complete); }
inline int Kill(const std::string& id, bool complete = false) { return TweenManager::Instance().Kill(id, complete); }
// A literal is an id, never a target address.
inline int Kill(const char* id, bool complete = false) { return Kill(std::string(id ? id : ""), complete); }
inline bool IsTweening(const void* target) { return TweenManager::Instance().IsTweening(target); }
template <typename T>
bool IsTweening(const std::shared_ptr<T>& target) { return IsTweening(static_cast<const void*>(target.get())); }
inline bool IsTweening(const std::string& id) { return TweenManager::Instance().IsTweening(id); }
inline bool IsTweening(const char* id) { return IsTweening(std::string(id ? id : "")); }
}

}
