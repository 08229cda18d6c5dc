#include "game/march/MapMerchantProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/map/MapCellVO.h"

void MapMerchantProxy::GetMerchantItemListInCity(bool init, std::function<void()> callback,
    std::function<void(const ZR::Net::ServerPacket::Error&)> error, std::shared_ptr<NetIndicatorVO> indicator)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The city's merchant stands on no cell: a cell of its own carries it to the request.
    auto cell = std::make_shared<ZRClient::MapCellVO>();
    cell->obj_id = -1;
    cell->merchant = std::make_shared<MapMerchantVO>();
    cell->merchant->id = -1;
    cell->merchant->coc_id = -1;
    cell->merchant->obj_id = -1;
    cell->merchant->status = MapMerchantStatus::OPEN;
    net->OnGetMerchantItemList(cell, std::move(callback), std::move(error), init, std::move(indicator));
}
