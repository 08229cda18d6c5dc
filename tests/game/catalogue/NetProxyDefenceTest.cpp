// The watchtower, wall, wishing-tree and ranking requests through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "game/events/rank/RankNotification.h"
#include "game/events/rank/RankProxy.h"
#include "game/city/CityStateNotification.h"
#include "game/march/WatcherTowerProxy.h"
#include "net/records/DefenceRecords.h"
#include "net/records/RankRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Sends the requests through the devserver and checks what the models make of the replies. The
// table test starts each row from Reset, sends one request, then compares three texts: the body
// sent, the journal lines in order, and State, a one-line snapshot of the models. Notifications
// and caller callbacks write to the same journal, so their relative order is part of every
// expected list. The later tests cover the ways a request can end without seeding: too little
// gold, an error reply and a notice.
class NetProxyDefenceTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Reset();
    }
    // Also called for each table row, not just once a test, so no row sees marches, rankings or
    // journal lines left by the row before it.
    void Reset()
    {
        ResetModels();
        tower = std::make_shared<WatcherTowerProxy>();
        ranks = std::make_shared<RankProxy>();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(tower);
        facade.RegisterProxy(ranks);
        // The march type becomes part of the line, as in "show_watch_tower_glow 5". A notification
        // of another class prints -1, so a wrong payload fails the comparison instead of crashing.
        auto glow = [](const ZR::MVC::NotificationPtr& n) {
            auto g = std::dynamic_pointer_cast<CityStateNotification>(n);
            return std::string(n->Name()) + " " + std::to_string(g ? g->marchType : -1);
        };
        auto rank = [](const ZR::MVC::NotificationPtr& n) {
            auto r = std::dynamic_pointer_cast<RankNotification>(n);
            return std::string(n->Name()) + " " + std::to_string(r ? r->m_Type : -1);
        };
        // It is handed the fixture journal's own lines, so these notifications are interleaved
        // with the ones the fixture already records.
        facade.RegisterMediator(std::make_shared<MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, MoreJournal::Line>> { { CityStateNotification::SHOW_WATCH_TOWER_GLOW, glow },
                { CityStateNotification::HIDE_WATCH_TOWER_GLOW, glow }, { WatcherTowerProxy::UPDATE_WATCH_TOWER, MoreJournal::Name() },
                { RankNotification::UPDATE_RANK_LIST, rank } }));
        // The wish row asks for type 1, so the list holds one entry of that type.
        wish->wishVO->resource_list.resize(1);
        wish->wishVO->resource_list[0].type = 1;
    }
    std::function<void()> Callback()
    {
        // Writing to the journal, rather than setting a flag, shows that the callback runs after
        // the notifications of the same reply.
        return [this] { journal->lines.push_back("callback"); };
    }
    // Parts with nothing to show stay as empty text between the bars, so an untouched inventory
    // reads "|  |". A reply that changes a model it should not touch therefore shows up in every
    // row.
    std::string State() const
    {
        const auto& c = city->City;
        std::string ranked;
        // One ranking prints as "rank 1 mine 7: 1.Raider(1) 7.DevLord(1)": the list's type, the
        // player's own rank, then rank, name and row type for each entry.
        for (const auto& [type, list] : ranks->RankDict()) {
            ranked += "rank " + std::to_string(type) + " mine " + std::to_string(list.myRank) + ":";
            for (const auto& row : list.rankList)
                ranked += " " + std::to_string(row.rank) + "." + row.player_name + "(" + std::to_string(row.rankType) + ")";
        }
        return "marches " + std::to_string(tower->watchList.size()) + " | defence " + std::to_string(c.defence) + " at "
            + std::to_string(c.update_time) + " | " + Items() + " | " + Resources() + " | wish level " + std::to_string(wish->wishVO->wish_level)
            + " rate " + std::to_string(wish->wishVO->reward_rate) + " | " + Workers() + " | " + ranked;
    }

    std::shared_ptr<WatcherTowerProxy> tower;
    std::shared_ptr<RankProxy> ranks;
};

TEST_F(NetProxyDefenceTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    using Case = RequestCase<NetProxyDefenceTest>;
    // Gold starts at 500 and moves only when a reply carries resources. Filling durability sends
    // 100 gold, yet its state still reads 500 because its journal has no resource_change; filling
    // defence has one and ends at 12450.
    const Case cases[] = {
        { "the watchtower's list: the last march is not ignored, so the tower glows", 13060,
            [](auto& t) { t.net.OnGetWaterTowerMarchInfo(t.Callback()); }, "{}",
            { "show_watch_tower_glow 5", "update_watch_tower", "callback" },
            "marches 2 | defence 0 at 0 |  | food 0 wood 0 gold 500 | wish level 0 rate 0 |  | " },
        { "ignoring the tower calls back and applies nothing", 13038, [](auto& t) { t.net.OnIgnoreWaterTowerState(t.Callback()); }, "{}",
            { "callback" }, "marches 0 | defence 0 at 0 |  | food 0 wood 0 gold 500 | wish level 0 rate 0 |  | " },
        { "filling durability", 13083, [](auto& t) { t.net.OnFillUpDurability(2001, 100, t.Callback()); }, R"({"city_id":2001,"gold":100})",
            { "update_city_defense", "cityStateUpdate", "callback" },
            "marches 0 | defence 5500 at 0 |  | food 0 wood 0 gold 500 | wish level 0 rate 0 |  | " },
        { "filling defence", 13084, [](auto& t) { t.net.OnFillUpDefense(2001, 50, t.Callback()); }, R"({"city_id":2001,"gold":50})",
            { "update_city_defense", "cityStateUpdate", "player_item_change 4002=1", "resource_change", "callback" },
            "marches 0 | defence 900 at 0 | 4002=1 | food 850000 wood 720000 gold 12450 | wish level 0 rate 0 |  | " },
        { "repairing the wall: the reply is the city record, of which only the wall counts", 13082,
            [](auto& t) { t.net.OnRepairWall(2001, t.Callback()); }, R"({"city_id":2001})", { "update_city_defense", "callback" },
            "marches 0 | defence 700 at 1767000500 |  | food 0 wood 0 gold 500 | wish level 0 rate 0 |  | " },
        { "putting out the fire", 13086, [](auto& t) { t.net.OnOutFire(2001, t.Callback()); }, R"({"city_id":2001})",
            { "resource_change", "update_city_defense", "cityStateUpdate", "callback" },
            "marches 0 | defence 5500 at 0 |  | food 849000 wood 720000 gold 12500 | wish level 0 rate 0 | 5004_BUILDING_1 1767000000-1767000060 | " },
        { "the wish information, with its reward rate", 13106, [](auto& t) { t.net.OnGetWishInfo(); }, "{}", { "update_wishing_tree" },
            "marches 0 | defence 0 at 0 |  | food 0 wood 0 gold 500 | wish level 2 rate 3 |  | " },
        { "a wish", 13105, [](auto& t) { t.net.OnRequestWish(1, 20, t.Busy()); }, R"({"type":1,"gold":20})", { "update_wishing_tree", "resource_change" },
            "marches 0 | defence 0 at 0 |  | food 860000 wood 720000 gold 12480 | wish level 3 rate 2 |  | " },
        { "a ranking", 14001, [](auto& t) { t.net.OnGetRankList(1, t.Busy()); }, R"({"type":1})", { "update_rank_list 1" },
            "marches 0 | defence 0 at 0 |  | food 0 wood 0 gold 500 | wish level 0 rate 0 |  | rank 1 mine 7: 1.Raider(1) 7.DevLord(1)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            // Clearing after the call, but inside the action, drops whatever was written while
            // sending, so the list compared below holds only what the reply caused.
            journal->lines.clear();
        }));
        // Compared as text, so the order of the keys counts as well as their values.
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(NetProxyDefenceTest, ShortGoldSendsNothingShowsNoIndicatorAndCallsNothingBack)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyDefenceTest&)> call;
    };
    // Each row asks for 501 gold against the 500 that Reset leaves, the smallest amount that is
    // too much.
    const Case cases[] = {
        { "durability", 13083, [](auto& t) { t.net.OnFillUpDurability(2001, 501, t.Callback()); } },
        { "defence", 13084, [](auto& t) { t.net.OnFillUpDefense(2001, 501, t.Callback(), t.Callback()); } },
        { "a wish", 13105, [](auto& t) { t.net.OnRequestWish(1, 501, t.Busy()); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        EXPECT_EQ(SentBy([&] { c.call(*this); }), std::vector<int32_t> {});
        // One exact line also proves that neither callback ran; the defence row passes one for
        // success and one for errors.
        EXPECT_EQ(journal->lines, (Lines { "gold_not_enough" }));
        EXPECT_FALSE(Showing(c.code));
    }
}

TEST_F(NetProxyDefenceTest, TheIgnoreReplyLeavesTheHeldMarchesAlone)
{
    // The marches have to be held first. The table's ignore row starts with none, so it could not
    // tell leaving them alone from clearing them.
    ASSERT_TRUE(Handled(13060, [&] { net.OnGetWaterTowerMarchInfo(); }));
    ASSERT_TRUE(Handled(13038, [&] { net.OnIgnoreWaterTowerState(); }));
    EXPECT_EQ(tower->watchList.size(), 2u);
}

TEST_F(NetProxyDefenceTest, AFailedDefenceFillShowsTheAlertRunsTheErrorActionThenTheStandardHandling)
{
    // The error type decides whether the standard handling follows the caller's action: 0 gives
    // two captured errors, 1 gives one.
    for (int32_t errorType : { 0, 1 }) {
        SCOPED_TRACE(errorType);
        Reset();
        capture->netErrors.clear();
        server.SetError(13084, 77, "wall is full", errorType);
        std::vector<std::string> got;
        // Asking for 0 gold gets past the gold check, so the request is really sent. The error
        // action records how many errors were captured by the time it runs, so "error 1" means the
        // alert came first and the standard handling had not yet happened.
        net.OnFillUpDefense(2001, 0, [&] { got.push_back("callback"); }, [&] { got.push_back("error " + std::to_string(capture->netErrors.size())); });
        ASSERT_TRUE(Pump([&] { return !got.empty(); }));
        // The wait above ends at the caller's action, so the standard handling that follows it
        // still needs time before the errors are counted.
        Settle();
        EXPECT_EQ(got, (Lines { "error 1" })) << "the alert comes before the caller's action";
        ASSERT_FALSE(capture->netErrors.empty());
        ASSERT_TRUE(capture->netErrors.front()->error);
        EXPECT_EQ(capture->netErrors.front()->error->error_no, 77);
        EXPECT_EQ(capture->netErrors.size(), errorType == 1 ? 1u : 2u) << "the standard handling follows unless error_type is 1";
        // A successful fill would leave 900 here, as in the table.
        EXPECT_EQ(city->City.defence, 0);
    }
}

TEST_F(NetProxyDefenceTest, AReplyWithANoticeShowsTheToastAndNeitherSeedsNorCallsBack)
{
    server.SetNotice(13084, R"({"id":"notice.wall","type":10,"args":{}})");
    bool called = false;
    net.OnFillUpDefense(2001, 0, [&] { called = true; });
    // No callback will come, so the wait watches the journal for a line that starts with "toast".
    ASSERT_TRUE(Pump([&] { return std::any_of(journal->lines.begin(), journal->lines.end(), [](const std::string& l) { return l.rfind("toast", 0) == 0; }); }));
    Settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(handled[13084], 0);
    EXPECT_EQ(city->City.defence, 0);
}

}
}
