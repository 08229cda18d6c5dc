/*
 * Defines the item group's builders and a lookup by item id.
 */
#include "content/tables/TableBuilders.h"

ZR_GDS_ITEM_TABLES(ZR_GDS_DEFINE_BUILDER)

std::shared_ptr<ItemGDS> GDSManager::GetItemGDS(int32_t id)
{
    // The table, once built, is kept as it is.
    const auto& rows = itemGDS();
    // Filled on the first lookup; try_emplace keeps the first row when an id occurs twice.
    if (!m_itemsById) {
        m_itemsById.emplace();
        m_itemsById->reserve(rows.size());
        for (const auto& row : rows)
            if (row)
                m_itemsById->try_emplace(row->ID, row);
    }
    const auto it = m_itemsById->find(id);
    return it != m_itemsById->end() ? it->second : nullptr;
}
