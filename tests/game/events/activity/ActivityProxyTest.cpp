// The event model: the list with its picks, the page and log seeding from the server's
// records, and the device's "something new" state with its notice.
#include "core/json/JsonUtil.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/CheckPushNoticeCommand.h"
#include "game/catalogue/PushNoticeNotication.h"
#include "game/events/activity/ActivityNotification.h"
#include "game/events/activity/ActivityProxy.h"
#include "net/records/ActivityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The model is registered in the facade, because the static methods and the push notice command
// are tested along with it. Two mediators listen: one keeps the list, page and log notifications
// with their payload, the other the names of the state change.
class ActivityProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterMediator(names);
        facade.RegisterMediator(heard);
        // The clock reads one second more than the server time it is given, so NOW - 1 makes it
        // read exactly NOW.
        Settings::SetServerTime(NOW - 1);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // endIn is counted from the clock's present: 60 has a minute left, -5 ended five seconds ago.
    // The key is stored in ext and becomes the id of the seeded activity.
    static ZRServer::ActivityServerVO Event(int32_t eventId, int32_t endIn, int64_t key)
    {
        ZRServer::ActivityServerVO a;
        a.event_id = eventId;
        a.end_time = NOW + endIn;
        a.ext = std::make_shared<ZRServer::ActivityExtServerVO>();
        a.ext->key_id = key;
        return a;
    }
    static std::vector<int32_t> Ids(const ActivityProxy::List& list)
    {
        std::vector<int32_t> ids;
        for (const auto& a : list)
            ids.push_back(a->event_id);
        return ids;
    }
    // Fills a record the way a server reply would, so the field names in the JSON are tested too.
    // A text that can't be read fails the test but does not end it, since a fatal assertion isn't
    // possible in a function that returns a value; the record then comes back as far as it was
    // filled.
    template <typename T>
    static T Read(std::string_view json)
    {
        T record;
        EXPECT_TRUE(JsonUtil::FillObject(json, record, "test"));
        return record;
    }

    // Every notification the model sends, with its payload.
    struct Heard final : ZR::MVC::Mediator {
        Heard() : Mediator("ActivityProxyTestHeard") { }
        // Holds the notifications themselves, so their payload can be checked after sending. The
        // cast gives null for a notification of another class under one of these names.
        std::vector<std::shared_ptr<ActivityNotification>> sent;
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            ZR::MVC::NotificationInterests interests;
            for (std::string_view name : { ActivityNotification::GET_ACTIVITY_LIST, ActivityNotification::GET_PAYMENT_ACTIVITY_INFO,
                     ActivityNotification::GET_PAYMENT_ACTIVITY_LOG, ActivityNotification::GET_PAYMENT_ACTIVITY_LORD_LOG })
                interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { sent.push_back(std::dynamic_pointer_cast<ActivityNotification>(n)); } });
            return interests;
        }
    };

    // Fits into the 32-bit time fields, with room left below 2,147,483,647 for the offsets added
    // in Event.
    static constexpr int32_t NOW = 1'767'000'000;
    engine::Application app { engine::Clock::Mode::Manual };
    PlatformTempFolder folder;
    std::shared_ptr<ActivityProxy> proxy { std::make_shared<ActivityProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "update_activity_state" }) };
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

}

TEST_F(ActivityProxyTest, TheModelIsRegisteredUnderItsClassName)
{
    // Instance() finds the model through the facade. Once the proxy is removed it gives null, even
    // though the fixture still holds the object.
    EXPECT_EQ(ActivityProxy::Instance(), proxy);
    ZR::MVC::Facade::Instance().RemoveProxy(std::string(ActivityProxy::NAME));
    EXPECT_FALSE(ActivityProxy::Instance());
}

TEST_F(ActivityProxyTest, TheListIsSortedByEventIdWithTheFirstRunningAndTheTopUpPicked)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ActivityServerVO> list;
        std::vector<int32_t> order;
        int32_t main, topUp;
    };
    // In the first case 900 has ended, so 1200 is the first in sorted order with time left; 133001
    // runs too but comes later. The second case shows the difference between the picks: the main
    // one needs time left, the top-up one just has to be in the list.
    const Case cases[] = {
        { "ended, top-up running, running", { Event(900, -5, 1), Event(133001, 60, 2), Event(1200, 60, 3) }, { 900, 1200, 133001 }, 1200, 133001 },
        { "all ended, the top-up listed", { Event(133001, -1, 2), Event(5, -10, 1) }, { 5, 133001 }, 0, 133001 },
        { "empty", {}, {}, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both picks start out set, so the cases that expect none prove that seeding clears the
        // old ones and does not merely leave them empty.
        proxy->mainActivity = std::make_shared<ZRClient::ActivityVO>();
        proxy->topupActivity = std::make_shared<ZRClient::ActivityVO>();
        heard->sent.clear();
        const auto list = proxy->SeedActivity(c.list);
        ASSERT_TRUE(list);
        EXPECT_EQ(Ids(*list), c.order);
        EXPECT_EQ(proxy->mainActivity ? proxy->mainActivity->event_id : 0, c.main);
        EXPECT_EQ(proxy->topupActivity ? proxy->topupActivity->event_id : 0, c.topUp);
        ASSERT_EQ(heard->sent.size(), 1u) << "sent also for an empty list";
        EXPECT_EQ(heard->sent[0]->Name(), "get_activity_list");
        EXPECT_EQ(Ids(heard->sent[0]->activity_list), c.order);
        if (proxy->mainActivity) {
            // Compares pointers, not contents: a change to the picked activity is seen in the list
            // as well. 1200 stands at index 1 after sorting.
            EXPECT_EQ(proxy->mainActivity, list->at(1)) << "the picks are the listed records";
        }
    }
    const auto held = proxy->mainActivity;
    heard->sent.clear();
    EXPECT_FALSE(proxy->SeedActivity(std::nullopt));
    EXPECT_EQ(proxy->mainActivity, held);
    EXPECT_TRUE(heard->sent.empty());
}

TEST_F(ActivityProxyTest, AnEventCopiesItsProgressFromExtAndKeepsNoneWithout)
{
    // The first event gives each plain field a value to be found again; the second has no ext, so
    // the fields taken from there must stay at their defaults.
    const auto list = Read<ZRServer::ActivityListServerVO>(R"({"list":[
        {"event_type":3,"event_id":7,"event_order":4,"label":2,"status":1,"asset_name":"a","access_leadboard":9,"show_time":1,"start_time":2,
         "end_time":3,"show_end_time":4,"event_date":5,"event_floor":6,"event_group":8,
         "ext":{"key_id":9007199254740993,"point":40,"self_point":41,"req_point":[10,50],"origin_level":2,"difficulty":3,"doubles":2,
                "order_id":5,"event_count":6}},
        {"event_type":1,"event_id":8,"event_order":1}]})");
    const auto seeded = proxy->SeedActivity(list.list);
    ASSERT_TRUE(seeded);
    ASSERT_EQ(seeded->size(), 2u);
    const auto& a = *seeded->at(0);
    // This is 2^53 + 1, which a double can't represent. A key read through floating point would
    // come out as 9007199254740992.
    EXPECT_EQ(a.id, 9007199254740993) << "the key is 64-bit";
    // order comes from the event's event_order, while cur_order below comes from order_id in ext.
    // The values 4 and 5 keep the two apart.
    EXPECT_EQ(a.order, 4);
    EXPECT_EQ(a.event_point, 40);
    EXPECT_EQ(a.self_point, 41);
    EXPECT_EQ(a.requirement, (std::vector<int32_t> { 10, 50 }));
    EXPECT_EQ(a.difficullty, 3);
    EXPECT_EQ(a.cur_order, 5);
    EXPECT_EQ(a.event_count, 6);
    EXPECT_EQ(a.doubles, 2);
    EXPECT_EQ(a.origin_level, 2);
    // Joins ten fields into one text, so a single comparison covers them. The digits follow the
    // order of the terms: 9 is access_leadboard, 1 to 6 run from show_time to event_floor, 8 is
    // the group and the final 2 the label.
    EXPECT_EQ(a.asset_name + std::to_string(a.access_leadboard) + std::to_string(a.show_time) + std::to_string(a.start_time)
            + std::to_string(a.end_time) + std::to_string(a.show_end_time) + std::to_string(a.event_date) + std::to_string(a.event_floor)
            + std::to_string(a.event_group) + std::to_string(a.label),
        "a912345682");
    const auto& bare = *seeded->at(1);
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.event_point, 0);
    EXPECT_TRUE(bare.requirement.empty());
    // The order is still 1 without ext, because it belongs to the event itself.
    EXPECT_EQ(bare.order, 1);
}

TEST_F(ActivityProxyTest, APageSortsItsAlliancePointsAndReadsMissingListsAsEmpty)
{
    // The alliance rows arrive in the order 3, 1, 2, so the sorting has something to do.
    // alliance_tag and world_rank_info are left out on purpose of the checks below.
    const auto page = proxy->SeedPaymentData(Read<ZRServer::Activity_PaymentDataServerVO>(R"({"id":42,
        "demande":[{"type":1,"id":2,"count":3,"point":4,"current_point":5,"max_point":6}],
        "alliance_list":[{"order":3,"player_id":3,"player_name":"c","point":1,"avatar":1},{"order":1,"player_id":1,"player_name":"a","point":9,"avatar":2},
                         {"order":2,"player_id":2,"player_name":"b","point":5,"avatar":3}],
        "event_group_point":7,"event_group_access_point":8,"reward_content":["{{1,2,3}}"],"order_reward_range":["{1,2}"]})"));
    EXPECT_TRUE(heard->sent.empty()) << "no notification";
    ASSERT_EQ(page->alliance_points.size(), 3u);
    std::string order;
    // Adds "!" to a row that has an alliance tag. None was sent, so the expected text has none.
    for (const auto& row : page->alliance_points)
        order += row.player_name + std::to_string(row.order) + (row.alliance_tag.empty() ? "" : "!");
    EXPECT_EQ(order, "a1b2c3");
    ASSERT_EQ(page->demande.size(), 1u);
    EXPECT_EQ(page->demande[0].cur_point, 5);
    EXPECT_EQ(page->demande[0].max_point, 6);
    EXPECT_TRUE(page->kvklist.empty()) << "no world_rank_info";
    EXPECT_EQ(page->id, 42);
    // 7 + 8: the sum covers both points with one check.
    EXPECT_EQ(page->event_group_point + page->event_group_access_point, 15);
    // The reward texts are kept as they were sent; nothing takes them apart at this stage.
    EXPECT_EQ(page->reward_content, (std::vector<std::string> { "{{1,2,3}}" }));
    EXPECT_EQ(page->order_reward_range, (std::vector<std::string> { "{1,2}" }));
    ASSERT_TRUE(page->info);

    // Now the other way round: the kingdom list is there and the rest is missing. Its point
    // arrives as event_point.
    const auto bare = proxy->SeedPaymentData(Read<ZRServer::Activity_PaymentDataServerVO>(
        R"({"id":1,"world_rank_info":[{"id":12,"flag":3,"king_name":"K","alliance_tag":"T","point":99}]})"));
    EXPECT_TRUE(bare->demande.empty() && bare->alliance_points.empty());
    ASSERT_EQ(bare->kvklist.size(), 1u);
    EXPECT_EQ(bare->kvklist[0].event_point, 99);
    // A page with nothing in it is still announced, and its data pointer is set, so the receiver
    // gets an empty page and not null.
    proxy->SeedActivityPaymentData({});
    ASSERT_EQ(heard->sent.size(), 1u);
    EXPECT_EQ(heard->sent[0]->Name(), "get_payment_activity_info");
    EXPECT_TRUE(heard->sent[0]->data);
}

TEST_F(ActivityProxyTest, ALogKeepsTenRankingRowsInArrivalOrderWithItsTitlesAndKingdoms)
{
    std::string board;
    // Builds 25 rows with the player ids 101 to 125. The item 4002 stands before 4001, so sorting
    // by key would be noticed, and "x" is a key that is no number.
    for (int i = 1; i <= 25; ++i)
        board += std::string(i > 1 ? "," : "") + R"({"order":)" + std::to_string(i) + R"(,"p_id":)" + std::to_string(100 + i) + R"(,"name":"p)"
            + std::to_string(i) + R"(","tag":"T","items":{"4002":1,"4001":2,"x":3},"world":1})";
    const auto reply = Read<ZRServer::Activity_PaymentListLogVO>(R"({"list":[{"id":5,"event_date":20261221,"start_time":10,"end_time":20,
        "current_order":3,"total_count":4,"world_rank":[12,7],"leaderboard":[)" + board + R"(]},
        {"id":6,"world_rank":[3]}]})");
    // Has to exist before the seeding, which writes the two warnings checked below.
    LogCapture log;
    // The 2 is stored as the type of each run, and true selects the lord log's notification.
    proxy->SeedActivityPaymentLog(reply.list, 2, true);
    ASSERT_EQ(heard->sent.size(), 1u);
    EXPECT_EQ(heard->sent[0]->Name(), "get_payment_activity_lord_log");
    const auto& logs = heard->sent[0]->log;
    ASSERT_TRUE(logs);
    ASSERT_EQ(logs->list.size(), 2u);
    const auto& run = logs->list[0];
    EXPECT_EQ(run.cur_stage, 3);
    EXPECT_EQ(run.total_stage, 4);
    EXPECT_EQ(run.type, 2);
    // 1 + 2 + 1 + 10 = 14. The titles are rows of the same list, so the indexes below count them:
    // 0 is the kingdom title, 1 and 2 the kingdoms, 3 the alliance title, and 4 to 13 the players
    // p1 to p10. The other fifteen rows are left out.
    ASSERT_EQ(run.list.size(), 14u) << "kingdom title, two kingdoms, the alliance title, ten rows";
    EXPECT_EQ(run.list[0].titleName, "common.top.kingdom");
    EXPECT_TRUE(run.list[2].isKingdom);
    EXPECT_EQ(run.list[3].titleName, "common.top.alliance");
    EXPECT_EQ(run.list[4].name.Raw(), "p1");
    EXPECT_EQ(run.list[13].name.Raw(), "p10");
    EXPECT_EQ(run.list[4].alliance_tag.Raw(), "T");
    EXPECT_EQ(run.list[4].p_id, 101);
    EXPECT_EQ(run.list[4].items, (std::vector<std::pair<std::string, int32_t>> { { "4002", 1 }, { "4001", 2 } })) << "as sent, the bad key left out";
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "item \"x\" skipped"));

    const auto& bare = logs->list[1];
    // The kingdom title and its one kingdom. The alliance title is left out too when there is no
    // leaderboard to put under it.
    EXPECT_EQ(bare.list.size(), 2u) << "no leaderboard: the kingdom rows alone";
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "activity log 6: no leaderboard"));

    heard->sent.clear();
    proxy->SeedActivityPaymentLog(std::nullopt, 1, false);
    EXPECT_TRUE(heard->sent.empty());
    // An empty list is a reply and is announced, whereas the missing list before it sent nothing.
    // With false the name is that of the ordinary log.
    proxy->SeedActivityPaymentLog(std::vector<ZRServer::Activity_PaymentLogServerVO> {}, 1, false);
    ASSERT_EQ(heard->sent.size(), 1u);
    EXPECT_EQ(heard->sent[0]->Name(), "get_payment_activity_log");
}

TEST_F(ActivityProxyTest, TheNewMarkFollowsTheSeenFlagsAndTheNotice)
{
    auto& facade = ZR::MVC::Facade::Instance();
    // Connects the push notice to its command, so the notification sent further down changes the
    // stored state in the same way as in the game.
    facade.RegisterCommand(PushNoticeNotication::PUSH_NOTICE, [] { return std::make_shared<CheckPushNoticeCommand>(); });
    EXPECT_TRUE(ActivityProxy::AttrActive()) << "no key: something new";
    auto event = [](int64_t id) {
        auto a = std::make_shared<ZRClient::ActivityVO>();
        a->id = id;
        return a;
    };
    const ActivityProxy::List list { event(11), event(12) };
    // An event counts as seen when its id, written as text, is a key with the value 1. Event 12
    // has no such key yet, so one of the two is still new.
    engine::PlayerPrefs::SetInt("11", 1);
    ActivityProxy::UpdateActivityState(list);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("activity_state", -1), 0) << "12 not seen yet";
    EXPECT_TRUE(ActivityProxy::AttrActive());
    engine::PlayerPrefs::SetInt("12", 1);
    ActivityProxy::UpdateActivityState(list);
    // With both events seen the state is 1, which means nothing new. The notice below starts from
    // here, so its effect can be told from the state before.
    EXPECT_FALSE(ActivityProxy::AttrActive());
    // The updates above may have been recorded; from here on the list shows what the missing list
    // and the notice send.
    names->seen.clear();
    ActivityProxy::UpdateActivityState(std::nullopt);
    EXPECT_TRUE(names->seen.empty()) << "no list: nothing";

    // The notice turns the mark on again without a new event list, and sends the state change
    // once.
    facade.SendNotification(std::make_shared<PushNoticeNotication>("1010107", 10, PushNoticeNotication::Args {}));
    EXPECT_TRUE(ActivityProxy::AttrActive()) << "new event content";
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_activity_state" }));

    ActivityProxy::UpdateActivityState(ActivityProxy::List {});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("activity_state", -1), 1) << "an empty list is all seen";
    // Writes text under a key that is read as an integer. It does not count as 1, so the mark
    // stays on.
    engine::PlayerPrefs::SetString("activity_state", "1");
    EXPECT_TRUE(ActivityProxy::AttrActive()) << "only the integer 1 is all seen";
}
