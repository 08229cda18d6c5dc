// Map loads while another kingdom's guest socket is still opening: the load waiting for the
// socket sends its own fetch and drop lists once the socket is verified, though later loads
// rewrote the model's lists meanwhile. The devserver stands for both kingdoms' servers.
#include "tests/support/NetTestSupport.h"
#include "core/json/JsonUtil.h"
#include "core/records/ZRGameVO.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/ServerProxy.h"
#include "game/map/MapProxy.h"
#include "game/player/AccountProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/transport/NetAPI.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Grids = MapProxy::Grids;
using Lines = std::vector<std::string>;

std::string Text(const Grids& grids)
{
    std::string text = "[";
    for (const auto& [x, y] : grids)
        text += (text.size() > 1 ? "," : "") + std::string("[") + std::to_string(x) + "," + std::to_string(y) + "]";
    return text + "]";
}

class MapLoadInFlightTest : public nettest::NetFixture {
protected:
    void SetUp() override
    {
        NetFixture::SetUp();
        NetAPI::URL_WS = "ws://";
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(servers);
        facade.RegisterProxy(map);
        server.SetReply(11000, R"({"code":1,"server_time":1767000000})");
        // Guest sockets are opened after the login, with the token the line server gave.
        AccountProxy::LOGIN_TOKEN = "dev-token-1001";
        const std::string reply = "{\"servers\":[" + Kingdom(1, 0) + "," + Kingdom(2, 800) + "]}";
        ZRServer::ReceiveKingDomVO vo;
        ASSERT_TRUE(JsonUtil::FillObject(reply, vo));
        servers->SeedServers(vo);
        map->sendMapRequest = [this](const std::shared_ptr<ZRClient::ServerVO>& kingdom, const Grids& cells, std::optional<Grids> drops) {
            sent.push_back(std::to_string(kingdom ? kingdom->world_id : 0) + " " + Text(cells) + (drops ? " drop " + Text(*drops) : ""));
        };
    }
    void TearDown() override
    {
        AccountProxy::LOGIN_TOKEN.clear();
        NetFixture::TearDown();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(MapProxy::NAME);
        facade.RemoveProxy(ServerProxy::NAME);
        facade.RemoveProxy(NetProxy::NAME);
        NetAPI::Reset();
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
    }
    std::string Kingdom(int id, int xMin) const
    {
        return "{\"world_id\":" + std::to_string(id) + ",\"ip\":\"127.0.0.1\",\"port\":" + std::to_string(server.Port()) + ",\"x_min\":"
            + std::to_string(xMin) + ",\"y_min\":0,\"x_max\":" + std::to_string(xMin + 799) + ",\"y_max\":799}";
    }

    std::shared_ptr<ServerProxy> servers { std::make_shared<ServerProxy>() };
    std::shared_ptr<MapProxy> map { std::make_shared<MapProxy>() };
    Lines sent; // "kingdom cells [drop cells]" as each request goes
};

}

TEST_F(MapLoadInFlightTest, ALoadWaitingForTheGuestSocketSendsItsOwnListsOnceTheSocketIsVerified)
{
    map->ResetOldMapIndex();
    map->LoadNewMap(55, 55);
    // One grid right, into kingdom 2: the load waits for the guest socket.
    ZRGameVO::CurrentKid = 2;
    map->LoadNewMap(65, 57);
    EXPECT_EQ(sent, (Lines { "1 [[5,5]]" }));
    ASSERT_TRUE(Pump([&] { return sent.size() == 2; })) << "the guest socket's load never went";
    EXPECT_EQ(sent.back(), "2 [[6,5],[7,4],[7,5],[7,6]] drop [[4,5],[4,4],[4,6]]");
}

// The view moved on before the guest socket opened: the later load goes at once from the
// last grid loaded, and the one left behind is not sent when the socket comes.
TEST_F(MapLoadInFlightTest, ALoadLeftBehindWhileTheGuestSocketOpenedIsNotSent)
{
    map->ResetOldMapIndex();
    map->LoadNewMap(55, 55);
    ZRGameVO::CurrentKid = 2;
    map->LoadNewMap(65, 57);
    // Another grid right, back home before the socket opened.
    ZRGameVO::CurrentKid = 1;
    map->LoadNewMap(75, 57);
    EXPECT_EQ(sent, (Lines { "1 [[5,5]]", "1 [[7,5]]" }));
    // A later entry into kingdom 2 is called back after the load that waited there.
    bool entered = false;
    ASSERT_TRUE(servers->EnterKingDom(2, [&](const ServerProxy::ServerPtr&) { entered = true; }));
    ASSERT_TRUE(Pump([&] { return entered; })) << "the guest socket never opened";
    EXPECT_EQ(sent, (Lines { "1 [[5,5]]", "1 [[7,5]]" }));
}
