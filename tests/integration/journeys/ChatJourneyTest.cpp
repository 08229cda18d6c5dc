// The chat: the bottom bar's strip with the world's two newest kingdom lines, shown again
// by the jump to the map, and its tap opening the chat; the chat dialog's kingdom and
// alliance pages, and a kingdom line sent that the server shows to everyone, this player too.
#include "tests/integration/Journey.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/CityProxy.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/chat/BottomChatViewItem.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatChannelViews.h"
#include "game/social/chat/ChatNavigation.h"
#include "game/social/chat/ChatProxy.h"
#include "engine/ui/UIButton.h"
#include "net/transport/NetAPI.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class ChatJourneyTest : public Journey {
protected:
    // The chat dialog as the HUD's chat strip opens it, once its opening has ended.
    std::shared_ptr<ChatNavigation> OpenTheChat()
    {
        BottomChatView::ShowChatView("");
        Run(1); // its opening animation
        std::shared_ptr<ChatNavigation> nav;
        EXPECT_TRUE(Until([&] { return (nav = Shown<ChatNavigation>(WindowID::CHAT_NAVIGATION_DIALOG)) && nav->isReverse; }))
            << "the opening animation ended";
        return nav;
    }
};

// The jump to the map shows the strip again after the chat hid it, and it stays on the way
// back; a tap on it opens the chat.
TEST_F(ChatJourneyTest, TheBottomStripShowsTheNewestKingdomLinesAndOpensTheChat)
{
    Enter();
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto bottom = chrome ? chrome->bottom.Get() : nullptr;
    ASSERT_NE(bottom, nullptr);
    auto strip = bottom->bottemChatView.Get();
    ASSERT_NE(strip, nullptr) << "the bottom bar's chat strip";
    auto chat = ChatProxy::Instance();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(Until([&] { return chat->GetChatCacheList(ChatProxy::kingdom()).size() >= 2u && strip->bottomChatDic[ChatProxy::kingdom()].size() == 2u; }))
        << "the world's kingdom lines";
    const auto& cached = chat->GetChatCacheList(ChatProxy::kingdom());
    EXPECT_EQ(strip->CurrentRow(), 0) << "the kingdom row";
    EXPECT_EQ(strip->bottomChatDic[ChatProxy::kingdom()][0], cached[0]);
    EXPECT_EQ(strip->bottomChatDic[ChatProxy::kingdom()][1], cached[1]);
    const auto kingdomRow = [&] {
        for (const auto& visible : strip->listView.Get()->VisibleItems())
            if (visible && visible->ItemIndex() == 0)
                return std::dynamic_pointer_cast<BottomChatViewItem>(visible);
        return std::shared_ptr<BottomChatViewItem>();
    };
    ASSERT_TRUE(Until([&] { return kingdomRow() != nullptr; }));
    auto row = kingdomRow();
    EXPECT_EQ(row->lblChatTitles[0].Get()->Text(), cached[0]->chatTitle + ": ");
    EXPECT_EQ(row->lblChatContents[0].Get()->Text(), cached[0]->chatMSG());
    EXPECT_EQ(row->lblChatTitles[1].Get()->Text(), cached[1]->chatTitle + ": ");
    EXPECT_TRUE(strip->Object()->ActiveInHierarchy());
    CollectUntranslated();

    // Hidden as the chat's opening leaves it.
    strip->Display(false);
    auto city = CityProxy::Instance();
    ASSERT_NE(city, nullptr);
    SceneProxy::Instance()->GoToMap(city->City.xCoord, city->City.yCoord, ZRGameVO::kid, false, nullptr);
    Run(2); // the change of scene
    ASSERT_TRUE(Until([] { return MainGame::state == SceneState::MAP; }));
    ASSERT_TRUE(Until([&] { return Answered(); }));
    Run(1);
    EXPECT_TRUE(strip->Object()->ActiveInHierarchy()) << "the jump to the map shows it";
    CollectUntranslated();
    DefaultNotication::Send(DefaultNotication::CITY_COMMAND);
    Run(2);
    ASSERT_TRUE(Until([] { return MainGame::state == SceneState::CITY; }));
    ASSERT_TRUE(Until([&] { return Answered(); }));
    EXPECT_TRUE(strip->Object()->ActiveInHierarchy()) << "back in the city";

    row = kingdomRow();
    ASSERT_NE(row, nullptr);
    ClickUnchecked(row->Object());
    Run(1); // the chat's opening
    EXPECT_TRUE(Until([] { return IsOpen(std::string(WindowID::CHAT_NAVIGATION_DIALOG)); })) << "the tap opens the chat";
    EXPECT_FALSE(strip->Object()->ActiveSelf()) << "hidden while the chat is open";
    Run(1);
    CollectUntranslated();
    CloseAll();
}

// The kingdom page filled from the chat cache once the dialog is in place, the alliance
// page and back, and a kingdom line sent that comes back from the server.
TEST_F(ChatJourneyTest, TheChatDialogShowsTheKingdomAndAlliancePagesAndASentLineComesBack)
{
    Enter();
    auto nav = OpenTheChat();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->currentChatView.Get(), std::static_pointer_cast<ChatView>(nav->kingdomView.Get()));
    ASSERT_NE(nav->kingdomView.Get(), nullptr);
    EXPECT_TRUE(Until([&] { return !nav->kingdomView.Get()->_ChatList.empty(); })) << "the world's kingdom lines";
    CollectUntranslated();
    ASSERT_TRUE(AllianceProxy::Instance() && AllianceProxy::Instance()->HasAlliance()) << "the world's player is in an alliance";
    nav->onTabPage(1, std::string(ChatNavigation::TAB_ALLIANCE));
    ASSERT_TRUE(Until([&] { return nav->allianceView.Get() && nav->currentChatView.Get() == std::static_pointer_cast<ChatView>(nav->allianceView.Get()); }));
    EXPECT_TRUE(Until([&] { return !nav->allianceView.Get()->_ChatList.empty(); })) << "the world's alliance lines";
    Run(0.5f);
    CollectUntranslated();
    nav->onTabPage(0, std::string(ChatNavigation::TAB_KINGDOM));
    Run(0.5f);
    auto kingdom = nav->kingdomView.Get();
    ASSERT_NE(kingdom, nullptr);
    const size_t before = kingdom->_ChatList.size();
    kingdom->SetInputText("Hello from the driven session");
    ClickUnchecked(kingdom->chat.Get()->sendButton.Get()->Object());
    ASSERT_TRUE(Until([&] { return kingdom->_ChatList.size() == before + 1 && !kingdom->isButtonDoing; }))
        << "the server's push of the line: " << Sent(NetAPI::SendAPI::CHAT_KINGDOM) << " sent, " << kingdom->_ChatList.size() << " lines of " << before
        << (kingdom->isButtonDoing ? ", still sending" : "");
    EXPECT_EQ(kingdom->_ChatList.front()->chatMSG(), "Hello from the driven session");
    EXPECT_TRUE(kingdom->_ChatList.front()->isSelf());
    EXPECT_EQ(kingdom->InputText(), "");
    CollectUntranslated();
    CloseAll();
}

}
