/*
 * Adds rows for the kingdom map, marches, moving the city and crossing to another kingdom. All but
 * one talk to the player's own game server; OnGetOtherKingDomMapData is a guest row and needs the
 * address of the kingdom on view. That address is looked up when the row runs, since the kingdom
 * on view is not yet known at registration.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "core/records/ZRGameVO.h"
#include "game/catalogue/ServerProxy.h"
#include "game/city/Worker.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "net/records/KingdomRecords.h"
#include "net/records/MarchRecords.h"

namespace {

// The address of the kingdom on view (the guest rows run with kingdom 2 on view).
std::string ViewedAddress()
{
    // Without a registered ServerProxy the address is an empty string rather than a crash on a
    // null pointer.
    auto kingdoms = ServerProxy::Instance();
    return kingdoms ? kingdoms->GetAddressByKid(ZRGameVO::CurrentKid) : std::string();
}

// A march known only by its id, 5401; the other fields keep their defaults.
std::shared_ptr<ZRClient::Worker> March()
{
    auto worker = std::make_shared<ZRClient::Worker>();
    worker->id = 5401;
    return worker;
}

// The trailing true on the last row sets Row::guest. The other rows leave it out and get false
// from the default member initializer.
[[maybe_unused]] const bool added = walk::Add({
    { "OnGetKingdomList", 11006, [](NetProxy& n) { n.OnGetKingdomList([](const ZRServer::ReceiveKingDomVO&) { }); } },
    { "OnGetKingdomState", 15006, [](NetProxy& n) { n.OnGetKingdomState(2, [](bool) { }); } },
    { "OnGetMapData", 15001, [](NetProxy& n) { n.OnGetMapData({ { 10, 20 } }, NetProxy::Grids { { 10, 20 } }, false); } },
    { "GetCrossServerList", 15007, [](NetProxy& n) { n.GetCrossServerList(true); } },
    { "OnCreateMarch", 13031,
        [](NetProxy& n) {
            // The line and the cell stay at their defaults; the march type and ten troops of type
            // 10001 are the only details given. Both are locals and are gone once the call
            // returns.
            ZRClient::MarchLineVO line;
            ZRClient::MapCellVO cell;
            n.OnCreateMarch(0, MarchSubType::ATTACK, line, cell, { { 10001, 10 } }, [](int64_t, int32_t) { });
        } },
    { "OnMarchCallBack", 13032, [](NetProxy& n) { n.OnMarchCallBack(March(), 4001, 1, 0, [] { }); } },
    { "OnRelocateCity", 13080, [](NetProxy& n) { n.OnRelocateCity(2001, 120, 220, 20002, 1, 0, [] { }, 0); } },
    { "OnGetSceneTileInfo", 15005, [](NetProxy& n) { n.OnGetSceneTileInfo(110, 210, [] { }); } },
    { "OnGetThroneTroopInfo", 17008, [](NetProxy& n) { n.OnGetThroneTroopInfo(9001, 13, [](const ZRServer::APiThroneTroopInfo&) { }); } },
    { "OnRandomRelocateCity", 13081, [](NetProxy& n) { n.OnRandomRelocateCity(2001, 20001, 1, 0, [] { }); } },
    { "CrossBackServer", 13522, [](NetProxy& n) { n.CrossBackServer(0, 100, 200, 1, [] { }); } },
    { "CrossToServer", 13521, [](NetProxy& n) { n.CrossToServer(0, 1, [] { }); } },
    { "OnGetOtherKingDomMapData", 11007, [](NetProxy& n) { n.OnGetOtherKingDomMapData(ViewedAddress(), { { 5, 6 } }, std::nullopt, false); }, true },
});

}
