// The watchtower's reply as the server sends it, seeded into the watchtower model; every
// record's derived rows, counts and times are read.
#include "fuzz/FuzzTarget.h"
#include "core/json/JsonUtil.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "game/march/WatcherTowerProxy.h"
#include "net/records/DefenceRecords.h"
#include <cmath>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto& facade = ZR::MVC::Facade::Instance();
    // Each input gets a new proxy, so no march of an earlier run is left. This also clears up
    // after the early return below, which skips the call at the end.
    facade.RemoveAllProxy();
    auto proxy = std::make_shared<WatcherTowerProxy>();
    facade.RegisterProxy(proxy);
    Settings::SetServerTime(1'700'000'000);

    ZRServer::ReceiveWatcherTowerVO reply;
    JsonUtil::FillObject(fuzz::Text(data, size), reply, "fuzz");
    // The list is optional in the reply, so it is tested before it is dereferenced; the result of
    // FillObject itself is not looked at.
    if (!reply.march_infos)
        return 0;
    proxy->Seed(*reply.march_infos);
    fuzz::Check(proxy->WatchtowerList().size() == reply.march_infos->size(), "one record a march");
    for (const auto& vo : proxy->WatchtowerList()) {
        // The test for an empty list comes first, because front() on an empty vector is undefined.
        fuzz::Check(!vo->rally_playerlist.empty() && vo->rally_playerlist.front().isSelect, "the leader is the selected entry");
        fuzz::Check(vo->other_troops.size() == vo->other_troopsPower.size(), "one count a participant");
        (void)vo->lorder_name();
        (void)vo->arrive_lefttime();
        fuzz::Check(!std::isnan(vo->arrive_progress()), "a progress is a number");
        (void)vo->troopsTotalPower();
        // The bound is inclusive: with 2 participants the indices 0, 1 and 2 are asked for, one
        // more than other_troops has.
        for (size_t i = 0; i <= vo->other_troops.size(); ++i)
            (void)vo->getMapTabListByOtherTroops(i);
        (void)vo->getAllRallyTroops();
        (void)vo->Bonus();
    }
    facade.RemoveAllProxy();
    return 0;
}
