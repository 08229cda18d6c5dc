/*
 * Checks how the chat proxy fills the line caches of its channels and what it announces while
 * doing so. The tests hand it server records through the Seed calls, whole lists or single pushed
 * lines, and the proxy turns them into view lines, caches them where asked and sends notifications
 * through the Facade. A mediator writes those notifications down as text, and a helper prints a
 * channel's cache, so most checks compare plain strings. The Facade is shared by the whole
 * process, so what a test registers must be removed again afterwards.
 */
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/ChatProxy.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "game/social/chat/BroadcastProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/MarchRecords.h"
#include "tests/game/GameFakes.h"
#include "net/records/PushRecords.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The values are derived from the player id, so a line can be recognised by it: player 8 gets the
// name "p8" and the time 1767000008.
ZRServer::ChatServerVO Line(int32_t player, std::string msg, std::string alliance = "DVG")
{
    ZRServer::ChatServerVO line;
    line.player_id = player;
    line.player_name = "p" + std::to_string(player);
    line.msg = std::move(msg);
    line.avatar = 3;
    line.alliance_name = std::move(alliance);
    line.vip_level = 2;
    line.time = 1767000000 + player;
    return line;
}

// "NAME count: player:msg[tag]/channel ...", each chat notification.
struct Heard final : ZR::MVC::Mediator {
    Heard() : Mediator("ChatHeard") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (auto name : { ChatNotification::UPDATE_CHAT_KINGDOM, ChatNotification::UPDATE_CHAT_ALLIANCE, ChatNotification::UPDATE_CHAT_CROSS,
                 ChatNotification::UPDATE_ALLIANCE_DYNAMIC, ChatNotification::ADD_CHAT_MSG, ChatNotification::ADD_ALLIANCE_DYNAMIC })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                // A notification of another class would be written with a count of -1, so it shows
                // up as a mismatch and is not lost.
                auto chat = std::dynamic_pointer_cast<ChatNotification>(n);
                std::string text = std::string(n->Name()) + " " + std::to_string(chat ? chat->maxCount : -1) + ":";
                // A pushed line travels in vo and is written without its tag, as in "1:k/1"; a
                // list travels in chatList and shows the tag, as in "1:a[DVG]/1".
                if (chat && chat->vo)
                    text += " " + std::to_string(chat->vo->player_id) + ":" + chat->vo->msg.Raw() + "/" + std::to_string(chat->vo->chatType);
                if (chat)
                    for (const auto& vo : chat->chatList)
                        text += " " + std::to_string(vo->player_id) + ":" + vo->msg.Raw() + "[" + vo->alliance_name.Raw() + "]/" + std::to_string(vo->chatType);
                lines.push_back(text);
            });
        return interests;
    }
};

class ChatProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ZR::MVC::Facade::Instance().RegisterProxy(chat);
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        // The banner mediator and the next two proxies are registered by single tests. They are
        // removed here so that they also go when such a test stops early.
        ZR::MVC::Facade::Instance().RemoveMediator("GameTestBanners");
        ZR::MVC::Facade::Instance().RemoveProxy(BroadcastProxy::NAME);
        ZR::MVC::Facade::Instance().RemoveProxy(CrossKVKProxy::NAME);
        ZR::MVC::Facade::Instance().RemoveMediator("ChatHeard");
        ZR::MVC::Facade::Instance().RemoveProxy(ChatProxy::NAME);
    }
    // The number in front is the total the server reported, not the number of lines held: "7: c"
    // is one cached line out of seven.
    std::string Cache(int32_t type) const
    {
        std::string text = std::to_string(chat->GetMsgCount(type)) + ":";
        for (const auto& vo : chat->GetChatCacheList(type))
            text += " " + vo->msg.Raw();
        return text;
    }

    std::shared_ptr<ChatProxy> chat = std::make_shared<ChatProxy>();
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

TEST_F(ChatProxyTest, EachChannelsLinesAreAnnouncedInServerOrderAndKeptOnlyWhenCached)
{
    // The last argument says whether the list is cached. The announcement goes out either way,
    // with the server's total, here 40 for two lines.
    chat->SeedKingdomList({ Line(1, "a"), Line(2, "b") }, 40, false);
    chat->SeedAllianceList({ Line(3, "c") }, 7, true);
    chat->SeedCrossList({ Line(4, "d") }, 2, true);
    chat->SeedAllianceDynamic({ Line(-1, "e", "") }, 9);
    EXPECT_EQ(heard->lines, (std::vector<std::string> {
                                "UPDATE_CHAT_KINGDOM 40: 1:a[DVG]/1 2:b[DVG]/1",
                                "UPDATE_CHAT_ALLIANCE 7: 3:c[]/2",
                                "UPDATE_CHAT_CROSS 2: 4:d[DVG]/6",
                                "UPDATE_ALLIANCE_DYNAMIC 9: -1:e[]/5",
                            }));
    EXPECT_EQ(Cache(1), "0:") << "not cached";
    EXPECT_EQ(Cache(2), "7: c");
    EXPECT_EQ(Cache(6), "2: d");
    EXPECT_EQ(Cache(5), "0:") << "alliance events are never cached";

    chat->SeedKingdomList({ Line(5, "f") }, 41, true);
    chat->SeedKingdomList({}, 0, false);
    EXPECT_EQ(Cache(1), "41: f") << "a list not cached leaves the cache";
    // An empty list with caching on does replace the cache, total included, unlike the uncached
    // one above.
    chat->SeedAllianceList({}, 0, true);
    EXPECT_EQ(Cache(2), "0:");
}

TEST_F(ChatProxyTest, TheLinesKeepEverythingTheViewsShow)
{
    chat->SeedKingdomList({ Line(8, "hi <b>") }, 1, true);
    const auto& vo = *chat->GetChatCacheList(1).front();
    EXPECT_EQ(vo.player_id, 8);
    EXPECT_EQ(vo.player_name.Raw(), "p8");
    EXPECT_EQ(vo.msg.Raw(), "hi <b>");
    EXPECT_EQ(vo.avatar, 3);
    EXPECT_EQ(vo.vip_level, 2);
    EXPECT_EQ(vo.time, 1767000008);
    EXPECT_EQ(vo.chatType, 1);
    EXPECT_EQ(vo.alliance_name.Raw(), "DVG");
}


// Senders count up from the given id and texts from m0, so the order of the lines can be read from
// either.
ChatProxy::Lines Numbered(int n, int32_t from = 100)
{
    ChatProxy::Lines lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(Line(from + i, "m" + std::to_string(i)));
    return lines;
}

TEST_F(ChatProxyTest, AChannelStartsEmptyAndThePlayerLooksAtTheKingdom)
{
    for (int32_t type : { 1, 2, 6 })
        EXPECT_EQ(Cache(type), "0:");
    EXPECT_EQ(chat->currentChatType, CHAT_TYPE::KINGDOM);
    EXPECT_EQ(chat->notifyChatType, CHAT_TYPE::NONE);
    EXPECT_FALSE(chat->isRequestServerCrossData);
    EXPECT_EQ((std::vector<int32_t> { chat->system(), chat->kingdom(), chat->alliance(), chat->cross() }), (std::vector<int32_t> { 0, 1, 2, 6 }));
}

TEST_F(ChatProxyTest, APushKeepsAFullChannelAtItsLengthDroppingTheOldestLine)
{
    struct Case {
        int seeded;
        size_t kept;
    };
    // Channels of 20, 25 and 30 lines keep their length, while one of 3 grows to 4. A longer list
    // is not cut down to a fixed size by a push.
    for (const auto& c : { Case { 20, 20 }, Case { 25, 25 }, Case { 30, 30 }, Case { 3, 4 } }) {
        SCOPED_TRACE(c.seeded);
        chat->SeedAllianceList(Numbered(c.seeded), 50, true);
        // This has to be a copy, because the push below changes the cached list.
        const auto before = chat->GetChatCacheList(2);
        heard->lines.clear();
        chat->SeedAllianceMsg(Line(9, "new"));
        const auto& after = chat->GetChatCacheList(2);
        ASSERT_EQ(after.size(), c.kept);
        EXPECT_EQ(after.front()->msg.Raw(), "new");
        // The server total rises by one even when the oldest line is dropped to make room.
        EXPECT_EQ(chat->GetMsgCount(2), 51);
        // The new line sits at the front, so the old ones move back by one place: after[1] is the
        // very line that was before[0].
        for (size_t i = 1; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i - 1]) << "line " << i;
        EXPECT_EQ(heard->lines, (std::vector<std::string> { "ADD_CHAT_MSG 0: 9:new/2" }));
    }
}

TEST_F(ChatProxyTest, PushedLinesGoToTheirChannelsAndEventsAreOnlyRelayed)
{
    chat->SeedSystemMsg(Line(-1, "sys"));
    EXPECT_TRUE(heard->lines.empty()) << "a system line changes nothing";
    chat->SeedKingdomMsg(Line(1, "k"));
    chat->SeedCrossMsg(Line(2, "c"));
    chat->SeedAllianceDynMsg(Line(-1, "1,Ann", ""));
    EXPECT_EQ(heard->lines, (std::vector<std::string> { "ADD_CHAT_MSG 0: 1:k/1", "ADD_CHAT_MSG 0: 2:c/6", "ADD_ALLIANCE_DYNAMIC 0: -1:1,Ann/5" }));
    EXPECT_EQ(Cache(1), "1: k");
    EXPECT_EQ(Cache(6), "1: c");
    EXPECT_EQ(Cache(2), "0:");
    EXPECT_EQ(chat->GetChatCacheList(6).front()->alliance_name.Raw(), "DVG");
    chat->SeedAllianceMsg(Line(3, "a"));
    EXPECT_EQ(chat->GetChatCacheList(2).front()->alliance_name.Raw(), "") << "alliance titles carry no tag";
}

TEST_F(ChatProxyTest, AKingdomBroadcastIsCachedAndBannered)
{
    auto banners = std::make_shared<gametest::Banners>();
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<BroadcastProxy>());
    ZR::MVC::Facade::Instance().RegisterMediator(banners);
    // The markers at the start ask for the banner and the VIP prefix. They are stripped from the
    // banner's text but stay in the cached message.
    chat->SeedKingdomMsg(Line(8, "{#&bc&#}{#&vip&#}Sale at 5,7"));
    chat->SeedKingdomMsg(Line(9, "plain"));
    // The same marker on the alliance channel raises no banner, so one is expected in total.
    chat->SeedAllianceMsg(Line(10, "{#&bc&#}not here"));
    ASSERT_EQ(banners->shown.size(), 1u);
    EXPECT_EQ(banners->shown[0].content, "[FFF843]VIP2[-] (DVG)p8: Sale at 5,7");
    // Both stay -1 although the text names 5,7: the place is not read out of the message.
    EXPECT_EQ(banners->shown[0].x, -1);
    EXPECT_EQ(banners->shown[0].y, -1);
    // Newest first: "plain" was pushed second and leads the list.
    EXPECT_EQ(Cache(1), "2: plain {#&bc&#}{#&vip&#}Sale at 5,7");
}

TEST_F(ChatProxyTest, ACrossListCountsAsTheServersOnlyWhileTheContestIsShown)
{
    auto kvk = std::make_shared<CrossKVKProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(kvk);
    chat->SeedCrossList(Numbered(1), 1, true);
    EXPECT_FALSE(chat->isRequestServerCrossData) << "no contest";
    // Read once, so the times below are offsets from the same moment: from 10 to 100 seconds ahead
    // at first.
    const int64_t now = Settings::ServerTime();
    ZRServer::kvkCrossDataVO data;
    data.is_open = 1;
    data.cross_world_list = { ZRGameVO::kid, 2 };
    data.show_time = static_cast<int32_t>(now + 10);
    data.show_end_time = static_cast<int32_t>(now + 100);
    kvk->crossData = std::make_shared<ZRServer::kvkCrossDataVO>(data);
    chat->SeedCrossList(Numbered(1), 1, true);
    EXPECT_FALSE(chat->isRequestServerCrossData) << "not shown yet";
    // The proxy holds this very record, so changing it here changes the contest it sees. A show
    // time equal to now already counts as shown.
    kvk->crossData->show_time = static_cast<int32_t>(now);
    kvk->crossData->cross_world_list = { 2 };
    chat->SeedCrossList(Numbered(1), 1, true);
    EXPECT_FALSE(chat->isRequestServerCrossData) << "another kingdom's contest";
    kvk->crossData->cross_world_list = { ZRGameVO::kid };
    // This list is not cached, yet the flag is set: it depends on the contest and not on caching.
    chat->SeedCrossList(Numbered(1), 1, false);
    EXPECT_TRUE(chat->isRequestServerCrossData) << "shown from its show time on";
}

TEST_F(ChatProxyTest, ACachedChannelIsAnnouncedAgainWithItsOwnLines)
{
    chat->SeedKingdomList(Numbered(2), 30, true);
    chat->SeedCrossList(Numbered(1, 500), 4, true);
    heard->lines.clear();
    // Given a CHAT_TYPE the call announces the channel's cached lines again; the calls with a
    // plain number just read them.
    chat->GetChatCacheList(CHAT_TYPE::CROSS);
    EXPECT_TRUE(heard->lines.empty()) << "no server cross list yet: the cache is asked for (no catalogue here)";
    chat->isRequestServerCrossData = true;
    // System, alliance events and none have no cached lines to repeat, so two announcements are
    // expected from five calls.
    for (auto type : { CHAT_TYPE::KINGDOM, CHAT_TYPE::CROSS, CHAT_TYPE::SYSTEM, CHAT_TYPE::ALLIANCE_DYNAMIC, CHAT_TYPE::NONE })
        chat->GetChatCacheList(type);
    EXPECT_EQ(heard->lines, (std::vector<std::string> { "UPDATE_CHAT_KINGDOM 30: 100:m0[DVG]/1 101:m1[DVG]/1", "UPDATE_CHAT_CROSS 4: 500:m0[DVG]/6" }));
}

TEST_F(ChatProxyTest, ResettingTheChannelsTurnsTheirTranslationsOff)
{
    chat->SeedKingdomList(Numbered(1), 1, true);
    chat->SeedAllianceList(Numbered(1), 1, true);
    chat->SeedCrossList(Numbered(1), 1, true);
    // Storing a translation also switches its display on, which is the state the reset has to
    // undo.
    for (int32_t type : { 1, 2, 6 })
        chat->GetChatCacheList(type).front()->translation_msg("t");
    chat->ResetPartionData();
    EXPECT_FALSE(chat->GetChatCacheList(1).front()->isShowTranslation());
    EXPECT_FALSE(chat->GetChatCacheList(2).front()->isShowTranslation());
    EXPECT_TRUE(chat->GetChatCacheList(6).front()->isShowTranslation()) << "the cross channel is not shown";
    // The reset hides the translation but keeps its text, so it can be shown again without another
    // request.
    EXPECT_EQ(chat->GetChatCacheList(1).front()->translation_msg().Raw(), "t");
}

}
