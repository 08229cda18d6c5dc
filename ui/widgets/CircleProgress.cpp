/*
 * Sets a sprite up as a radial fill and drives its filled part. Awake empties the circle, so a
 * percentage set before it is lost.
 */
#include "ui/widgets/CircleProgress.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UISprite.h"
#include <cmath>

void CircleProgress::Awake()
{
    auto sprite = circle.Get();
    if (!sprite)
        return;
    sprite->SetType(engine::UISprite::Type::Filled);
    sprite->SetFillDirection(engine::UISprite::FillDirection::Radial360);
    sprite->SetInvert(true);
    sprite->SetFlip(engine::UISprite::Flip::Nothing);
    sprite->SetFillAmount(0);
}

void CircleProgress::SetPercent(float fraction)
{
    // Out-of-range input is clamped, 1.3 to 1 and -0.2 to 0; NaN is tested first and shows as
    // empty.
    if (auto sprite = circle.Get())
        sprite->SetFillAmount(std::isnan(fraction) ? 0.f : engine::Mathf::Clamp01(fraction));
}

void CircleProgress::RemapReferences(const engine::ReferenceMap& map) { map.Remap(circle); }
