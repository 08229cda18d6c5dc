// The chat dialog on a real frame against the devserver: opening and the pages filled from
// the cache, switching channels with the unsent text, what each channel sends and what it
// refuses, broadcast mode through a speaker, the counts and marks of a page, and lines that
// come back after the dialog closed.
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/records/ZRGameVO.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UICamera.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/GetAndUseItemWindow.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/player/PlayerVO.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatChannelViews.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/ChatNavigation.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/MarchRecords.h"
#include "net/transport/NetAPI.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowStyle.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// The catalogue's items and a speaker (type 412).
const std::string ITEMS_WITH_SPEAKER = std::string(ITEMS) + "41201,412,1,item.speaker,icon_speaker,,,,,0,1,0,,0,0\n";

// Each test goes the same way: SetUp fills the chat cache, the dialog is opened, a page is driven
// through its input and buttons, and the result is read from the requests sent, the page's own
// list, or the journal that holds toasts and shown dialogs. Animations advance on the manual clock
// through Run or app.Step, while answers of the server are waited for with Pump.
class ChatDialogTest : public DialogTest<SocialCatalogueTest> {
protected:
    // The base goes first, because gds and player are used further down. The templates have to be
    // registered and the prefab library stored before the quick window is loaded from its
    // template.
    void SetUp() override
    {
        SocialCatalogueTest::SetUp();
        FrameTemplates::Register();
        ChatTemplates::Register();
        ItemDialogTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        ChatTemplates::AddTo(*lib);
        ItemDialogTemplates::AddTo(*lib);
        // Stored under the path that PrefabManager names.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(blocks);
        facade.RegisterProxy(cross);
        // Replaces the plain item table, so that item 41201 exists for the broadcast test.
        gds->SetGDSText(GDS::GDS_items, ITEMS_WITH_SPEAKER);
        // Makes the player a member, so the alliance page shows its chat. The same 77 comes back
        // as chat_id when a page asks for history.
        player->playerVO->setAllianceID(77);
        MakeFrame();
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        quick = objects.back()->GetComponent<QuickWindow>();
        NetProxy::Instance()->ReceiveServerBroadCast(NetAPI::GAME_SERVER);
        // The world's cache: four kingdom lines of 31, four alliance lines of 12, one cross line.
        ASSERT_TRUE(Handled(12010, [&] { NetProxy::Instance()->OnGetChatCache(-1); }));
        // Drops what the set-up itself wrote, so a test that searches the journal finds its own
        // lines.
        journal->lines.clear();
    }
    // The scene objects go first and the resources last, since the quick window was made from a
    // template held there.
    void TearDown() override
    {
        DestroyObjects();
        SocialCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // Call it before Open: the dialog has a cross-kingdom page, and a third tab, when the contest
    // already shows at opening.
    void ShowContest()
    {
        ZRServer::kvkCrossDataVO data;
        data.is_open = 1;
        // The player's own kingdom is put among those taking part.
        data.cross_world_list = { ZRGameVO::kid };
        // The largest int, so the display period can't end while a test runs.
        data.show_end_time = INT_MAX;
        cross->crossData = std::make_shared<ZRServer::kvkCrossDataVO>(data);
    }
    // Opened as the chat strip opens it, past its opening animation.
    std::shared_ptr<ChatNavigation> Open(const std::string& draft = "")
    {
        // The draft travels in a std::any that holds a std::string. A bare literal would be stored
        // as a const char* instead, and a cast to std::string would not find it.
        ZRFrameManager::Open(WindowID::CHAT_NAVIGATION_DIALOG, ContentID::CHAT_NAVIGATION, std::any(draft), WindowStyle::BIG_TAB_WINDOW);
        app.Step();
        auto nav = Current<ChatNavigation>(WindowID::CHAT_NAVIGATION_DIALOG);
        // 0.3 s outlasts the opening animation. Before its end the pages are still empty and a
        // close is ignored, so tests that need filled pages have to wait here.
        Run(0.3f);
        return nav;
    }
    // The manual clock on by frames of 20 ms.
    void Run(float seconds) { Advance(seconds, 0.02); }
    // Types the text and taps the page's send button; the requests that went out.
    std::vector<std::string> Send(ChatView& view, const std::string& text)
    {
        // Sets the whole input, replacing any draft. The tap then goes through the camera's
        // dispatch to the button, so the page's own checks decide. An empty result means the text
        // was refused or, in broadcast mode, that the speaker window came first.
        view.SetInputText(text);
        SentBy([&] { engine::UICamera::Notify(view.chat.Get()->sendButton.Get()->Object(), "OnClick"); });
        return Requests();
    }
    // Take the list's size ahead of the send and pass it as before; taken later, it could already
    // include the line and the wait would fail. Any new line ends the wait, so callers look at the
    // front of the list to see which one came.
    bool LineCame(ChatView& view, size_t before)
    {
        return Pump([&] { return view._ChatList.size() > before; });
    }
    // Made here and handed straight to a page, so it passes neither the server nor the cache. Only
    // sender, text and channel vary.
    static std::shared_ptr<ZRView::ChatVO> Line(int32_t from, const std::string& msg, int32_t channel)
    {
        return std::make_shared<ZRView::ChatVO>(from, "Someone", msg, 2, 0, 0, channel, "");
    }
    // An inactive label may still hold an old number, so its state is looked at before its text.
    static std::string Unread(const ChatView& view)
    {
        auto label = view.chat.Get()->lblMsgCount.Get();
        return label->Object()->ActiveSelf() ? label->Text() : "hidden";
    }
    // A tab that the dialog does not have counts as unmarked.
    static bool MarkShown(const ChatNavigation& nav, std::string_view tab)
    {
        auto button = nav.tabPage.Get()->tab.Get()->GetTabById(std::string(tab));
        return button && button->warning.Get()->Object()->ActiveSelf();
    }

    // Kept as members so that a test can change the very instances registered with the facade,
    // such as adding to the block list, while the dialog is open.
    std::shared_ptr<BlockListProxy> blocks { std::make_shared<BlockListProxy>() };
    std::shared_ptr<CrossKVKProxy> cross { std::make_shared<CrossKVKProxy>() };
    // Hosts the speaker window as its subContent.
    std::shared_ptr<QuickWindow> quick;
};

// Opens the dialog by hand instead of through Open, which would run past the animation whose
// middle is looked at here.
TEST_F(ChatDialogTest, OpeningSlidesInAndFillsThePagesFromTheCacheOnlyOnceInPlace)
{
    ZRFrameManager::Open(WindowID::CHAT_NAVIGATION_DIALOG, ContentID::CHAT_NAVIGATION, std::any(std::string("Farm: 50,60")), WindowStyle::BIG_TAB_WINDOW);
    app.Step();
    auto nav = Current<ChatNavigation>(WindowID::CHAT_NAVIGATION_DIALOG);
    ASSERT_TRUE(nav);
    auto kingdom = nav->kingdomView.Get();
    // False while the dialog slides in and true once it is in place, when the next run of the
    // animation will be the closing one.
    EXPECT_FALSE(nav->isReverse);
    EXPECT_TRUE(kingdom->_ChatList.empty()) << "filled when the animation ends";
    EXPECT_EQ(nav->currentChatView.Get(), std::static_pointer_cast<ChatView>(kingdom));
    EXPECT_EQ(kingdom->InputText(), "Farm: 50,60") << "the dialog's data is the first unsent text";
    EXPECT_FALSE(nav->crossView.Get()) << "no contest shows";
    EXPECT_EQ(nav->tabPage.Get()->NumPages(), 2);
    nav->OnClose();
    EXPECT_TRUE(IsOpen(WindowID::CHAT_NAVIGATION_DIALOG)) << "a close during the opening animation does nothing";
    Run(0.3f);
    EXPECT_TRUE(nav->isReverse);
    EXPECT_EQ(kingdom->_ChatList.size(), 4u);
    // 31 is the server's count for the channel and 4 is what the cache brought. As 31 is more than
    // 4, the list gets its extra row for loading more.
    EXPECT_EQ(kingdom->totalCount, 31);
    EXPECT_EQ(kingdom->currentCount, 4);
    EXPECT_EQ(kingdom->GetTotalNum(*kingdom->chat.Get()->listview.Get()), 5) << "four lines and the load-more row";
    EXPECT_EQ(kingdom->GetPage(), 0) << "four received: the next page is the first";
    EXPECT_EQ(nav->allianceView.Get()->_ChatList.size(), 4u);

    // Closing slides out first; the window closes when the animation has run back.
    ASSERT_FALSE(chat->GetChatCacheList(1).empty());
    // The cached line outlives the window, so a display switched on here would still be on at the
    // next opening if closing did not reset it.
    chat->GetChatCacheList(1).front()->isShowTranslation(true);
    Window(WindowID::CHAT_NAVIGATION_DIALOG)->OnClose();
    EXPECT_TRUE(IsOpen(WindowID::CHAT_NAVIGATION_DIALOG));
    EXPECT_EQ(kingdom->InputText(), "") << "the inputs are cleared";
    Run(0.3f);
    EXPECT_FALSE(IsOpen(WindowID::CHAT_NAVIGATION_DIALOG));
    EXPECT_FALSE(chat->GetChatCacheList(1).front()->isShowTranslation()) << "the translation display is reset";
}

// The mark lives in two places, chat->notifyChatType and the tab's warning sign, and the steps
// below check that both follow a switch.
TEST_F(ChatDialogTest, SwitchingChannelsCarriesTheUnsentTextAndClearsTheirMarks)
{
    auto nav = Open("draft");
    ASSERT_TRUE(nav);
    auto kingdom = nav->kingdomView.Get();
    auto alliance = nav->allianceView.Get();
    kingdom->SetInputText("half a sentence");
    // Sets the shared value by hand; the refresh then has to bring it to the tab.
    chat->notifyChatType = CHAT_TYPE::ALLIANCE;
    nav->RefreshMsgNofity();
    EXPECT_TRUE(MarkShown(*nav, ChatNavigation::TAB_ALLIANCE));
    // One call has to do all of this: change the current page, record the channel, move the text
    // over and take the mark away.
    nav->onTabPage(1, std::string(ChatNavigation::TAB_ALLIANCE));
    EXPECT_EQ(nav->currentChatView.Get(), std::static_pointer_cast<ChatView>(alliance));
    EXPECT_EQ(chat->currentChatType, CHAT_TYPE::ALLIANCE);
    EXPECT_EQ(alliance->InputText(), "half a sentence");
    EXPECT_FALSE(MarkShown(*nav, ChatNavigation::TAB_ALLIANCE));
    EXPECT_EQ(chat->notifyChatType, CHAT_TYPE::NONE);
    EXPECT_TRUE(Shown(alliance->chatGroup)) << "a member sees the channel";
    EXPECT_FALSE(Shown(alliance->tipGroup));

    // A line of another channel marks its tab; one of the open channel does not.
    nav->AddMsgNotify(1);
    EXPECT_TRUE(MarkShown(*nav, ChatNavigation::TAB_KINGDOM));
    // Channel 2 is the alliance, whose page is open, so the kingdom's mark from the line before
    // must stay and not be overwritten.
    nav->AddMsgNotify(2);
    EXPECT_EQ(chat->notifyChatType, CHAT_TYPE::KINGDOM);
    nav->onTabPage(0, std::string(ChatNavigation::TAB_KINGDOM));
    EXPECT_FALSE(MarkShown(*nav, ChatNavigation::TAB_KINGDOM));
    EXPECT_EQ(kingdom->InputText(), "half a sentence");
    nav->onTabPage(0, std::string(ChatNavigation::TAB_KINGDOM));
    EXPECT_EQ(chat->currentChatType, CHAT_TYPE::KINGDOM) << "the same tab again does nothing";
}

// -1 stands for no alliance. The dialog opens on the channel held in currentChatType, so setting
// that to ALLIANCE leads straight to the refusal, after which the channel is back at KINGDOM.
TEST_F(ChatDialogTest, TheAllianceChannelWithoutAnAllianceSendsThePlayerToTheAllianceTutorial)
{
    player->playerVO->setAllianceID(-1);
    chat->currentChatType = CHAT_TYPE::ALLIANCE;
    Open();
    EXPECT_FALSE(IsOpen(WindowID::CHAT_NAVIGATION_DIALOG));
    EXPECT_EQ(chat->currentChatType, CHAT_TYPE::KINGDOM);
    // The tutorial is known by its line in the journal, which may stand anywhere among the others.
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "show alliance_tutorial_dialog alliance_tutorial_content popalliancewindow"),
        journal->lines.end());
}

TEST_F(ChatDialogTest, EachChannelSendsItsCodeWithTheTextAndTheLineComesBackFromTheServer)
{
    ShowContest();
    auto nav = Open();
    ASSERT_TRUE(nav);
    ASSERT_TRUE(nav->crossView.Get()) << "the contest shows";
    EXPECT_EQ(nav->tabPage.Get()->NumPages(), 3);
    // Without a cross list yet the cache asks the server for one; its answer comes first.
    SentBy([] { });
    // typed goes into the input, body is the whole request expected for it, and shown is the text
    // of the line once the server has sent it back.
    struct Case {
        const char* name;
        int index;
        std::string_view tab;
        std::string typed;
        std::string body;
        std::string shown;
    };
    // Read at run time, because the cross-kingdom request ends in the home kingdom's number. With
    // kingdom 5 the message would be "greetings east&svr=5", and the line that comes back shows
    // "greetings east" again.
    const std::string kid = std::to_string(ZRGameVO::write_kid());
    // In the alliance case the four escaped bytes are a single character. Dropping it keeps the
    // space before it, so the words still stand apart as "rally now".
    const Case cases[] = {
        { "kingdom", 0, ChatNavigation::TAB_KINGDOM, "hello kingdom folk", R"(12001 {"msg":"hello kingdom folk"})", "hello kingdom folk" },
        { "alliance, emoji above U+FFFF dropped", 1, ChatNavigation::TAB_ALLIANCE, "rally \xF0\x9F\x98\x80now", R"(12002 {"msg":"rally now"})", "rally now" },
        { "cross-kingdom, with the home kingdom", 2, ChatNavigation::TAB_CROSS, "greetings east", "12004 {\"msg\":\"greetings east&svr=" + kid + "\"}",
            "greetings east" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nav->onTabPage(c.index, std::string(c.tab));
        auto view = nav->currentChatView.Get();
        ASSERT_TRUE(view);
        // Each page has its own list, so the size is taken after the switch to the tab.
        const size_t before = view->_ChatList.size();
        EXPECT_EQ(Send(*view, c.typed), (Lines { c.body }));
        EXPECT_EQ(view->InputText(), "");
        ASSERT_TRUE(LineCame(*view, before));
        // Lists run from the newest line to the oldest, so the returned line is at the front.
        EXPECT_EQ(view->_ChatList.front()->chatMSG().Raw(), c.shown);
        EXPECT_TRUE(view->_ChatList.front()->isSelf());
        EXPECT_FALSE(view->isButtonDoing) << "the line ended the sending state";
        EXPECT_TRUE(view->chat.Get()->sendButton.Get()->IsEnabled());
    }
}

// Each marker is typed both before and after a word, in each of the three channels, and only the
// word may reach the server as the player's text.
TEST_F(ChatDialogTest, AReservedMarkerTypedByThePlayerIsRemovedBeforeTheClientMarksTheLine)
{
    ShowContest();
    auto nav = Open();
    ASSERT_TRUE(nav);
    SentBy([] { });
    const std::string kid = std::to_string(ZRGameVO::write_kid());
    const std::pair<int, std::string_view> channels[] = { { 0, ChatNavigation::TAB_KINGDOM }, { 1, ChatNavigation::TAB_ALLIANCE },
        { 2, ChatNavigation::TAB_CROSS } };
    // The last marker is nested: taking "{#&vip&#}" out of its middle joins the rest to
    // "{#&bc&#}", a marker again. One pass would therefore leave a live broadcast mark, so removal
    // has to go on until none is left.
    const std::string markers[] = { "{#&bc&#}", "{#&vip&#}", "{#&i18&#}", "&svr=", "&lang=", "{#&tag&#}", "{#&b{#&vip&#}c&#}" };
    int n = 0;
    for (const auto& [index, tab] : channels) {
        nav->onTabPage(index, std::string(tab));
        auto view = nav->currentChatView.Get();
        ASSERT_TRUE(view);
        for (const std::string& marker : markers) {
            SCOPED_TRACE(std::string(tab) + " " + marker);
            // Numbered through all channels, so a line that comes back can be told from the ones
            // before it.
            const std::string word = "w" + std::to_string(++n);
            const std::string code = index == 0 ? "12001" : index == 1 ? "12002" : "12004";
            // The client adds this part after the cleaning, so it stands in the request once. On
            // the cross channel "&svr=w18&svr=" becomes "w18" and then "w18&svr=" with the
            // kingdom's number.
            const std::string home = index == 2 ? "&svr=" + kid : "";
            const size_t before = view->_ChatList.size();
            EXPECT_EQ(Send(*view, marker + word + marker), (Lines { code + " {\"msg\":\"" + word + home + "\"}" }));
            ASSERT_TRUE(LineCame(*view, before));
            // The flags are read from the returned line, which shows that no typed marker survived
            // the trip and turned it into a special one.
            EXPECT_FALSE(view->_ChatList.front()->isBroadcast);
            EXPECT_FALSE(view->_ChatList.front()->isCustom);
            EXPECT_EQ(view->_ChatList.front()->chatMSG().Raw(), word);
        }
    }
}

TEST_F(ChatDialogTest, RefusedTextsSendNothingAndSayWhy)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    auto kingdom = nav->kingdomView.Get();
    // One character past the limit: the toast names 200, so this is 201 letters.
    const std::string tooLong(ChatView::MAX_LENGTH + 1, 'a');
    // toasts holds the start of each expected toast, and left is what the input must contain after
    // the tap.
    struct Case {
        const char* name;
        std::string typed;
        bool silenced;
        Lines toasts;
        std::string left;
    };
    const Case cases[] = {
        { "blank: kept as typed", "   ", false, {}, "   " },
        { "only emoji: emptied", "\xF0\x9F\x98\x80\xF0\x9F\x98\x83", false, {}, "" },
        { "too long: kept whole", tooLong, false, { "toast common.characterlimit num=200 | common_tanhao" }, tooLong },
        { "silenced", "let me speak", true, { "toast toaster.silence.msg time=" }, "let me speak" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the end of the ban 3600 past the server's time, or lifts it with 0, so a ban does
        // not carry over from one case to the next.
        player->banEndtime = c.silenced ? Settings::ServerTime() + 3600 : 0;
        // Reading the toasts also takes them away, so this drops leftovers before the tap.
        Toasts();
        EXPECT_EQ(Send(*kingdom, c.typed), Lines {});
        const auto toasts = Toasts();
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(toasts.size(), c.toasts.size());
        // Only the start is compared, because the silence toast goes on with a time that depends
        // on the clock.
        for (size_t i = 0; i < toasts.size(); ++i)
            EXPECT_EQ(toasts[i].rfind(c.toasts[i], 0), 0u) << toasts[i];
        EXPECT_EQ(kingdom->InputText(), c.left);
        EXPECT_FALSE(kingdom->isButtonDoing);
    }
    player->banEndtime = 0;
    // Goes out although other texts were refused just before: a refusal does not start the wait
    // time.
    EXPECT_EQ(Send(*kingdom, "same again"), (Lines { R"(12001 {"msg":"same again"})" }));
    Toasts();
    EXPECT_EQ(Send(*kingdom, "same again"), Lines {}) << "within the wait time";
    EXPECT_EQ(Toasts(), (Lines { "toast toaster.chat.cd | common_tanhao" }));
    EXPECT_EQ(kingdom->InputText(), "") << "cleared anyway";
}

// Once the sending state ends without the line, the text returns to the input only if that is
// empty. So "are you there 1" comes back, while in the second case "never mind" stays.
TEST_F(ChatDialogTest, ARefusedOrUnansweredLineEndsTheSendingStateAndOffersItsTextAgain)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    auto kingdom = nav->kingdomView.Get();
    auto button = kingdom->chat.Get()->sendButton.Get();
    // typedSince is what the player enters between the tap and the end of the sending state; empty
    // means nothing.
    struct Case {
        const char* name;
        bool refused; // else never answered
        std::string typedSince;
    };
    const Case cases[] = {
        { "refused", true, "" },
        { "refused, the player typing on", true, "never mind" },
        { "unanswered", false, "" },
        { "unanswered, the player typing on", false, "still there?" },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = "are you there " + std::to_string(++n);
        if (c.refused)
            server.SetError(12001, 20001, "muted", 1);
        // Held back so that the sending state can be looked at before any answer ends it.
        server.HoldReplies(12001);
        EXPECT_EQ(Send(*kingdom, text), (Lines { R"(12001 {"msg":")" + text + R"("})" }));
        EXPECT_TRUE(kingdom->isButtonDoing);
        EXPECT_EQ(kingdom->InputText(), "");
        kingdom->SetInputText(c.typedSince);
        if (c.refused) {
            server.ReleaseHeld();
            ASSERT_TRUE(Pump([&] { return !kingdom->isButtonDoing; })) << "the refusal ends the sending state";
        } else {
            // Looks half a second before the time-out and half a second after it, which pins the
            // moment from both sides.
            Run(ChatView::SEND_TIME_OUT - 0.5f);
            EXPECT_TRUE(kingdom->isButtonDoing);
            Run(1);
            EXPECT_FALSE(kingdom->isButtonDoing) << "the time-out frees the button";
        }
        EXPECT_TRUE(button->IsEnabled());
        EXPECT_EQ(kingdom->InputText(), c.typedSince.empty() ? text : c.typedSince);
        // In the unanswered cases the reply is still held. It is let in here, so that it can't end
        // the sending state of the next case.
        server.ClearError(12001);
        server.ReleaseHeld();
        SentBy([] { });
    }
}

// Three ways out of broadcast mode: a speaker used, a use that the server refuses, and a speaker
// window hidden without a use. All three return to normal mode, but only the first clears the
// text.
TEST_F(ChatDialogTest, ABroadcastGoesOutThroughASpeakerAndReturnsToNormalMode)
{
    // The player has to own a speaker for the window to offer; 41201 is the one added to the item
    // table above.
    items->SeedPlayerItem(41201, 2);
    auto nav = Open();
    ASSERT_TRUE(nav);
    auto kingdom = nav->kingdomView.Get();
    engine::UICamera::Notify(kingdom->ObjectPtr()->Find("chatGroup/btnBroadcast").get(), "OnClick");
    EXPECT_TRUE(kingdom->IsBroadcast());
    // The input's background tells the modes apart: common_in_bg in broadcast mode, common_out_bg
    // in normal mode.
    EXPECT_EQ(kingdom->inputBG.Get()->SpriteName(), "common_in_bg");

    // Opening the speaker window sends nothing yet; using a speaker sends the marked line.
    EXPECT_EQ(Send(*kingdom, "hear ye"), Lines {});
    EXPECT_FALSE(kingdom->isButtonDoing) << "no sending state for a broadcast";
    // The cast gives null if the quick window holds some other content, so it is checked before
    // use.
    auto window = std::dynamic_pointer_cast<GetAndUseItemWindow>(quick->subContent);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->itemData->ids, std::vector<int32_t> { 41201 });
    EXPECT_EQ(window->currentItemID, 41201);
    EXPECT_EQ(kingdom->InputText(), "hear ye");
    app.Step();
    const size_t before = kingdom->_ChatList.size();
    SentBy([&] { engine::UICamera::Notify(window->use.Get()->Object(), "OnClick"); });
    // The client puts the mark in front itself, and the flag on the returned line comes from it.
    // The same mark typed by a player is removed.
    EXPECT_EQ(Requests(), (Lines { R"(12001 {"msg":"{#&bc&#}hear ye"})" }));
    ASSERT_TRUE(LineCame(*kingdom, before));
    EXPECT_TRUE(kingdom->_ChatList.front()->isBroadcast);
    EXPECT_EQ(kingdom->InputText(), "") << "sent: cleared";
    EXPECT_FALSE(kingdom->IsBroadcast());
    EXPECT_EQ(kingdom->inputBG.Get()->SpriteName(), "common_out_bg");

    // A failed use keeps the text; hiding the window without a use returns to normal too.
    kingdom->OnSendBroadcast();
    // Using the speaker sends request 12001, so an error on that request makes the use fail.
    server.SetError(12001, 20001, "muted", 1);
    Send(*kingdom, "hear me");
    // Looked up again, since the pointer from the first broadcast belongs to the earlier opening.
    window = std::dynamic_pointer_cast<GetAndUseItemWindow>(quick->subContent);
    ASSERT_TRUE(window);
    app.Step();
    SentBy([&] { engine::UICamera::Notify(window->use.Get()->Object(), "OnClick"); });
    EXPECT_FALSE(kingdom->IsBroadcast());
    EXPECT_EQ(kingdom->InputText(), "hear me");
    server.ClearError(12001);
    kingdom->OnSendBroadcast();
    Send(*kingdom, "hear me");
    quick->Hide();
    app.Step();
    EXPECT_FALSE(kingdom->IsBroadcast());
    EXPECT_EQ(kingdom->InputText(), "hear me");
}

// The next page is the number of received lines divided by 10, rounded down: 4 give page 0 and 20
// give page 2.
TEST_F(ChatDialogTest, APageCountsWhatItReceivedAndWhatCameWhileThePlayerReadOlderLines)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    auto kingdom = nav->kingdomView.Get();
    auto list = kingdom->chat.Get()->listview.Get();
    EXPECT_EQ(kingdom->GetPage(), 0) << "31 lines, 4 received";
    SentBy([&] { kingdom->OnLoadMore(nullptr); });
    // The request carries the alliance's id as chat_id even though the kingdom channel is the one
    // asked for.
    EXPECT_EQ(Body(12010), R"({"chat_type":1,"page":0,"chat_id":77})");

    // Older history pages on while the server counts more lines than were received.
    kingdom->_ChatList.clear();
    // The list and both counts are emptied together, so that the figures below come from OnUpdate
    // alone.
    kingdom->totalCount = 0;
    kingdom->currentCount = 0;
    ZRView::ChatList first;
    for (int i = 1; i <= 20; ++i)
        first.push_back(Line(2000 + i, "line " + std::to_string(i), 1));
    // 20 lines came of the 40 that the server counts, so one row for loading more follows them.
    kingdom->OnUpdate(first, 40);
    EXPECT_EQ(kingdom->totalCount, 40);
    EXPECT_EQ(kingdom->GetTotalNum(*list), 21) << "20 lines and the load-more row";
    EXPECT_EQ(kingdom->GetPage(), 2) << "pages of 10: lines 21 on";
    ZRView::ChatList older;
    for (int i = 21; i <= 40; ++i)
        older.push_back(Line(2000 + i, "line " + std::to_string(i), 1));
    kingdom->OnUpdate(older, 40);
    EXPECT_EQ(kingdom->totalCount, 40) << "the server's count, not taken from the known one";
    EXPECT_EQ(kingdom->GetTotalNum(*list), 40) << "all received: no load-more row";
    // Older lines are added at the back, behind those already there.
    EXPECT_EQ(kingdom->_ChatList.back()->chatMSG().Raw(), "line 40");

    // Lines while reading older ones: the count, capped with a "+".
    kingdom->isTop = false;
    for (int i = 0; i < 98; ++i)
        kingdom->AddChatMsg(Line(3000, "new", 1));
    EXPECT_EQ(Unread(*kingdom), "98");
    // This is the 99th line and it already shows as "99+", so 98 is the highest number shown
    // plainly.
    kingdom->AddChatMsg(Line(3000, "new", 1));
    EXPECT_EQ(Unread(*kingdom), "99+");
    kingdom->AddChatMsg(Line(3000, "new", 1));
    EXPECT_EQ(Unread(*kingdom), "99+");
    kingdom->isTop = true;
    // A line that arrives while the newest ones are in view sets the count back to 0 and hides the
    // label.
    kingdom->AddChatMsg(Line(3000, "new", 1));
    EXPECT_EQ(Unread(*kingdom), "hidden");
    EXPECT_EQ(kingdom->unread(), 0);

    // A blocked sender's line raises the counts and adds no row.
    blocks->playerBlockList.push_back(std::make_shared<ZRClient::PlayerVO>());
    // The block goes by the sender's id, the same 4444 that the line below carries.
    blocks->playerBlockList.back()->id = 4444;
    const size_t rows = kingdom->_ChatList.size();
    const int32_t total = kingdom->totalCount;
    kingdom->AddChatMsg(Line(4444, "blocked", 1));
    EXPECT_EQ(kingdom->_ChatList.size(), rows);
    EXPECT_EQ(kingdom->totalCount, total + 1);
}

// A line that counts how often its row's height is asked for.
struct CountedLine : ZRView::ChatVO {
    using ZRView::ChatVO::ChatVO;
    using ZRView::ChatVO::itemheight;
    // Only counts and passes on the real height, so the layout is the same as with plain lines.
    float itemheight() const override
    {
        ++reads;
        return ZRView::ChatVO::itemheight();
    }
    // Mutable because the counting happens in a const method.
    mutable int reads { 0 };
};

// Compared by text and exact position, so two equal screens show the same lines with no shift at
// all.
struct ShownLine {
    std::string text;
    // The row's top on the screen: its place in the content plus the content's.
    float top;
    bool operator==(const ShownLine&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ShownLine& line) { return out << '"' << line.text << "\" at " << line.top; }

// The lines a page's list shows, each row checked to hold the line of its index.
std::vector<ShownLine> Screen(const ChatView& view)
{
    auto list = view.chat.Get()->listview.Get();
    // Rows keep their place in the content while scrolling moves the content, so the sum is what
    // the player sees: a row at -200 under content moved by 200 is at 0.
    const float content = list->dragPanel.Get()->Object()->LocalPosition().y;
    std::vector<ShownLine> shown;
    for (const auto& item : list->VisibleItems()) {
        auto row = std::dynamic_pointer_cast<ChatMessageListItem>(item);
        if (!row)
            continue; // the load-more row
        EXPECT_LT(static_cast<size_t>(row->ItemIndex()), view._ChatList.size());
        // Compares the pointers, not the texts. A new line at the front moves every index up by
        // one, and a row that kept its old index or line would fail here.
        EXPECT_EQ(row->chatVO, view._ChatList[static_cast<size_t>(row->ItemIndex())]) << "row " << row->ItemIndex();
        // Searched for within the label, whose text may hold more than the message.
        EXPECT_NE(row->lblContent.Get()->Text().find(row->chatVO->chatMSG().Raw()), std::string::npos) << row->lblContent.Get()->Text();
        shown.push_back({ row->chatVO->chatMSG().Raw(), row->Position().y + content });
    }
    return shown;
}

// A push may measure the new line but none of the 60 others, and a later full reload must give the
// same picture.
TEST_F(ChatDialogTest, APushedLineAddsItsRowWithoutMeasuringTheOthersAndKeepsAReaderOfOlderLinesInPlace)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    auto kingdom = nav->kingdomView.Get();
    auto list = kingdom->chat.Get()->listview.Get();
    auto scroll = list->dragPanel.Get();
    kingdom->_ChatList.clear();
    kingdom->totalCount = 0;
    kingdom->currentCount = 0;
    ZRView::ChatList history;
    std::vector<std::shared_ptr<CountedLine>> counted;
    for (int i = 1; i <= 60; ++i) {
        // Every third text is long enough to wrap, so row heights differ and a wrong height would
        // move the rows below it.
        const std::string text = "line " + std::to_string(i) + (i % 3 == 0 ? " that runs on long enough to wrap onto a second line of the bubble" : "");
        // Kept in counted under its own type as well, because the list handed to the page only
        // knows the base type.
        counted.push_back(std::make_shared<CountedLine>(2000 + i, "Someone", text, 2, 0, 0, 1, ""));
        history.push_back(counted.back());
    }
    // 60 lines of 80, which leaves 20 to load at the end of the test.
    kingdom->OnUpdate(history, 80);
    const auto reads = [&] {
        int n = 0;
        for (const auto& line : counted)
            n += line->reads;
        return n;
    };
    // Comes from the server and not from a direct call, so the line takes the whole way through
    // the cache to the page.
    const auto push = [&](const std::string& text) {
        const size_t before = kingdom->_ChatList.size();
        server.Push(12001, R"({"player_id":2002,"player_name":"DevKing","msg":")" + text + R"(","avatar":3,"time":1,"chat_type":1})");
        return LineCame(*kingdom, before);
    };

    // Reading older lines: the new line adds its row above them and they stay where they are.
    scroll->MoveRelative({ 0, 1500, 0 });
    // Scrolled away from the newest line; without this the next checks would test the other case.
    ASSERT_FALSE(kingdom->isTop);
    const auto reading = Screen(*kingdom);
    ASSERT_FALSE(reading.empty());
    int readsBefore = reads();
    ASSERT_TRUE(push("fresh news"));
    EXPECT_EQ(reads(), readsBefore) << "no other line is measured again";
    EXPECT_EQ(kingdom->_ChatList.front()->chatMSG().Raw(), "fresh news");
    // The new row pushes the others down and the content has to move by the same amount. If the
    // row were 80 high, one at -1600 would go to -1680 while the content went from 1500 to 1580,
    // and the sum stays -100.
    EXPECT_EQ(Screen(*kingdom), reading) << "the same lines at the same places";
    EXPECT_EQ(Unread(*kingdom), "1");

    // At the newest line: the new one shows first, the others follow it.
    scroll->MoveRelative({ 0, -list->OffsetY(), 0 });
    // The scroll back by the whole offset has to be noticed by the page itself; the test does not
    // set isTop here.
    ASSERT_TRUE(kingdom->isTop);
    ASSERT_TRUE(push("more news"));
    EXPECT_EQ(reads(), readsBefore);
    auto shown = Screen(*kingdom);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], (ShownLine { "more news", 0 }));
    EXPECT_EQ(shown[1].text, "fresh news");
    EXPECT_EQ(shown[2].text, "line 1");
    EXPECT_EQ(Unread(*kingdom), "hidden");
    list->ReloadData();
    EXPECT_EQ(Screen(*kingdom), shown) << "what a reload of the whole channel shows";
    // Taken anew, because the reload may have measured lines again.
    readsBefore = reads();

    // The player's own line brings a reader of older lines back to it.
    scroll->MoveRelative({ 0, 900, 0 });
    const size_t before = kingdom->_ChatList.size();
    Send(*kingdom, "my own words");
    ASSERT_TRUE(LineCame(*kingdom, before));
    shown = Screen(*kingdom);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].text, "my own words");
    // A reader's place is kept for lines of others but given up for the player's own, so that the
    // sent text is in view.
    EXPECT_LE(list->OffsetY(), 0) << "back at the start";
    EXPECT_TRUE(kingdom->isTop);
    EXPECT_EQ(reads(), readsBefore);

    // Rows scrolled in after the pushes show their lines, down to the history loaded on.
    ZRView::ChatList older;
    for (int i = 61; i <= 80; ++i)
        older.push_back(Line(2000 + i, "line " + std::to_string(i), 1));
    kingdom->OnUpdate(older, 80);
    // Small steps bring the rows in a few at a time, and Screen checks them at each stop. The
    // limit of 200 steps ends the loop if the end is not reached.
    for (int step = 0; step < 200 && list->OffsetY() < list->getTotalHeight() - 400; ++step) {
        scroll->MoveRelative({ 0, 130, 0 });
        Screen(*kingdom);
    }
    shown = Screen(*kingdom);
    ASSERT_FALSE(shown.empty());
    // All 80 lines are received now, so the last row is a line and not the one for loading more.
    EXPECT_EQ(shown.back().text, "line 80");
}

// ShowContest is not called, so the dialog has two tabs and no page for channel 6.
TEST_F(ChatDialogTest, ACrossLineWithoutACrossPageOnlyMarksItsTab)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    ASSERT_FALSE(nav->crossView.Get());
    const size_t kingdomRows = nav->kingdomView.Get()->_ChatList.size();
    server.Push(12004, R"({"player_id":2002,"player_name":"DevKing","msg":"from afar&svr=2","avatar":3,"time":1,"chat_type":6})");
    ASSERT_TRUE(Pump([&] { return chat->notifyChatType == CHAT_TYPE::CROSS; }));
    // The line must not fall into the page that happens to be open.
    EXPECT_EQ(nav->kingdomView.Get()->_ChatList.size(), kingdomRows);
    ASSERT_FALSE(chat->GetChatCacheList(6).empty());
    // It is still cached, with the kingdom suffix already taken off.
    EXPECT_EQ(chat->GetChatCacheList(6).front()->chatMSG().Raw(), "from afar");
}

TEST_F(ChatDialogTest, ALineThatComesBackAfterTheDialogClosedReachesOnlyTheCache)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    auto kingdom = nav->kingdomView.Get();
    // Keeps the answer back until the window is gone, so that the line arrives with no page to
    // take it.
    server.HoldReplies(12001);
    kingdom->SetInputText("late line");
    engine::UICamera::Notify(kingdom->chat.Get()->sendButton.Get()->Object(), "OnClick");
    EXPECT_TRUE(kingdom->isButtonDoing);
    // Closes without the slide-out that the dialog's own close plays, so one step is enough.
    frame->CloseAllOpenWindows();
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::CHAT_NAVIGATION_DIALOG));
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !chat->GetChatCacheList(1).empty() && chat->GetChatCacheList(1).front()->chatMSG().Raw() == "late line"; }));
    // Gives anything still under way time to finish, so that an error caused by the late line
    // would be in the log by now.
    Settle();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}
}
