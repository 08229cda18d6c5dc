/*
 * Measures a row by the bounds of its widgets relative to itself, giving 0 without a scene object.
 */
#include "ui/list/BaseListItem.h"
#include "engine/SceneObject.h"
#include "engine/ui/WidgetBounds.h"

float BaseListItem::Width() const
{
    auto* o = Object();
    return o ? engine::WidgetBounds::CalculateRelative(*o, *o, true).Size().x : 0.f;
}

float BaseListItem::Height() const
{
    auto* o = Object();
    return o ? engine::WidgetBounds::CalculateRelative(*o, *o, true).Size().y : 0.f;
}
