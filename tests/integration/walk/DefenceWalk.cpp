/*
 * Adds rows for the watch tower, for repairing the city's defences and putting out its fire, for
 * wishes and for the rank list.
 */
#include "tests/integration/walk/CatalogueWalk.h"

namespace {

// The four repair and fire rows all name city 2001, so they act on the same city.
[[maybe_unused]] const bool added = walk::Add({
    { "OnGetWaterTowerMarchInfo", 13060, [](NetProxy& n) { n.OnGetWaterTowerMarchInfo([] { }); } },
    { "OnIgnoreWaterTowerState", 13038, [](NetProxy& n) { n.OnIgnoreWaterTowerState([] { }); } },
    { "OnFillUpDurability", 13083, [](NetProxy& n) { n.OnFillUpDurability(2001, 0, [] { }); } },
    { "OnFillUpDefense", 13084, [](NetProxy& n) { n.OnFillUpDefense(2001, 0, [] { }); } },
    { "OnRepairWall", 13082, [](NetProxy& n) { n.OnRepairWall(2001, [] { }); } },
    { "OnOutFire", 13086, [](NetProxy& n) { n.OnOutFire(2001, [] { }); } },
    { "OnGetWishInfo", 13106, [](NetProxy& n) { n.OnGetWishInfo(); } },
    { "OnRequestWish", 13105, [](NetProxy& n) { n.OnRequestWish(1, 0); } },
    { "OnGetRankList", 14001, [](NetProxy& n) { n.OnGetRankList(1); } },
});

}
