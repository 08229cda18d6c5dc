/*
 * Starts colour tweens from the colour the object shows now, read and written through a
 * TintTarget.
 */
#include "engine/tween/TweenColor.h"
#include "engine/tween/TintTarget.h"

namespace engine {

std::shared_ptr<TweenColor> TweenColor::Begin(const std::shared_ptr<SceneObject>& object, float duration, Color color)
{
    auto t = UITweener::Begin<TweenColor>(object, duration);
    if (!t)
        return nullptr;
    // From and To are both set before JumpToEndIfInstant, so it works with the new colours.
    t->From = t->Value();
    t->To = color;
    t->JumpToEndIfInstant();
    return t;
}

Color TweenColor::Value() const { return TintTarget(Object()).Get(); }
void TweenColor::SetValue(Color c) { TintTarget(Object()).Set(c); }

}
