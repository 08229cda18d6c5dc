/*
 * Keeps an item's name and description and shows them above its icon when ShowTooltip is called by
 * name through the method table.
 */
#include "game/dragon/DragonItemToolTiip.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIWidget.h"
#include "game/dragon/DragonTooltip.h"

const engine::MethodTable& DragonItemToolTiip::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonItemToolTiip>(Component::Methods(), { { "ShowTooltip", &DragonItemToolTiip::ShowTooltip } });
    return table;
}

void DragonItemToolTiip::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    // A clone must point at its own icon; without this it would keep the template's.
    map.Remap(itemIco);
}

void DragonItemToolTiip::SetData(const std::string& itemName, const std::string& itemDesc)
{
    name = itemName;
    desc = itemDesc;
}

void DragonItemToolTiip::ShowTooltip() { DragonTooltip::ShowAbove(itemIco.Get().get(), name, desc); }
