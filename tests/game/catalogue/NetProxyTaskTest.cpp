#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "tests/support/GameServerFixture.h"
#include "core/mvc/DefaultNotication.h"
#include "game/quest/TaskProxy.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/TaskRecords.h"
#include <string>
#include <vector>

namespace {

constexpr int32_t CODE = 16094;

// The quest model's timed lists as short texts: the shared refresh time, then each list
// as mission id / help limit of its row.
std::vector<std::string> Lists(const TaskProxy& tasks)
{
    std::vector<std::string> out { "refresh " + std::to_string(tasks.refreshTime) };
    for (int32_t type = 1; type <= 3; ++type) {
        std::string text = std::to_string(type) + ":";
        for (const auto& task : *tasks.getTimeTaskList(type))
            text += " " + std::to_string(task->id) + "/" + std::to_string(task->Gds.limit_help);
        out.push_back(text);
    }
    return out;
}

class TimeTaskUpdates final : public ZR::MVC::Mediator {
public:
    TimeTaskUpdates() : Mediator("TimeTaskUpdates") { }
    int count { 0 };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::UPDATE_TIME_TASK_LIST, [this](const ZR::MVC::NotificationPtr&) { ++count; } } };
    }
};

class NetProxyTaskTest : public nettest::GameServerFixture {
protected:
    void SetUp() override
    {
        GameServerFixture::SetUp();
        ZR::MVC::Facade::Instance().RegisterMediator(updates);
    }
    void TearDown() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(TaskProxy::NAME);
        facade.RemoveMediator("TimeTaskUpdates");
        GameServerFixture::TearDown();
    }

    // Asks for every list and waits for the notification that ends the reply.
    void Load()
    {
        const int before = updates->count;
        NetProxy().OnInitAllTimeTasklist();
        ASSERT_TRUE(Pump([&] { return updates->count > before; }));
        EXPECT_EQ(updates->count, before + 1);
    }

    std::shared_ptr<TimeTaskUpdates> updates = std::make_shared<TimeTaskUpdates>();
};

TEST_F(NetProxyTaskTest, EachListTypePresentStoresItsRefreshTimeAndOnlyFullEntriesRebuildTheirList)
{
    struct Case {
        const char* name;
        const char* reply;
        std::vector<std::string> lists;
    };
    const Case cases[] = {
        { "all three, in type order whatever the key order",
            R"({"mission_dic":{"3":{"refresh":300,"list":[],"gds_list":[]},
                "1":{"refresh":100,"list":[{"pos":1,"mid":11,"status":0},{"pos":2,"mid":12,"status":2}],
                     "gds_list":[{"id":11,"limit_help":3},{"id":12}]},
                "2":{"refresh":200,"list":[{"pos":1,"mid":21,"status":1}],"gds_list":[{"id":21}]}}})",
            { "refresh 300", "1: 11/3", "2: 21/0", "3:" } },
        { "only the personal list", R"({"mission_dic":{"2":{"refresh":200,"list":[{"mid":21}],"gds_list":[{"id":21}]}}})",
            { "refresh 200", "1:", "2: 21/0", "3:" } },
        { "entries without gds_list or without list", R"({"mission_dic":{"1":{"refresh":100,"list":[{"mid":11}]},
                "2":{"refresh":200,"gds_list":[{"id":21}]},"3":{"refresh":300,"list":null,"gds_list":[]}}})",
            { "refresh 300", "1:", "2:", "3:" } },
        { "types missing, unknown types ignored", R"({"mission_dic":{"4":{"refresh":400,"list":[],"gds_list":[]},"0":{}}})",
            { "refresh 0", "1:", "2:", "3:" } },
        { "no list at all", R"({})", { "refresh 0", "1:", "2:", "3:" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tasks = std::make_shared<TaskProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(tasks);
        server.SetReply(CODE, c.reply);
        Load();
        EXPECT_EQ(Lists(*tasks), c.lists);
    }
    auto got = server.ReceivedPackets();
    auto it = std::find_if(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == CODE; });
    ASSERT_NE(it, got.end());
    EXPECT_EQ(it->body, "{}");
}

TEST_F(NetProxyTaskTest, WithoutAQuestModelTheReplyStillAnnouncesTheLists)
{
    server.SetReply(CODE, R"({"mission_dic":{"1":{"refresh":100,"list":[],"gds_list":[]}}})");
    Load();
    EXPECT_TRUE(capture->systemErrors.empty());
}

}

// The quest requests through the devserver: the body each sends, and what the world's reply
// does to the quest model, the city's jobs, the items and the player, in order.

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

class NetProxyTaskRequestsTest : public SocialCatalogueTest {
public:
    // One kingdom quest (101) and the personal quest 201 at pos 1, to do.
    void Hold()
    {
        ZRServer::ApiTaskVO task;
        task.id = 101;
        tasks->initPlayerTasks({ task });
        ZRServer::ApiAllianceTaskVO quest;
        quest.pos = 1;
        quest.mid = 201;
        ZRServer::GDSAllianceTaskVO row;
        row.id = 201;
        row.main_type = 81;
        tasks->initPlayerTimeTasks({ quest }, { row }, 2);
        tasks->updateTimeTaskRefreshTime(1, 2);
    }
    std::string State() const
    {
        std::string kingdom;
        for (const auto& t : tasks->getPlayerTasks())
            kingdom += (kingdom.empty() ? "" : ",") + std::to_string(t->id);
        std::string timed;
        for (const auto& q : *tasks->getTimeTaskList(2))
            timed += (timed.empty() ? "" : ",") + std::to_string(q->id) + "@" + std::to_string(q->pos) + ":" + std::to_string(q->Api.status);
        return "quests " + kingdom + " | timed " + timed + " refresh " + std::to_string(tasks->refreshTime) + " | " + Workers() + " | " + Items()
            + " | " + Resources();
    }
};

TEST_F(NetProxyTaskRequestsTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    struct Case {
        const char* name;
        int32_t code;
        const char* reply; // replaces the world's
        std::function<void(NetProxyTaskRequestsTest&)> call;
        std::string body;
        Lines journal;
        const char* state;
    };
    const Case cases[] = {
        { "accepting a kingdom quest: the callback first", 13152, nullptr,
            [](auto& t) { t.net.OnAcceptTask(101, [&t] { t.Callback("callback"); }); }, R"({"mission_id":101})",
            { "callback", "updateTaskListNotification", "resource_change", "player_item_change 4001=1", "player_status_change" },
            "quests 101,102,104 | timed 201@1:0 refresh 1 |  | 4001=1 | food 850100 wood 720000 gold 12500" },
        { "one list with its rows", 16090, nullptr, [](auto& t) { t.net.OnUpdateTimeTaskList(2); }, R"({"type":2})",
            { "updateAllianceTaskListNotification" }, "quests 101 | timed 202@1:0 refresh 1767007200 |  |  | food 0 wood 0 gold 500" },
        { "one list without a list: the refresh time, the notification, the list left", 16090, R"({"refresh":5})",
            [](auto& t) { t.net.OnUpdateTimeTaskList(2); }, R"({"type":2})", { "updateAllianceTaskListNotification" },
            "quests 101 | timed 201@1:0 refresh 5 |  |  | food 0 wood 0 gold 500" },
        { "starting a timed quest: its job, the list, then the callback", 16091, nullptr,
            [](auto& t) { t.net.OnStartTimeTask(2, 1, [&t] { t.Callback("callback"); }); }, R"({"type":2,"pos_id":1})",
            { "updateAllianceTaskListNotification", "callback" },
            "quests 101 | timed 201@1:1 refresh 1767003600 | 5301_PERSONAL_QUEST_0 1767000000-1767000900 |  | food 0 wood 0 gold 500" },
        { "collecting a timed quest: the callback first, the job, the list, the rewards", 16092, nullptr,
            [](auto& t) { t.net.OnAcceptTimeTask(2, 1, 5301, [&t] { t.Callback("callback"); }); }, R"({"type":2,"pos_id":1,"jw_id":5301})",
            { "callback", "updateAllianceTaskListNotification", "resource_change", "player_item_change 4002=1" },
            "quests 101 | timed  refresh 1767003600 | 5301_PERSONAL_QUEST_0 0-0 | 4002=1 | food 850000 wood 720100 gold 12500" },
        { "collecting with the alliance and the configuration in the reply", 16092,
            R"({"refresh":9,"alliance":{"id":77,"tag":"DVG"},"rewards":{"player_config":{"id":1001,"name":"DevLord"},"inventory":{"4002":1}}})",
            [](auto& t) { t.net.OnAcceptTimeTask(2, 1, 5301, [&t] { t.Callback("callback"); }); }, R"({"type":2,"pos_id":1,"jw_id":5301})",
            { "callback", "update_alliance_info", "player_status_change", "player_item_change 4002=1" },
            "quests 101 | timed 201@1:0 refresh 9 |  | 4002=1 | food 0 wood 0 gold 500" },
        { "a refresh for gold: the new list with its rows, the resources, the callback", 16093, nullptr,
            [](auto& t) { t.net.OnRefreshTimeTaskList(2, 10, [&t] { t.Callback("callback"); }, [&t] { t.Callback("error"); }); },
            R"({"type":2,"gold":10})", { "updateAllianceTaskListNotification", "resource_change", "callback" },
            "quests 101 | timed 203@1:0 refresh 1767007200 |  |  | food 850000 wood 720000 gold 12490" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Hold();
        if (c.reply)
            server.SetReply(c.code, c.reply);
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(NetProxyTaskRequestsTest, ARefreshShortOfGoldSendsNothingAndRunsTheErrorCallbackAsARefusedOneDoes)
{
    player->playerVO->gold = 9;
    EXPECT_EQ(SentBy([&] { net.OnRefreshTimeTaskList(2, 10, [&] { Callback("callback"); }, [&] { Callback("error"); }); }), std::vector<int32_t> {});
    EXPECT_EQ(journal->lines, (Lines { "gold_not_enough", "error" }));

    player->playerVO->gold = 10;
    server.SetError(16093, 16001, "no", 2);
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { net.OnRefreshTimeTaskList(2, 10, [&] { Callback("callback"); }, [&] { Callback("error"); }); }),
        std::vector<int32_t> { 16093 });
    EXPECT_EQ(journal->lines, Lines { "error" });
    EXPECT_EQ(capture->netErrors.size(), 1u) << "the standard handling says why";
}

TEST_F(NetProxyTaskRequestsTest, EachFailedReplyTakesItsOwnErrorRoad)
{
    struct Case {
        const char* name;
        int32_t code;
        int32_t errorType;
        std::function<void(NetProxyTaskRequestsTest&)> call;
        Lines journal;
        size_t netErrors;
    };
    const Case cases[] = {
        { "starting, an ordinary code: the caller alone", 16091, 1,
            [](auto& t) { t.net.OnStartTimeTask(2, 1, [&t] { t.Callback("callback"); }, [&t] { t.Callback("error"); }); }, { "error" }, 0 },
        { "starting, any other: the caller, then the standard handling", 16091, 2,
            [](auto& t) { t.net.OnStartTimeTask(2, 1, [&t] { t.Callback("callback"); }, [&t] { t.Callback("error"); }); }, { "error" }, 1 },
        { "collecting: the caller gets the error record", 16092, 1,
            [](auto& t) {
                t.net.OnAcceptTimeTask(2, 1, 5301, [&t] { t.Callback("callback"); },
                    [&t](const NetProxy::Error& e) { t.Callback("error " + std::to_string(e.error_no)); });
            },
            { "error 20001" }, 0 },
        { "refreshing, an ordinary code: the server's alert, then the caller", 16093, 1,
            [](auto& t) { t.net.OnRefreshTimeTaskList(2, 10, [&t] { t.Callback("callback"); }, [&t] { t.Callback("error"); }); },
            { "error" }, 1 },
        { "refreshing, any other: the caller, then the standard handling", 16093, 2,
            [](auto& t) { t.net.OnRefreshTimeTaskList(2, 10, [&t] { t.Callback("callback"); }, [&t] { t.Callback("error"); }); },
            { "error" }, 1 },
        { "accepting a kingdom quest: the caller, and the standard handling always", 13152, 1,
            [](auto& t) { t.net.OnAcceptTask(101, [&t] { t.Callback("callback"); }, [&t] { t.Callback("error"); }); }, { "error" }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetError(c.code, 20001, "no", c.errorType);
        journal->lines.clear();
        capture->netErrors.clear();
        EXPECT_EQ(SentBy([&] { c.call(*this); }), std::vector<int32_t> { c.code });
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(capture->netErrors.size(), c.netErrors);
        server.ClearError(c.code);
    }
}

}
}
