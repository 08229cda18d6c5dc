// A long list from the server seeds within a frame: the loop keeps its frames and the game
// socket its heartbeat.
#include "tests/integration/ClientFixture.h"
#include "content/ContentServices.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Mediator.h"
#include "game/city/CityProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRWebSocket.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// Whether the main object's first frame ran (it sends "cityCommand"), and the net errors.
class Watch final : public ZR::MVC::Mediator {
public:
    Watch() : Mediator("LongListWatch") { }
    bool started { false };
    std::vector<std::string> errors;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { DefaultNotication::CITY_COMMAND, [this](const ZR::MVC::NotificationPtr&) { started = true; } },
            { NetErrorNotication::NET_ERROR, [this](const ZR::MVC::NotificationPtr& n) { errors.push_back(n->Name()); } },
        };
    }
};

class LongListTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        // Game time runs fast against real time: the heartbeat (every 10 s) comes round
        // within a short run.
        app.GetClock().SetFrameLength(0.05);
        InstallContentServices();
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
    }
    std::shared_ptr<ZR::Net::ZRWebSocket> GameSocket() const { return ZR::Net::ZRWebSocketManager::Instance().FindSocket(NetAPI::GAME_SERVER, false); }

    std::shared_ptr<Watch> watch { std::make_shared<Watch>() };
};

// Type ids 1 .. n: as text they come out of order ("10" before "9"), as a server sends them.
std::string Troops(int n)
{
    std::string body = R"({"troops":{)";
    for (int i = 1; i <= n; ++i)
        body += (i > 1 ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i % 97 + 1);
    return body + "}}";
}

}

TEST_F(LongListTest, AHundredThousandTroopTypesSeedWhileTheHeartbeatIsAnswered)
{
    constexpr int TYPES = 100000;
    StartUp();
    ASSERT_TRUE(Pump([&] { return watch->started; })) << "logged in, the city shown";
    auto socket = GameSocket();
    ASSERT_TRUE(socket);
    auto city = CityProxy::Instance();
    ASSERT_TRUE(city);

    // The city listens to the server's broadcasts from its first staged call on; a push
    // before it would find no listener.
    ASSERT_TRUE(Pump([&] { return socket->EventCallbacks().Has(0, NetAPI::ReceiveAPI::COMMON_BROADCAST); })) << "the city listens";
    server.Push(0, Troops(TYPES));
    ASSERT_TRUE(Pump([&] { return city->City.troops.size() >= TYPES; })) << "the push seeded, " << city->City.troops.size() << " types held";
    EXPECT_EQ(city->getTroopCount(1), 2);
    EXPECT_EQ(city->getTroopCount(TYPES), TYPES % 97 + 1);
    const auto& troops = city->City.troops;
    const auto first = std::find_if(troops.begin(), troops.end(), [](const auto& t) { return t->type_id == 1; });
    ASSERT_TRUE(first != troops.end() && first + 1 != troops.end());
    EXPECT_EQ((*(first + 1))->type_id, 10) << "in the order of the ids as text";

    const auto pingBefore = socket->LastHeartbeat();
    ASSERT_TRUE(Pump([&] { return socket->LastHeartbeat() > pingBefore && socket->LastPongReceived() >= socket->LastHeartbeat(); }))
        << "a heartbeat after the seeding was answered";
    EXPECT_EQ(GameSocket(), socket) << "the same connection";
    EXPECT_TRUE(watch->errors.empty());
}
