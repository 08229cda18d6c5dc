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
