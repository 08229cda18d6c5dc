// The watchtower's record of one incoming march: what it copies from the server, the
// participant lists with the leader first, and the rows, counts and times derived from it.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/json/Json.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/march/WatcherTowerProxy.h"
#include "net/records/CityRecords.h"
#include "net/records/DefenceRecords.h"
#include "tests/support/EmptyFacade.h"
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Turns short JSON replies into watchtower records and checks what the records derive from them.
// Each reply passes through the JSON reader into the server's structure and from there through
// Seed, so key order and missing keys count as they would in a real reply. Unit names and tiers
// come from a small table registered in the facade, and the server time is fixed, so countdowns
// give exact numbers. The last tests turn to the proxy, which reads the watchtower's level from
// the city and owns the list of records.
constexpr int32_t NOW = 1'700'000'000;

class WatchTowerModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LEVEL is the tier the rows report, so type 5 is tier 2, 101 is tier 1 and 202 is tier 7.
        // The ids do not rise with the tier, so an order by one cannot pass for an order by the
        // other.
        gds->SetGDSText(GDS::GDS_units_levels, "ID,TYPE,TYPE_NAME,LEVEL,NAME\n5,1,infantry,2,troops.5.name\n101,1,infantry,1,troops.101.name\n"
                                               "202,2,cavalry,7,troops.202.name\n");
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        Settings::SetServerTime(NOW - 1); // the clock reads the value set plus one
    }
    // The facade is shared by the whole process, so proxies registered by one test would still be
    // found by the next.
    void TearDown() override { testsupport::EmptyFacade(); }

    // A reply as the server writes it, its keys in the order given.
    static ZRServer::ApiMarchInfo FromJson(const char* json)
    {
        ZRServer::ApiMarchInfo info;
        ZR::Json::ReadContext ctx;
        // This is EXPECT because a fatal assertion can only stand in a function that returns
        // nothing. After a failed read the record is still returned, as far as it was filled.
        EXPECT_TRUE(ZR::Json::Read(boost::json::parse(json), info, ctx)) << json;
        return info;
    }
    static ZRView::WatchTowerVO Seeded(const char* json)
    {
        ZRView::WatchTowerVO vo;
        vo.Seed(FromJson(json));
        return vo;
    }
    static std::string Rows(const std::vector<MapTabVO>& rows)
    {
        std::string text;
        for (const auto& r : rows)
            text += (text.empty() ? "" : " | ") + r.ico + " " + r.name + " x" + std::to_string(r.num) + " tier " + std::to_string(r.level);
        return text;
    }

    // On a manual clock time moves only when a test steps it, so a slow run cannot change a
    // countdown.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
};

TEST_F(WatchTowerModelTest, TheLeaderComesFirstInEveryParticipantListAndTheRallyNamesCarryTheTag)
{
    // An empty list of powers means that the case does not check them.
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> names;
        std::vector<int32_t> ids, avatars, powers;
        int64_t total;
    };
    // In the first case the total is 4 + 6 = 10 although the reply claims a power of 999. In the
    // second the leader brings 4 and the participant 1 + 2 = 3, which makes 7. The third has an id
    // without a name, which keeps its place with an empty one so that the lists stay in step.
    const Case cases[] = {
        { "no participants", R"({"player_id":7,"player_name":"Lee","player_avatar":3,"troops":{"101":4,"5":6},"troops_power":999})",
            { "Lee" }, { 7 }, { 3 }, { 10 }, 10 },
        { "tag AB", R"({"player_id":7,"player_name":"Lee","player_avatar":3,"alliance_tag":"AB","troops":{"101":4},
            "other_player_ids":[8],"other_player_names":["Kim"],"other_player_avatars":[9],"other_troops":[{"101":1,"202":2}]})",
            { "(AB)Lee", "(AB)Kim" }, { 7, 8 }, { 3, 9 }, { 4, 3 }, 7 },
        { "names shorter than ids", R"({"player_id":7,"player_name":"Lee","other_player_ids":[8,9],"other_player_names":["Kim"]})",
            { "Lee", "Kim", "" }, { 7, 8, 9 }, { 0, 0, 0 }, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto vo = Seeded(c.json);
        EXPECT_EQ(vo.other_player_ids, c.ids);
        // The sizes are asserted first because the loop below indexes the list by the expected
        // names.
        ASSERT_EQ(vo.rally_playerlist.size(), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(vo.rally_playerlist[i].name.Raw(), c.names[i]);
            EXPECT_EQ(vo.rally_playerlist[i].tag, int32_t(i));
            EXPECT_EQ(vo.rally_playerlist[i].avatar, c.avatars[i]);
            EXPECT_EQ(vo.rally_playerlist[i].isSelect, i == 0) << "only the first entry starts selected";
        }
        if (!c.powers.empty()) {
            EXPECT_EQ(vo.other_troopsPower, c.powers);
        }
        EXPECT_EQ(vo.troopsTotalPower(), c.total) << "a troop count, not the server's power";
        // Only the rally list and the leader's title carry the tag; the plain list of names stays
        // without it.
        EXPECT_EQ(vo.other_player_names.front().Raw(), "Lee");
    }
}

TEST_F(WatchTowerModelTest, TheRecordCopiesItsKeysAndNamesTheLeaderWithTheTag)
{
    // The alliance and target ids are too large for 32 bits, so a narrower field anywhere on the
    // way would change them.
    const auto vo = Seeded(R"({"player_id":7,"player_name":"Lee","player_avatar":3,"player_level":22,"alliance_id":123456789012,
        "alliance_tag":"AB","march_type":10,"target_objtype":13,"target_objtypeid":3,"target_objid":987654321098,"start_x":11,"start_y":12,
        "start_time":100,"end_time":200,"troops_power":5,"troops_bonus":[1,2],"troops_bonus_value":{"20":1.5},"wood":1,"food":2,"stone":3,
        "ore":4,"ignore":1})");
    EXPECT_EQ(vo.lorder_name().Raw(), "(AB)Lee");
    EXPECT_EQ(vo.march_type(), 10);
    EXPECT_EQ(vo.attacker_alliance_id, 123456789012);
    EXPECT_EQ(vo.target_objid, 987654321098);
    EXPECT_EQ(vo.arrive_time, 200) << "from end_time";
    EXPECT_EQ(vo.attacker_level(), 22);
    EXPECT_EQ(vo.attacter_x(), 11);
    EXPECT_EQ(vo.attacter_y(), 12);
    EXPECT_EQ(vo.troops_bonus, (std::vector<int32_t> { 1, 2 }));
    EXPECT_EQ(vo.wood + vo.food + vo.stone + vo.ore, 10);
    EXPECT_EQ(vo.ignore, 1);
    // Without a tag the brackets are left out too, so no empty pair stands before the name.
    EXPECT_EQ(Seeded(R"({"player_name":"Lee"})").lorder_name().Raw(), "Lee");
}

// Sorted as text, "101" would come before "5", so the first list shows that the reply's order is
// kept. Index 0 is the leader and 1 the first participant. The merged list starts with the
// leader's types: 101 stays second and grows to 3 + 4 = 7, and 202, first in the participant's own
// list, is added at the end.
TEST_F(WatchTowerModelTest, TroopRowsKeepTheServersKeyOrderAndMergeWhereATypeFirstAppeared)
{
    const auto vo = Seeded(R"({"player_id":1,"troops":{"5":2,"101":3},"other_player_ids":[2],"other_troops":[{"202":1,"101":4}]})");
    EXPECT_EQ(Rows(vo.getMapTabListByOtherTroops(0)),
        "Textures/troop/ico/troop_ico_5 troops.5.name x2 tier 2 | Textures/troop/ico/troop_ico_101 troops.101.name x3 tier 1");
    EXPECT_EQ(Rows(vo.getMapTabListByOtherTroops(1)),
        "Textures/troop/ico/troop_ico_202 troops.202.name x1 tier 7 | Textures/troop/ico/troop_ico_101 troops.101.name x4 tier 1");
    EXPECT_EQ(Rows(vo.getMapTabListByOtherTroops(2)), "") << "an index past the participants";
    EXPECT_EQ(Rows(vo.getAllRallyTroops()),
        "Textures/troop/ico/troop_ico_5 troops.5.name x2 tier 2 | Textures/troop/ico/troop_ico_101 troops.101.name x7 tier 1 | "
        "Textures/troop/ico/troop_ico_202 troops.202.name x1 tier 7");
}

// The key "x1" is no number, so its icon falls back to 0 while the name still carries the key as
// sent. 999 is a number without a table row, so it keeps its icon and loses only the tier. Neither
// row is dropped.
TEST_F(WatchTowerModelTest, ABadTroopKeyOrATypeWithoutAUnitRowGivesTierZero)
{
    const auto vo = Seeded(R"({"troops":{"x1":2,"999":3}})");
    EXPECT_EQ(Rows(vo.getMapTabListByOtherTroops(0)),
        "Textures/troop/ico/troop_ico_0 troops.x1.name x2 tier 0 | Textures/troop/ico/troop_ico_999 troops.999.name x3 tier 0");
}

// Three keys go in and two bonuses come out, with 21 still ahead of 20 as in the reply. The last
// digit decides the kind: 21 ends in 1 and is flat, 20 ends in 0 and is a percentage.
TEST_F(WatchTowerModelTest, BonusesFollowTheMapAndIdsEndingInZeroArePercentages)
{
    const auto bonus = Seeded(R"({"troops_bonus_value":{"21":5,"20":12.5,"bad":1}})").Bonus();
    ASSERT_EQ(bonus.size(), 2u) << "a key that is no property id is left out";
    EXPECT_EQ(bonus[0].BonusName, "effect.21");
    EXPECT_TRUE(bonus[0].isValue) << "21 is a flat value";
    EXPECT_FLOAT_EQ(bonus[0].bonusValue, 5);
    EXPECT_FALSE(bonus[1].isValue) << "20 is a percentage";
    EXPECT_FLOAT_EQ(bonus[1].bonusValue, 12.5f);
    EXPECT_FALSE(bonus[0].displayArrow);
}

TEST_F(WatchTowerModelTest, TheArrivalCountsDownPastZeroAndTheProgressPastOne)
{
    struct Case {
        int32_t start, arrive, left;
        double progress;
    };
    // Progress is the time gone over the whole walk and is not capped: 30 of 121 seconds, then 100
    // of 50, which gives 2. In the third case start and arrival are the same moment, so there is
    // no length to divide by and the progress is simply 1, even a second before it.
    for (const Case& c : { Case { NOW - 30, NOW + 91, 91, 30.0 / 121 }, Case { NOW - 100, NOW - 50, -50, 100.0 / 50 },
             Case { NOW + 1, NOW + 1, 1, 1.0 } }) {
        SCOPED_TRACE(c.arrive - NOW);
        ZRView::WatchTowerVO vo;
        vo.start_time = c.start;
        vo.arrive_time = c.arrive;
        EXPECT_EQ(vo.arrive_lefttime(), c.left);
        EXPECT_DOUBLE_EQ(vo.arrive_progress(), c.progress);
    }
    ZRView::WatchTowerVO vo;
    vo.start_time = NOW - 10;
    vo.arrive_time = NOW + 10;
    // Five of the ten seconds pass on the engine's clock, and the server time has to follow
    // without being set again.
    app.StepFor(5.0);
    EXPECT_EQ(vo.arrive_lefttime(), 5) << "the server clock runs on the engine's clock";
}

TEST_F(WatchTowerModelTest, TheLevelIsTheFirstWatchtowersAndZeroWithoutOne)
{
    EXPECT_EQ(WatcherTowerProxy::watchtowerLevel(), 0) << "no city";
    auto city = std::make_shared<CityProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(city);
    EXPECT_EQ(WatcherTowerProxy::watchtowerLevel(), 0) << "no watchtower";
    // The castle stands first in the list with level 9, so 13 shows that the building is picked by
    // its type and not by its place.
    ZRServer::ApiBuildingVO castle, tower;
    castle.building_id = 1;
    castle.type_id = 1;
    castle.level = 9;
    tower.building_id = 2;
    tower.type_id = 3;
    tower.level = 13;
    city->SeedBuildings({ castle, tower });
    EXPECT_EQ(WatcherTowerProxy::watchtowerLevel(), 13);
}

TEST_F(WatchTowerModelTest, EverySeedRefillsTheSameList)
{
    auto proxy = std::make_shared<WatcherTowerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    ASSERT_EQ(WatcherTowerProxy::Instapnce(), proxy);
    // The address is kept to show that a second Seed refills the list in place, so a reference
    // handed out earlier stays good. The one record left also shows that the first two were
    // removed and not added to.
    const auto* list = &proxy->WatchtowerList();
    proxy->Seed({ FromJson(R"({"player_id":1})"), FromJson(R"({"player_id":2})") });
    proxy->Seed({ FromJson(R"({"player_id":3})") });
    ASSERT_EQ(&proxy->WatchtowerList(), list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front()->attacker_id, 3);
    EXPECT_EQ(list->front()->other_player_ids, (std::vector<int32_t> { 3 })) << "the leader is put in once a fresh record";
}

}
