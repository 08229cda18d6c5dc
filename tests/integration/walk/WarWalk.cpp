/*
 * Adds rows for rallies, reinforcements, alliance buildings, the war history and exploring the
 * map. Building 302 is the one already standing: its details are fetched, a slot is unlocked,
 * value is added and it is moved. Placing and invoking use 303 instead, so those rows leave the
 * standing one alone.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/alliance/EmbassyCapacityVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "net/records/WarRecords.h"

namespace {

using namespace ZRServer;

// The building as an object, with nothing but its id filled in. Entries that want only the number
// get 302 directly.
NetProxy::AllianceBuildingPtr Flag()
{
    auto flag = std::make_shared<ZRClient::AllianceBuildingVO>();
    flag->id = 302;
    return flag;
}

// RePlaceAllianceBuilding takes both the object and the id, so Flag and the literal 302 must stay
// equal. The two unlock rows have different codes, 13036 and 13039, but their callbacks receive
// the same response type.
[[maybe_unused]] const bool added = walk::Add({
    { "OnGetHallofwarRallyList", 13035, [](NetProxy& n) { n.OnGetHallofwarRallyList([] { }); } },
    { "OnGetRallyTroopList", 13037, [](NetProxy& n) { n.OnGetRallyTroopList(9201, [] { }); } },
    { "OnWarRallyUnlockSlot", 13036, [](NetProxy& n) { n.OnWarRallyUnlockSlot(4003, 1, 9201, 9101, 0, 0, [](const WarRallUnlockSlotResponseVO&) { }, [] { }); } },
    { "OnAllianceBuildingUnlockSlot", 13039,
        [](NetProxy& n) { n.OnAllianceBuildingUnlockSlot(4003, 1, 302, 0, 0, [](const WarRallUnlockSlotResponseVO&) { }, [] { }); } },
    { "OnAddAllianceBuildingValue", 16204, [](NetProxy& n) { n.OnAddAllianceBuildingValue(Flag(), 4004, 1, 0, [] { }); } },
    { "GetReinforceCapacity", 13034, [](NetProxy& n) { n.GetReinforceCapacity(3003, 2, [](const ZRView::EmbassyCapacityVO&) { }); } },
    { "ClearNotify", 13104, [](NetProxy& n) { n.ClearNotify("rally_1"); } },
    { "GetAllianceWarHistoryList", 16130, [](NetProxy& n) { n.GetAllianceWarHistoryList(0, [](const AllianceWarHistoryListVO&) { }); } },
    { "GetAllianceBuildingInfo", 16201, [](NetProxy& n) { n.GetAllianceBuildingInfo(std::vector<int32_t> { 2, 3 }); } },
    { "GetAllianceBuildingDetails", 16202, [](NetProxy& n) { n.GetAllianceBuildingDetails(302, [](const AllianceBuildingResultVO&) { }); } },
    { "PlaceAllianceBuilding", 16200, [](NetProxy& n) { n.PlaceAllianceBuilding(160, 260, 3, 303, 0, [] { }); } },
    { "InvokeAllianceBuilding", 16203, [](NetProxy& n) { n.InvokeAllianceBuilding(3, 303, [] { }); } },
    { "RePlaceAllianceBuilding", 16205, [](NetProxy& n) { n.RePlaceAllianceBuilding(Flag(), 302, 4004, 1, 0, 155, 255, [] { }); } },
    { "Explore", 13401, [](NetProxy& n) { n.Explore(110, 210); } },
    { "getCityListRangeMapTower", 13407, [](NetProxy& n) { n.getCityListRangeMapTower(9301, [](const CityListRangeMapTower&) { }, [] { }); } },
});

}
