// Entering a kingdom: the own one needs no socket, another one a verified guest socket,
// opened once and closed when the player moves on. Two devservers on loopback stand for
// two foreign kingdoms.
#include "tests/support/SourcePaths.h"
#include "tests/support/NetTestSupport.h"
#include "core/json/JsonUtil.h"
#include "core/records/ZRGameVO.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/ServerProxy.h"
#include "game/player/AccountProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/transport/NetAPI.h"

namespace {

constexpr const char* VERIFIED = R"({"code":1,"server_time":1767000000})";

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
        server.SetReply(11000, VERIFIED);
        other.SetReply(11000, VERIFIED);
        // Guest sockets are opened after the login, with the token the line server gave.
        AccountProxy::LOGIN_TOKEN = "dev-token-1001";
        // 1 is the own kingdom; 2 is served by server, 3 by other.
        std::string reply = "{\"servers\":[" + Kingdom(1, server.Port(), 0) + "," + Kingdom(2, server.Port(), 800) + "," + Kingdom(3, other.Port(), 1600) + "]}";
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
        NetAPI::Reset();
    }

    static std::string Kingdom(int id, uint16_t port, int xMin)
    {
        return "{\"world_id\":" + std::to_string(id) + ",\"ip\":\"127.0.0.1\",\"port\":" + std::to_string(port) + ",\"x_min\":" + std::to_string(xMin)
            + ",\"y_min\":0,\"x_max\":" + std::to_string(xMin + 799) + ",\"y_max\":799}";
    }
    bool GuestOpen(int32_t kid) const
    {
        return ZR::Net::ZRWebSocketManager::Instance().FindSocket(proxy->GetAddressByKid(kid), true) != nullptr;
    }
    int32_t GuestId() const { return proxy->currentGuestKingDom ? proxy->currentGuestKingDom->world_id : 0; }

    // Enters kid and records what the callback got.
    void Enter(int32_t kid)
    {
        proxy->EnterKingDom(kid, [this](const ServerProxy::ServerPtr& s) { entered.push_back(s ? s->world_id : -1); });
    }

    devserver::DevServer other { { ZR_DEVSERVER_WORLD, 0, false } };
    std::shared_ptr<ServerProxy> proxy { std::make_shared<ServerProxy>() };
    std::vector<int32_t> entered;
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
    Enter(3);
    EXPECT_FALSE(GuestOpen(2));
    EXPECT_EQ(GuestId(), 0) << "no guest kingdom while the next one is being verified";
    ASSERT_TRUE(Pump([&] { return entered.size() == 2; }));
    EXPECT_EQ(entered, (std::vector<int32_t> { 2, 3 }));
    EXPECT_EQ(GuestId(), 3);
    EXPECT_TRUE(GuestOpen(3));
    EXPECT_EQ(other.ConnectionAttempts(), 1u);

    proxy->quitGuestKingDomSocket(3);
    EXPECT_FALSE(GuestOpen(3));
    EXPECT_EQ(GuestId(), 0);
}

TEST_F(ServerProxyGuestTest, NoCallbackForAnUnknownKingdomOrARefusedVerification)
{
    Enter(42);
    app.StepFrames(3);
    EXPECT_EQ(server.ConnectionAttempts() + other.ConnectionAttempts(), 0u) << "an unknown kingdom opens nothing";

    other.SetSignedReply(11000, R"({"code":0})");
    Enter(3);
    ASSERT_TRUE(Pump([&] {
        auto replies = log.Starting("--- Receive ---");
        return std::any_of(replies.begin(), replies.end(), [](const std::string& l) { return l.find("\"cmd\":11000,") != std::string::npos; });
    })) << "the refusal reached the client";
    app.StepFrames(3);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(GuestId(), 0);
}

TEST_F(ServerProxyGuestTest, AGuestSocketVerifiedAfterTheProxyWasReplacedBelongsToNobody)
{
    Enter(2);
    // A soft restart empties the facade while the guest socket is being verified.
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveProxy(ServerProxy::NAME);
    proxy.reset();
    auto fresh = std::make_shared<ServerProxy>();
    facade.RegisterProxy(fresh);
    ASSERT_TRUE(Pump([&] {
        auto replies = log.Starting("--- Receive ---");
        return std::any_of(replies.begin(), replies.end(), [](const std::string& l) { return l.find("\"cmd\":11000,") != std::string::npos; });
    })) << "the verification reached the client";
    app.StepFrames(3);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(fresh->currentGuestKingDom, nullptr);
}

}
