// The chat: the bottom bar's strip with the world's two newest kingdom lines, shown again
// by the jump to the map, and its tap opening the chat; the chat dialog's kingdom and
// alliance pages, a kingdom line sent that the server shows to everyone, this player too,
// and the emoji picker's codes put into the line.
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
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/social/chat/ChatEmojiElement.h"
#include "game/social/chat/ChatEmojiPageItem.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "net/transport/NetAPI.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class ChatJourneyTest : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // The rune tutorial, due at the world's castle level once the lord has been idle a
        // while, was shown on this device before: its speech box would take the taps.
        engine::PlayerPrefs::SetString("1001" + std::string(SmallFTEMonitorMediator::Keys::RUNE), "1");
    }
    static std::shared_ptr<BottomChatView> Strip()
    {
        auto game = MainGame::Instance();
        auto chrome = game ? game->chrome.Get() : nullptr;
        auto bottom = chrome ? chrome->bottom.Get() : nullptr;
        return bottom ? bottom->bottemChatView.Get() : nullptr;
    }
    // The strip's row of a channel, once the strip shows it.
    static std::shared_ptr<BottomChatViewItem> StripRow(int index)
    {
        auto strip = Strip();
        if (!strip)
            return nullptr;
        for (const auto& visible : strip->listView.Get()->VisibleItems())
            if (visible && visible->ItemIndex() == index)
                return std::dynamic_pointer_cast<BottomChatViewItem>(visible);
        return nullptr;
    }
    // The chat dialog as a tap on the HUD's chat strip opens it, once its opening has ended.
    std::shared_ptr<ChatNavigation> OpenTheChat()
    {
        std::shared_ptr<BottomChatViewItem> row;
        EXPECT_TRUE(Until([&] { return (row = StripRow(0)) != nullptr; })) << "the strip's kingdom row";
        if (!row)
            return nullptr;
        Click(row->Object());
        Run(1); // its opening animation
        std::shared_ptr<ChatNavigation> nav;
        EXPECT_TRUE(Until([&] { return (nav = Shown<ChatNavigation>(WindowID::CHAT_NAVIGATION_DIALOG)) && nav->isReverse; }))
            << "the opening animation ended";
        return nav;
    }
    // A channel's tab in the dialog's tab bar.
    static engine::SceneObject* Tab(const ChatNavigation& nav, const std::string& id)
    {
        auto bar = nav.tabPage.Get()->tab.Get();
        auto tab = bar ? bar->GetTabById(id) : nullptr;
        return tab ? tab->Object() : nullptr;
    }
};

// The jump to the map shows the strip again after the chat hid it, and it stays on the way
// back; a tap on it opens the chat.
TEST_F(ChatJourneyTest, TheBottomStripShowsTheNewestKingdomLinesAndOpensTheChat)
{
    EnterTheCity();
    auto strip = Strip();
    ASSERT_NE(strip, nullptr) << "the bottom bar's chat strip";
    auto chat = ChatProxy::Instance();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(Until([&] { return chat->GetChatCacheList(ChatProxy::kingdom()).size() >= 2u && strip->bottomChatDic[ChatProxy::kingdom()].size() == 2u; }))
        << "the world's kingdom lines";
    const auto& cached = chat->GetChatCacheList(ChatProxy::kingdom());
    EXPECT_EQ(strip->CurrentRow(), 0) << "the kingdom row";
    EXPECT_EQ(strip->bottomChatDic[ChatProxy::kingdom()][0], cached[0]);
    EXPECT_EQ(strip->bottomChatDic[ChatProxy::kingdom()][1], cached[1]);
    const auto kingdomRow = [] { return StripRow(0); };
    ASSERT_TRUE(Until([&] { return kingdomRow() != nullptr; }));
    auto row = kingdomRow();
    EXPECT_EQ(row->lblChatTitles[0].Get()->Text(), cached[0]->chatTitle + ": ");
    EXPECT_EQ(row->lblChatContents[0].Get()->Text(), cached[0]->chatMSG().Markup());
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
    // Coming back to the city may offer the packs (one draw in two): the player closes the
    // offer before tapping the strip.
    if (IsOpen(std::string(WindowID::PAYMENT_DIALOG)))
        CloseAll();
    Click(row->Object());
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
    EnterTheCity();
    auto nav = OpenTheChat();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->currentChatView.Get(), std::static_pointer_cast<ChatView>(nav->kingdomView.Get()));
    ASSERT_NE(nav->kingdomView.Get(), nullptr);
    EXPECT_TRUE(Until([&] { return !nav->kingdomView.Get()->_ChatList.empty(); })) << "the world's kingdom lines";
    CollectUntranslated();
    ASSERT_TRUE(AllianceProxy::Instance() && AllianceProxy::Instance()->HasAlliance()) << "the world's player is in an alliance";
    Click(Tab(*nav, std::string(ChatNavigation::TAB_ALLIANCE)));
    ASSERT_TRUE(Until([&] { return nav->allianceView.Get() && nav->currentChatView.Get() == std::static_pointer_cast<ChatView>(nav->allianceView.Get()); }));
    EXPECT_TRUE(Until([&] { return !nav->allianceView.Get()->_ChatList.empty(); })) << "the world's alliance lines";
    Run(0.5f);
    CollectUntranslated();
    Click(Tab(*nav, std::string(ChatNavigation::TAB_KINGDOM)));
    Run(0.5f);
    auto kingdom = nav->kingdomView.Get();
    ASSERT_NE(kingdom, nullptr);
    const size_t before = kingdom->_ChatList.size();
    // Typed: the input takes text, not taps.
    kingdom->SetInputText("Hello from the driven session");
    Click(kingdom->chat.Get()->sendButton.Get()->Object());
    ASSERT_TRUE(Until([&] { return kingdom->_ChatList.size() == before + 1 && !kingdom->isButtonDoing; }))
        << "the server's push of the line: " << Sent(NetAPI::SendAPI::CHAT_KINGDOM) << " sent, " << kingdom->_ChatList.size() << " lines of " << before
        << (kingdom->isButtonDoing ? ", still sending" : "");
    EXPECT_EQ(kingdom->_ChatList.front()->chatMSG().Raw(), "Hello from the driven session");
    EXPECT_TRUE(kingdom->_ChatList.front()->isSelf());
    EXPECT_EQ(kingdom->InputText(), "");
    CollectUntranslated();
    CloseAll();
}

// The emoji button opens the picker; a tap on an emoji's centre puts its code once into
// the line being typed, and the picker's close button takes it away.
TEST_F(ChatJourneyTest, ATapOnAnEmojiPutsItsCodeOnceIntoTheLine)
{
    EnterTheCity();
    auto nav = OpenTheChat();
    ASSERT_NE(nav, nullptr);
    auto kingdom = nav->kingdomView.Get();
    ASSERT_NE(kingdom, nullptr);
    auto page = kingdom->chat.Get();
    auto* group = kingdom->Object()->Find("chatGroup").get();
    ASSERT_NE(group, nullptr);
    kingdom->SetInputText("Hi ");
    Click(group->Find("btnEmoji").get());
    auto panel = page->emojiPanel.Get();
    ASSERT_TRUE(panel->Object()->ActiveInHierarchy()) << "the picker opens";
    std::shared_ptr<ChatEmojiPageItem> first;
    ASSERT_TRUE(Until([&] {
        for (const auto& item : panel->listView.Get()->VisibleItems())
            if (item && item->ItemIndex() == 0)
                first = std::dynamic_pointer_cast<ChatEmojiPageItem>(item);
        return first && first->emojiList.size() == 21u;
    })) << "its first page";
    Click(first->emojiList[8]->Object());
    EXPECT_EQ(kingdom->InputText(), "Hi #008");
    Click(first->emojiList[20]->Object());
    EXPECT_EQ(kingdom->InputText(), "Hi #008#020");
    Click(panel->Object()->Find("btnClose").get());
    EXPECT_FALSE(panel->Object()->ActiveInHierarchy()) << "the close button hides it";
    CollectUntranslated();
    CloseAll();
}

}
