/*
 * Asks a scripted server for the timed quest lists and checks what NetProxy passes on from the
 * reply. A fake model, registered as a proxy under ITimeTasks::NAME, writes down its calls as
 * texts, while a mediator counts the update notifications. Load runs one round: it sends the
 * request and pumps until the count rises, after which the calls can be compared. The reply has to
 * be set on the server before Load.
 */
#include "GameServerFixture.h"
#include "core/DefaultNotication.h"
#include "core/services/ITimeTasks.h"
#include "net/catalogue/NetProxy.h"
#include "net/records/TaskRecords.h"
#include <string>
#include <vector>

namespace {

// Used both to script the reply and to find the request among the received packets.
constexpr int32_t CODE = 16094;

// What the quest model was handed, in order, as short texts.
class FakeTimeTasks final : public ZR::MVC::Proxy, public ITimeTasks {
public:
    FakeTimeTasks() : Proxy(ITimeTasks::NAME) { }
    std::vector<std::string> calls;
    // The text puts the type first although the time is the first argument: (100, 1) becomes
    // "refresh 1 100".
    void updateTimeTaskRefreshTime(int32_t time, int32_t type) override
    {
        calls.push_back("refresh " + std::to_string(type) + " " + std::to_string(time));
    }
    // Entries of the list are written as m with mid and status, rows as g with id and limit_help.
    // Two empty lists leave just the type, as in "init 3".
    void initPlayerTimeTasks(
        const std::vector<ZRServer::ApiAllianceTaskVO>& list, const std::vector<ZRServer::GDSAllianceTaskVO>& rows, int32_t type) override
    {
        std::string text = "init " + std::to_string(type);
        for (const auto& r : list)
            text += " m" + std::to_string(r.mid) + "/" + std::to_string(r.status);
        for (const auto& g : rows)
            text += " g" + std::to_string(g.id) + "/" + std::to_string(g.limit_help);
        calls.push_back(text);
    }
};

class TimeTaskUpdates final : public ZR::MVC::Mediator {
public:
    TimeTaskUpdates() : Mediator("TimeTaskUpdates") { }
    // Runs on over all rounds and is never reset, so Load compares it with the value it had
    // before.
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
        // Runs after both tests, also after the one that registers no model.
        facade.RemoveProxy(ITimeTasks::NAME);
        facade.RemoveMediator("TimeTaskUpdates");
        GameServerFixture::TearDown();
    }

    // Asks for every list and waits for the notification that ends the reply.
    void Load()
    {
        const int before = updates->count;
        NetProxy().OnInitAllTimeTasklist();
        // A timeout leaves only Load; the calling test still goes on to its own checks.
        ASSERT_TRUE(Pump([&] { return updates->count > before; }));
        // One reply gives one notification, however many lists it carries.
        EXPECT_EQ(updates->count, before + 1);
    }

    std::shared_ptr<TimeTaskUpdates> updates = std::make_shared<TimeTaskUpdates>();
};

TEST_F(NetProxyTaskTest, EachListTypePresentStoresItsRefreshTimeAndOnlyFullEntriesRebuildTheirList)
{
    struct Case {
        const char* name;
        const char* reply;
        std::vector<std::string> calls;
    };
    // A type needs both list and gds_list for an init; an empty array counts as there, a null or
    // absent one doesn't. The refresh time is stored either way. In the first case the keys come
    // as 3, 1, 2 but the calls as 1, 2, 3, and row 12, sent without limit_help, reads 0.
    const Case cases[] = {
        { "all three, in type order whatever the key order",
            R"({"mission_dic":{"3":{"refresh":300,"list":[],"gds_list":[]},
                "1":{"refresh":100,"list":[{"pos":1,"mid":11,"status":0},{"pos":2,"mid":12,"status":2}],
                     "gds_list":[{"id":11,"limit_help":3},{"id":12}]},
                "2":{"refresh":200,"list":[{"pos":1,"mid":21,"status":1}],"gds_list":[{"id":21}]}}})",
            { "refresh 1 100", "init 1 m11/0 m12/2 g11/3 g12/0", "refresh 2 200", "init 2 m21/1 g21/0", "refresh 3 300", "init 3" } },
        { "only the personal list", R"({"mission_dic":{"2":{"refresh":200,"list":[{"mid":21}],"gds_list":[{"id":21}]}}})",
            { "refresh 2 200", "init 2 m21/0 g21/0" } },
        { "entries without gds_list or without list", R"({"mission_dic":{"1":{"refresh":100,"list":[{"mid":11}]},
                "2":{"refresh":200,"gds_list":[{"id":21}]},"3":{"refresh":300,"list":null,"gds_list":[]}}})",
            { "refresh 1 100", "refresh 2 200", "refresh 3 300" } },
        { "types missing, unknown types ignored", R"({"mission_dic":{"4":{"refresh":400,"list":[],"gds_list":[]},"0":{}}})", {} },
        { "no list at all", R"({})", {} },
    };
    auto tasks = std::make_shared<FakeTimeTasks>();
    ZR::MVC::Facade::Instance().RegisterProxy(tasks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fake serves all cases, so the calls of the case before have to go first.
        tasks->calls.clear();
        server.SetReply(CODE, c.reply);
        Load();
        EXPECT_EQ(tasks->calls, c.calls);
    }
    auto got = server.ReceivedPackets();
    auto it = std::find_if(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == CODE; });
    // Stops here if no request was found, as the next line reads through the iterator.
    ASSERT_NE(it, got.end());
    EXPECT_EQ(it->body, "{}");
}

TEST_F(NetProxyTaskTest, WithoutAQuestModelTheReplyStillAnnouncesTheLists)
{
    server.SetReply(CODE, R"({"mission_dic":{"1":{"refresh":100,"list":[],"gds_list":[]}}})");
    Load();
    // A missing model is no error: the lists are announced and nothing is reported.
    EXPECT_TRUE(capture->systemErrors.empty());
}

}
