/*
 * Fills one list row in one of two looks, chosen by the icon path. The first SetData unpacks a
 * MapTabVO and hands its fields to the second, which does the drawing. RemapReferences runs the
 * row's widget links through the reference map after the base class has done its own.
 */
#include "game/march/MapInfoItem.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/march/TextArgs.h"
#include "ui/widgets/ViewEvents.h"

void MapInfoItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(icon);
    map.Remap(lblName);
    map.Remap(lblLevel);
    map.Remap(lblDragonLevel);
    map.Remap(numGroup);
    map.Remap(lblNum);
}

void MapInfoItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    if (const auto* row = std::any_cast<MapTabVO>(&value))
        SetData(row->ico, row->num, row->name, row->level);
}

void MapInfoItem::SetData(const std::string& icoPath, int32_t num, const std::string& name, int32_t level)
{
    using ViewEvents::SetActive;
    using ViewEvents::SetText;
    // Both branches set the same three objects, so a row refilled from a dragon to a troop keeps
    // nothing of the old look. For a dragon, num goes to the icon loader and is not shown as a
    // count.
    if (icoPath.find("dragon") != std::string::npos) {
        SetActive(lblDragonLevel, true);
        SetText(lblDragonLevel, FillArgs(ZR::Translate("common.level.value"), { std::to_string(level) }));
        SetActive(numGroup, false);
        SetActive(lblLevel, false);
        // The default picture comes first, the dragon's own after it.
        const engine::Weak<engine::UITexture> target = icon;
        // The callback holds the icon weakly, so a picture that arrives after the icon is gone is
        // dropped.
        DragonProxy::loadDragonIconTexture2D(
            num,
            [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            },
            this);
    } else {
        SetActive(lblDragonLevel, false);
        SetActive(numGroup, true);
        SetActive(lblLevel, true);
        if (auto t = icon.Get())
            t->SetMainTexture(engine::Resources::Load<engine::Texture2D>(icoPath));
        // A count of 0 leaves the label blank.
        SetText(lblNum, num == 0 ? std::string() : ExtraMethods::FormatWithComma(num));
        SetText(lblLevel, Utils::getTroopLevel(level));
    }
    SetText(lblName, name);
}
