/*
 * Shows a boost or talent texture in a list row and keeps it as the row's data.
 */
#include "game/social/reports/ReportBoostItem.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"

void ReportBoostItem::SetData(const std::shared_ptr<engine::Texture>& texture)
{
    // Stored even when the row has no picture widget.
    data = texture;
    if (auto picture = ico.Get())
        picture->SetMainTexture(texture);
}

void ReportBoostItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
}
