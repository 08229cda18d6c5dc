/*
 * Fills the two halves of a list row from one flat list of entries.
 */
#include "game/alliance/DoubleListItem.h"
#include "engine/ReferenceMap.h"

void DoubleListItem::SetRow(const std::vector<std::any>& entries, int row)
{
    if (row < 0)
        return;
    const size_t first = static_cast<size_t>(row) * 2;
    if (auto view = left.Get(); view && first < entries.size()) {
        view->SetData(entries[first]);
        view->SetVisible(true);
    }
    // With five entries, row 2 shows entry 4 on the left; entry 5 does not exist, so the right
    // half is hidden.
    if (auto view = right.Get()) {
        const bool present = first + 1 < entries.size();
        if (present)
            view->SetData(entries[first + 1]);
        view->SetVisible(present);
    }
}

void DoubleListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(left);
    map.Remap(right);
}
