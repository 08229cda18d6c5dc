/*
 * Fills one row of the title list with a header and up to SLOTS titles, hiding the slots it has no
 * title for.
 */
#include "game/war/ThroneTitleInfoItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "game/war/ThroneTitleInfoPlayer.h"
#include "ui/widgets/ViewEvents.h"

void ThroneTitleInfoItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    const auto* row = std::any_cast<Row>(&value);
    if (!row)
        return;
    // Row 0 holds the reward titles; any other index gets the punishment header.
    ViewEvents::SetText(lblHeader, ZR::Translate(row->index == 0 ? "common.rewardtitle" : "common.punishtitle"));
    for (size_t k = 0; k < SLOTS; ++k) {
        auto slot = slots[k].Get();
        if (!slot)
            continue;
        // A null title hides its slot as well, leaving the later slots in their places.
        const bool shown = k < row->titles.size() && row->titles[k];
        ViewEvents::SetActive(slot.get(), shown);
        if (shown)
            slot->SetData(row->titles[k]);
    }
}

void ThroneTitleInfoItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblHeader);
    for (auto& slot : slots)
        map.Remap(slot);
}
