/*
 * Fills one row with a dragon's icon and level: the level text is set directly, while the icon
 * comes through a loader callback.
 */
#include "game/dragon/DragonReportItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/property/FillText.h"
#include <string>

void DragonReportItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(icon);
    map.Remap(level);
}

void DragonReportItem::SetData(int32_t dragon_type, int32_t dragon_level)
{
    // The callback holds the widget weakly and not the row, so a picture that arrives after the
    // widget is gone is dropped.
    const engine::Weak<engine::UITexture> picture = icon;
    DragonProxy::loadDragonIconTexture2D(
        dragon_type,
        [picture](std::shared_ptr<engine::Texture> texture) {
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(texture));
        },
        this);
    if (auto label = level.Get())
        label->SetText(FillIndexed(ZR::Translate("common.level.value"), { std::to_string(dragon_level) }));
}
