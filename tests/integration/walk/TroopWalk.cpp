/*
 * Adds rows for training, healing and dismissing troops and for the saved troop settings. All
 * samples use troop type 10001, so the wounded are of the same kind as those trained and
 * dismissed.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/troops/HospitalTroopVO.h"
#include "game/troops/TroopVO.h"
#include "net/records/TroopRecords.h"
#include <memory>

namespace {

ZRClient::TroopVO Infantry()
{
    ZRClient::TroopVO troop;
    troop.type_id = 10001;
    return troop;
}

// One hospital entry with five wounded, all five chosen to be cured. It wraps its own copy of the
// Infantry sample.
NetProxy::HospitalTroops Wounded()
{
    auto troop = std::make_shared<ZRClient::TroopVO>(Infantry());
    auto wounded = std::make_shared<ZRClient::HospitalTroopVO>(troop);
    wounded->hold_count = 5;
    wounded->cure_count = 5;
    return { wounded };
}

// The heal entries take a pointer to the list, so it lives at namespace scope, where it outlasts
// the calls and their replies. A list built inside the lambda would be gone when the call
// returned.
const NetProxy::HospitalTroops WOUNDED = Wounded();

[[maybe_unused]] const bool added = walk::Add({
    { "GetTroopSettingsList", 13026, [](NetProxy& n) { n.GetTroopSettingsList([](const ZRServer::TroopSettingList&) { }); } },
    { "SetTroopSettingsList", 13027, [](NetProxy& n) { n.SetTroopSettingsList(2, { { 10001, 20 } }, [](const ZRServer::TroopSettingList&) { }); } },
    { "OnTrain", 13021, [](NetProxy& n) { n.OnTrain(5101, 10, Infantry(), nullptr); } },
    { "OnTrainCollect", 13024, [](NetProxy& n) { n.OnTrainCollect(5101, [] { }); } },
    { "OnInstantTrain", 13022, [](NetProxy& n) { n.OnInstantTrain(10, Infantry(), 10); } },
    { "OnTrainCancel", 13023, [](NetProxy& n) { n.OnTrainCancel(5101); } },
    { "OnHeal", 13071, [](NetProxy& n) { n.OnHeal(5202, &WOUNDED, nullptr); } },
    { "OnInstantHeal", 13074, [](NetProxy& n) { n.OnInstantHeal(&WOUNDED, 5); } },
    { "OnHospitalCollect", 13073, [](NetProxy& n) { n.OnHospitalCollect(5202, [] { }); } },
    { "OnDismissTroopInCity", 13025, [](NetProxy& n) { n.OnDismissTroopInCity({ 10001, 5 }); } },
    { "OnDismissTroopWounded", 13072, [](NetProxy& n) { n.OnDismissTroopWounded(10001, 1); } },
});

}
