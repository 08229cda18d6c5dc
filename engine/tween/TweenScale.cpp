/*
 * Starts scale tweens from the object's present local scale, setting both ends before
 * JumpToEndIfInstant.
 */
#include "engine/tween/TweenScale.h"

namespace engine {

std::shared_ptr<TweenScale> TweenScale::Begin(const std::shared_ptr<SceneObject>& object, float duration, Vector3 scale)
{
    auto t = UITweener::Begin<TweenScale>(object, duration);
    if (!t)
        return nullptr;
    t->From = t->Value();
    t->To = scale;
    t->JumpToEndIfInstant();
    return t;
}

}
