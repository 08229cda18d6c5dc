// The rally, war, territory and exploration requests through the devserver.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "game/alliance/EmbassyCapacityVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "net/records/WarRecords.h"

namespace cataloguetest {
namespace {

using namespace ZRServer;
using Lines = std::vector<std::string>;

// Adds a bare building record to pass into requests and a one-line text of the territory, so one
// expectation can cover ids, positions and values.
class NetProxyWarTest : public AllianceCatalogueTest {
public:
    // Only the id is set, so a position or value found on the record later must have come from the
    // request's handling. Each call makes a new record; a test that reads it afterwards has to
    // keep the pointer.
    static NetProxy::AllianceBuildingPtr Flag()
    {
        auto flag = std::make_shared<ZRClient::AllianceBuildingVO>();
        flag->id = 302;
        return flag;
    }
    // The territory's entries of real buildings; the flag placeholders it starts with left out.
    std::string Territory() const
    {
        std::string text;
        // Building 302 at 150,250 with value 50 gives "302@150,250 v50". Entries are joined in
        // list order, and with no real building the text is empty.
        for (const auto& b : territory->territory.buildings)
            if (b->id > 0)
                text += (text.empty() ? "" : ", ") + std::to_string(b->id) + "@" + std::to_string(b->x) + "," + std::to_string(b->y) + " v"
                    + std::to_string(b->buildingValue);
        return text;
    }
};

TEST_F(NetProxyWarTest, EachRequestSendsItsKeysInOrderAndCallsBack)
{
    struct Case {
        const char* name;
        int32_t code;
        // Gets the fixture as an argument because the table's lambdas capture nothing. Where a
        // request hands a result to its callback, the lambda wraps the counter and ignores the
        // result.
        std::function<void(NetProxyWarTest&, std::function<void()>)> call;
        // Compared as exact text, so the order of the keys counts as well as their values. The two
        // slot requests differ in this: gold comes last for the rally and third for the building.
        const char* body;
        // 2 where the counter is passed both as the result callback and as the second action, 0
        // where the request is given no counter to run.
        int calls;
    };
    const Case cases[] = {
        { "hall of war", 13035, [](auto& t, auto cb) { t.net.OnGetHallofwarRallyList(cb); }, "{}", 1 },
        { "rally troops", 13037, [](auto& t, auto cb) { t.net.OnGetRallyTroopList(9201, cb); }, R"({"jw_id":9201})", 1 },
        { "rally slot: callback then the second action", 13036,
            [](auto& t, auto cb) { t.net.OnWarRallyUnlockSlot(4003, 1, 9201, 9101, 1, 0, [cb](const auto&) { cb(); }, cb); },
            R"({"item_id":4003,"item_count":1,"jw_id":9201,"march_id":9101,"self_reserve":1,"gold":0})", 2 },
        { "building slot: its own order", 13039,
            [](auto& t, auto cb) { t.net.OnAllianceBuildingUnlockSlot(4003, 1, 302, 1, 10, [cb](const auto&) { cb(); }, cb); },
            R"({"item_id":4003,"item_count":1,"gold":10,"self_reserve":1,"building_id":302})", 2 },
        { "building value", 16204, [](auto& t, auto cb) { t.net.OnAddAllianceBuildingValue(Flag(), 4004, 2, 0, cb); },
            R"({"building_objid":302,"item_id":4004,"item_count":2,"gold":0})", 1 },
        { "capacity", 13034, [](auto& t, auto cb) { t.net.GetReinforceCapacity(3003, 13, [cb](const auto&) { cb(); }); },
            R"({"target_player_id":3003,"target_obj_type":13})", 1 },
        { "clear a notice", 13104, [](auto& t, auto) { t.net.ClearNotify("rally_1"); }, R"({"notify_id":"rally_1"})", 0 },
        { "war history: always less_than 1", 16130, [](auto& t, auto cb) { t.net.GetAllianceWarHistoryList(41, [cb](const auto&) { cb(); }); },
            R"({"his_id":41,"less_than":1})", 1 },
        { "building info: one type, a one-element array", 16201, [](auto& t, auto) { t.net.GetAllianceBuildingInfo(3, t.Busy()); },
            R"({"building_type":[3]})", 0 },
        { "building info: several", 16201, [](auto& t, auto) { t.net.GetAllianceBuildingInfo(std::vector<int32_t> { 1, 3 }); },
            R"({"building_type":[1,3]})", 0 },
        { "details", 16202, [](auto& t, auto cb) { t.net.GetAllianceBuildingDetails(302, [cb](const AllianceBuildingResultVO&) { cb(); }, t.Busy()); },
            R"({"building_objid":302})", 1 },
        { "place: no scene object type", 16200, [](auto& t, auto cb) { t.net.PlaceAllianceBuilding(160, 260, 3, 303, 0, cb); },
            R"({"x":160,"y":260,"building_typeid":3,"building_objid":303,"use_gold":0})", 1 },
        { "place: with one", 16200, [](auto& t, auto cb) { t.net.PlaceAllianceBuilding(160, 260, 3, 303, 1, cb, 5); },
            R"({"x":160,"y":260,"building_typeid":3,"building_objid":303,"use_gold":1,"scene_obj_type":5})", 1 },
        { "retract", 16203, [](auto& t, auto cb) { t.net.InvokeAllianceBuilding(3, 303, cb); }, R"({"building_objid":303})", 1 },
        { "move", 16205, [](auto& t, auto cb) { t.net.RePlaceAllianceBuilding(Flag(), 302, 4004, 1, 0, 155, 255, cb); },
            R"({"x":155,"y":255,"item_id":4004,"item_count":1,"gold":0,"building_objid":302})", 1 },
        { "explore", 13401, [](auto& t, auto) { t.net.Explore(110, 210); }, R"({"x":110,"y":210})", 0 },
        { "map tower", 13407, [](auto& t, auto cb) { t.net.getCityListRangeMapTower(9301, [cb](const auto&) { cb(); }); }, R"({"obj_id":9301})", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        int calls = 0;
        // A failed ASSERT leaves the whole test, so later rows are not run; a wrong body or count
        // is recorded and the loop goes on.
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this, [&] { ++calls; }); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(NetProxyWarTest, APriceTheGoldCannotPaySendsNothingAndZeroAlwaysPasses)
{
    player->playerVO->gold = 0;
    int calls = 0;
    const auto back = [&] { ++calls; };
    // The result callback is left empty, so the count could rise through the second action alone.
    // The price of 1 is the sixth argument here and the fifth for the building slot.
    EXPECT_EQ(SentBy([&] { net.OnWarRallyUnlockSlot(4003, 1, 1, 1, 0, 1, {}, back); }), std::vector<int32_t> {});
    EXPECT_EQ(SentBy([&] { net.OnAllianceBuildingUnlockSlot(4003, 1, 1, 0, 1, {}, back); }), std::vector<int32_t> {});
    EXPECT_EQ(SentBy([&] { net.OnAddAllianceBuildingValue(Flag(), 4004, 1, 1, back); }), std::vector<int32_t> {});
    EXPECT_EQ(SentBy([&] { net.RePlaceAllianceBuilding(Flag(), 302, 4004, 1, 1, 1, 1, back); }), std::vector<int32_t> {});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "gold_not_enough"), 4);
    ASSERT_TRUE(Handled(16204, [&] { net.OnAddAllianceBuildingValue(Flag(), 4004, 1, 0, back); })) << "a price of 0 passes with no gold";
}

TEST_F(NetProxyWarTest, TheHallOfWarIsStoredMergedAndAnnounced)
{
    // The callback writes into the same journal as the notifications, which makes the order
    // visible: the notification goes out before the caller is told.
    ASSERT_TRUE(Handled(13035, [&] { net.OnGetHallofwarRallyList([&] { journal->lines.push_back("callback"); }); }));
    EXPECT_EQ(journal->lines, (Lines { "update_rally_notification", "callback" }));
    const auto& list = alliance->RallyListResponse();
    ASSERT_TRUE(list && list->rally_attack && list->rally_defend);
    ASSERT_EQ(list->rally_attack->size(), 2u);
    EXPECT_EQ(list->rally_attack->front().d_obj_id, 301) << "another alliance's building in front of the attacks";
    EXPECT_EQ(list->rally_attack->front().d_objtype, 13);
    ASSERT_EQ(list->rally_defend->size(), 1u);
    ASSERT_TRUE(list->rally_defend->front().reinforce);
    EXPECT_EQ(list->rally_defend->front().reinforce->size(), 1u);
}

TEST_F(NetProxyWarTest, TheEmbassyCapacityIsOfACastleWhateverTheTarget)
{
    std::vector<int64_t> got;
    ASSERT_TRUE(Handled(13034, [&] {
        net.GetReinforceCapacity(3003, 13, [&](const ZRView::EmbassyCapacityVO& vo) {
            // One vector lets a single comparison cover all the fields, and a callback that never
            // ran shows up as an empty vector.
            got = { vo.totalCapacity, vo.usedCapacity, vo.x, vo.y, vo.objid, vo.objType, vo.objTypeId };
        });
    }));
    // The request named type 13, yet the result says type 2. Capacity is 500 with 120 used, at
    // 100,200, for object 2001.
    EXPECT_EQ(got, (std::vector<int64_t> { 500, 120, 100, 200, 2001, 2, -1 }));
}

TEST_F(NetProxyWarTest, TheTerritoryIsSeededOnceATypeAnnouncedOnceAndARetractedBuildingLeavesTheMap)
{
    // The steps below build on one another without a reset, so the expected texts include what
    // earlier requests left in the territory.
    ASSERT_TRUE(Handled(16201, [&] { net.GetAllianceBuildingInfo(std::vector<int32_t> { 1, 3 }); }));
    EXPECT_EQ(journal->lines, Lines { "update_alliance_city_status" });
    EXPECT_EQ(Territory(), "302@150,250 v50") << "added for the first type, found again for the second";
    EXPECT_TRUE(territory->territory.haveOpen);

    ASSERT_TRUE(Handled(16200, [&] { net.PlaceAllianceBuilding(160, 260, 3, 303, 0); }));
    EXPECT_EQ(Territory(), "302@150,250 v50, 303@160,260 v0");
    ASSERT_TRUE(Handled(16203, [&] { net.InvokeAllianceBuilding(3, 303); }));
    // Retracting keeps the entry and moves it to -1,-1, so 303 is still listed. Code that walks
    // the list has to look at the position, not at mere presence, to know whether a building
    // stands on the map.
    EXPECT_EQ(Territory(), "302@150,250 v50, 303@-1,-1 v0");
    EXPECT_TRUE(territory->territory.haveOpen) << "a retract keeps the territory's open state";
    EXPECT_FALSE(territory->territory.tower()->HavePlace());

    // Held in a variable because it is read after the reply. It starts with nothing but its id, so
    // the 155 and 50 below show that the caller's own object was filled in.
    auto flag = Flag();
    ASSERT_TRUE(Handled(16205, [&] { net.RePlaceAllianceBuilding(flag, 302, 4004, 1, 0, 155, 255); }));
    EXPECT_EQ(flag->x, 155) << "the caller's record takes the detail";
    EXPECT_EQ(flag->buildingValue, 50);
}

TEST_F(NetProxyWarTest, ExploringSeedsTheViewPointQuietlyThenAnnouncesThenAppliesTheRewards)
{
    ASSERT_TRUE(Handled(13401, [&] { net.Explore(110, 210); }));
    // The whole sequence is compared, so a reordered or extra notification fails. The item line
    // and the second resource line are the rewards, after the fog has been announced.
    EXPECT_EQ(journal->lines, (Lines { "player_status_change", "resource_change", "explore_map_fog", "player_item_change 4001=5", "resource_change" }));
    ASSERT_EQ(fog->viewpoints.size(), 1u);
    EXPECT_EQ(player->playerVO->food, 52000);
}

TEST_F(NetProxyWarTest, TheMapTowersErrorRunsOnAFailedReply)
{
    int errors = 0;
    server.SetError(13407, 3, "no", 1);
    // The success callback fails the test if it runs. The error count is polled through Pump
    // instead of being checked straight after the call, because the reply is still to come.
    net.getCityListRangeMapTower(9301, [](const auto&) { ADD_FAILURE(); }, [&] { ++errors; });
    ASSERT_TRUE(Pump([&] { return errors == 1; }));
}

}
}
