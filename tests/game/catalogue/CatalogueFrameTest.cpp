/*
 * Drives the NetRequest helpers over a real socket to a devserver and reads the outcome from one
 * journal of strings. A test first scripts the server's reply, error or notice for a code, then
 * makes the call, usually through OnInlay, and steps the app with Pump until the awaited result
 * shows. The model, the toaster and the gold watcher write into the journal that the base
 * fixture's fakes own, so comparing it whole checks both what happened and in which order.
 */
#include "tests/support/SourcePaths.h"
#include "tests/support/NetErrorFakes.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/DefaultNotication.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/catalogue/NetRequest.h"
#include "net/records/RewardRecords.h"
#include "core/services/IToasterProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetRTS.h"
#include "net/transport/ZRNet.h"
#include "tools/devserver/DevServer.h"
#include <boost/describe/enum.hpp>
#include <chrono>
#include <thread>

namespace catalogue {

enum class Kind { NONE, GEM, RUNE };
// The description gives the enumerators readable names at run time; Kind::GEM leaves in a request
// body as "GEM", not as 1.
BOOST_DESCRIBE_ENUM(Kind, NONE, GEM, RUNE)

// A reply as a catalogue Part would declare it; sword may be left out by the server.
struct InlayReply : ZRServer::ZRServerVO {
    std::shared_ptr<ZRServer::PlayerEqupment> equip_info;
    std::map<std::string, int32_t> item;
    // The default marks a field the reply did not carry, which keeps it apart from a zero that was
    // really sent.
    int32_t sword { NetRequest::NOT_SENT };
};
BOOST_DESCRIBE_STRUCT(InlayReply, (ZRServer::ZRServerVO), (equip_info, item, sword))

namespace {

using neterror::Journal;
constexpr int32_t CODE = 13631;

// A feature model the reply handler seeds; the sentinel keeps its stored value.
struct Equipment {
    Journal& journal;
    int32_t sword { 7 };
    void Seed(const InlayReply& reply)
    {
        // A reply without equip_info leaves the pointer null and is logged as seed(-1), so a
        // partial reply still leaves a line to wait for.
        journal.push_back("seed(" + std::to_string(reply.equip_info ? reply.equip_info->id : -1) + ")");
        if (NetRequest::IsSent(reply.sword))
            sword = reply.sword;
    }
};

struct Toaster final : ZR::MVC::Proxy, IToasterProxy {
    explicit Toaster(Journal& journal) : Proxy(IToasterProxy::NAME), journal(journal) { }
    // Only the notice's id reaches the journal; its type and arguments are dropped.
    void ParseToaster(const std::string& id, const boost::json::value&) override { journal.push_back("toast(" + id + ")"); }
    void ShowToaster(const std::string&, const std::string&, float) override { }
    Journal& journal;
};

// The player model's short-gold notice, in the journal.
struct GoldWatch final : ZR::MVC::Mediator {
    explicit GoldWatch(Journal& journal) : Mediator("FrameGoldWatch"), journal(journal) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::GOLD_NOT_ENOUGH, [this](const ZR::MVC::NotificationPtr& n) { journal.push_back(n->Name()); } } };
    }
    Journal& journal;
};

class FrameTest : public neterror::NetErrorTest {
protected:
    void SetUp() override
    {
        NetErrorTest::SetUp();
        ASSERT_TRUE(server.Start()) << server.Error();
        // The address is shared by the whole process, so it is kept here for TearDown to put back.
        m_gameServer = NetAPI::GAME_SERVER;
        NetAPI::GAME_SERVER = server.WebSocketUrl();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<Toaster>(fakes.journal));
        // The catalogue asks the real player model for gold.
        facade.RemoveProxy(PlayerProxy::NAME);
        facade.RegisterProxy(player);
        facade.RegisterMediator(std::make_shared<GoldWatch>(fakes.journal));
        bool opened = false;
        ZR::Net::ZRNet::Instance().Open<std::map<std::string, std::string>>(NetAPI::GAME_SERVER, [&](const auto&) { opened = true; });
        // Requests are made only after the socket has opened, so a test's first send does not race
        // the connection.
        ASSERT_TRUE(Pump([&] { return opened; }));
        // Enough for the price of 50 used below; the test of a refused request lowers it to 49.
        player->playerVO->gold = 100;
        Settings::InitDone = true;
        // Comes last, because the tests compare the whole journal and lines left by the setup
        // would break them.
        fakes.journal.clear();
    }
    void TearDown() override
    {
        NetAPI::GAME_SERVER = m_gameServer;
        // The mediator refers to this fixture's journal, so it must not stay in the shared facade
        // once the fixture is gone.
        ZR::MVC::Facade::Instance().RemoveMediator("FrameGoldWatch");
        NetErrorTest::TearDown();
    }

    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();

    // Stands for a catalogue method: arguments, gold check, indicator, send, seed, call back.
    void OnInlay(int64_t equipId, int32_t gold, std::function<void(const InlayReply&)> callback = {}, NetRequest::ErrorCallback onError = {},
        NetRequest::Indicator vo = {}, int32_t code = CODE)
    {
        ZR::Net::ZRArgs args;
        args["equip_id"] = equipId;
        args["kind"] = NetRequest::Arg(Kind::GEM);
        // The map sorts its keys as numbers, so 10 and 2 given in this order go out as
        // {"2":0,"10":1}.
        args["holes"] = NetRequest::Arg(std::map<int32_t, int32_t> { { 10, 1 }, { 2, 0 } });
        args["gems"] = NetRequest::Arg(std::vector<int32_t> { 3, 4 });
        args["gold"] = gold;
        // Leaves before the send, so a refused request shows no indicator and runs neither
        // callback.
        if (!NetRequest::HasEnoughGold(gold))
            return;
        // The model is seeded first so that the caller's callback already sees the new state. The
        // lambda keeps a copy of the callback but only a pointer to the fixture, which must
        // therefore outlive the reply.
        NetRequest::Send<InlayReply>(code, std::move(args), [this, callback](const InlayReply& reply) {
            equipment.Seed(reply);
            NetRequest::Call(callback, reply);
        }, std::move(onError), vo);
    }

    // Steps the app until done holds and returns false once the time is up. The condition is
    // tested before the deadline, so one that already holds returns at once without a frame. The
    // app's frames have length zero, while the deadline runs on the real clock.
    bool Pump(const std::function<bool()>& done, double seconds = 5)
    {
        app.GetClock().SetFrameLength(0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Counts requests that reached the server, whether or not they have been answered.
    size_t Received(int32_t code) const
    {
        auto got = server.ReceivedPackets();
        return static_cast<size_t>(std::count_if(got.begin(), got.end(), [&](const devserver::Received& r) { return r.cmd == code; }));
    }
    std::shared_ptr<NetIndicatorVO> IndicatorOn(const char* name)
    {
        auto vo = std::make_shared<NetIndicatorVO>();
        m_triggers.push_back(engine::SceneObject::Create(name));
        vo->trigger = m_triggers.back();
        return vo;
    }
    static bool Registered(const std::string& mutex) { return NetIndicatorManager::Instance().IndicatorList.count(mutex) != 0; }

    devserver::DevServer server { { ZR_DEVSERVER_WORLD, 0, false } };
    Equipment equipment { fakes.journal };

private:
    std::string m_gameServer;
    std::vector<std::shared_ptr<engine::SceneObject>> m_triggers;
};

TEST_F(FrameTest, ARequestSendsItsArgumentsInOrderAndTheReplySeedsBeforeCallingBack)
{
    // The id is 2^32 + 1, so passing it through 32 bits anywhere would turn it into 1 and fail
    // both the journal and the body.
    server.SetReply(CODE, R"({"equip_info":{"id":4294967297,"g_1":3},"item":{"3":0}})");
    OnInlay(4294967297, 50, [&](const InlayReply& reply) { fakes.Log("callback(" + std::to_string(reply.item.at("3")) + ")"); });
    ASSERT_TRUE(Pump([&] { return fakes.journal.size() >= 2; }));
    EXPECT_EQ(fakes.journal, (Journal { "seed(4294967297)", "callback(0)" }));
    auto got = server.ReceivedPackets();
    auto it = std::find_if(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == CODE; });
    ASSERT_NE(it, got.end());
    EXPECT_EQ(it->body, R"({"equip_id":4294967297,"kind":"GEM","holes":{"2":0,"10":1},"gems":[3,4],"gold":50})");
    EXPECT_EQ(it->ver, ZRVersion::GAME_VERSION());
}

TEST_F(FrameTest, WithTooLittleGoldNothingIsSentNoIndicatorShowsAndNothingCallsBack)
{
    player->playerVO->gold = 49;
    bool called = false;
    // Both callbacks set the same flag, so one check covers success and error alike.
    OnInlay(1, 50, [&](const InlayReply&) { called = true; }, [&](const NetRequest::Error&) { called = true; }, IndicatorOn("button"));
    // A request sent after it is answered: everything before it has been seen by then.
    server.SetReply(13000, "{}");
    bool later = false;
    NetRequest::Send<ZRServer::ApiResourceVO>(13000, {}, [&](const auto&) { later = true; });
    ASSERT_TRUE(Pump([&] { return later; }));
    EXPECT_EQ(Received(CODE), 0u);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Registered(std::to_string(CODE)));
    EXPECT_EQ(fakes.journal, (Journal { "gold_not_enough" }));
}

TEST_F(FrameTest, WithoutAPlayerModelAGoldRequestIsNotSent)
{
    ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
    // Even a price of zero is refused when no player model is registered.
    EXPECT_FALSE(NetRequest::HasEnoughGold(0));
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) { return w.find("gold check without a player") == 0; }), 1);
}

TEST_F(FrameTest, TheBusyIndicatorShowsUnderTheCodesNameUntilTheReplyHidesIt)
{
    struct Case {
        int32_t code;
        std::string mutex;
    };
    // The first code's indicator goes by its own number, the other two by a fixed name.
    for (const Case& c : { Case { CODE, "13631" }, Case { 13080, "FULL_SCREEN" }, Case { 16084, "ALLIANCE_STORE_HISTORY" } }) {
        SCOPED_TRACE(c.code);
        server.SetReply(c.code, "{}");
        // With the reply held back, the indicator can be checked right after the call and again
        // once the request has arrived, before anything can hide it.
        server.HoldReplies(c.code);
        bool replied = false;
        OnInlay(1, 0, [&](const InlayReply&) { replied = true; }, {}, IndicatorOn("button"), c.code);
        EXPECT_TRUE(Registered(c.mutex));
        ASSERT_TRUE(Pump([&] { return Received(c.code) == 1; }));
        EXPECT_TRUE(Registered(c.mutex));
        server.ReleaseHeld();
        ASSERT_TRUE(Pump([&] { return replied; }));
        EXPECT_FALSE(Registered(c.mutex));
        server.ClearReceived();
    }
}

// The error roads of the transport as the frame wires them: the caller's error callback,
// then the standard handling unless an ordinary result code was absorbed by it.
TEST_F(FrameTest, AFailedReplyTakesTheErrorRoadAndNeverTheReplyHandler)
{
    struct Case {
        const char* name;
        bool send1;
        bool withErrorCallback;
        int32_t errorType;
        Journal expected;
    };
    // With Send, a callback absorbs an error of type 1 completely, while type 2 still hides the
    // alert after it. With Send1, both actions run and the standard alert follows all the same.
    const std::vector<Case> cases {
        { "Send, callback, ordinary code", false, true, 1, { "error(13631)" } },
        { "Send, callback, other kind", false, true, 2, { "error(13631)", "hide(alert)" } },
        { "Send, no callback", false, false, 1,
            { "hide(alert)", "alert([alert.server.error.message{errorcode=13631}]||1|2|||--|2)" } },
        { "Send1, both actions", true, true, 1,
            { "error()", "error1(13631)", "hide(alert)", "alert([alert.server.error.message{errorcode=13631}]||1|2|||--|2)" } },
        { "Send1, no actions", true, false, 2, { "hide(alert)" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request's code doubles as the error number, which is why the journal expects
        // error(13631).
        server.SetError(CODE, CODE, "no", c.errorType);
        fakes.journal.clear();
        auto vo = IndicatorOn("button");
        bool replied = false;
        auto onReply = [&](const InlayReply&) { replied = true; };
        if (c.send1) {
            std::function<void()> onError;
            std::function<void(int32_t)> onError1;
            if (c.withErrorCallback) {
                onError = [&] {
                    // The indicator must already be gone when the caller hears of the error.
                    EXPECT_FALSE(Registered(std::to_string(CODE)));
                    fakes.Log("error()");
                };
                onError1 = [&](int32_t no) { fakes.Log("error1(" + std::to_string(no) + ")"); };
            }
            NetRequest::Send1<InlayReply>(CODE, {}, onReply, onError, onError1, vo);
        } else {
            NetRequest::ErrorCallback onError;
            if (c.withErrorCallback)
                onError = [&](const NetRequest::Error& e) {
                    EXPECT_FALSE(Registered(std::to_string(CODE)));
                    fakes.Log("error(" + std::to_string(e.error_no) + ")");
                };
            NetRequest::Send<InlayReply>(CODE, {}, onReply, onError, vo);
        }
        ASSERT_TRUE(Pump([&] { return fakes.journal.size() >= c.expected.size(); }));
        // One more frame gives a surplus line the chance to appear before the exact comparison.
        app.Step();
        EXPECT_EQ(fakes.journal, c.expected);
        EXPECT_FALSE(replied);
        EXPECT_FALSE(Registered(std::to_string(CODE)));
    }
}

TEST_F(FrameTest, LeftOutCallbacksAreSkippedAndTheSentinelKeepsTheModelsValue)
{
    server.SetReply(CODE, R"({"equip_info":{"id":5}})");
    OnInlay(5, 0);
    ASSERT_TRUE(Pump([&] { return fakes.journal.size() >= 1; }));
    EXPECT_EQ(fakes.journal, (Journal { "seed(5)" }));
    EXPECT_EQ(equipment.sword, 7);

    // A zero that was sent is a real value and replaces the 7 that the first reply left alone.
    server.SetReply(CODE, R"({"sword":0})");
    fakes.journal.clear();
    OnInlay(5, 0);
    ASSERT_TRUE(Pump([&] { return fakes.journal.size() >= 1; }));
    EXPECT_EQ(equipment.sword, 0);
}

TEST_F(FrameTest, AReplyCarryingANoticeBecomesAToastAndNothingElse)
{
    server.SetReply(CODE, R"({"equip_info":{"id":5}})");
    // The reply still has a valid body, so a seed(5) line would appear if its handler ran despite
    // the notice.
    server.SetNotice(CODE, R"({"id":"notice.gem.full","type":10,"args":{}})");
    bool called = false;
    OnInlay(5, 0, [&](const InlayReply&) { called = true; });
    ASSERT_TRUE(Pump([&] { return fakes.journal.size() >= 1; }));
    EXPECT_EQ(fakes.journal, (Journal { "toast(notice.gem.full)" }));
    EXPECT_FALSE(called);
}

TEST_F(FrameTest, TheCatalogueIsFoundWhileRegisteredAndGoneAfterASoftRestart)
{
    EXPECT_EQ(NetProxy::Instance(), nullptr);
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
    auto proxy = NetProxy::Instance();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->ProxyName(), "NetProxy");
    EXPECT_TRUE(proxy->cureTroops.empty());
    // The local pointer still holds the proxy, so the null below shows that it left the facade,
    // not merely that it was destroyed.
    NetRTS::RestartGame();
    EXPECT_EQ(NetProxy::Instance(), nullptr);
}

}
}
