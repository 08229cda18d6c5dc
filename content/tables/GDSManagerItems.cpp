#include "content/tables/GDS.h"
#include "content/tables/TableBuilders.h"

void GDSManager::InitItemGDS() { LoadIndexTable<ItemGDS>(GDS::GDS_items, m_itemGDS, tables::AppendRow {}); }
void GDSManager::InitStoreGDS() { m_storeGDS = LoadHeaderList<StoreGDS>(GDS::GDS_store); }
void GDSManager::InitGDSChest() { m_chestGDS = LoadHeaderList<ChestGDS>(GDS::GDS_chest); }
void GDSManager::InitGDSKingChest() { m_kingChestGDS = LoadHeaderList<KingChestGDS>(GDS::GDS_king_chest); }
void GDSManager::InitMerchantGDS() { m_merchantGDS = LoadHeaderList<MerchantGDS>(GDS::GDS_merchant); }
void GDSManager::InitMerchantStationRewardGDS() { m_merchantStationRewardGDS = LoadHeaderList<MerchantStationRewardGDS>(GDS::GDS_guard_reward); }

std::shared_ptr<ItemGDS> GDSManager::GetItemGDS(int32_t id)
{
    for (const auto& row : itemGDS()) {
        if (row->ID == id)
            return row;
    }
    return nullptr;
}
