// The troop, trap and wounded counts of the initial troop reply, seeded into the city and
// the hospital as the login does; every figure of the held records is read, and the
// records keep their rules.
#include "fuzz/FuzzTarget.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/json/Json.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/TroopProxy.h"
#include "net/records/LoginRecords.h"
#include <boost/json/parse.hpp>
#include <limits>
#include <memory>

namespace {

// Puts the units table and the proxies the counts need in the facade. The time is set to a fixed
// value, so what depends on it follows from the input alone.
void MakeWorld()
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto gds = std::make_shared<GDSManager>();
    // The rows hold edge values. Type 103 has a power and a training time of 2147483647, the
    // largest int32, so a count of 2 already takes a product past 32 bits; others have -1 for a
    // time or a cost, an empty or "[]" stone cell, or a quoted cell with a comma inside.
    gds->SetGDSText(GDS::GDS_units_levels, "ID,TYPE,LEVEL,ATTACK,DEFENSE,HP,REWARD_POWER,UPKEEP,COST_TIME,COST_FOOD_HEAL,COST_TRAINING_STONE_HEAL\n"
                                           "101,1,1,10,5,100,3,1,7,3,\n102,2,2,20,6,120,4,1,-1,0,\"[[40404,2]]\"\n"
                                           "103,3,1,10,5,100,2147483647,1,2147483647,-1,[]\n501,10,1,1,1,1,2,0,9,0,\n");
    facade.RegisterProxy(gds);
    facade.RegisterProxy(std::make_shared<PlayerProxy>());
    facade.RegisterProxy(std::make_shared<CityProxy>());
    facade.RegisterProxy(std::make_shared<HospitalProxy>());
    facade.RegisterProxy(std::make_shared<TroopProxy>());
    Settings::SetServerTime(1'700'000'000);
}

void Check(const ZRClient::TroopVO& t)
{
    (void)t.Power();
    (void)t.Upkeep();
    (void)t.MaxTrainNum();
    (void)t.GetTrainTime(t.count);
    (void)t.getTroopLoad();
    // The rating is checked at both ends, since attack values come from the table and not from the
    // reply.
    const int32_t stars = t.getAttackStars();
    fuzz::Check(stars >= 0 && stars <= 10, "a star rating out of 0 to 10");
    fuzz::Check(t.cost().Contains(CostConstants::COST_ITEM) && t.cost().Contains(CostConstants::COST_ITEM_HEAL), "a cost without its stones");
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A static initializer runs once in the process, so the table and proxies are built at the
    // first input and shared by all later ones.
    static const bool world = (MakeWorld(), true);
    (void)world;
    boost::json::error_code ec;
    const auto body = boost::json::parse(fuzz::Text(data, size), ec);
    if (ec)
        return 0;
    ZRServer::ApiPlayerTroops reply;
    ZR::Json::ReadContext ctx;
    // The outcome in ctx is not consulted: the seeding below has to cope with whatever reply
    // holds.
    ZR::Json::Read(body, reply, ctx);
    auto city = CityProxy::Instance();
    auto hospital = HospitalProxy::Instance();
    // The proxies outlive a run. Without these clears, records of an earlier input would mix with
    // this one's and a failure could not be repeated from its input alone.
    city->City.troops.clear();
    city->City.traps.clear();
    hospital->hospitalTroops.clear();
    city->SeedTroops(reply.troops);
    city->SeedTraps(reply.traps);
    hospital->SeedHospital(reply.hold_troops);
    for (const auto* list : { &city->City.troops, &city->City.traps }) {
        for (const auto& t : *list) {
            fuzz::Check(t && t->city == &city->City, "a city record without its city");
            // The lookup has to give back this very record. If two records shared a type id, it
            // would find the first for both and the second would fail. Both lookups are tried
            // because the loop goes over troops and traps alike.
            fuzz::Check(city->City.FindTroopById(t->type_id) == t || city->City.FindTrapById(t->type_id) == t, "a type held twice");
            Check(*t);
        }
    }
    for (const auto& t : city->City.FindPlayerTroops())
        fuzz::Check(t->count > 0, "a held troop list with an empty type");
    (void)city->City.FIndPalyerTraps();
    (void)city->troopPower();
    (void)city->trapPower();
    (void)CityProxy::getTotalUpKeep();
    for (const auto& w : hospital->hospitalTroops) {
        fuzz::Check(w->hold_count >= 1, "a wounded entry of none");
        // The smallest int64 for all five amounts is the extreme case for the subtractions and
        // divisions of a limit; the result must still not pass MAX_HEAL_COUNT.
        constexpr auto MIN = std::numeric_limits<int64_t>::min();
        fuzz::Check(HospitalProxy::canHealTroopCount(MIN, MIN, MIN, MIN, MIN, *w) <= HospitalProxy::MAX_HEAL_COUNT, "more healed than the start");
        (void)w->Name();
        (void)w->Level();
    }
    hospital->SortHospitalTroops();
    (void)hospital->getWoundedTroopCount();
    (void)hospital->getWoundedTroopVOList();
    (void)TroopProxy::FindTroopListByType(TroopTypeConstants::BARRACKS);
    return 0;
}
