/*
 * Animates a widget's width in whole pixels, looking the widget up again on each read and write.
 */
#include "engine/tween/TweenWidth.h"
#include "engine/ui/UIWidget.h"
#include <cmath>

namespace engine {

std::shared_ptr<TweenWidth> TweenWidth::Begin(const std::shared_ptr<SceneObject>& object, float duration, int width)
{
    auto t = UITweener::Begin<TweenWidth>(object, duration);
    if (!t)
        return nullptr;
    t->From = t->Value();
    t->To = width;
    t->JumpToEndIfInstant();
    return t;
}

int TweenWidth::Value() const
{
    // Without an object or a widget the width reads as 0, which Begin then takes as From.
    SceneObject* o = Object();
    auto w = o ? o->GetComponent<UIWidget>() : nullptr;
    return w ? w->Width() : 0;
}

void TweenWidth::SetValue(int width)
{
    SceneObject* o = Object();
    if (auto w = o ? o->GetComponent<UIWidget>() : nullptr)
        w->SetWidth(width);
}

void TweenWidth::OnUpdate(float factor, bool)
{
    // nearbyint rounds halves to even, as the engine's RoundToInt does.
    float v = static_cast<float>(From) * (1 - factor) + static_cast<float>(To) * factor;
    // A half goes to the even pixel: from 100 to 103, factor 0.5 gives 101.5 and sets 102.
    SetValue(static_cast<int>(std::nearbyint(v)));
}

}
