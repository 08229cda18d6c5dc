/*
 * Adds rows for the login chests, the seven days' rewards and the travelling merchant. Two pairs
 * of entries share a code: 13800 serves both seven-day lists, and 13700 serves both fetching and
 * refreshing the merchant's items. The merchant rows all mean the merchant at the city, given as a
 * cell in one and as the bare id -1 in the other two.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapMerchantVO.h"
#include "net/records/LoginChestRecords.h"

namespace {

// The merchant visiting the city: object ids -1.
std::shared_ptr<ZRClient::MapCellVO> CityMerchant()
{
    // The id is set on the cell and again on the merchant inside it, so that either gives the same
    // answer.
    auto cell = std::make_shared<ZRClient::MapCellVO>();
    cell->obj_id = -1;
    // The merchant part has to be created before its id can be written.
    cell->merchant = std::make_shared<MapMerchantVO>();
    cell->merchant->obj_id = -1;
    return cell;
}

// CityMerchant is called inside its lambda, so the row gets a cell of its own each time it is
// called.
[[maybe_unused]] const bool added = walk::Add({
    { "OnGetLoginChestList", 13310, [](NetProxy& n) { n.OnGetLoginChestList([] { }); } },
    { "OnOpenLoginChest", 13311, [](NetProxy& n) { n.OnOpenLoginChest(1, [](const ZRServer::ApiReceiveRewardsVO&) { }); } },
    { "OnUnlockLoginChest", 13312, [](NetProxy& n) { n.OnUnlockLoginChest(2, 4003, [] { }); } },
    { "OnGetChestRewardsList", 13313, [](NetProxy& n) { n.OnGetChestRewardsList(101, [](const ZRServer::ReceiveLoginRewardsVO&) { }); } },
    { "OnGetCanClaimSevenDay", 13800, [](NetProxy& n) { n.OnGetCanClaimSevenDay([](const std::shared_ptr<ZRClient::SevenDaysViewVO>&) { }); } },
    { "OnGetSevenDaysList", 13800, [](NetProxy& n) { n.OnGetSevenDaysList(); } },
    { "OnClaimSevenDaysItem", 13801, [](NetProxy& n) { n.OnClaimSevenDaysItem(2, [](const ZRServer::ApiReceiveRewardsVO&) { }); } },
    { "OnGetMerchantItemList", 13700, [](NetProxy& n) { n.OnGetMerchantItemList(CityMerchant(), [] { }, {}, true); } },
    { "OnRefreshMerchantItemList", 13700, [](NetProxy& n) { n.OnRefreshMerchantItemList(-1, [] { }); } },
    { "OnExchangeMerchantItem", 13701, [](NetProxy& n) { n.OnExchangeMerchantItem(-1, 1, 4001, "item.a", 1, { 10, 20, 0 }); } },
});

}
