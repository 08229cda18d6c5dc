/*
 * Shows a threshold on a progress mark and passes taps on it up the scene tree, with the mark's
 * own scene object as the argument.
 */
#include "game/events/activity/StageProgressTagUI.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include <any>

void StageProgressTagUI::SetPoint(int32_t point)
{
    if (auto label = lblPoint.Get())
        label->SetText(ExtraMethods::FormatWithComma(point));
}

void StageProgressTagUI::OnClickTag()
{
    // The receiver finds the pointer inside a std::any, so it must cast to exactly the type
    // shared_from_this returns here.
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickGift", std::any(o->shared_from_this()));
}

const engine::MethodTable& StageProgressTagUI::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<StageProgressTagUI>(Component::Methods(), { { "OnClickTag", &StageProgressTagUI::OnClickTag } });
    return t;
}

void StageProgressTagUI::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblPoint);
    map.Remap(stage);
    map.Remap(icon);
}
