// The bookmark, king flag, cave monster, timed gift and search requests through the devserver.
#include "core/mvc/DefaultNotication.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "content/records/CaveMonsterRecords.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/march/BookmarkProxy.h"
#include "game/march/MapFogProxy.h"
#include "net/records/BookmarkRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// These tests send the bookmark, cave monster, gift and search requests through net and compare
// three things: the body that went out, the order of journal lines the reply caused, and the
// models afterwards. Notifications, toasts and the callbacks of the table rows all write into one
// journal, so their relative order can be checked. State() flattens the models into one string,
// which also exposes a change that a reply should not have made. Reset() runs before every test
// and again before each table row, so no row sees what an earlier one left.
class NetProxyBookmarkTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Reset();
    }
    // Makes new proxies and registers them with the facade, while the test keeps its own pointers,
    // so State() reads the same objects that the replies seed. The base SetUp() has to run first,
    // because this uses the journal, the player and the small game model.
    void Reset()
    {
        ResetModels();
        marks = std::make_shared<BookmarkProxy>();
        gifts = std::make_shared<EvaGiftProxy>();
        fog = std::make_shared<MapFogProxy>();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(marks);
        facade.RegisterProxy(gifts);
        facade.RegisterProxy(fog);
        // These three notifications are journalled by name alone, without their contents. They
        // share the journal with the callbacks, which is how a row can demand
        // "update_cave_monster_info" before "hide".
        facade.RegisterMediator(std::make_shared<MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, MoreJournal::Line>> { { BookmarkProxy::UPDATE_BOOKMARK_LIST, MoreJournal::Name() },
                { std::string_view("update_cave_monster_info"), MoreJournal::Name() }, { DefaultNotication::UPDATE_VIEW_POINT, MoreJournal::Name() } }));
        // Both counts start non-zero and different, so a reply that keeps one is told apart from a
        // reply that sets it: the mode switch ends with swords 7 and free 3, the cave monster
        // request with 5 and 2.
        smallGame->swords = 7;
        smallGame->free_attack_count = 8;
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        // Cleared last, so nothing written while the models were being set up counts against a
        // test.
        journal->lines.clear();
    }
    // Only id and name are filled in, which is why a mark held this way reads as "8100:mark
    // 8100@0,0" in State(). The return value is the last entry of the list, so this depends on a
    // newly seeded mark being placed at the end.
    ZRClient::BookMarkPtr Hold(int64_t id)
    {
        ZRServer::ApiReceiveBookMarkVO record;
        record.id = id;
        record.name = "mark " + std::to_string(id);
        marks->SeedBookmark(record);
        return marks->BookMarkList().back();
    }
    // The text is captured by copy, so the returned function can outlive the argument. The journal
    // is looked up when the function runs, which puts the line at the moment of the call.
    std::function<void()> Callback(const std::string& line = "callback")
    {
        return [this, line] { journal->lines.push_back(line); };
    }
    // The map is ordered by id, so the text is the same on each run: one of item 4001 gives
    // "rewards 4001x1", and an empty map gives the bare word "rewards".
    std::function<void(const std::map<std::string, int32_t>&)> RewardsCallback()
    {
        return [this](const std::map<std::string, int32_t>& r) {
            std::string text = "rewards";
            for (const auto& [id, n] : r)
                text += " " + id + "x" + std::to_string(n);
            journal->lines.push_back(text);
        };
    }
    // An empty section still leaves its separators, hence the two blanks in "gift none |  | views
    // 0" when no items are held.
    std::string State() const
    {
        std::string list;
        for (const auto& m : marks->BookMarkList())
            list += " " + std::to_string(m->id) + ":" + m->name + "@" + std::to_string(m->x) + "," + std::to_string(m->y);
        // A cave record that was never seeded prints as "none", which keeps it apart from a
        // monster with no hit points left: the chest row ends with "cave 0".
        const auto& cave = smallGame->CaveInfo()->api;
        return "marks" + list + " | cave " + (cave ? std::to_string(cave->mon_hp) : "none") + " rows " + std::to_string(smallGame->gdsList.size())
            + " swords " + std::to_string(smallGame->swords) + " free " + std::to_string(smallGame->free_attack_count) + " | gift "
            + (gifts->giftVO ? "held" : "none") + " | " + Items() + " | views " + std::to_string(fog->viewpoints.size());
    }

    std::shared_ptr<BookmarkProxy> marks;
    std::shared_ptr<EvaGiftProxy> gifts;
    std::shared_ptr<MapFogProxy> fog;
};

TEST_F(NetProxyBookmarkTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    using Case = RequestCase<NetProxyBookmarkTest>;
    // Each row gives the name, the request code, the call, the exact body, the journal lines in
    // order and the final State(). An empty journal is a demand too: saving a bookmark must
    // announce nothing.
    const Case cases[] = {
        { "saving a bookmark adds it under the server's id", 13404,
            [](auto& t) {
                // The mark carries no id of its own, so the 8101 in the expected state can only
                // come from the reply.
                ZRClient::BookMarkVO mark;
                mark.kingdomId = 1;
                mark.x = 120;
                mark.y = 230;
                mark.name = "Gold mine";
                mark.type = static_cast<BookMarkType>(1);
                t.net.SaveBookMarkInfo(mark);
            },
            R"({"world_id":1,"x":120,"y":230,"name":"Gold mine","type":1})", {},
            "marks 8100:mark 8100@0,0 8101:Gold mine@120,230 | cave none rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "updating one", 13405,
            [](auto& t) {
                // This is a copy of the held 8100, so changing it leaves the model alone, and the
                // type stays at the 0 that Hold() left. As 8101 is not held yet, the update has to
                // add it beside an unchanged 8100.
                ZRClient::BookMarkVO mark = *t.marks->BookMarkList().front();
                mark.id = 8101;
                mark.x = 121;
                mark.y = 231;
                mark.name = "Old mine";
                t.net.UpdateBookMarkInfo(mark);
            },
            R"({"id":8101,"x":121,"y":231,"name":"Old mine","type":0})", { "updatebookmarklist" },
            "marks 8100:mark 8100@0,0 8101:Old mine@121,231 | cave none rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "the list replaces the held one: 8100 went elsewhere", 13403, [](auto& t) { t.net.GetBookMarkInfoList(t.Callback()); }, "{}", { "callback" },
            "marks 8101:Gold mine@120,230 8102:Enemy@90,180 | cave none rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "deleting bookmarks sends their ids as one array", 13406,
            [](auto& t) { t.net.DeleteBookMarkInfo({ t.marks->BookMarkList().front(), t.Hold(8102) }, t.Callback()); }, R"({"id":[8100,8102]})",
            { "updatebookmarklist", "callback" }, "marks | cave none rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "choosing the king's flag", 17009, [](auto& t) { t.net.ChooseKingFlag(2); }, R"({"flag":2})",
            { "toast toaster.selectkingflag.success | common_tanhao" },
            "marks 8100:mark 8100@0,0 | cave none rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "the cave monster: everything, then the caller's hiding", 13190,
            [](auto& t) { t.net.GetCaveMonsterInfo(1, t.Callback("show"), t.Callback("hide")); }, R"({"type":1})",
            { "update_cave_monster_info", "hide" }, "marks 8100:mark 8100@0,0 | cave 800 rows 3 swords 5 free 2 | gift none |  | views 0" },
        { "an attack: no rows", 13191, [](auto& t) { t.net.AttackCaveMonster(1, t.RewardsCallback()); }, R"({"type":1})", { "rewards 4001x1" },
            "marks 8100:mark 8100@0,0 | cave 700 rows 0 swords 4 free 1 | gift none |  | views 0" },
        { "a mode switch keeps the swords", 13192, [](auto& t) { t.net.SwitchAttackCaveMode(2, 1, t.Callback()); }, R"({"to_mode":2,"type":1})",
            { "update_cave_monster_info", "callback" }, "marks 8100:mark 8100@0,0 | cave 3000 rows 0 swords 7 free 3 | gift none |  | views 0" },
        { "a chest keeps both counts", 13193, [](auto& t) { t.net.OpenCaveMonstChest(1, 2, 1, t.Callback()); }, R"({"no":1,"slot_id":2,"type":1})",
            { "callback" }, "marks 8100:mark 8100@0,0 | cave 0 rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "the final reward: the callback, then the rewards", 13194, [](auto& t) { t.net.ClaimCaveMonstReward(1, t.Callback(), t.RewardsCallback()); },
            R"({"type":1})", { "callback", "rewards 4001x2" }, "marks 8100:mark 8100@0,0 | cave 1000 rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "the timed gift", 13137, [](auto& t) { t.net.GetPlayerEvaGift(); }, "{}", {},
            "marks 8100:mark 8100@0,0 | cave none rows 0 swords 7 free 8 | gift held |  | views 0" },
        { "claiming it: the gains are counted before the new counts land", 13138,
            [](auto& t) {
                // One item is held beforehand so that the gain differs from the new total: the
                // reply sets 3, and 3 - 1 = 2 is what the effect shows as "4001+2". Taken after
                // the new count had landed, the difference would be 0.
                t.items->SeedPlayerItem(4001, 1);
                t.net.ClaimPlayerEvaGift({ 10, 20, 0 }, t.Busy(), t.Callback());
            },
            "{}", { "player_item_change 4001=3", "playRewardsEffect at 10,20,0 4001+2", "callback" },
            "marks 8100:mark 8100@0,0 | cave none rows 0 swords 7 free 8 | gift none | 4001=3 | views 0" },
        { "a search for a kind of object", 13010,
            [](auto& t) { t.net.FindEntityCell([&t](const std::array<int32_t, 2>& at) { t.journal->lines.push_back("at " + std::to_string(at[0]) + "," + std::to_string(at[1])); }, 3, 2); },
            R"({"obj_type":3,"obj_level":2})", { "at 140,250" }, "marks 8100:mark 8100@0,0 | cave none rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "a search without a kind sends an empty map", 13010,
            [](auto& t) { t.net.FindEntityCell([&t](const std::array<int32_t, 2>& at) { t.journal->lines.push_back("at " + std::to_string(at[0]) + "," + std::to_string(at[1])); }, 0, 2); },
            "{}", { "at 101,201" }, "marks 8100:mark 8100@0,0 | cave none rows 0 swords 7 free 8 | gift none |  | views 0" },
        { "the search list", 13010,
            [](auto& t) { t.net.FindGPSList(1, 1, 1, [&t](const ZRServer::FindGPSListVO& r) { t.journal->lines.push_back("found " + std::to_string(r.gps_pos.size())); }); },
            R"({"obj_type":-1,"obj_level":-1,"obj_main_type":1,"obj_min_distance":1,"obj_fte":1})", { "update_view_point", "found 1" },
            "marks 8100:mark 8100@0,0 | cave none rows 0 swords 7 free 8 | gift none |  | views 1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Every row starts with one known mark, so the state shows whether a reply keeps it,
        // replaces the list around it or removes it.
        Hold(8100);
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            // Drops whatever the call itself wrote before the reply was handled. The cave monster
            // row passes a "show" callback, which runs before sending and is therefore missing
            // from its expected lines.
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

// The caller is told that the request has ended even when it failed, but the list keeps both marks
// and no list update is announced.
TEST_F(NetProxyBookmarkTest, AFailedDeletionStillCallsBackAndLeavesTheListAlone)
{
    auto first = Hold(8100);
    auto second = Hold(8101);
    server.SetError(13406, 5, "not yours", 1);
    bool called = false;
    net.DeleteBookMarkInfo({ first, second }, [&] { called = true; });
    ASSERT_TRUE(Pump([&] { return called; }));
    // The callback runs before the standard error handling, so checking as soon as called turns
    // true could be too early for the count of netErrors.
    Settle();
    EXPECT_EQ(marks->BookMarkList().size(), 2u);
    EXPECT_EQ(journal->lines, Lines {});
    EXPECT_EQ(capture->netErrors.size(), 1u) << "the standard handling always follows a plain error callback";
}

TEST_F(NetProxyBookmarkTest, TheCaveIndicatorShowsBeforeSendingAndHidesOnAFailure)
{
    server.SetError(13190, 6, "closed", 1);
    Lines seen;
    // The first callback notes how many requests had gone out when it ran. A count of 0 proves
    // that the indicator appears before the request and not in answer to it.
    net.GetCaveMonsterInfo(1, [&] { seen.push_back("show, sent " + std::to_string(Sent().size())); }, [&] { seen.push_back("hide"); });
    ASSERT_TRUE(Pump([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (Lines { "show, sent 0", "hide" }));
}

// Both replies carry the monster but no rewards. The rewards callback must still run, with an
// empty map, or a caller waiting for it would never continue.
TEST_F(NetProxyBookmarkTest, AnAttackOrClaimWithoutRewardsStillCallsBackWithNone)
{
    server.SetReply(13191, R"({"cave_mon":{"mon_hp":1}})");
    ASSERT_TRUE(Handled(13191, [&] { net.AttackCaveMonster(1, RewardsCallback()); }));
    EXPECT_EQ(journal->lines, (Lines { "rewards" }));
    // Without this the "rewards" line of the attack would stand in front of the two lines expected
    // from the claim.
    journal->lines.clear();
    server.SetReply(13194, R"({"cave_mon":{"mon_hp":1}})");
    ASSERT_TRUE(Handled(13194, [&] { net.ClaimCaveMonstReward(1, Callback(), RewardsCallback()); }));
    EXPECT_EQ(journal->lines, (Lines { "callback", "rewards" }));
}

}
}
