#include "game/events/activity/StageProgressTagUI.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void StageProgressTagUI::SetPoint(int32_t point)
{
    if (auto label = lblPoint.Get())
        label->SetText(ExtraMethods::FormatWithComma(point));
}

void StageProgressTagUI::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblPoint);
    map.Remap(stage);
    map.Remap(icon);
}
