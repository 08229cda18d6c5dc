/*
 * Exercises the block list from its facade registration up to the settings page that shows it. A
 * scripted server answers the requests, and a listening mediator and a toast recorder log what the
 * proxy announces. The tests wait by pumping until a callback has run or enough notifications have
 * been logged, then compare the list, the request bodies and the log. The player's own list lives
 * in the proxy, whereas alliance changes are passed on as notifications and leave it alone. The
 * second fixture builds on the first and needs its set-up to run beforehand.
 */
#include "core/mvc/Facade.h"
#include "game/social/chat/BlockListProxy.h"
#include <gtest/gtest.h>

namespace {

// The block list is the one social model whose registration name is not its class name.
TEST(BlockListProxy, IsFoundUnderBlockList)
{
    auto proxy = std::make_shared<BlockListProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    EXPECT_EQ(proxy->ProxyName(), "BlockList");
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
        // Comes after the facade and the server are set up, so the registration is still there
        // when the test body starts.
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
    server.SetReply(13141, R"({"player":[{"blockid":"1003","player_name":"DevRival","player_power":"52000","player_icon":3},
        {"blockid":"x","player_name":"Broken"},{"player_name":"NoId"},{"blockid":1004,"player_name":"Other","player_power":7}]})");
    // A blank entry that the reply must push out: appending would leave three entries instead of
    // two.
    blocks->playerBlockList.push_back(std::make_shared<ZRClient::PlayerVO>());
    bool done = false;
    blocks->OnGetBlackList(1, 0, 1001, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_EQ(blocks->playerBlockList.size(), 2u) << "entries without a readable id are skipped";
    EXPECT_EQ(blocks->playerBlockList[0]->id, 1003);
    // The name is an outside text type, and Raw() gives it without any escaping for labels.
    EXPECT_EQ(blocks->playerBlockList[0]->name.Raw(), "DevRival");
    EXPECT_EQ(blocks->playerBlockList[0]->power, 52000);
    EXPECT_EQ(blocks->playerBlockList[0]->avatar, 3);
    EXPECT_EQ(blocks->playerBlockList[1]->id, 1004);
    const auto sent = server.ReceivedPackets();
    const auto request = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.cmd == 13141; });
    ASSERT_NE(request, sent.end());
    EXPECT_EQ(request->body, R"({"pk_id":1001,"channel":1,"subchannel":0})");
}

}

#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Resources.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/settings/SettingsTemplates.h"
#include "game/social/chat/BlackListNotification.h"
#include "game/social/chat/SettingsBlockedPlayersView.h"
#include "tests/game/GameFakes.h"
#include "ui/frame/FrameTemplates.h"

namespace {

// Every block-list notification as "NAME players/alliances blockid:channel".
struct BlackLists final : ZR::MVC::Mediator {
    BlackLists() : Mediator("BlackLists") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (auto name : { BlackListNotification::REFRESH_ALLIANCE_BLACK_LIST, BlackListNotification::REFRESH_MESSAGE_BLACK_LIST,
                 BlackListNotification::GET_ALLIANCE_BLACK_LIST })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                // The list sizes and the blocked id with its channel are logged together, so a
                // notification that carries no data reads "0/0 0:0".
                auto note = std::dynamic_pointer_cast<BlackListNotification>(n);
                seen.push_back(std::string(n->Name()) + " " + std::to_string(note->playerlist.size()) + "/" + std::to_string(note->alliancelist.size())
                    + " " + std::to_string(note->BlackInfo.blockid) + ":" + std::to_string(note->BlackInfo.channel));
            });
        return interests;
    }
    std::vector<std::string> seen;
};

class BlockListChangeTest : public BlockListRequestTest {
protected:
    void SetUp() override
    {
        // Has to come first: the base set-up calls EmptyFacade, and the proxies and listeners
        // below are registered after it.
        BlockListRequestTest::SetUp();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        player->playerVO->id = 1001;
        facade.RegisterProxy(city);
        facade.RegisterMediator(lists);
        gametest::RegisterToasts(toasts);
    }
    void TearDown() override
    {
        // The service is held globally, so it is taken out again before the base clears the rest.
        Service<II18n>::Install(nullptr);
        BlockListRequestTest::TearDown();
    }
    // The bodies of the requests of a code, in order.
    std::vector<std::string> Bodies(int32_t cmd) const
    {
        std::vector<std::string> out;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == cmd)
                out.push_back(r.body);
        return out;
    }
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> ids;
        for (const auto& p : blocks->PlayerBlockList())
            ids.push_back(p->id);
        return ids;
    }
    // Counts all notifications since the start of the test, not since the last wait, so successive
    // waits use 1, 2, 3.
    bool WaitFor(size_t notifications) { return Pump([&] { return lists->seen.size() >= notifications; }); }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<BlackLists> lists { std::make_shared<BlackLists>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
};

TEST_F(BlockListChangeTest, ADuplicateAddAppendsTwiceAndOneDeleteRemovesBoth)
{
    // Nothing filters repeats: both calls send a request, and each answer adds an entry and shows
    // a toast.
    blocks->BlockPlayer(3001, "Raider");
    blocks->BlockPlayer(3001, "Raider");
    ASSERT_TRUE(WaitFor(2));
    EXPECT_EQ(Ids(), (std::vector<int32_t> { 3001, 3001 }));
    EXPECT_TRUE(blocks->IsPlayerBlocked(3001));
    EXPECT_EQ(blocks->PlayerBlockList()[0]->name.Raw(), "Raider");
    // The power is not an argument of BlockPlayer, so the new entry is not made from the call
    // alone.
    EXPECT_EQ(blocks->PlayerBlockList()[0]->power, 880000);
    server.SetReply(13142, R"({"blockid":3001,"uid":1001,"channel":1,"subchannel":0,"player_name":"Raider","player_power":880000,"player_icon":3})");
    // One answer with the id takes out every entry that has it, so the list goes from two entries
    // to none.
    blocks->UnBlockPlayer(3001, "Raider");
    ASSERT_TRUE(WaitFor(3));
    EXPECT_TRUE(Ids().empty());
    EXPECT_FALSE(blocks->IsPlayerBlocked(3001));
    EXPECT_EQ(Bodies(13140), (std::vector<std::string>(2, R"({"blockid":3001,"pk_id":1001,"channel":1,"subchannel":0})")));
    EXPECT_EQ(Bodies(13142), (std::vector<std::string> { R"({"blockid":3001,"pk_id":1001,"channel":1,"subchannel":0})" }));
    // A change to the own list is announced without data, two adds and one delete alike, so
    // listeners read the new state from the proxy.
    EXPECT_EQ(lists->seen, (std::vector<std::string>(3, "REFRESH_MESSAGE_BLACK_LIST 0/0 0:0")));
    EXPECT_EQ(toasts->Lines(), (std::vector<std::string> { "toaster.settings.blocklist.player-blocked player-name=Raider | common_tanhao | 0.000000",
                                   "toaster.settings.blocklist.player-blocked player-name=Raider | common_tanhao | 0.000000",
                                   "toaster.settings.blocklist.player-unblocked player-name=Raider | common_tanhao | 0.000000" }));
}

TEST_F(BlockListChangeTest, AnAllianceChangeIsRelayedAndLeavesTheOwnList)
{
    // The arguments are the blocked id, channel 2, subchannel 1 and the alliance 77, which is sent
    // as pk_id where the own list sends the player's id. There is no callback, and the empty text
    // suppresses the toast.
    blocks->OnAddBlackList(3001, 2, 1, 77, nullptr, "");
    ASSERT_TRUE(WaitFor(1));
    blocks->OnDeleteBlackList(3001, 2, 1, 77, nullptr, "");
    ASSERT_TRUE(WaitFor(2));
    // Unlike a change to the own list, this one carries the blocked id and channel, because the
    // proxy keeps no alliance list that listeners could read.
    EXPECT_EQ(lists->seen, (std::vector<std::string>(2, "REFRESH_ALLIANCE_BLACK_LIST 0/0 3001:2")));
    EXPECT_TRUE(Ids().empty());
    EXPECT_TRUE(toasts->shown.empty()) << "the alliance pages give no toast text";
    EXPECT_EQ(Bodies(13140), (std::vector<std::string> { R"({"blockid":3001,"pk_id":77,"channel":2,"subchannel":1})" }));

    // The alliance's list arrives inside the notification, here one player and one alliance, and
    // is not stored in the proxy.
    blocks->OnGetAllianceBlackList(77);
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(lists->seen.back(), "GET_ALLIANCE_BLACK_LIST 1/1 0:0");
    EXPECT_EQ(Bodies(13145), (std::vector<std::string> { R"({"allianceid":77})" }));
}

TEST_F(BlockListChangeTest, AFailedRequestOrAReplyWithoutPlayersChangesNothing)
{
    // An entry that is there beforehand shows that neither the error nor the odd reply clears the
    // list.
    blocks->playerBlockList.push_back(std::make_shared<ZRClient::PlayerVO>());
    blocks->playerBlockList.back()->id = 3004;
    server.SetError(13140, 9, "no");
    blocks->BlockPlayer(3001, "Raider");
    // The reply is valid but has no player key. The list is then kept, yet the callback still
    // runs, so a caller waiting for it is not left hanging.
    server.SetReply(13141, R"({"other":[]})");
    bool done = false;
    blocks->OnGetBlackList(1, 0, 1001, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(Ids(), (std::vector<int32_t> { 3004 }));
    EXPECT_TRUE(toasts->shown.empty());
    EXPECT_TRUE(lists->seen.empty());
}

TEST_F(BlockListChangeTest, BlockedSendersAreFilteredOutInOrder)
{
    blocks->playerBlockList.push_back(std::make_shared<ZRClient::PlayerVO>());
    blocks->playerBlockList.back()->id = 3001;
    ZRView::ChatList lines;
    for (int32_t id : { 1002, 3001, 1003, 3001 })
        lines.push_back(std::make_shared<ZRView::ChatVO>(id, "p", "m", 1, 0, 0, 1, ""));
    const auto kept = blocks->FilterBlockedPlayers(lines);
    ASSERT_EQ(kept.size(), 2u);
    // Pointers are compared, so the filter has to hand on the same line objects and not copies.
    EXPECT_EQ(kept[0], lines[0]);
    EXPECT_EQ(kept[1], lines[2]);
    // The overload for a single line gives null for a blocked sender and otherwise the line
    // itself.
    EXPECT_EQ(blocks->FilterBlockedPlayers(lines[1]), nullptr);
    EXPECT_EQ(blocks->FilterBlockedPlayers(lines[0]), lines[0]);
    blocks->playerBlockList.clear();
    EXPECT_EQ(blocks->FilterBlockedPlayers(lines), lines) << "nobody blocked: an equal list";
}

TEST_F(BlockListChangeTest, TheSettingsPageListsTheBlockedPlayersUnderACountedHeader)
{
    SettingsTemplates::Register();
    // The page is loaded by its content path, which finds it only after the templates have been
    // registered above.
    auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath("settings_blockedPlayers"));
    ASSERT_TRUE(tmpl);
    auto page = engine::SceneObject::Instantiate(*tmpl);
    // The step lets the new page start up, after which its mediator is registered and its header
    // is filled.
    app.Step();
    auto view = page->GetComponent<SettingsBlockedPlayersView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(ZR::MVC::Facade::Instance().HasMediator(SettingsBlockedPlayersMediator::NAME));
    EXPECT_EQ(view->HeaderLabel.Get()->Text(), "alliance.block.players (0)");
    // With nobody blocked the header tab is hidden and the warning takes its place, though the
    // label already holds the count 0.
    EXPECT_FALSE(view->HeaderTab.Get()->ActiveSelf());
    EXPECT_TRUE(view->emptyWarning.Get()->ActiveSelf());

    blocks->BlockPlayer(3001, "Raider");
    ASSERT_TRUE(WaitFor(1));
    // The notification has arrived by now, and one more step lets the page settle before its
    // header and rows are read.
    app.Step();
    EXPECT_EQ(view->HeaderLabel.Get()->Text(), "alliance.block.players (1)");
    EXPECT_TRUE(view->HeaderTab.Get()->ActiveSelf());
    EXPECT_EQ(view->listData.size(), 1u);

    blocks->OnAddBlackList(3001, 2, 1, 77, nullptr, "");
    ASSERT_TRUE(WaitFor(2));
    EXPECT_EQ(view->listData.size(), 1u) << "an alliance change leaves the page";

    // A row's unblock goes up to the page, whose mediator unblocks the player.
    server.SetReply(13142, R"({"blockid":3001,"uid":1001,"channel":1,"subchannel":0})");
    // The row's data travels as std::any, so it has to hold the very pointer type the list stores
    // for the receiver to get it out again.
    view->OnClickUnblockMessage(std::any(blocks->PlayerBlockList()[0]));
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(view->HeaderLabel.Get()->Text(), "alliance.block.players (0)");
    EXPECT_FALSE(view->HeaderTab.Get()->ActiveSelf());
    // Destroyed here, while the proxies, the facade and the translator are still in place, because
    // TearDown takes them away.
    engine::SceneObject::DestroyImmediate(page);
}

}
