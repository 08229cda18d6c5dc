/*
 * Checks the proxy that holds the player's block list, first by its facade registration and then
 * through one list request answered by a scripted server. The second half runs on a fixture that
 * starts a game server, sets a reply by command code and pumps until the callback fires. The
 * parsed list and the packet that was sent are then compared. Facade and server outlive a single
 * test, so set-up and tear-down bracket each one.
 */
#include "core/mvc/Facade.h"
#include "game/social/BlockListProxy.h"
#include <gtest/gtest.h>

namespace {

// The block list is the one social model whose registration name is not its class name.
TEST(BlockListProxy, IsFoundUnderBlockList)
{
    auto proxy = std::make_shared<BlockListProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    EXPECT_EQ(proxy->ProxyName(), "BlockList");
    // Instance() follows the registration: it is empty after the removal below although this local
    // pointer still keeps the proxy alive.
    EXPECT_EQ(BlockListProxy::Instance(), proxy);
    ZR::MVC::Facade::Instance().RemoveProxy("BlockList");
    EXPECT_FALSE(BlockListProxy::Instance());
}

}

#include "game/player/PlayerVO.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/GameServerFixture.h"

namespace {

class BlockListRequestTest : public nettest::GameServerFixture {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        GameServerFixture::SetUp();
        // Registered last, after EmptyFacade and the base set-up have run, so that neither can
        // drop it.
        ZR::MVC::Facade::Instance().RegisterProxy(blocks);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        GameServerFixture::TearDown();
    }
    std::shared_ptr<BlockListProxy> blocks { std::make_shared<BlockListProxy>() };
};

TEST_F(BlockListRequestTest, TheOwnListIsReplacedByTheReplysPlayersThenTheCallbackRuns)
{
    // Ids come as text ("1003") and as a number (1004), and both must parse. "x" and the entry
    // without blockid give no id, so four entries leave two.
    server.SetReply(13141, R"({"player":[{"blockid":"1003","player_name":"DevRival","player_power":"52000","player_icon":3},
        {"blockid":"x","player_name":"Broken"},{"player_name":"NoId"},{"blockid":1004,"player_name":"Other","player_power":7}]})");
    // A leftover entry: if the reply were appended instead of replacing the list, the size below
    // would be 3.
    blocks->playerBlockList.push_back(std::make_shared<ZRClient::PlayerVO>());
    bool done = false;
    blocks->OnGetBlackList(1, 0, 1001, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_EQ(blocks->playerBlockList.size(), 2u) << "entries without a readable id are skipped";
    EXPECT_EQ(blocks->playerBlockList[0]->id, 1003);
    EXPECT_EQ(blocks->playerBlockList[0]->name, "DevRival");
    EXPECT_EQ(blocks->playerBlockList[0]->power, 52000);
    EXPECT_EQ(blocks->playerBlockList[0]->avatar, 3);
    EXPECT_EQ(blocks->playerBlockList[1]->id, 1004);
    const auto sent = server.ReceivedPackets();
    const auto request = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.cmd == 13141; });
    ASSERT_NE(request, sent.end());
    // Compared as raw text, so key order counts too. The third argument, 1001, travels as pk_id,
    // ahead of channel and subchannel.
    EXPECT_EQ(request->body, R"({"pk_id":1001,"channel":1,"subchannel":0})");
}

}
