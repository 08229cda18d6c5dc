#include "content/tables/TableBuilders.h"

ZR_GDS_ITEM_TABLES(ZR_GDS_DEFINE_BUILDER)

std::shared_ptr<ItemGDS> GDSManager::GetItemGDS(int32_t id)
{
    for (const auto& row : itemGDS()) {
        if (row->ID == id)
            return row;
    }
    return nullptr;
}
