#include "game/march/MapMerchantProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/LoginChestRecords.h"

void MapMerchantProxy::SeedMerchant(const std::shared_ptr<MapMerchantVO>& merchant, const std::vector<ZRServer::ApiMerchantItemVO>& list)
{
    if (merchant) {
        currentMerchant = std::make_shared<MapMerchantVO>(*merchant);
        currentMerchant->itemDic.clear();
    }
    SeedMerchantItems(list, false);
}

void MapMerchantProxy::SeedMerchantItems(const std::vector<ZRServer::ApiMerchantItemVO>& list, bool sendNoti)
{
    if (currentMerchant)
        currentMerchant->Seed(list, !sendNoti);
    if (sendNoti)
        SendNotification(std::make_shared<DefaultNotication>(UPDATE_MARCHANT_ITEMS));
}

void MapMerchantProxy::SeedMerchantVO(const std::shared_ptr<MapMerchantVO>& vo)
{
    if (!vo || !currentMerchant)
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
