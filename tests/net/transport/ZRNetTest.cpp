#include "tests/support/SourcePaths.h"
#include "tests/support/NetTestSupport.h"
#include "core/time/Settings.h"
#include "core/time/SimpleTimerInvokeProxy.h"
#include "core/mvc/Proxy.h"
#include "engine/ui/UISprite.h"
#include "core/services/IToasterProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/ZRNet.h"
#include <boost/describe/class.hpp>
#include <boost/json/serialize.hpp>
#include <map>
#include <stdexcept>

using namespace std::chrono_literals;
using ZR::Net::ServerPacket;
using ZR::Net::ZRNet;
using ZR::Net::ZRPacket;
using ZR::Net::ZRWebSocketErrors;
using ZR::Net::ZRWebSocketManager;
using ZR::Net::ZRWebSocketState;

namespace {

struct TestReplyVO {
    int32_t player_id { -1 };
    std::string name { "none" };
    BOOST_DESCRIBE_CLASS(TestReplyVO, (), (player_id, name), (), ())
};
using TextMap = std::map<std::string, std::string>;

class FakeToaster final : public ZR::MVC::Proxy, public IToasterProxy {
public:
    FakeToaster() : Proxy(IToasterProxy::NAME) { }
    void ParseToaster(const std::string& id, const boost::json::value& args) override { toasts.push_back(id + " " + boost::json::serialize(args)); }
    void ShowToaster(const std::string&, const std::string&, float) override { }
    std::vector<std::string> toasts;
};

class ZRNetTest : public nettest::NetFixture {
protected:
    ZRNet& net = ZRNet::Instance();
    ZRWebSocketManager& manager = ZRWebSocketManager::Instance();
    std::shared_ptr<FakeToaster> toaster = std::make_shared<FakeToaster>();

    void SetUp() override
    {
        NetFixture::SetUp();
        ZR::MVC::Facade::Instance().RegisterProxy(toaster);
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveProxy(IToasterProxy::NAME);
        ZR::MVC::Facade::Instance().RemoveProxy(SimpleTimerInvokeProxy::NAME);
        NetFixture::TearDown();
    }

    // Opens url (guest or not) through the facade and waits for the open callback.
    std::shared_ptr<ZR::Net::ZRWebSocket> OpenSocket(bool isGuest = false)
    {
        int opened = 0;
        net.Open<TextMap>(Url(), [&](const TextMap&) { ++opened; }, isGuest);
        EXPECT_TRUE(Pump([&] { return opened == 1; }));
        return manager.FindSocket(Url(), isGuest);
    }

    static ZR::Net::ZRArgs Args() { return { { "k", 1 } }; }
};
}

TEST_F(ZRNetTest, OpenRegistersTheSocketAndAnswersOkSuccess)
{
    EXPECT_FALSE(net.SocketActive());
    TextMap got;
    net.Open<TextMap>(Url(), [&](const TextMap& m) { got = m; });
    ASSERT_TRUE(Pump([&] { return !got.empty(); }));
    EXPECT_EQ(got, (TextMap { { "ok", "success" } }));
    EXPECT_TRUE(net.SocketActive());
    EXPECT_TRUE(net.SocketRunning());
    ASSERT_NE(manager.FindSocket(Url(), false), nullptr);
    EXPECT_EQ(manager.Sockets.begin()->first, Url());
}

TEST_F(ZRNetTest, HeartbeatRepliesSetTheServerClock)
{
    server.SetServerTime(1700000000);
    auto socket = OpenSocket();
    ASSERT_TRUE(Pump([] { return Settings::ServerTime() == 1700000001; }));
    // A reply without a time leaves the clock alone.
    ZRPacket empty;
    empty.cmd = ZRPacket::CMD_HEART_BEAT;
    empty.payload = std::make_shared<const boost::json::value>(boost::json::object {});
    ASSERT_TRUE(socket->OnPingHandler);
    socket->OnPingHandler(empty);
    EXPECT_EQ(Settings::ServerTime(), 1700000001);
}

TEST_F(ZRNetTest, AReopenedSocketSaysReconnectSuccessInsteadOfCallingBack)
{
    server.SetHeartbeatSilent(true);
    int opened = 0;
    net.Open<TextMap>(Url(), [&](const TextMap&) { ++opened; });
    ASSERT_TRUE(Pump([&] { return opened == 1; }));
    capture->onNetError = [](const NetErrorNotication& e) {
        if (e.state == ZRWebSocketErrors::PING_PONG && e.socket)
            e.socket->TryToReconnect();
    };
    Advance(61);
    ASSERT_EQ(capture->States(), (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::PING_PONG }));
    server.SetHeartbeatSilent(false);
    Advance(4.5);
    ASSERT_TRUE(Pump([&] { return capture->netErrors.size() == 2; }));
    EXPECT_EQ(capture->netErrors[1]->state, ZRWebSocketErrors::RECONNECT_SUCCESS);
    EXPECT_EQ(capture->netErrors[1]->socket, capture->netErrors[0]->socket);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(manager.Sockets.size(), 1u);
    EXPECT_TRUE(net.SocketRunning());
}

TEST_F(ZRNetTest, RepliesTakeTheirRoadByOutcome)
{
    OpenSocket();
    server.SetReply(13001, R"({"player_id":7,"extra":true})");
    server.SetError(13002, 5, "x", 1);
    server.SetError(13003, 6, "y", 2);
    server.SetError(13004, 7, "z", 1);
    server.SetReply(13005, R"({"player_id":8})");
    server.SetNotice(13005, R"({"id":"toaster.notice","type":10,"args":{"b":2}})");

    std::vector<std::string> seen;
    auto onReceive = [&](const TestReplyVO& r) { seen.push_back("reply " + std::to_string(r.player_id) + " " + r.name); };
    auto onError = [&](const ServerPacket::Error& e) { seen.push_back("error " + std::to_string(e.error_no) + " " + std::to_string(e.error_type)); };
    net.Send<TestReplyVO>(Url(), 13001, Args(), onReceive, onError);
    net.Send<TestReplyVO>(Url(), 13002, Args(), onReceive, onError);
    net.Send<TestReplyVO>(Url(), 13003, Args(), onReceive, onError);
    net.Send<TestReplyVO>(Url(), 13004, Args(), onReceive);
    net.Send<TestReplyVO>(Url(), 13005, Args(), onReceive, onError);
    ASSERT_TRUE(Pump([&] { return seen.size() == 3 && toaster->toasts.size() == 1; }));

    EXPECT_EQ(seen, (std::vector<std::string> { "reply 7 none", "error 5 1", "error 6 2" })) << "absent members keep their defaults";
    EXPECT_EQ(toaster->toasts, (std::vector<std::string> { R"(toaster.notice {"b":2})" }));
    // Type 1 with an error callback is absorbed; type 2, and any failure without one, is raised.
    ASSERT_EQ(capture->netErrors.size(), 2u);
    EXPECT_EQ(capture->netErrors[0]->state, ZRWebSocketErrors::ERROR_MSG);
    EXPECT_EQ(capture->netErrors[0]->error->error_no, 6);
    EXPECT_EQ(capture->netErrors[1]->error->error_no, 7);
    EXPECT_EQ(capture->netErrors[1]->error->error_msg, "error_no:7\nerror_type:1\nerror_msg:z");
    EXPECT_EQ(capture->netErrors[1]->socket, manager.FindSocket(Url(), false));
    auto sent = server.ReceivedPackets();
    auto request = std::find_if(sent.begin(), sent.end(), [](auto& r) { return r.cmd == 13001; });
    ASSERT_NE(request, sent.end());
    EXPECT_EQ(request->ver, "3.2.1");
    EXPECT_EQ(request->body, R"({"k":1})");
}

TEST_F(ZRNetTest, Send1AlwaysRaisesTheErrorAfterItsPlainCallbacks)
{
    OpenSocket();
    server.SetError(13040, 9, "no", 1);
    std::vector<std::string> seen;
    net.Send1<TestReplyVO>(Url(), 13040, Args(), [&](const TestReplyVO&) { seen.push_back("reply"); }, [&] { seen.push_back("onError"); },
        [&](int32_t no) { seen.push_back("onError1 " + std::to_string(no)); });
    ASSERT_TRUE(Pump([&] { return capture->netErrors.size() == 1; }));
    EXPECT_EQ(seen, (std::vector<std::string> { "onError", "onError1 9" }));
    EXPECT_EQ(capture->netErrors[0]->state, ZRWebSocketErrors::ERROR_MSG);
}

TEST_F(ZRNetTest, TheReplyHidesTheBusyIndicatorOfItsCode)
{
    OpenSocket();
    server.HoldReplies(13072);
    auto button = engine::SceneObject::Create("button");
    button->AddComponent<engine::UISprite>();
    auto vo = std::make_shared<NetIndicatorVO>();
    vo->trigger = button;
    NetIndicatorManager::Instance().ShowIndicator(13072, vo);
    bool replied = false;
    net.Send<TestReplyVO>(Url(), 13072, Args(), [&](const TestReplyVO&) { replied = true; });
    ASSERT_TRUE(ServerGot(13072, 1));
    EXPECT_TRUE(NetIndicatorManager::Instance().IndicatorList.contains("13072"));
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return replied; }));
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.contains("13072"));
}

TEST_F(ZRNetTest, WithNoSocketAtAllASendRaisesReconnectFailed)
{
    bool called = false;
    net.Send<TestReplyVO>(Url(), 13001, Args(), [&](const TestReplyVO&) { called = true; }, [&](const ServerPacket::Error&) { called = true; });
    EXPECT_EQ(capture->States(), (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::RECONNECT_FAILED }));
    EXPECT_EQ(capture->netErrors[0]->socket, nullptr);
    EXPECT_FALSE(called);
    net.ErrorCall();
    EXPECT_EQ(capture->netErrors.size(), 2u);
}

TEST_F(ZRNetTest, ASendToAnUnregisteredUrlTellsItsOwnErrorCallback)
{
    OpenSocket();
    const std::string other = "ws://127.0.0.1:1/websocket";
    auto trigger = engine::SceneObject::Create("trigger");
    auto vo = std::make_shared<NetIndicatorVO>();
    vo->trigger = trigger;
    NetIndicatorManager::Instance().ShowIndicator(13001, vo);

    std::vector<ServerPacket::Error> errors;
    net.Send<TestReplyVO>(other, 13001, Args(), [](const TestReplyVO&) { FAIL(); }, [&](const ServerPacket::Error& e) { errors.push_back(e); });
    std::vector<std::string> plain;
    net.Send1<TestReplyVO>(other, 13002, Args(), [](const TestReplyVO&) { FAIL(); }, [&] { plain.push_back("onError"); },
        [&](int32_t no) { plain.push_back("onError1 " + std::to_string(no)); });
    net.GuestSend<TestReplyVO>(Url(), 13003, Args(), [](const TestReplyVO&) { FAIL(); });

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].error_no, -1);
    EXPECT_EQ(errors[0].error_type, 1);
    EXPECT_EQ(errors[0].error_msg, "socket not open");
    EXPECT_EQ(plain, (std::vector<std::string> { "onError", "onError1 -1" }));
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.contains("13001"));
    EXPECT_TRUE(capture->netErrors.empty()) << "the transport raises nothing for it";
    EXPECT_EQ(log.Count("try get a dead socket, Url=" + other), 2);
    EXPECT_EQ(log.Count("try get a dead socket, Url=" + Url()), 1) << "no guest socket for it";
}

TEST_F(ZRNetTest, GuestAndRegularSocketsToOneUrlStandSideBySide)
{
    auto regular = OpenSocket(false);
    auto guest = OpenSocket(true);
    ASSERT_TRUE(regular && guest);
    EXPECT_NE(regular, guest);
    EXPECT_EQ(manager.Sockets.size(), 2u);
    EXPECT_TRUE(manager.Sockets.contains(Url() + "_Guest"));
    int replies = 0;
    net.Send<TestReplyVO>(Url(), 13001, Args(), [&](const TestReplyVO&) { ++replies; });
    net.GuestSend<TestReplyVO>(Url(), 13001, Args(), [&](const TestReplyVO&) { ++replies; });
    ASSERT_TRUE(Pump([&] { return replies == 2; }));
    EXPECT_EQ(regular->nextAckId(), 1);
    EXPECT_EQ(guest->nextAckId(), 1);

    net.Close(Url(), true, false);
    EXPECT_EQ(manager.Sockets.size(), 1u);
    EXPECT_EQ(guest->state(), ZRWebSocketState::Closed);
    EXPECT_TRUE(regular->Running());
}

TEST_F(ZRNetTest, PushListenersHearEveryPushOfTheirCode)
{
    OpenSocket();
    std::vector<std::string> heard;
    net.Reveive<TestReplyVO>(Url(), 15002, [&](const TestReplyVO& r) { heard.push_back("a" + std::to_string(r.player_id)); });
    net.Reveive<TestReplyVO>(Url(), 15002, [&](const TestReplyVO& r) { heard.push_back("b" + std::to_string(r.player_id)); });
    server.Push(15002, R"({"player_id":1})");
    server.SendRaw(R"({"header":{"no":0,"cmd":15002,"succ":1}})");                           // no body: nothing
    server.SendRaw(R"({"header":{"no":0,"cmd":15002,"succ":0},"body":{"error_no":3}})"); // failed: each listener raises it
    server.Push(15002, R"({"player_id":2})");
    ASSERT_TRUE(Pump([&] { return heard.size() == 4; }));
    EXPECT_EQ(heard, (std::vector<std::string> { "a1", "b1", "a2", "b2" }));
    ASSERT_EQ(capture->netErrors.size(), 2u);
    EXPECT_EQ(capture->netErrors[0]->state, ZRWebSocketErrors::ERROR_MSG);
    EXPECT_EQ(capture->netErrors[1]->error->error_no, 3);
}

TEST_F(ZRNetTest, AThrowingReplyHandlerBecomesASystemErrorAndTheSocketGoesOn)
{
    OpenSocket();
    net.Send<TestReplyVO>(Url(), 13001, Args(), [](const TestReplyVO&) { throw std::runtime_error("handler broke"); });
    bool second = false;
    net.Send<TestReplyVO>(Url(), 13001, Args(), [&](const TestReplyVO&) { second = true; });
    ASSERT_TRUE(Pump([&] { return second; }));
    ASSERT_EQ(capture->systemErrors.size(), 1u);
    EXPECT_NE(capture->systemErrors[0].find("handler broke"), std::string::npos);
}

TEST_F(ZRNetTest, DelayCloseClosesTheSocketItWasGivenAfterFiveTicks)
{
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<SimpleTimerInvokeProxy>());
    auto first = OpenSocket();
    bool closed = false;
    net.DelayClose(Url(), [&] { closed = true; });
    bool replied = false;
    net.Send<TestReplyVO>(Url(), 13001, Args(), [&](const TestReplyVO&) { replied = true; });
    ASSERT_TRUE(Pump([&] { return replied; })) << "usable until the countdown ends";

    auto second = OpenSocket(); // replaces the first under the same url
    ASSERT_TRUE(Pump([&] { return first->state() == ZRWebSocketState::Closed; })) << "a replaced socket is closed first";
    EXPECT_EQ(manager.FindSocket(Url(), false), second);
    Advance(12);
    ASSERT_TRUE(closed);
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(manager.FindSocket(Url(), false), second) << "the newer socket under the url stays";
    EXPECT_TRUE(second->Running());
}

TEST_F(ZRNetTest, DelayCloseWithTheSameSocketLeavesNothingRegistered)
{
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<SimpleTimerInvokeProxy>());
    auto socket = OpenSocket();
    bool closed = false;
    net.DelayClose(Url(), [&] { closed = true; });
    Advance(7.5);
    EXPECT_FALSE(closed) << "the sixth tick has not come";
    Advance(3);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(net.SocketActive());
    EXPECT_EQ(socket->state(), ZRWebSocketState::Closed);
    Pump([] { return false; }, 0.1);
    EXPECT_TRUE(capture->netErrors.empty()) << "a close we asked for raises nothing";
}

TEST_F(ZRNetTest, CloseOthersKeepsExactlyTheNamedSocket)
{
    devserver::DevServer second { { ZR_DEVSERVER_WORLD, 0, false } };
    ASSERT_TRUE(second.Start());
    OpenSocket(false);
    OpenSocket(true);
    int opened = 0;
    net.Open<TextMap>(second.WebSocketUrl(), [&](const TextMap&) { ++opened; });
    ASSERT_TRUE(Pump([&] { return opened == 1; }));
    EXPECT_EQ(manager.Sockets.size(), 3u);
    manager.CloseOthers(Url());
    ASSERT_EQ(manager.Sockets.size(), 1u);
    EXPECT_EQ(manager.Sockets.begin()->first, Url());
    net.CloseAll();
    EXPECT_FALSE(net.SocketActive());
    EXPECT_FALSE(net.SocketRunning());
}

TEST_F(ZRNetTest, AppRestoreMovesEverySocketsLastHeartbeatReply)
{
    server.SetHeartbeatSilent(true);
    auto a = OpenSocket(false);
    auto b = OpenSocket(true);
    const auto before = a->LastPongReceived();
    net.AppRestore(false);
    app.GetClock().AdvanceReal(300);
    net.AppRestore(true);
    EXPECT_EQ(a->LastPongReceived() - before, 300s);
    EXPECT_EQ(b->LastPongReceived() - b->switchStageTime(), a->LastPongReceived() - a->switchStageTime());
    Advance(1);
    EXPECT_TRUE(capture->netErrors.empty());
}
