/*
 * Feeds lists of server chat lines into the chat proxy and checks the two ways they come out
 * again: as notifications and as a cache per channel. A listening mediator flattens each chat
 * notification to one string, and the fixture does the same for a channel's cache, so whole
 * outcomes compare as text. Proxy and listener are registered with the shared facade for each test
 * and removed by name afterwards.
 */
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/social/ChatNotification.h"
#include "game/social/ChatProxy.h"
#include "net/records/PushRecords.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The player id also drives the name and the time, so a line can be traced to its source: player 8
// gives "p8" and 1767000008.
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
                 ChatNotification::UPDATE_ALLIANCE_DYNAMIC })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                // A notification of another class is still logged, with count -1 and no lines, so
                // a wrong type shows up as a text difference instead of a crash.
                auto chat = std::dynamic_pointer_cast<ChatNotification>(n);
                std::string text = std::string(n->Name()) + " " + std::to_string(chat ? chat->maxCount : -1) + ":";
                if (chat)
                    for (const auto& vo : chat->chatList)
                        text += " " + std::to_string(vo->player_id) + ":" + vo->msg + "[" + vo->alliance_name + "]/" + std::to_string(vo->chatType);
                lines.push_back(text);
            });
        return interests;
    }
};

class ChatProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZR::MVC::Facade::Instance().RegisterProxy(chat);
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveMediator("ChatHeard");
        ZR::MVC::Facade::Instance().RemoveProxy(ChatProxy::NAME);
    }
    // The stored count followed by the cached messages, as in "7: c". The count is the total
    // passed with the list, not the number of lines held.
    std::string Cache(int32_t type) const
    {
        std::string text = std::to_string(chat->GetMsgCount(type)) + ":";
        for (const auto& vo : chat->GetChatCacheList(type))
            text += " " + vo->msg;
        return text;
    }

    std::shared_ptr<ChatProxy> chat = std::make_shared<ChatProxy>();
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

// The number after the slash is the channel type the proxy stamps on each line: 1 kingdom, 2
// alliance, 6 cross, 5 alliance events. Alliance lines lose their alliance name on the way, so
// player 3 shows "[]" although the line was built with "DVG".
TEST_F(ChatProxyTest, EachChannelsLinesAreAnnouncedInServerOrderAndKeptOnlyWhenCached)
{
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
    // An empty list with the cache flag off must not wipe what the call before it cached. With the
    // flag on, as for the alliance list below, an empty list does replace the cache and its count.
    chat->SeedKingdomList({}, 0, false);
    EXPECT_EQ(Cache(1), "41: f") << "a list not cached leaves the cache";
    chat->SeedAllianceList({}, 0, true);
    EXPECT_EQ(Cache(2), "0:");
}

TEST_F(ChatProxyTest, TheLinesKeepEverythingTheViewsShow)
{
    // The markup characters in the message must come through unchanged, since the proxy stores the
    // text as received.
    chat->SeedKingdomList({ Line(8, "hi <b>") }, 1, true);
    const auto& vo = *chat->GetChatCacheList(1).front();
    EXPECT_EQ(vo.player_id, 8);
    EXPECT_EQ(vo.player_name, "p8");
    EXPECT_EQ(vo.msg, "hi <b>");
    EXPECT_EQ(vo.avatar, 3);
    EXPECT_EQ(vo.vip_level, 2);
    EXPECT_EQ(vo.time, 1767000008);
    EXPECT_EQ(vo.chatType, 1);
    EXPECT_EQ(vo.alliance_name, "DVG");
}

}
