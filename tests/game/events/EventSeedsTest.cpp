// What the catalogue's replies seed into the event models: rankings, activities, login
// chests and the seven-day reward.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/activity/ActivityNotification.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/rank/RankNotification.h"
#include "game/events/rank/RankConstants.h"
#include "game/events/rank/RankProxy.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "net/records/ActivityRecords.h"
#include "net/records/LoginChestRecords.h"
#include "net/records/RankRecords.h"
#include <tuple>
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records the names of the notifications listed below in the order they arrive. The tests compare
// the whole vector, so a missing, extra or reordered announcement fails them. A notification whose
// name isn't in the list goes unnoticed here.
class Heard final : public ZR::MVC::Mediator {
public:
    Heard() : Mediator("EventSeedsHeard") { }
    std::vector<std::string> names;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // The callbacks capture this mediator by raw pointer, so it has to stay alive as long as
        // the facade may call them. The fixture's shared pointer and the emptying in TearDown see
        // to that. The name is copied into a string of its own, which stays valid after the
        // notification is gone.
        for (std::string_view name : { RankNotification::UPDATE_RANK_LIST, ActivityNotification::GET_ACTIVITY_LIST, ActivityNotification::GET_PAYMENT_ACTIVITY_INFO,
                 ActivityNotification::GET_PAYMENT_ACTIVITY_LOG, ActivityNotification::GET_PAYMENT_ACTIVITY_LORD_LOG, ActivityLoginProxy::GET_LOGIN_CHEST_LIST,
                 SevenDaysLoginProxy::UPDATE_CLAIMED_STATUS, SevenDaysNotification::UPDATE_SEVEN_DAY_LIST })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { names.push_back(std::string(n->Name())); } });
        return interests;
    }
};

// The members are built before SetUp runs, so the application and its manual clock exist when the
// mediator is registered. The proxies under test are plain locals: they are used directly and
// reach the facade just to send their notifications.
class EventSeedsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    // The facade is one instance shared by the whole test program. Without this, the mediator
    // would stay registered after its test and go on recording in the next one.
    void TearDown() override { testsupport::EmptyFacade(); }
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

TEST_F(EventSeedsTest, ARankingIsKeptUnderItsTypeOnlyWhenNoneIsThereYetAndAlwaysAnnounced)
{
    RankProxy ranks;
    ZRServer::RankListServerVO first, second, other;
    first.type = 1;
    first.my_rank = 3;
    first.top_list = std::vector<ZRServer::RankServerVO>(1);
    first.top_list->at(0).player_name = "First";
    first.top_list->at(0).score = 99;
    // The copy keeps type 1 and differs in rank and player name, so these two values tell which of
    // the two replies was stored.
    second = first;
    second.my_rank = 9;
    second.top_list->at(0).player_name = "Second";
    // This reply has no top_list at all, which is different from an empty one; it must still
    // create an entry.
    other.type = 2;
    ranks.SeedRankList(first);
    ranks.SeedRankList(second);
    ranks.SeedRankList(other);
    // Three announcements against two stored rankings: the second reply of type 1 was dropped, yet
    // its notification went out.
    EXPECT_EQ(heard->names, (std::vector<std::string> { "update_rank_list", "update_rank_list", "update_rank_list" }));
    ASSERT_EQ(ranks.RankDict().size(), 2u);
    const auto* kept = ranks.getRankListByType(1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->myRank, 3);
    ASSERT_EQ(kept->rankList.size(), 1u);
    EXPECT_EQ(kept->rankList[0].player_name.Raw(), "First");
    EXPECT_EQ(kept->rankList[0].rankType, 1) << "each row carries the reply's type";
    EXPECT_EQ(kept->rankList[0].score, 99);
    EXPECT_TRUE(ranks.getRankListByType(2)->rankList.empty()) << "a reply without its list keeps an empty ranking";
    // A type that was never seeded gives null, so callers must check the pointer before they read
    // the ranking.
    EXPECT_EQ(ranks.getRankListByType(3), nullptr);
}

// The row carries a different value in nearly every field, so two fields swapped while copying
// would show up in the comparison.
TEST_F(EventSeedsTest, RankRowsCopyEveryFieldAndDeriveTheirAllianceTexts)
{
    RankProxy ranks;
    ZRServer::RankListServerVO reply;
    reply.type = RankConstants::ALLIANCE_POWER;
    ZRServer::RankServerVO row;
    row.player_id = 7;
    row.player_name = "Lord";
    // Larger than a 32-bit integer can hold (2,147,483,647), so a score narrowed on its way would
    // come out different.
    row.score = 12345678901;
    row.alliance_id = 55;
    row.alliance_name = "Lions";
    row.alliance_tag = "AB";
    row.rank = 2;
    row.rank_delta = -3;
    row.is_new = 1;
    row.avatar = 4;
    // A text with a leading zero, which would be lost if the badge passed through a number.
    row.badge = "010203";
    row.leader_id = 9;
    row.leader_name = "Leo";
    // The second row is left at its defaults. It has no alliance, so it must give an empty title
    // and not a pair of empty brackets.
    reply.top_list = std::vector<ZRServer::RankServerVO> { row, ZRServer::RankServerVO {} };
    ranks.SeedRankList(reply);
    const auto& rows = ranks.getRankListByType(RankConstants::ALLIANCE_POWER)->rankList;
    ASSERT_EQ(rows.size(), 2u);
    const auto& r = rows[0];
    // One tuple checks the eleven copied fields together. The 64-bit values are spelled as int64_t
    // to match the types of the row's fields.
    EXPECT_EQ(std::make_tuple(r.player_id, r.player_name.Raw(), r.score, r.alliance_id, r.rank, r.rank_delta, r.is_new, r.avatar, r.badge, r.leader_id, r.leader_name.Raw()),
        std::make_tuple(7, std::string("Lord"), int64_t { 12345678901 }, int64_t { 55 }, 2, -3, 1, 4, std::string("010203"), 9, std::string("Leo")));
    EXPECT_TRUE(r.in_alliance());
    EXPECT_TRUE(r.is_alliance_rank());
    EXPECT_EQ(r.title_alliance_name(), "(AB)Lions");
    EXPECT_FALSE(rows[1].in_alliance());
    EXPECT_EQ(rows[1].title_alliance_name(), "");
    struct Case {
        int32_t type;
        bool alliance;
    };
    // These rows are built directly, without the proxy. The type decides is_alliance_rank alone;
    // the title depends on name and tag, so it reads "Lions" for the player rankings too.
    for (const Case c : { Case { RankConstants::HERO_LEVEL, false }, Case { RankConstants::PLAYER_KILLCOUNT, false }, Case { RankConstants::ALLIANCE_KILLCOUNT, true } }) {
        ZRClient::RankVO vo;
        vo.rankType = c.type;
        vo.alliance_name = "Lions";
        EXPECT_EQ(vo.is_alliance_rank(), c.alliance) << c.type;
        EXPECT_EQ(vo.title_alliance_name(), "Lions") << "no tag, no brackets";
    }
}

TEST_F(EventSeedsTest, TheActivityListIsOrderedByEventIdWithItsMainAndTopUpActivity)
{
    Settings::SetServerTime(1000); // the clock reads 1001
    // The key goes into ext and comes out as the id of the seeded activity. The main pick is
    // compared by event id below, the top-up pick by this key.
    auto activity = [](int32_t eventId, int32_t end, int64_t key) {
        ZRServer::ActivityServerVO a;
        a.event_id = eventId;
        a.end_time = end;
        a.ext = std::make_shared<ZRServer::ActivityExtServerVO>();
        a.ext->key_id = key;
        return a;
    };
    struct Case {
        const char* name;
        std::vector<ZRServer::ActivityServerVO> list;
        std::vector<int32_t> order;
        int32_t main;
        int64_t topUp;
    };
    // In the first case the order becomes 200, 300, 133001. 200 ended at 900, before 1001, so 300
    // is the main one. 133001 ended at 500 and is still the top-up, because that pick goes by
    // event id and ignores the end. In the third case 1001 - 1001 leaves 0 seconds, which counts
    // as ended, while 1002 leaves one.
    const std::vector<Case> cases {
        { "the first with time left is the main one", { activity(300, 2000, 3), activity(133001, 500, 1), activity(200, 900, 2) }, { 200, 300, 133001 }, 300, 1 },
        { "all ended: no main one, no top-up", { activity(1, 10, 1), activity(2, 20, 2) }, { 1, 2 }, 0, 0 },
        { "an ending at this second has no time left", { activity(5, 1001, 1), activity(6, 1002, 2) }, { 5, 6 }, 6, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new proxy for each case, so a pick left from the case before can't pass for a result
        // of this one.
        ActivityProxy proxy;
        const auto list = proxy.SeedActivity(c.list);
        ASSERT_TRUE(list);
        std::vector<int32_t> order;
        for (const auto& a : *list)
            order.push_back(a->event_id);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(proxy.mainActivity ? proxy.mainActivity->event_id : 0, c.main);
        EXPECT_EQ(proxy.topupActivity ? proxy.topupActivity->id : 0, c.topUp);
    }
    ActivityProxy proxy;
    // The cases above sent their own list notifications. They are dropped so that the emptiness
    // check speaks for the missing list alone.
    heard->names.clear();
    EXPECT_FALSE(proxy.SeedActivity(std::nullopt)) << "nothing for no list";
    EXPECT_TRUE(heard->names.empty());
}

TEST_F(EventSeedsTest, APageSortsItsAlliancePointsAndTheInstantFormAnnouncesNothing)
{
    ZRServer::Activity_PaymentDataServerVO page;
    page.id = 42;
    // The first value of a row is its order and the second the player id. Sorted by order the
    // names read "abc"; sorted by player id they would read "cab".
    page.alliance_list = { { 3, 1, "c", 1, 0 }, { 1, 2, "a", 9, 0 }, { 2, 3, "b", 5, 0 } };
    ActivityProxy proxy;
    // SeedPaymentData converts and returns the page without a notification.
    // SeedActivityPaymentData, further down, is the form that announces it.
    const auto data = proxy.SeedPaymentData(page);
    EXPECT_TRUE(heard->names.empty());
    ASSERT_EQ(data->alliance_points.size(), 3u);
    EXPECT_EQ(data->alliance_points[0].player_name + data->alliance_points[1].player_name + data->alliance_points[2].player_name, "abc");
    EXPECT_EQ(data->id, 42);
    EXPECT_TRUE(data->info) << "an empty activity until the receiver puts one there";
    proxy.SeedActivityPaymentData(page);
    // An empty list is still a reply and is announced, with the last argument choosing between the
    // log and the lord log. A missing list announces nothing, so the four seeding calls from here
    // on give three names.
    const std::vector<ZRServer::Activity_PaymentLogServerVO> noRuns;
    proxy.SeedActivityPaymentLog(noRuns, 1, false);
    proxy.SeedActivityPaymentLog(noRuns, 1, true);
    proxy.SeedActivityPaymentLog(std::nullopt, 1, true);
    EXPECT_EQ(heard->names, (std::vector<std::string> { "get_payment_activity_info", "get_payment_activity_log", "get_payment_activity_lord_log" }));
}

TEST_F(EventSeedsTest, ChestsAreReplacedAndTheSevenDayClaimFlagFollowsTheReply)
{
    ActivityLoginProxy chests;
    ZRServer::ApiLoginChestVO chest;
    chest.id = 1;
    chests.SeedChests({ chest, chest });
    // One chest after two must leave one. Appending would leave three.
    chests.SeedChests({ chest });
    ASSERT_TRUE(chests.loginChests);
    EXPECT_EQ(chests.loginChests->size(), 1u);
    // The same proxy serves all three cases. The first sets the flag to true, so the second also
    // shows that a later reply takes it back.
    SevenDaysLoginProxy days;
    struct Case {
        int32_t canClaim;
        bool claim, waiting;
    };
    // 2 waits for the dialog but is no flag for the big ship.
    for (const Case& c : { Case { 1, true, true }, Case { 0, false, false }, Case { 2, false, true } }) {
        ZRServer::SevenDaysServerVO server;
        server.day = 3;
        server.can_cliam = c.canClaim;
        // The third value of an entry is the item id and the fourth its count, as the checks below
        // read them back.
        server.itemlist = { { {}, 1, 4001, 2 } };
        const auto view = days.Parse(server);
        EXPECT_EQ(days.isSevenDaysLoginClaimed, c.claim) << c.canClaim;
        EXPECT_EQ(view->canClaim(), c.waiting);
        ASSERT_EQ(view->list.size(), 1u);
        EXPECT_EQ(view->list[0].item_id, 4001);
        EXPECT_EQ(view->list[0].item_count, 2);
    }
    // Clears the record so that the expected names come from the one call that follows.
    heard->names.clear();
    days.Seed7Days({});
    // The order matters: the claim status goes out before the day list.
    EXPECT_EQ(heard->names, (std::vector<std::string> { "update_bigship_claimed_status", "UPDATE_SEVEN_DAY_LIST" }));
}

}
