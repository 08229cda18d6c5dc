// Entering a kingdom: the own one needs no socket, another one a verified guest socket,
// opened once and closed when the player moves on. Two devservers on loopback stand for
// two foreign kingdoms.
#include "tests/support/SourcePaths.h"
#include "tests/support/NetTestSupport.h"
#include "core/json/JsonUtil.h"
#include "core/mvc/Proxy.h"
#include "core/records/ZRGameVO.h"
#include "core/services/IToasterProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/ServerProxy.h"
#include "game/map/MapProxy.h"
#include "game/player/AccountProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRWebSocketManager.h"
#include <functional>
#include <optional>

namespace {

using ZR::Net::ZRWebSocketErrors;

// A reply with code 1 makes the guest socket count as verified. The refusal cases further down
// answer the same command with code 0.
constexpr const char* VERIFIED = R"({"code":1,"server_time":1767000000})";

// Kingdom 2 sits on server and kingdom 3 on other, so the connection counts of the two devservers
// show which kingdom a socket was opened for.
class ServerProxyGuestTest : public nettest::NetFixture {
protected:
    void SetUp() override
    {
        NetFixture::SetUp();
        ASSERT_TRUE(other.Start()) << other.Error();
        NetAPI::URL_WS = "ws://";
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(proxy);
        facade.RegisterProxy(toasts);
        server.SetReply(11000, VERIFIED);
        other.SetReply(11000, VERIFIED);
        // Guest sockets are opened after the login, with the token the line server gave.
        AccountProxy::LOGIN_TOKEN = "dev-token-1001";
        // 1 is the own kingdom; 2 is served by server, 3 by other.
        std::string reply = "{\"servers\":[" + Kingdom(1, server.Port(), 0) + "," + Kingdom(2, server.Port(), 800) + "," + Kingdom(3, other.Port(), 1600) + "]}";
        // The list goes in as a parsed reply, after both servers have started, because their ports
        // are part of the JSON text.
        ZRServer::ReceiveKingDomVO vo;
        ASSERT_TRUE(JsonUtil::FillObject(reply, vo));
        proxy->SeedServers(vo);
    }
    void TearDown() override
    {
        AccountProxy::LOGIN_TOKEN.clear();
        NetFixture::TearDown();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(ServerProxy::NAME);
        facade.RemoveProxy(NetProxy::NAME);
        facade.RemoveProxy(IToasterProxy::NAME);
        // Puts back the socket scheme that SetUp changed, which is static and would reach the next
        // test.
        NetAPI::Reset();
    }

    // Bounds are inclusive, so a kingdom is 800 wide: xMin 800 gives x_max 1599 and the next one
    // starts at 1600 without a gap.
    static std::string Kingdom(int id, uint16_t port, int xMin)
    {
        return "{\"world_id\":" + std::to_string(id) + ",\"ip\":\"127.0.0.1\",\"port\":" + std::to_string(port) + ",\"x_min\":" + std::to_string(xMin)
            + ",\"y_min\":0,\"x_max\":" + std::to_string(xMin + 799) + ",\"y_max\":799}";
    }
    // The lookup goes by address, not by id. Kingdoms 1 and 2 share server's port and therefore
    // one address here, so use GuestId to tell which kingdom is the guest.
    bool GuestOpen(int32_t kid) const
    {
        return ZR::Net::ZRWebSocketManager::Instance().FindSocket(proxy->GetAddressByKid(kid), true) != nullptr;
    }
    // 0 stands for "no guest kingdom"; no seeded kingdom has that id.
    int32_t GuestId() const { return proxy->currentGuestKingDom ? proxy->currentGuestKingDom->world_id : 0; }

    // Enters kid and records what the callback got.
    void Enter(int32_t kid)
    {
        // A null server is recorded as -1, so a callback that came with nothing still shows in
        // entered and cannot pass for silence.
        proxy->EnterKingDom(kid, [this](const ServerProxy::ServerPtr& s) { entered.push_back(s ? s->world_id : -1); });
    }

    // What the player is told.
    struct Toasts final : ZR::MVC::Proxy, IToasterProxy {
        // Registering under IToasterProxy::NAME puts this recorder where code that asks the facade
        // for the toaster finds it.
        Toasts() : Proxy(IToasterProxy::NAME) { }
        void ShowToaster(const std::string& message, const std::string&, float) override { shown.push_back(message); }
        void ParseToaster(const std::string&, const boost::json::value&) override { }
        std::vector<std::string> shown;
    };

    devserver::DevServer other { { ZR_DEVSERVER_WORLD, 0, false } };
    // Held here and by the facade. A test that wants the proxy gone has to drop both references.
    std::shared_ptr<ServerProxy> proxy { std::make_shared<ServerProxy>() };
    std::shared_ptr<Toasts> toasts { std::make_shared<Toasts>() };
    std::vector<int32_t> entered;
    int failed { 0 };
};

TEST_F(ServerProxyGuestTest, AForeignKingdomGetsOneVerifiedGuestSocket)
{
    Enter(2);
    EXPECT_TRUE(entered.empty()) << "not before the guest socket is verified";
    ASSERT_TRUE(Pump([&] { return !entered.empty(); }));
    EXPECT_EQ(entered, std::vector<int32_t> { 2 });
    EXPECT_EQ(GuestId(), 2);
    EXPECT_TRUE(GuestOpen(2));
    EXPECT_EQ(server.ConnectionAttempts(), 1u);

    Enter(2);
    EXPECT_EQ(entered, (std::vector<int32_t> { 2, 2 })) << "the current guest kingdom calls back at once";
    // A connection started by mistake would show up in the count only after some frames, so a few
    // are run before counting.
    app.StepFrames(3);
    EXPECT_EQ(server.ConnectionAttempts(), 1u) << "and opens nothing";

    Enter(1);
    EXPECT_EQ(entered, (std::vector<int32_t> { 2, 2, 1 })) << "the own kingdom calls back at once";
    EXPECT_EQ(GuestId(), 0);
    EXPECT_FALSE(GuestOpen(2)) << "its guest socket is closed";
    EXPECT_EQ(server.ConnectionAttempts(), 1u);
}

TEST_F(ServerProxyGuestTest, MovingToAnotherForeignKingdomClosesTheFirstGuestSocket)
{
    Enter(2);
    ASSERT_TRUE(Pump([&] { return entered.size() == 1; }));
    // The old guest socket is closed as soon as the move starts, not when the new one is verified.
    // In between there is neither a guest socket nor a guest kingdom.
    Enter(3);
    EXPECT_FALSE(GuestOpen(2));
    EXPECT_EQ(GuestId(), 0) << "no guest kingdom while the next one is being verified";
    ASSERT_TRUE(Pump([&] { return entered.size() == 2; }));
    EXPECT_EQ(entered, (std::vector<int32_t> { 2, 3 }));
    EXPECT_EQ(GuestId(), 3);
    EXPECT_TRUE(GuestOpen(3));
    EXPECT_EQ(other.ConnectionAttempts(), 1u);

    // Leaving explicitly has the same result as entering the own kingdom: the socket is closed and
    // currentGuestKingDom is cleared.
    proxy->quitGuestKingDomSocket(3);
    EXPECT_FALSE(GuestOpen(3));
    EXPECT_EQ(GuestId(), 0);
}

TEST_F(ServerProxyGuestTest, AnUnknownKingdomOpensNothing)
{
    // For an id that is not listed, the false return is the whole answer. Neither the success nor
    // the failure callback runs, so a caller that waits for one of them must check the return
    // value.
    EXPECT_FALSE(proxy->EnterKingDom(42, [this](const ServerProxy::ServerPtr&) { entered.push_back(42); }, [this] { ++failed; }));
    app.StepFrames(3);
    EXPECT_EQ(server.ConnectionAttempts() + other.ConnectionAttempts(), 0u);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(failed, 0);
}

// A guest socket that never opens, or whose verification is refused, is told to the one
// who asked, closed and not reconnected behind it; the player is told (an error reply by
// the transport's alert).
TEST_F(ServerProxyGuestTest, AGuestSocketThatFailsOrIsRefusedIsToldClosedAndReported)
{
    // serve sets up how the server misbehaves, reported is the network error the client announces,
    // and toast is a part of the text shown, empty for none.
    struct Case {
        const char* name;
        std::function<void(devserver::DevServer&)> serve;
        ZRWebSocketErrors reported; // UNKNOW: none
        const char* toast;
    };
    const Case cases[] = {
        { "the verification refused", [](devserver::DevServer& s) { s.SetSignedReply(11000, R"({"code":0})"); }, ZRWebSocketErrors::UNKNOW,
            "net.error.connect" },
        { "the verification answered with an error", [](devserver::DevServer& s) { s.SetError(11000, 2001, "closed kingdom"); },
            ZRWebSocketErrors::ERROR_MSG, "" },
        { "the socket never opens", [](devserver::DevServer& s) { s.SetRefuseConnections(true); }, ZRWebSocketErrors::UNKNOW, "net.error.connect" },
    };
    // As the game's network-error command does.
    capture->onNetError = [](const NetErrorNotication& n) {
        if (n.socket && n.state == ZRWebSocketErrors::CONNECT_FAILED)
            n.socket->TryToReconnect();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entered.clear();
        failed = 0;
        toasts->shown.clear();
        capture->netErrors.clear();
        // The cases share one server, so what the previous case set is undone first. serve has to
        // come after these lines, or its setting would be overwritten.
        other.ClearError(11000);
        other.SetRefuseConnections(false);
        other.SetSignedReply(11000, VERIFIED);
        c.serve(other);
        // The server's count runs on through the cases, so each one compares with its own starting
        // value.
        const size_t attempts = other.ConnectionAttempts();
        proxy->EnterKingDom(3, [this](const ServerProxy::ServerPtr& s) { entered.push_back(s ? s->world_id : -1); }, [this] { ++failed; });
        ASSERT_TRUE(Pump([&] { return failed > 0; })) << "the failure is told";
        // The reconnection delay passes: nothing asks again behind the caller.
        Advance(6);
        app.StepFrames(3);
        // Checked again after the delay and the extra frames, because the Pump above stops at the
        // first call and would not notice a second.
        EXPECT_EQ(failed, 1) << "once";
        EXPECT_TRUE(entered.empty());
        EXPECT_EQ(GuestId(), 0);
        EXPECT_FALSE(GuestOpen(3)) << "no socket is kept for it";
        EXPECT_EQ(other.ConnectionAttempts(), attempts + 1);
        // UNKNOW is turned into an empty list: in those cases no network error may be announced at
        // all.
        EXPECT_EQ(capture->States(), c.reported == ZRWebSocketErrors::UNKNOW ? std::vector<ZRWebSocketErrors> {} : std::vector { c.reported });
        EXPECT_EQ(toasts->shown.size(), std::string(c.toast).empty() ? 0u : 1u);
        if (!toasts->shown.empty()) {
            EXPECT_NE(toasts->shown[0].find(c.toast), std::string::npos) << toasts->shown[0];
        }
        // The next case must start without any socket, or its attempt count would not begin from a
        // fresh connection.
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
    }
}

// The map asks for a grid of another kingdom once its guest socket is verified: a socket
// that failed leaves the grid unasked, so the next load of it asks again.
TEST_F(ServerProxyGuestTest, AMapGridWhoseGuestSocketFailedIsAskedForAgain)
{
    auto map = std::make_shared<MapProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(map);
    std::vector<std::string> asked;
    // Takes the place of the real request and notes the kingdom and its first cell, for example "3
    // 5,5".
    map->sendMapRequest = [&](const std::shared_ptr<ZRClient::ServerVO>& kingdom, const MapProxy::Grids& cells, std::optional<MapProxy::Grids>) {
        asked.push_back(std::to_string(kingdom->world_id) + " " + std::to_string(cells.at(0)[0]) + "," + std::to_string(cells.at(0)[1]));
    };
    // The own kingdom stays 1 while the viewed one becomes 3, so loading the map needs a guest
    // socket.
    ZRGameVO::CurrentKid = 3;
    other.SetSignedReply(11000, R"({"code":0})");
    map->LoadNewMap(55, 55);
    // 56,57 lies in the same grid 5,5 as 55,55, so this load meets one that is still waiting for
    // the socket.
    map->LoadNewMap(56, 57);
    // The map gives the test no callback for the failure, so the log line is what marks that the
    // grid has been released.
    ASSERT_TRUE(Pump([&] { return log.Count("not asked for, its socket failed") > 0; }));
    EXPECT_EQ(other.ConnectionAttempts(), 1u) << "a load waiting for the socket is not asked again";
    EXPECT_TRUE(asked.empty());

    other.SetSignedReply(11000, VERIFIED);
    map->LoadNewMap(55, 55);
    ASSERT_TRUE(Pump([&] { return !asked.empty(); })) << "the same grid, asked again";
    EXPECT_EQ(asked, std::vector<std::string> { "3 5,5" });
    // One attempt was refused and one verified. The second load needed a new socket because the
    // failed one was not kept.
    EXPECT_EQ(other.ConnectionAttempts(), 2u);
    map->LoadNewMap(57, 58);
    app.StepFrames(3);
    EXPECT_EQ(asked.size(), 1u) << "loaded now: the same grid is not asked again";
    // TearDown does not know this proxy, and its sendMapRequest refers to locals of this test.
    ZR::MVC::Facade::Instance().RemoveProxy(MapProxy::NAME);
}

TEST_F(ServerProxyGuestTest, AGuestSocketVerifiedAfterTheProxyWasReplacedBelongsToNobody)
{
    Enter(2);
    // A soft restart empties the facade while the guest socket is being verified.
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveProxy(ServerProxy::NAME);
    // From here on GuestOpen and GuestId must not be called, since both read through proxy.
    proxy.reset();
    auto fresh = std::make_shared<ServerProxy>();
    facade.RegisterProxy(fresh);
    // The test has to wait for the reply itself, as no callback may come. The comma after 11000
    // keeps a longer number that starts the same from matching.
    ASSERT_TRUE(Pump([&] {
        auto replies = log.Starting("--- Receive ---");
        return std::any_of(replies.begin(), replies.end(), [](const std::string& l) { return l.find("\"cmd\":11000,") != std::string::npos; });
    })) << "the verification reached the client";
    app.StepFrames(3);
    EXPECT_TRUE(entered.empty());
    // The late verification must not make kingdom 2 the guest of the new proxy, which never asked
    // for it.
    EXPECT_EQ(fresh->currentGuestKingDom, nullptr);
}

}
