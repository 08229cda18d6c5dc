// What an alliance building derives beyond its status: the defence value over a job, the
// static row and buff lines, the texts by status, the site limits and the tower's extra.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "net/records/WarRecords.h"
#include "tests/support/EmptyFacade.h"
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ZRClient::AllianceBuildingStatus;
using ZRClient::AllianceBuildingVO;

constexpr int64_t OWN = 77;
constexpr int32_t ME = 4001;
// The server time in seconds at which each test starts. Job times are written as offsets from it,
// so NOW + 65 is 65 seconds ahead.
constexpr int32_t NOW = 100'000;

// Registers the player, the table store, the territory and the alliance, and holds time still, so
// that values depending on the clock can be compared exactly.
class AllianceBuildingValueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { player, gds, territory, alliance })
            facade.RegisterProxy(model);
        player->playerVO->setAllianceID(OWN);
        player->playerVO->id = ME;
        // Each ID equals its TYPE here. The city has two effects and one debuff, the flag has
        // neither, and the tower has one effect, which its buff list is expected to leave out.
        gds->SetGDSText(GDS::GDS_alliance_building,
            "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n1,1,1,1000,\"[{3010020,5},{3010010,7}]\",\"[{3011020,5}]\"\n2,2,1,500,,\n3,3,1,2500,"
            "\"[{3010030,3}]\",\n");
        SetServerTime(NOW);
    }
    void TearDown() override { testsupport::EmptyFacade(); }
    // Makes the server time read exactly s. Since the clock adds a second, NOW is stored as 99,999
    // and read back as 100,000. The UTC instant is the same on each call, so only s decides the
    // result.
    void SetServerTime(int32_t s)
    {
        app.GetClock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
        Settings::SetServerTime(s - 1); // the clock keeps one second more
    }
    // A fresh store with the configuration: a store builds its table once.
    void Config(const std::string& rows)
    {
        // The new store holds the configuration alone, without the building table, so a building
        // that has not yet found its row finds none after this call. The old store has to leave
        // the facade before the new one is registered under the same name.
        gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n" + rows);
        ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
    }

    // Declared before the models, so it is built before them and destroyed after them. In manual
    // mode time moves only when a test moves it.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<GDSManager> gds = std::make_shared<GDSManager>();
    std::shared_ptr<AllianceTerritoryProxy> territory = std::make_shared<AllianceTerritoryProxy>();
    std::shared_ptr<AllianceProxy> alliance = std::make_shared<AllianceProxy>();
};

TEST_F(AllianceBuildingValueTest, AFreshRecordIsUnplacedBuildingAndAPlaceholderIsNotFinished)
{
    // Nothing is seeded, which pins the defaults other code meets before a reply arrives. Troops
    // count as present because owner and occupier are the same id, 0, and that is why an
    // unfinished record reads as BUILDING and not as NOT_FINISH.
    AllianceBuildingVO fresh;
    EXPECT_EQ(fresh.id, AllianceBuildingVO::UNSEEDED);
    EXPECT_EQ(fresh.type, AllianceBuildingVO::UNSEEDED);
    EXPECT_EQ(fresh.typeId, AllianceBuildingVO::UNSEEDED);
    EXPECT_EQ(fresh.level, 1);
    EXPECT_FALSE(fresh.HavePlace());
    EXPECT_FALSE(fresh.HaveDone());
    EXPECT_EQ(fresh.r(), 0);
    EXPECT_TRUE(fresh.HaveTroops()) << "both alliance ids 0";
    EXPECT_EQ(fresh.CurrentStatus(), AllianceBuildingStatus::BUILDING);
    EXPECT_EQ(fresh.TotalDefenseValue(), 0) << "no row for -9999";
    EXPECT_TRUE(fresh.Buffs().empty());
    EXPECT_EQ(fresh.rallyJobID(), 0);

    const auto placeholder = territory->territory.city();
    EXPECT_EQ(placeholder->CurrentStatus(), AllianceBuildingStatus::NOT_FINISH);
    EXPECT_TRUE(placeholder->IsNotFinish());
    EXPECT_EQ(placeholder->r(), 3);
}

TEST_F(AllianceBuildingValueTest, TheValueMovesLinearlyOnlyWhileTheJobRuns)
{
    struct Case {
        const char* what;
        int32_t start, end, now, value, to;
        int32_t expected;
    };
    // While the job runs, the value is start value + (to - value) * elapsed / length: 1000 + 1000
    // * 100 / 400 = 1250. The widest rise spans 4,294,967,294, which does not fit in 32 bits; half
    // of it added to INT32_MIN + 1 gives 0, so the arithmetic has to be wider than int32_t. Before
    // the start, progress would be -10 of 10 and a plain line would leave the range upwards;
    // INT32_MAX is expected. A job of zero or negative length must not divide and keeps the sent
    // value.
    const Case cases[] = {
        { "100 s of 400 from 1000 to 2000", NOW - 100, NOW + 300, NOW, 1000, 2000, 1250 },
        { "falling value", NOW - 100, NOW + 100, NOW, 1000, 0, 500 },
        { "after the end: the sent value, not to_value", NOW - 400, NOW - 1, NOW, 1000, 2000, 1000 },
        { "the last second", NOW - 400, NOW, NOW, 1000, 2000, 1000 },
        { "a job of no length", NOW + 50, NOW + 50, NOW, 1000, 2000, 1000 },
        { "a job ending before it starts", NOW + 200, NOW + 150, NOW, 1000, 2000, 1000 },
        { "the widest rise", NOW - 1, NOW + 1, NOW, INT32_MIN + 1, INT32_MAX, 0 },
        { "a job still to start, beyond the range", NOW + 10, NOW + 20, NOW, INT32_MAX, INT32_MIN + 1, INT32_MAX },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetServerTime(c.now);
        AllianceBuildingVO b;
        b.job_start_time = c.start;
        b.job_end_time = c.end;
        b.buildingValue = c.value;
        b.to_value = c.to;
        EXPECT_EQ(b.leftBuildValue(), c.expected);
        // The time left is a plain difference and is not held at 0: a job that ended a second ago
        // gives -1.
        EXPECT_EQ(b.leftTime(), c.end - c.now);
    }
}

TEST_F(AllianceBuildingValueTest, TheTotalComesFromTheRowOfTheTypeIdAndAMissingRowIsLookedUpAgain)
{
    AllianceBuildingVO b;
    // No row has this ID yet, so the total is 0 and the buff list empty. The same object is asked
    // again below, which shows that a miss is not remembered.
    b.typeId = 9;
    b.level = 1;
    EXPECT_EQ(b.TotalDefenseValue(), 0);
    EXPECT_TRUE(b.Buffs().empty());
    // A fresh store: the table is built once a store.
    auto fresh = std::make_shared<GDSManager>();
    // TYPE 1 and LEVEL 3 differ on purpose from the building's level 1, so only a lookup by ID can
    // find 4200.
    fresh->SetGDSText(GDS::GDS_alliance_building, "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n9,1,3,4200,\"[{3010020,5}]\",\n");
    ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
    ZR::MVC::Facade::Instance().RegisterProxy(fresh);
    EXPECT_EQ(b.TotalDefenseValue(), 4200) << "looked up by ID, not by TYPE and LEVEL";
    EXPECT_EQ(b.FormatValue(), "0/4,200");
    // A value above the total is shown and returned as it is: nothing cuts 12,345 down to 4,200.
    b.buildingValue = 12345;
    EXPECT_EQ(b.FormatValue(), "12,345/4,200");
    EXPECT_EQ(b.CurrentDefenseValue(), 12345);
    ASSERT_EQ(b.Buffs().size(), 1u);
}

TEST_F(AllianceBuildingValueTest, BuffLinesAreTheTowersFourSitesOrTheEffectsThenTheDebuffsEachWithOnePercent)
{
    AllianceBuildingVO tower;
    // A tower lists the site types 4 to 7 with blank texts and takes nothing from its row,
    // although that row has an effect.
    tower.typeId = AllianceBuildingVO::TOWER;
    std::vector<std::string> lines;
    for (const auto& buff : tower.Buffs())
        lines.push_back(std::to_string(buff.effectId) + "|" + buff.title + "|" + buff.desc + "|" + buff.value + "|" + (buff.isDeBuff ? "-" : "+"));
    EXPECT_EQ(lines, (std::vector<std::string> { "4||||+", "5||||+", "6||||+", "7||||+" }));

    AllianceBuildingVO city;
    // Each {id,amount} pair becomes one line, so {3010020,5} reads 5%. Effects come first, then
    // debuffs, which are told apart only by isDeBuff.
    city.typeId = AllianceBuildingVO::CITY;
    lines.clear();
    for (const auto& buff : city.Buffs())
        lines.push_back(std::to_string(buff.effectId) + "|" + buff.value + "|" + (buff.isDeBuff ? "-" : "+"));
    EXPECT_EQ(lines, (std::vector<std::string> { "3010020|5%|+", "3010010|7%|+", "3011020|5%|-" })) << "in the cell's order";
    EXPECT_FALSE(city.Buffs()[0].title.empty());

    // The seed turns the city into a flag, but the object goes on with what it looked up before.
    // Buffs() had already fetched the city's row, so the total stays 1000 and not the flag's 500,
    // even though TotalDefenseValue() was not called before the seed.
    ZRServer::AllianceBuildingResultVO flag;
    flag.building_type = 13;
    flag.building_typeid = AllianceBuildingVO::FLAG;
    city.Seed(flag);
    EXPECT_EQ(city.Buffs().size(), 3u) << "the cached lines survive a seed";
    EXPECT_EQ(city.TotalDefenseValue(), 1000) << "and so does the cached row";
}

TEST_F(AllianceBuildingValueTest, TextsFollowTheStatus)
{
    // The last field says whether the status shows a countdown. In the cases below, the timed
    // statuses are the same three that have a speed text and an icon.
    struct Case {
        AllianceBuildingStatus status;
        const char *statusDesc, *troopDesc, *banner, *tap, *speed, *ico;
        bool timed;
    };
    const Case cases[] = {
        { AllianceBuildingStatus::BUILDING, "common.status.building", "common.alliancebuilding.building.troopdesc", "common.alliancebuilding.building.banner",
            "common.alliancebuilding.building.tapdesc", "common.status.building", "alliance_building", true },
        { AllianceBuildingStatus::NOT_FINISH, "common.status.notfinish", "common.alliancebuilding.building.troopdesc",
            "common.alliancebuilding.notfinish.banner", "common.alliancebuilding.building.tapdesc", "", "", false },
        { AllianceBuildingStatus::TROOP_RESIDE, "common.status.troopreside", "common.alliancebuilding.reside.troopdesc",
            "common.alliancebuilding.troopresideflag.banner", "common.alliancebuilding.reside.tapdesc", "", "", false },
        { AllianceBuildingStatus::NO_TROOP_RESIDE, "common.status.notroopreside", "common.alliancebuilding.reside.troopdesc",
            "common.alliancebuilding.noreside.banner", "common.alliancebuilding.reside.tapdesc", "", "", false },
        { AllianceBuildingStatus::DAMAGED, "common.status.damaged", "common.alliancebuilding.repairing.troopdesc", "common.alliancebuilding.damaged.banner",
            "common.alliancebuilding.repairing.tapdesc", "", "", false },
        { AllianceBuildingStatus::REPAIRING, "common.status.repairing", "common.alliancebuilding.repairing.troopdesc",
            "common.alliancebuilding.repairing.banner", "common.alliancebuilding.repairing.tapdesc", "common.status.repairing", "alliance_repair", true },
        { AllianceBuildingStatus::BE_ATTACK, "common.status.beattack", "common.alliancebuilding.beattack.troopdesc", "common.alliancebuilding.beattack.banner",
            "", "common.status.beattack", "alliance_destory", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // A flag of the player's alliance, finished at full value, occupied by its owner.
        AllianceBuildingVO b;
        // The flag's row gives 500 as its total, so 500 is full value and 10 is damaged.
        b.typeId = AllianceBuildingVO::FLAG;
        b.alliance_id = OWN;
        b.occupier_alliance_id = OWN;
        b.create_done_time = 10;
        b.buildingValue = 500;
        // Set for every status, so an empty time text comes from the status and not from a missing
        // end. 65 seconds are written as 00:01:05.
        b.job_end_time = NOW + 65;
        // Each branch makes the smallest change that leads from a manned, finished flag to the
        // wanted status. TROOP_RESIDE is that starting state and changes nothing.
        switch (c.status) {
        case AllianceBuildingStatus::BUILDING: b.create_done_time = 0; break;
        case AllianceBuildingStatus::NOT_FINISH: b.create_done_time = 0; b.occupier_alliance_id = 0; break;
        case AllianceBuildingStatus::TROOP_RESIDE: break;
        case AllianceBuildingStatus::NO_TROOP_RESIDE: b.occupier_alliance_id = 0; break;
        case AllianceBuildingStatus::DAMAGED: b.buildingValue = 10; b.occupier_alliance_id = 0; break;
        case AllianceBuildingStatus::REPAIRING: b.buildingValue = 10; break;
        case AllianceBuildingStatus::BE_ATTACK: b.occupier_player_id = 9; break;
        }
        // Stops the test here if the setup gave another status, since the texts below would then
        // be compared with the wrong row.
        ASSERT_EQ(b.CurrentStatus(), c.status);
        EXPECT_EQ(b.statusDesc(), c.statusDesc);
        EXPECT_EQ(b.troopDesc(), c.troopDesc);
        EXPECT_EQ(b.bannerDesc(), c.banner);
        EXPECT_EQ(b.TapJoinDesc(), c.tap);
        EXPECT_EQ(b.buildSpeedDesc(), c.speed);
        EXPECT_EQ(b.statusico(), c.ico);
        EXPECT_EQ(b.FormatStatusTime(), c.timed ? "00:01:05" : "");
    }
    // Both alliance ids stay 0 and so match, which makes this a manned city. Its banner key
    // differs from the flag's, the one text here that depends on the building type as well as on
    // the status.
    AllianceBuildingVO city;
    city.typeId = AllianceBuildingVO::CITY;
    city.create_done_time = 10;
    city.buildingValue = 1000;
    EXPECT_EQ(city.bannerDesc(), "common.alliancebuilding.troopreside.banner");
    EXPECT_EQ(AllianceBuildingVO::GetBuildingNameByTypeId(3), "common.allianceresourcetower.name");
    // A type id without a name of its own falls back to the city's name.
    EXPECT_EQ(AllianceBuildingVO::GetBuildingNameByTypeId(7), "common.alliancecity.name");
}

TEST_F(AllianceBuildingValueTest, MembersTroopsAndOwnershipAgainstThePlayer)
{
    ZRServer::AllianceBuildingResultVO from;
    from.building_type = 13;
    from.building_typeid = AllianceBuildingVO::FLAG;
    from.alliance_id = OWN;
    // Nobody holds the flag, so whether it has troops depends on the members below.
    from.occupier_alliance_id = 0;
    // The keys are out of order on purpose: the list must keep the order sent and not sort by key.
    from.slots_special = { { "9", "late" }, { "1", "early" } };
    ZRServer::AllianceJoinMemberVO marching;
    marching.player_id = 12;
    marching.job_id = 501;
    marching.march_type = 3;
    marching.troops = { { "10003", 5 }, { "10001", 7 } };
    marching.end_time = NOW + 30;
    marching.start_time = NOW - 10;
    // The second member is a copy with the same times, so the march type, 11 in place of 3, is
    // what makes it stationed. It is also the player's own entry, and its job 502 is the one
    // rallyJobID() returns.
    auto stationed = marching;
    stationed.player_id = ME;
    stationed.job_id = 502;
    stationed.march_type = 11;
    stationed.troops.clear();
    from.join_members = { marching, stationed };
    AllianceBuildingVO b;
    b.Seed(from);
    EXPECT_EQ(b.slotsSpecialList, (std::vector<ZR::OutsideText> { "late", "early" })) << "as sent";
    ASSERT_EQ(b.joinMembers.size(), 2u);
    EXPECT_EQ(b.joinMembers[0].troops.begin()->first, "10003") << "as sent";
    EXPECT_FALSE(b.HaveTroops()) << "the member with troops marches; the stationed one has none";
    // The total counts marching troops too, 5 + 7, while HaveTroops() looks only at those already
    // stationed.
    EXPECT_EQ(b.TotalTroops(), 12);
    EXPECT_TRUE(b.cantRally());
    EXPECT_EQ(b.rallyJobID(), 502);
    EXPECT_EQ(b.leftValue(), 500);
    EXPECT_TRUE(b.joinMembers[0].IsMarching());
    EXPECT_FALSE(b.joinMembers[1].IsMarching());
    EXPECT_EQ(b.joinMembers[0].leftTime(), 30);
    // From 10 seconds before NOW to 30 after it, 40 in all; only the 30 still to come count as
    // time left.
    EXPECT_EQ(b.joinMembers[0].duration(), 40);
    EXPECT_EQ(b.joinMembers[0].statusDesc(), "helper.desc.march");
    // One stationed troop is enough for HaveTroops() and lowers leftValue() from 500 to 490,
    // whereas the twelve on the march left it at 500.
    b.joinMembers[1].troops = { { "10001", 1 } };
    EXPECT_TRUE(b.HaveTroops());
    EXPECT_EQ(b.leftValue(), 490);

    struct Case {
        int64_t alliance, occupierAlliance;
        int32_t occupierPlayer;
        bool same, occupiedBySame, byOther, bySelf;
    };
    // The occupier is compared with the player's alliance and not with the building's: a building
    // of alliance 88 held by 88 is occupied by others. A negative occupier alliance counts as
    // nobody. The player as occupier is both self and other, so a caller that treats the two
    // differently has to test IsOccupyBySelf() first.
    const Case cases[] = {
        { OWN, OWN, 0, true, true, false, false },
        { OWN, 88, 0, true, false, true, false },
        { 88, 88, 0, false, false, true, false },
        { OWN, -5, 0, true, false, false, false },
        { OWN, 0, ME, true, false, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.alliance) + "/" + std::to_string(c.occupierAlliance) + "/" + std::to_string(c.occupierPlayer));
        // The building is reused, so all three ids are written for each case; its members stay as
        // they were and play no part here.
        b.alliance_id = c.alliance;
        b.occupier_alliance_id = c.occupierAlliance;
        b.occupier_player_id = c.occupierPlayer;
        EXPECT_EQ(b.IsSameAlliance(), c.same);
        EXPECT_EQ(b.IsOccupyBySameAlliance(), c.occupiedBySame);
        EXPECT_EQ(b.IsOccupyByOther(), c.byOther);
        EXPECT_EQ(b.IsOccupyBySelf(), c.bySelf);
    }
}

TEST_F(AllianceBuildingValueTest, SiteLimitsAndLoyaltyByTowerLevelWithTheDefaultsForAnythingElse)
{
    AllianceBuildingVO site;
    site.type = AllianceBuildingVO::RESOURCE_SITE;
    // Site types run from 4 to 7 and pick the column in a configuration row, so type 6 reads the
    // third number.
    site.typeId = 6;
    EXPECT_TRUE(site.isResourceSite());
    EXPECT_EQ(site.site_upper(), 10) << "no configuration";
    EXPECT_EQ(site.need_loyalty(), 30000);
    // The outer list goes by tower level and the inner one by site type. Without a tower the first
    // row counts, which gives 3 and 300. The same site object sees each new configuration, so it
    // does not keep the limits.
    Config("120012,UPPER,\"[{1,2,3,4},{5,6,7,8}]\"\n120013,LOYALTY,\"[{100,200,300,400}]\"\n");
    EXPECT_EQ(site.site_upper(), 3);
    EXPECT_EQ(site.need_loyalty(), 300);

    ZRServer::AllianceBuildingResponseVO reply;
    ZRServer::AllianceBuildingResultVO tower;
    tower.building_id = 303;
    tower.building_type = 13;
    tower.building_typeid = 3;
    tower.alliance_id = OWN;
    // Level 2 selects the second row: the limit becomes 7. The loyalty has only one row, so it
    // returns to its default of 30000 and not to the first row's 300.
    tower.level = 2;
    reply.buildings = { tower };
    territory->SeedTerritoryInfo(reply, 3);
    EXPECT_EQ(site.site_upper(), 7);
    EXPECT_EQ(site.need_loyalty(), 30000) << "no row for level 2";
    // A row must have all four numbers. The third one, 7, is there, yet the short row is dropped
    // as a whole and the default 10 is used.
    Config("120012,UPPER,\"[{1,2,3,4},{5,6,7}]\"\n120013,LOYALTY,1000000\n");
    EXPECT_EQ(site.site_upper(), 10) << "a row of three numbers";
    EXPECT_EQ(site.need_loyalty(), 30000) << "no brace list";

    // The defaults are for site types only: anything outside 4 to 7 gets 0 for both, with or
    // without a configuration.
    for (int32_t kind : { 3, 8, -9999, 0 }) {
        site.typeId = kind;
        EXPECT_EQ(site.site_upper(), 0);
        EXPECT_EQ(site.need_loyalty(), 0);
    }
    // The type id alone would fit a site; the entry's type, 13, rules it out.
    site.typeId = 5;
    site.type = 13;
    EXPECT_FALSE(site.isResourceSite()) << "only a resource-site entry";
}

TEST_F(AllianceBuildingValueTest, TheTowersExtraOpensWithTheGiftLevelAndTheResearch)
{
    AllianceBuildingVO city;
    // The city's extra is open without any condition; the gift level and the research concern the
    // tower alone.
    city.typeId = AllianceBuildingVO::CITY;
    EXPECT_TRUE(city.isUnlockExtra());
    AllianceBuildingVO tower;
    tower.typeId = AllianceBuildingVO::TOWER;
    alliance->alliance->gift_level = 4;
    EXPECT_FALSE(tower.isUnlockExtra()) << "gift level below 5";
    // A place time is enough to count as placed, even at position 0, 0, and a placed tower skips
    // both conditions.
    tower.place_time = 1;
    tower.x = 0;
    tower.y = 0;
    EXPECT_TRUE(tower.isUnlockExtra()) << "placed";
    tower.place_time = 0;
    // Taking the tower off the map brings the conditions back. The default gift level of 5 is now
    // met, so what still locks it is the research.
    alliance->alliance->gift_level = 5;
    EXPECT_FALSE(tower.isUnlockExtra()) << "no research model: no levels";
    // With the model present but no levels learned, the research stands at 0 against the default
    // of 20.
    auto research = std::make_shared<AllianceResearchProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(research);
    EXPECT_FALSE(tower.isUnlockExtra()) << "research 0 of 20";
    // Row 120011 replaces the gift limit of 5 and row 120017 the research level of 20. With no
    // research needed, the gift level decides alone, and 6 of 6 is enough.
    Config("120011,LIMIT,6\n120017,TECH,0\n");
    EXPECT_FALSE(tower.isUnlockExtra()) << "gift level 5 below 6";
    alliance->alliance->gift_level = 6;
    EXPECT_TRUE(tower.isUnlockExtra()) << "research 0 of 0";
}

}
