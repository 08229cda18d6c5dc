/*
 * Adds rows for looking at another player, 2002, and at a tile of the map. The same entry name
 * appears twice because its callbacks select different overloads.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "net/records/OtherPlayerRecords.h"

namespace {

// A callback without parameters selects the dialog's overload; a typed reply callback plus an
// error callback selects the plain one.
[[maybe_unused]] const bool added = walk::Add({
    // The profile dialog: 13102, then 13099 for the equipment worn.
    { "OnGetOtherPlayerInfo (profile dialog)", 13099, [](NetProxy& n) { n.OnGetOtherPlayerInfo(2002, [] { }); } },
    { "OnGetOtherPlayerInfo", 13102,
        [](NetProxy& n) { n.OnGetOtherPlayerInfo(2002, [](const ZRServer::ServerResponseOtherPlayerInfo&) { }, [](const NetProxy::Error&) { }); } },
    { "OnGetOtherPlayerEquipInfo", 13099, [](NetProxy& n) { n.OnGetOtherPlayerEquipInfo(2002, [](const ZRServer::OtherPlayerEquipInfo&) { }); } },
    { "OnGetHeroAttackStreakInfo", 15005, [](NetProxy& n) { n.OnGetHeroAttackStreakInfo(110, 210); } },
});

}
