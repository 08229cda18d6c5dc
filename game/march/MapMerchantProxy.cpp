/*
 * Keeps the merchant the player deals with and passes requests about its goods to NetProxy.
 * SeedMerchant replaces the current merchant, while SeedMerchantItems and SeedMerchantVO update it
 * in place. The city's merchant is announced by notification and does not become current by that.
 * The static checks compare a good's cost with what the player holds.
 */
#include "game/march/MapMerchantProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "content/tables/CostRecords.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/ItemProxy.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/player/PlayerProxy.h"
#include "net/records/LoginChestRecords.h"

void MapMerchantProxy::SeedMerchant(const std::shared_ptr<MapMerchantVO>& merchant, const std::vector<ZRServer::ApiMerchantItemVO>& list)
{
    if (merchant) {
        // Works on a copy, so clearing the goods leaves the caller's record untouched. Without a
        // merchant the list goes into the current one.
        currentMerchant = std::make_shared<MapMerchantVO>(*merchant);
        currentMerchant->itemDic.clear();
    }
    SeedMerchantItems(list, false);
}

void MapMerchantProxy::SeedMerchantItems(const std::vector<ZRServer::ApiMerchantItemVO>& list, bool sendNoti)
{
    // The second argument is true for a first load and false for a refresh.
    if (currentMerchant)
        currentMerchant->Seed(list, !sendNoti);
    // Sent after the goods are seeded, so listeners read the new counts. It goes out even when
    // there is no current merchant.
    if (sendNoti)
        SendNotification(std::make_shared<DefaultNotication>(UPDATE_MARCHANT_ITEMS));
}

void MapMerchantProxy::SeedMerchantVO(const std::shared_ptr<MapMerchantVO>& vo)
{
    // Every merchant cell the map seeds passes here: only the open merchant's own record
    // speaks for it.
    if (!vo || !currentMerchant || vo->obj_id != currentMerchant->obj_id)
        return;
    currentMerchant->status = vo->status;
    currentMerchant->startTime = vo->startTime;
    currentMerchant->endTime = vo->endTime;
}

void MapMerchantProxy::SeedMerchantVOInCity(const ZRServer::ApiMerchantInCityVO* inCity)
{
    if (!inCity)
        return;
    auto merchant = std::make_shared<MapMerchantVO>();
    merchant->id = inCity->gen_id;
    merchant->obj_id = -1;
    merchant->coc_id = inCity->coc_id;
    merchant->status = static_cast<MapMerchantStatus>(inCity->status);
    merchant->startTime = inCity->start_time;
    merchant->endTime = inCity->end_time;
    SendNotification(std::make_shared<UpdateMerchantNotication>(std::move(merchant)));
}

// Without a NetProxy or a current merchant no request is made and callBack is not run.
void MapMerchantProxy::RefreshMerchantItemList(std::function<void()> callBack)
{
    auto net = NetProxy::Instance();
    if (!net || !currentMerchant)
        return;
    net->OnRefreshMerchantItemList(currentMerchant->obj_id, std::move(callBack));
}

void MapMerchantProxy::ExchangeMerchantItem(int64_t monsterId, int32_t id, int32_t itemId, const std::string& itemName, int32_t count,
    std::array<float, 3> position)
{
    if (auto net = NetProxy::Instance())
        net->OnExchangeMerchantItem(monsterId, id, itemId, itemName, count, position);
}

void MapMerchantProxy::GetMerchantItemList(const std::shared_ptr<ZRClient::MapCellVO>& cell, std::function<void()> callBack,
    std::function<void(const ZR::Net::ServerPacket::Error&)> error, bool init, std::shared_ptr<NetIndicatorVO> indicator)
{
    if (auto net = NetProxy::Instance())
        net->OnGetMerchantItemList(cell, std::move(callBack), std::move(error), init, std::move(indicator));
}

std::string MapMerchantProxy::GetTabNames(int32_t type, int32_t tab)
{
    // Type 2 and tab 1 give the key "merchant.type2.tab1.title".
    return ZR::Translate("merchant.type" + std::to_string(type) + ".tab" + std::to_string(tab) + ".title");
}

bool MapMerchantProxy::HasEnoughBuyItems(const MapMerchantItemVO& good)
{
    auto items = ItemProxy::Instance();
    for (const auto& need : good.buyItems) {
        if (!need)
            continue;
        // Without an ItemProxy nothing counts as held, so any needed item makes the check fail.
        auto held = items ? items->getPlayerItemVO(need->id()) : nullptr;
        if (!held || held->count < need->count)
            return false;
    }
    return true;
}

bool MapMerchantProxy::HasEnoughRes(const MapMerchantItemVO& good)
{
    auto player = PlayerProxy::Instance();
    // An absent player counts as not having enough.
    return player && player->IsEnoughRes(static_cast<ResourceConstants>(good.resType), good.resCount);
}
