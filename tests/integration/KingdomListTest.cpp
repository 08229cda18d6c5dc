// The kingdom list end to end: the login chain against the devserver, started the way
// zrclient starts, seeds it from the 11006 reply, and entering a neighbouring kingdom
// opens a guest socket verified with the signed game-server arguments for that kingdom.
#include "tests/integration/ClientFixture.h"
#include "core/records/ZRGameVO.h"
#include "game/catalogue/ServerProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRWebSocketManager.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class KingdomListTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        // A frame length of zero lets frames run without moving the clock, so what the test pumps
        // for comes from replies and not from elapsed time.
        app.GetClock().SetFrameLength(0);
    }

    // Bodies of the packets of cmd the server took in, in order.
    std::vector<boost::json::object> Bodies(int32_t cmd) const
    {
        // Bodies that are valid JSON but not objects are left out, so the result can be shorter
        // than the packet count; malformed text makes parse throw.
        std::vector<boost::json::object> out;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == cmd)
                if (auto v = boost::json::parse(r.body); v.is_object())
                    out.push_back(v.as_object());
        return out;
    }
};

TEST_F(KingdomListTest, LoginSeedsTheListAndAGuestKingdomIsVerified)
{
    StartUp();
    std::shared_ptr<ServerProxy> kingdoms;
    // The instance is fetched again on every poll because it is null until the chain has
    // registered it; the null check must stay in front of the size check.
    ASSERT_TRUE(Pump([&] {
        kingdoms = ServerProxy::Instance();
        return kingdoms && kingdoms->GetAllServers().size() == 3;
    })) << "the chain asked for the list after the player check";
    auto own = kingdoms->GetSelfServerVO();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->world_name, "Dev Kingdom");
    EXPECT_EQ(std::vector<int32_t>({ own->top, own->bottom, own->left, own->right }), std::vector<int32_t>({ 0, 3, 0, 2 }));
    EXPECT_EQ(own->maxX(), 1599);
    EXPECT_EQ(own->maxY(), 1599);
    EXPECT_EQ(own->Address(), NetAPI::GAME_SERVER) << "the fixture's kingdoms are all served here";
    EXPECT_TRUE(kingdoms->GetServerById(2)->HasKing());
    EXPECT_EQ(kingdoms->GetKingDomByWorldCoord(900, 100), 2);
    EXPECT_EQ(kingdoms->GetKingDomByWorldCoord(900, 900), 0);

    std::vector<int32_t> entered;
    kingdoms->EnterKingDom(2, [&](const ServerProxy::ServerPtr& s) { entered.push_back(s->world_id); });
    ASSERT_TRUE(Pump([&] { return !entered.empty(); })) << "the signed guest verification was accepted";
    EXPECT_EQ(entered, std::vector<int32_t> { 2 });
    auto verifications = Bodies(11000);
    // One verification is the login's own and the other the guest's. Packets keep their order, so
    // back() is the guest's.
    ASSERT_EQ(verifications.size(), 2u);
    const auto* worldId = verifications.back().if_contains("world_id");
    ASSERT_NE(worldId, nullptr);
    // Comparing serialized text also checks the type: the number 2 gives 2, while a string would
    // keep its quotes.
    EXPECT_EQ(boost::json::serialize(*worldId), "2");
    EXPECT_EQ(ZRGameVO::CurrentKid, 1) << "entering does not move the view";
    auto& sockets = ZR::Net::ZRWebSocketManager::Instance();
    // Both sockets share one address here, so only the flag tells the guest socket from the
    // login's.
    EXPECT_NE(sockets.FindSocket(NetAPI::GAME_SERVER, true), nullptr);

    kingdoms->EnterKingDom(1, [&](const ServerProxy::ServerPtr& s) { entered.push_back(s->world_id); });
    // No Pump comes between: entering the own kingdom must call back before EnterKingDom returns,
    // and must already have dropped the guest socket.
    EXPECT_EQ(entered, (std::vector<int32_t> { 2, 1 }));
    EXPECT_EQ(sockets.FindSocket(NetAPI::GAME_SERVER, true), nullptr);
    EXPECT_NE(sockets.FindSocket(NetAPI::GAME_SERVER, false), nullptr) << "the game-server socket stays";
}

}
