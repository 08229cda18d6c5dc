/*
 * Animates a widget's height in whole pixels, looking the widget up again on each read and write.
 */
#include "engine/tween/TweenHeight.h"
#include "engine/ui/UIWidget.h"
#include <cmath>

namespace engine {

std::shared_ptr<TweenHeight> TweenHeight::Begin(const std::shared_ptr<SceneObject>& object, float duration, int height)
{
    auto t = UITweener::Begin<TweenHeight>(object, duration);
    if (!t)
        return nullptr;
    t->From = t->Value();
    t->To = height;
    t->JumpToEndIfInstant();
    return t;
}

int TweenHeight::Value() const
{
    // Without an object or a widget the height reads as 0, which Begin then takes as From.
    SceneObject* o = Object();
    auto w = o ? o->GetComponent<UIWidget>() : nullptr;
    return w ? w->Height() : 0;
}

void TweenHeight::SetValue(int height)
{
    SceneObject* o = Object();
    if (auto w = o ? o->GetComponent<UIWidget>() : nullptr)
        w->SetHeight(height);
}

void TweenHeight::OnUpdate(float factor, bool)
{
    // nearbyint rounds halves to even, as the engine's RoundToInt does.
    float v = static_cast<float>(From) * (1 - factor) + static_cast<float>(To) * factor;
    // A half goes to the even pixel: from 100 to 105, factor 0.5 gives 102.5 and sets 102.
    SetValue(static_cast<int>(std::nearbyint(v)));
}

}
