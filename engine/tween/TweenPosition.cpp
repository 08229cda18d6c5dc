/*
 * Starts position tweens and moves the object in world or local space, as WorldSpace selects.
 */
#include "engine/tween/TweenPosition.h"

namespace engine {

std::shared_ptr<TweenPosition> TweenPosition::Begin(const std::shared_ptr<SceneObject>& object, float duration, Vector3 position, bool worldSpace)
{
    auto t = UITweener::Begin<TweenPosition>(object, duration);
    if (!t)
        return nullptr;
    // Must come before Value(), which reads the position in the space chosen here.
    t->WorldSpace = worldSpace;
    t->From = t->Value();
    t->To = position;
    t->JumpToEndIfInstant();
    return t;
}

Vector3 TweenPosition::Value() const
{
    SceneObject* o = Object();
    // Without an object the position reads as zero and writes do nothing.
    if (!o)
        return {};
    return WorldSpace ? o->Position() : o->LocalPosition();
}

void TweenPosition::SetValue(Vector3 v)
{
    SceneObject* o = Object();
    if (!o)
        return;
    if (WorldSpace)
        o->SetPosition(v);
    else
        o->SetLocalPosition(v);
}

}
