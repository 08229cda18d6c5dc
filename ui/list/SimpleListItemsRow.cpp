/*
 * Spreads a row's items over its cells by position and, when the row is cloned, remaps the
 * references to the cells.
 */
#include "ui/list/SimpleListItemsRow.h"
#include "engine/ReferenceMap.h"

void SimpleListItemsRow::SetData(const std::any& value)
{
    // Only a std::vector<std::any> is taken as a list; a vector of another type counts as one
    // item.
    if (const auto* list = std::any_cast<std::vector<std::any>>(&value))
        m_items = *list;
    else if (value.has_value())
        m_items = { value };
    else
        m_items.clear();
    data = m_items;
    for (size_t i = 0; i < Items.size(); ++i) {
        auto cell = Items[i].Get();
        if (!cell)
            continue;
        const bool shown = i < m_items.size();
        cell->SetVisible(shown);
        if (shown)
            cell->SetData(m_items[i]);
    }
}

void SimpleListItemsRow::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto& cell : Items)
        map.Remap(cell);
}
