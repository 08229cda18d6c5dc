// The territory's merge of its replies: placeholders for the flags, records found by id or
// by resource kind, new records only for the kinds that may grow, other alliances' dropped.
#include "content/GDSManager.h"
#include "content/GDSVersionController.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "net/records/WarRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ZRServer::AllianceBuildingResponseVO;
using ZRServer::AllianceBuildingResultVO;

// The player's alliance in these tests; records under another id do not last in the territory.
constexpr int64_t OWN = 77;

// x does triple duty: it is also y and, for type ids from 4 up, the number of sites. Building(0,
// 4, 3) is thus a farm record with 3 sites. No place time is set, so a record counts as placed
// just when a test adds one.
AllianceBuildingResultVO Building(int64_t id, int32_t typeId, int32_t x, int64_t allianceId = OWN)
{
    AllianceBuildingResultVO b;
    b.building_id = id;
    b.alliance_id = allianceId;
    b.building_type = typeId >= 4 ? AllianceTerritoryVO::RESOURCE_SITE : AllianceTerritoryVO::ALLIANCE_BUILDING;
    b.building_typeid = typeId;
    b.x = x;
    b.y = x;
    b.resource_site_count = typeId >= 4 ? x : 0;
    return b;
}

AllianceBuildingResponseVO Reply(std::vector<AllianceBuildingResultVO> buildings, int32_t unlocked = 1)
{
    AllianceBuildingResponseVO reply;
    reply.unlocked = unlocked;
    reply.buildings = std::move(buildings);
    return reply;
}

class AllianceTerritoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is shared by the whole process, so it is emptied before and after each test
        // to keep one test's proxies out of the next.
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterProxy(proxy);
        player->playerVO->setAllianceID(OWN);
    }
    void TearDown() override
    {
        // The flag configuration test fills this shared state, which would otherwise reach later
        // tests.
        GDSVersionController::Clear();
        testsupport::EmptyFacade();
    }

    // Each record as "id:kind@x" ("p" for a placeholder flag, "site" count for a resource kind).
    std::string Records() const
    {
        std::string text;
        for (const auto& b : proxy->territory.buildings) {
            text += text.empty() ? "" : " ";
            // The id alone does not mark a placeholder, as the site records used here have id 0
            // too; the type id has to be FLAG as well.
            if (b->id <= 0 && b->typeId == AllianceTerritoryVO::FLAG)
                text += "p";
            else if (b->type == AllianceTerritoryVO::RESOURCE_SITE)
                text += "site" + std::to_string(b->typeId) + "x" + std::to_string(b->resource_site_count);
            else
                text += std::to_string(b->id) + ":" + std::to_string(b->typeId) + "@" + std::to_string(b->x);
        }
        return text;
    }

    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<AllianceTerritoryProxy> proxy = std::make_shared<AllianceTerritoryProxy>();
};

TEST_F(AllianceTerritoryTest, RepliesMergeByKindInOrder)
{
    // One reply with the list of types it answers for. The seeds of a case go into the same
    // territory one after another, which is what brings out the merge.
    struct Seed {
        AllianceBuildingResponseVO reply;
        std::vector<int32_t> types;
    };
    struct Case {
        const char* name;
        std::vector<Seed> seeds;
        std::string records;
    };
    // A record that is found is updated in place: city 301 sent at 10 and then at 11 stays one
    // record, at 11. Flags use up the six placeholders from the front, and a seventh is appended.
    // Under { 1, 3 } the tower is met twice and listed once. The city of alliance 99 is gone after
    // the empty reply that follows it.
    const std::vector<Case> cases {
        { "fresh: the six placeholder flags", {}, "p p p p p p" },
        { "a city is added", { { Reply({ Building(301, 1, 10) }), { 1 } } }, "p p p p p p 301:1@10" },
        { "the same city again is found, not added",
            { { Reply({ Building(301, 1, 10) }), { 1 } }, { Reply({ Building(301, 1, 11) }), { 1 } } }, "p p p p p p 301:1@11" },
        { "a flag takes the first placeholder", { { Reply({ Building(302, 2, 20) }), { 2 } } }, "302:2@20 p p p p p" },
        { "flags beyond the placeholders are listed too",
            { { Reply({ Building(1, 2, 1), Building(2, 2, 2), Building(3, 2, 3), Building(4, 2, 4), Building(5, 2, 5), Building(6, 2, 6),
                    Building(7, 2, 7) }),
                { 2 } } },
            "1:2@1 2:2@2 3:2@3 4:2@4 5:2@5 6:2@6 7:2@7" },
        { "a resource kind is one record, found again by kind",
            { { Reply({ Building(0, 4, 3) }), { -1 } }, { Reply({ Building(0, 4, 5) }), { -1 } } }, "p p p p p p site4x5" },
        { "each type of a list seeds once: a tower added under 1, found under 3",
            { { Reply({ Building(303, 3, 30) }), { 1, 3 } } }, "p p p p p p 303:3@30" },
        { "another alliance's record goes on the next reply",
            { { Reply({ Building(304, 1, 40, 99) }), { 1 } }, { Reply({}), { 1 } } }, "p p p p p p" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the set-up is run again to give each its own facade
        // contents and alliance id.
        SetUp();
        // Drops the last case's records. The proxy was also built before the alliance id was set,
        // while placeholders take the id current at their making, so a territory made now is
        // needed.
        proxy->territory = AllianceTerritoryVO {};
        for (const auto& s : c.seeds)
            proxy->SeedTerritoryInfo(s.reply, s.types);
        EXPECT_EQ(Records(), c.records);
    }
}

TEST_F(AllianceTerritoryTest, TheOpenFlagFollowsEachReply)
{
    // The flag is taken from each reply anew: one with unlocked 0 closes what an earlier one
    // opened.
    proxy->SeedTerritoryInfo(Reply({}, 1), 1);
    EXPECT_TRUE(proxy->territory.haveOpen);
    proxy->SeedTerritoryInfo(Reply({}, 0), 1);
    EXPECT_FALSE(proxy->territory.haveOpen);
}

TEST_F(AllianceTerritoryTest, ANewTerritoryHoldsTheFlagPlaceholdersAndFreshCityAndTowerPlaceholders)
{
    const AllianceTerritoryVO fresh;
    ASSERT_EQ(fresh.buildings.size(), 6u);
    for (const auto& b : fresh.buildings) {
        EXPECT_EQ(b->type, AllianceTerritoryVO::ALLIANCE_BUILDING);
        EXPECT_EQ(b->typeId, AllianceTerritoryVO::FLAG);
        EXPECT_EQ(b->alliance_id, OWN);
        EXPECT_EQ(b->id, ZRClient::AllianceBuildingVO::UNSEEDED);
        EXPECT_FALSE(b->HavePlace());
    }
    const auto city = fresh.city();
    // The placeholder is not stored in the territory, so a change made to the returned city is
    // lost by the next call. The tower behaves the same way.
    EXPECT_NE(city, fresh.city()) << "a new placeholder on each call";
    EXPECT_EQ(city->typeId, 1);
    EXPECT_EQ(city->level, 1);
    EXPECT_EQ(city->alliance_id, OWN);
    EXPECT_NE(fresh.tower(), fresh.tower());
    EXPECT_EQ(fresh.tower()->typeId, 3);
    EXPECT_EQ(fresh.buildings.size(), 6u) << "not added";
    EXPECT_EQ(fresh.flags().size(), 6u);
    // The number of the next flag to buy, which is the placed ones plus one; placeholders do not
    // count as placed.
    EXPECT_EQ(fresh.flagNumber(), 1);
    EXPECT_TRUE(fresh.resource_sites().empty());
    EXPECT_TRUE(fresh.HaveNotPlaceBuildings());
    // The placeholder's level of 1 is enough for this check, though no city has been placed.
    // HasBeenBuildCity is stricter and also needs the territory to be open.
    EXPECT_TRUE(fresh.HaveBuildCity(1));
    EXPECT_FALSE(fresh.HaveBuildCity(2));
    EXPECT_FALSE(fresh.HasBeenBuildCity(1)) << "not open";
    EXPECT_FALSE(fresh.HaveBuildTower());
}

TEST_F(AllianceTerritoryTest, FlagsPerCityLevelComeFromTheConfigurationPairs)
{
    auto gds = std::make_shared<GDSManager>();
    ZR::MVC::Facade::Instance().RegisterProxy(gds);
    GDSVersionController::Instance().FillBuildinGDStatus();
    struct Case {
        const char* config;
        // Indexed by city level, from 0 to 3.
        std::vector<int32_t> byLevel0To3;
    };
    // Each pair is a level and its number of flags. With {1,6},{2,8}, level 2 gives 8 and the
    // unlisted level 3 falls back to 6. With {1,4}, levels 0 and 1 both give 4, so level 0 is read
    // as level 1, and the others give 6. Text that is no list, or a pair with one number missing,
    // gives 6 throughout.
    const Case cases[] = {
        { "120007,FLAGS,\"[{1,6},{2,8}]\"\n", { 6, 6, 8, 6 } },
        { "120007,FLAGS,\"[{1,4}]\"\n", { 4, 4, 6, 6 } },
        { "120007,FLAGS,not a list\n", { 6, 6, 6, 6 } },
        { "120007,FLAGS,\"[{1}]\"\n", { 6, 6, 6, 6 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        // A new store per case, so that nothing read from an earlier configuration can answer for
        // this one.
        auto store = std::make_shared<GDSManager>();
        store->SetGDSText(GDS::GDS_gameconfig, std::string("ID,KEY,CONTENT\n") + c.config);
        // The previous store is taken out first, so that lookups by this name find the new one.
        ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
        ZR::MVC::Facade::Instance().RegisterProxy(store);
        std::vector<int32_t> got;
        for (int32_t level = 0; level <= 3; ++level)
            got.push_back(AllianceTerritoryVO::GetFlagNumberByLevel(level));
        EXPECT_EQ(got, c.byLevel0To3);
    }
}

TEST_F(AllianceTerritoryTest, FlagsFillPlaceholdersAndTheNextFlagToBuyFollowsThePlacedOnes)
{
    proxy->territory = AllianceTerritoryVO {};
    proxy->territory.buildings.resize(2);
    // Two flag entries were left. Six afterwards, and not eight, shows that they were replaced.
    proxy->territory.InitFlag();
    ASSERT_EQ(proxy->territory.flags().size(), 6u) << "InitFlag replaces the flag entries";
    // Leaves four placeholders, so that they run out within the two replies below.
    proxy->territory.buildings.resize(4);
    auto placed = Building(302, 2, 20);
    // Of the flags in this test, 302 alone gets a place time, which is why flagNumber stays at 2
    // to the end.
    placed.place_time = 5;
    proxy->SeedTerritoryInfo(Reply({ placed, Building(303, 2, -1) }), 2);
    EXPECT_EQ(Records(), "302:2@20 303:2@-1 p p");
    EXPECT_EQ(proxy->territory.flagNumber(), 2) << "one placed";
    // Two placeholders are left for three new flags: 304 and 305 fill them and 306 is appended.
    proxy->SeedTerritoryInfo(Reply({ Building(304, 2, 1), Building(305, 2, 2), Building(306, 2, 3) }), 2);
    EXPECT_EQ(Records(), "302:2@20 303:2@-1 304:2@1 305:2@2 306:2@3") << "the third new flag has no placeholder left and is listed all the same";
    EXPECT_EQ(proxy->territory.flagNumber(), 2);
}

TEST_F(AllianceTerritoryTest, AChangeOfAllianceClearsTheOldTerritoryAndAFlagReplyMakesNewPlaceholders)
{
    proxy->territory = AllianceTerritoryVO {};
    proxy->SeedTerritoryInfo(Reply({ Building(301, 1, 10), Building(0, 4, 3) }), std::vector<int32_t> { 1, -1 });
    EXPECT_EQ(Records(), "p p p p p p 301:1@10 site4x3");
    // The territory itself is not touched here; it still holds the entries of alliance 77 when the
    // next reply arrives.
    player->playerVO->setAllianceID(90);
    // Seeding first drops everything of alliance 77, its flag placeholders included. As the reply
    // is for flags, six new placeholders are made, and 401 takes the first.
    proxy->SeedTerritoryInfo(Reply({ Building(401, 2, 15, 90) }), 2);
    EXPECT_EQ(Records(), "401:2@15 p p p p p");
    // The five remaining placeholders must carry the new id as well, or the next reply would drop
    // them.
    for (const auto& b : proxy->territory.buildings)
        EXPECT_EQ(b->alliance_id, 90);
}

TEST_F(AllianceTerritoryTest, PlacementRightsAndResourceSiteNames)
{
    // 3 and 4 stand on either side of the limit: placing starts at rank 4.
    for (int32_t pos : { 0, 1, 3, 4, 5 }) {
        player->setAlliancePos(pos);
        EXPECT_EQ(AllianceTerritoryVO::CanPlace(), pos >= 4) << pos;
    }
    // The names cover kinds 4 to 8; 3 and 9, just outside, give an empty name.
    const std::vector<std::pair<int32_t, const char*>> names { { 3, "" }, { 4, "building.allianceresource.farm" },
        { 5, "building.allianceresource.sawmill" }, { 6, "building.allianceresource.quarry" }, { 7, "building.allianceresource.mine" },
        { 8, "building.allianceresource.gold" }, { 9, "" } };
    for (const auto& [type, name] : names)
        EXPECT_EQ(AllianceTerritoryProxy::GetResourceSiteName(type), name) << type;
}

}
