/*
 * Starts alpha fades, and reads and writes the alpha through a TintTarget made anew on each call.
 */
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TintTarget.h"

namespace engine {

std::shared_ptr<TweenAlpha> TweenAlpha::Begin(const std::shared_ptr<SceneObject>& object, float duration, float alpha)
{
    auto t = UITweener::Begin<TweenAlpha>(object, duration);
    if (!t)
        return nullptr;
    t->From = t->Value();
    t->To = alpha;
    t->JumpToEndIfInstant();
    return t;
}

float TweenAlpha::Value() const { return TintTarget(Object()).Get().a; }

void TweenAlpha::SetValue(float alpha)
{
    // The whole colour is read first so that red, green and blue survive the write.
    TintTarget target(Object());
    Color c = target.Get();
    c.a = alpha;
    target.Set(c);
}

}
