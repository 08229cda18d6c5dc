// The chat strip at the bottom of the main screen: the two newest lines of the channel in
// view, pushed lines and their highlights, the cross-kingdom row coming and going, the
// first tap of a player with the default name, and the layouts of narrow, notched and
// right-to-left screens.
#include "tests/engine/ui/TestScene.h"
#include "content/LanguageManager.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/scene/ScreenInfo.h"
#include "core/services/II18n.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/alliance/AllianceProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/social/chat/BlackListNotification.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/chat/BottomChatViewItem.h"
#include "game/social/chat/BottomChatViewMediator.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/ChatProxy.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/MarchRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times in these tests are offsets from this fixed server second, so a contest's window does not
// depend on the machine's clock.
constexpr int32_t NOW = 1767000000;

// The windows the strip opens, as "show window content style [text]".
class Shown final : public ZR::MVC::Mediator {
public:
    // Registered on the facade like any other mediator, it records requests to open a frame, so a
    // test can check which window a tap asked for without building that window.
    Shown() : Mediator("BottomChatShown") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                      // The interest is matched by name, so a notification of another class under
                      // that name casts to null and is skipped.
                      if (!f)
                          return;
                      std::string line = "show " + f->ID + " " + f->ContentId + " " + f->StyleID;
                      // The pointer form of any_cast yields null instead of throwing when the data
                      // is not a string. A window opened without text therefore gets no brackets,
                      // while one opened with an empty string ends in " []"; the tests tell the
                      // tutorial from the chat by this too.
                      if (const auto* text = std::any_cast<std::string>(&f->Data))
                          line += " [" + *text + "]";
                      lines.push_back(line);
                  } } };
    }
};

// Stands in for the quick window service and records each request as the content id followed by
// the item ids, as in "player_changename_content 40101".
struct QuickWindows final : IQuickWindow {
    std::vector<std::string> shown;
    void Show(const std::string& contentId, std::any data) override
    {
        std::string line = contentId;
        // Data of another type gives a null item, and the second test guards against a null shared
        // pointer inside the any; in both cases the content id is recorded alone.
        if (const auto* item = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&data); item && *item)
            for (int32_t id : (*item)->ids)
                line += " " + std::to_string(id);
        shown.push_back(line);
    }
};

// Runs the strip against real proxies on an emptied facade, with fakes only for the texts and the
// quick window. Tests act through the chat, block list and contest models or through the strip,
// then read the result back as short strings from Lines, Tags and Slots.
class BottomChatPreviewTest : public UIScene {
protected:
    void SetUp() override
    {
        UIScene::SetUp();
        // The facade is emptied before anything is registered, so no proxy or mediator of an
        // earlier test can answer for this one.
        testsupport::EmptyFacade();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Service<IQuickWindow>::Install(quick);
        Settings::SetServerTime(NOW);
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { chat, blocks, contest, player, alliances,
                 std::make_shared<ZRFrameManager>() })
            facade.RegisterProxy(model);
        facade.RegisterMediator(shown);
        // These values keep both detours of a tap out of the way: the name does not start with
        // "empire_", so no rename is offered, and a non-zero alliance id lets the alliance row
        // open the chat. Tests that want a detour change them before Build.
        player->playerVO->id = 1001;
        player->playerVO->name = "DevLord";
        player->playerVO->setAllianceID(77);
    }
    void TearDown() override
    {
        // The strip goes first, while the facade and the services it was built with are still in
        // place. The language, the screen size and ScreenInfo are global and some tests change
        // them, so they are put back for whichever test runs next.
        if (holder)
            engine::SceneObject::DestroyImmediate(holder);
        testsupport::EmptyFacade();
        Service<IQuickWindow>::Install(nullptr);
        Service<II18n>::Install(nullptr);
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        engine::Camera::SetScreenSize(1280, 720);
        ScreenInfo::ResetForTests();
        UIScene::TearDown();
    }

    // The strip on its own, as the bottom bar builds it.
    void Build()
    {
        // A second Build in one test needs the former holder destroyed first, because this
        // assignment drops the only handle TearDown has on it.
        holder = Make("bottemChatView");
        strip = ChatTemplates::BuildBottomChat(holder);
        holder->SetLayerRecursively(engine::Layers::UI);
        // One frame runs here so that the list has laid out its rows before a test looks for them.
        app.Step();
    }
    ZRListView& List() const { return *strip->listView.Get(); }
    // Finds a row among the visible ones only, so a test swipes to a row before reading it. The
    // result is null when the row is out of view or is of another class.
    std::shared_ptr<BottomChatViewItem> Row(int index) const
    {
        for (const auto& row : List().VisibleItems())
            if (row && row->ItemIndex() == index)
                return std::dynamic_pointer_cast<BottomChatViewItem>(row);
        return nullptr;
    }
    // "title|content / title|content" of a row's two lines.
    std::string Lines(int index) const
    {
        auto row = Row(index);
        // Text in place of a null access lets a failed comparison print which row was absent.
        if (!row)
            return "no row " + std::to_string(index);
        std::string text;
        for (size_t i = 0; i < 2; ++i)
            text += (i ? " / " : "") + row->lblChatTitles[i].Get()->Text() + "|" + row->lblChatContents[i].Get()->Text();
        return text;
    }
    // A reference that is unset or has expired counts as hidden.
    static bool On(const engine::Weak<engine::UISprite>& sprite) { return sprite.Get() && sprite.Get()->Object()->ActiveSelf(); }
    static bool On(const engine::Weak<engine::SceneObject>& o) { return o.Get() && o.Get()->ActiveSelf(); }
    // Which tags and highlights show, as "K k A a C c": upper case a tag, lower case its highlight.
    std::string Tags() const
    {
        // The six places are fixed and a hidden one prints a dash, so "K--a--" means the kingdom
        // tag with the alliance highlight.
        std::string text;
        text += On(strip->tag_kingdom) ? "K" : "-";
        text += On(strip->tag_kingdom_effect) ? "k" : "-";
        text += On(strip->tag_alliance) ? "A" : "-";
        text += On(strip->tag_alliance_effect) ? "a" : "-";
        text += On(strip->tag_cross) ? "C" : "-";
        text += On(strip->tag_cross_effect) ? "c" : "-";
        return text;
    }
    // Two lines of the channel's dictionary, their messages.
    std::string Slots(int32_t channel) const
    {
        auto it = strip->bottomChatDic.find(channel);
        // "none" means the channel has no entry at all, as opposed to "-,-", an entry whose two
        // lines are both empty.
        if (it == strip->bottomChatDic.end())
            return "none";
        std::string text;
        for (const auto& line : it->second)
            text += (text.empty() ? "" : ",") + (line->msg.empty() ? std::string("-") : line->msg);
        return text;
    }
    // Every line carries the same time, so which one is newest follows from the order of the
    // pushes.
    static std::shared_ptr<ZRView::ChatVO> Line(int32_t from, const std::string& name, const std::string& msg, int32_t channel)
    {
        return std::make_shared<ZRView::ChatVO>(from, name, msg, 2, 0, NOW, channel, "");
    }
    // Goes through the chat model's cache, not straight to the strip, so the path from model to
    // strip is covered too. Sender 5 is named "p5", which a row shows as the title "p5: ".
    void Push(int32_t from, const std::string& msg, int32_t channel) { chat->PushChatCacheList(channel, Line(from, "p" + std::to_string(from), msg, channel)); }
    // Changes the list without telling anyone. A later push is checked against it, but lines
    // already shown need the black list notification to be gone through again.
    void Block(int32_t id)
    {
        auto p = std::make_shared<ZRClient::PlayerVO>();
        p->id = id;
        blocks->playerBlockList.push_back(p);
    }
    // Seeds an open contest that includes the player's own kingdom and has been showing for 100
    // seconds; showEnd decides whether it still shows at the current server time.
    void Contest(int32_t showEnd)
    {
        ZRServer::kvkCrossDataVO data;
        data.is_open = 1;
        data.cross_world_list = { ZRGameVO::kid };
        data.show_time = NOW - 100;
        data.show_end_time = showEnd;
        contest->SeedCrossServer(data, true);
    }
    // Focus only moves the list. DragFinish is what takes the settled row as the current channel,
    // so both are needed to imitate a finger's swipe.
    void Swipe(int row)
    {
        List().Focus(row, 0, true);
        strip->DragFinish();
    }
    // The numbers seen in the tests are 1 for the kingdom, 2 for the alliance and 6 for the
    // cross-kingdom channel.
    int32_t Current() const { return static_cast<int32_t>(chat->currentChatType); }
    // The channel whose highlight is lit, or -1 (CHAT_TYPE::NONE) when there is none.
    int32_t Notified() const { return static_cast<int32_t>(chat->notifyChatType); }

    std::shared_ptr<ChatProxy> chat { std::make_shared<ChatProxy>() };
    std::shared_ptr<BlockListProxy> blocks { std::make_shared<BlockListProxy>() };
    std::shared_ptr<CrossKVKProxy> contest { std::make_shared<CrossKVKProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<AllianceProxy> alliances { std::make_shared<AllianceProxy>() };
    std::shared_ptr<Shown> shown { std::make_shared<Shown>() };
    std::shared_ptr<QuickWindows> quick { std::make_shared<QuickWindows>() };
    // Null until Build; TearDown destroys whatever is still held here.
    std::shared_ptr<engine::SceneObject> holder;
    std::shared_ptr<BottomChatView> strip;
};

TEST_F(BottomChatPreviewTest, BeforeTheCacheEachRowShowsItsChannelsDefaultTextOnTheLowerLine)
{
    Build();
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(BottomChatViewMediator::NAME)) << "registered with the strip";
    EXPECT_EQ(strip->bottomChatDic.size(), 2u) << "kingdom and alliance only";
    EXPECT_EQ(Slots(1), "-,-");
    // The default text is drawn in the row but not stored as a message, which is why the slots
    // above are still empty. The fake texts echo the key, so the key itself is what appears.
    EXPECT_EQ(Lines(0), "| / |chat.bottom.defaultKingdom");
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Tags(), "K-----");
    EXPECT_TRUE(On(strip->icon_kingdom));
    EXPECT_FALSE(On(strip->icon_alliance));
    Swipe(1);
    EXPECT_EQ(Lines(1), "| / |chat.bottom.defaultAlliance");
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Tags(), "--A---");
    // Two tabs stand at -30 and 30; with the cross tab the three spread to -60, 0 and 60.
    EXPECT_EQ(strip->kingdom.Get()->LocalPosition(), (engine::Vector3 { -30, 100, 0 }));
    EXPECT_EQ(strip->alliance.Get()->LocalPosition(), (engine::Vector3 { 30, 100, 0 }));
    EXPECT_FALSE(On(strip->cross));
}

TEST_F(BottomChatPreviewTest, TheCacheGivesEachChannelItsTwoNewestLinesWithoutBlockedSenders)
{
    Build();
    chat->PushChatCacheList(1, Line(3, "Carl", "third", 1));
    chat->PushChatCacheList(1, Line(9, "Spam", "blocked", 1));
    chat->PushChatCacheList(1, Line(2, "Bea", "second", 1));
    chat->PushChatCacheList(1, Line(1, "Al", "newest", 1));
    chat->PushChatCacheList(2, Line(4, "Dan", "only", 2));
    Block(9);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<BlackListNotification>(BlackListNotification::REFRESH_MESSAGE_BLACK_LIST));
    EXPECT_EQ(Slots(1), "newest,second");
    EXPECT_EQ(Slots(2), "only,-") << "an empty line stands for the missing one";
    EXPECT_EQ(Lines(0), "Al: |newest / Bea: |second");

    blocks->playerBlockList.clear();
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChatNotification>(ChatNotification::REFRESH_CHAT_MSG));
    EXPECT_EQ(Slots(1), "newest,second");
    // The new line takes the first slot, "newest" moves down to the second and "second" drops out.
    chat->PushChatCacheList(1, Line(9, "Spam", "again", 1));
    EXPECT_EQ(Slots(1), "again,newest") << "unblocked, the sender's push shows";
}

TEST_F(BottomChatPreviewTest, APushToAnotherChannelMarksItsTagUntilTheSwipeReachesIt)
{
    Build();
    Push(5, "a1", 2);
    Push(6, "a2", 2);
    EXPECT_EQ(Slots(2), "a2,a1");
    EXPECT_EQ(Notified(), 2);
    EXPECT_EQ(Tags(), "K--a--");
    Push(7, "k1", 1);
    EXPECT_EQ(Slots(1), "k1,-");
    EXPECT_EQ(Notified(), 2) << "a line of the channel in view marks nothing";
    EXPECT_EQ(Lines(0), "p7: |k1 / |");

    // Reaching the marked channel makes it current and clears the mark, so both the K and the a
    // give way to a single A.
    Swipe(1);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Notified(), -1);
    EXPECT_EQ(Tags(), "--A---");
    EXPECT_EQ(Lines(1), "p6: |a2 / p5: |a1");
    Swipe(1);
    EXPECT_EQ(Current(), 2) << "the same row settles: nothing changes";
}

TEST_F(BottomChatPreviewTest, APushOfABlockedSenderChangesNothing)
{
    Build();
    Push(5, "a1", 2);
    // The first push marked the alliance. Taking that mark off by hand and redrawing means that a
    // mark found at the end could only come from the blocked sender.
    chat->notifyChatType = CHAT_TYPE::NONE;
    strip->RefreshMsgNotify();
    Block(8);
    Push(8, "spam", 2);
    Push(8, "spam", 1);
    EXPECT_EQ(Slots(1), "-,-");
    EXPECT_EQ(Slots(2), "a1,-");
    EXPECT_EQ(Notified(), -1);
    EXPECT_EQ(Tags(), "K-----");
}

TEST_F(BottomChatPreviewTest, TheCrossRowComesWithTheContestAndItsMarkSurvivesHidingAndShowing)
{
    Build();
    Push(5, "lost", 6);
    EXPECT_EQ(Slots(6), "none") << "no cross row before the contest shows";
    Contest(NOW + 1000);
    // The entry starts with two empty lines: the message pushed before the contest is not brought
    // back.
    EXPECT_EQ(Slots(6), "-,-");
    EXPECT_EQ(strip->GetTotalNum(List()), 3);
    EXPECT_TRUE(On(strip->cross));
    EXPECT_EQ(strip->kingdom.Get()->LocalPosition(), (engine::Vector3 { -60, 100, 0 }));
    EXPECT_EQ(strip->alliance.Get()->LocalPosition(), (engine::Vector3 { 0, 100, 0 }));
    EXPECT_EQ(strip->cross.Get()->LocalPosition(), (engine::Vector3 { 60, 100, 0 }));
    EXPECT_TRUE(On(strip->tag_cross_active_effect)) << "first shown";

    Push(5, "c1", 6);
    EXPECT_EQ(Notified(), 6);
    EXPECT_EQ(Tags(), "K----c");
    // The mark lives in the chat model's notifyChatType, so hiding and showing the strip draws the
    // same tags again.
    strip->Display(false);
    EXPECT_FALSE(holder->ActiveSelf());
    strip->Display(true);
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(Tags(), "K----c");

    // A copy, because the record belongs to the very proxy that is about to be seeded with it.
    const ZRServer::kvkCrossDataVO again = *contest->crossData;
    contest->SeedCrossServer(again, false);
    EXPECT_EQ(Slots(6), "c1,-") << "an announcement while shown keeps the lines";
    Swipe(2);
    EXPECT_EQ(Current(), 6);
    EXPECT_FALSE(On(strip->tag_cross_active_effect)) << "the cross row seen";
    EXPECT_EQ(Lines(2), "p5: |c1 / |");
}

TEST_F(BottomChatPreviewTest, TheContestEndingRemovesTheCrossRowAndMakesTheKingdomCurrent)
{
    Build();
    Contest(NOW + 10);
    Swipe(2);
    ASSERT_EQ(Current(), 6);
    // The window ends at NOW + 10, so one second later the same record counts as over. Seeding it
    // again announces it, and the strip then drops the row.
    Settings::SetServerTime(NOW + 11);
    const ZRServer::kvkCrossDataVO ended = *contest->crossData;
    contest->SeedCrossServer(ended, true);
    EXPECT_EQ(Slots(6), "none");
    EXPECT_EQ(strip->GetTotalNum(List()), 2);
    EXPECT_EQ(Current(), 1);
    // Row 2 was in view and no longer exists among the two that remain, so the list has to move as
    // well as the channel.
    EXPECT_EQ(strip->CurrentRow(), 0);
    EXPECT_FALSE(On(strip->cross));
    EXPECT_FALSE(On(strip->tag_cross_active_effect)) << "no first-availability mark after the show time";
    EXPECT_EQ(strip->kingdom.Get()->LocalPosition(), (engine::Vector3 { -30, 100, 0 }));
}

TEST_F(BottomChatPreviewTest, ShowingTurnsToTheCurrentChannelsRow)
{
    Build();
    strip->Display(false);
    // Both fields are set behind the strip's back while it is hidden, so the checks pass only if
    // Display(true) reads them afresh.
    chat->currentChatType = CHAT_TYPE::ALLIANCE;
    chat->notifyChatType = CHAT_TYPE::KINGDOM;
    strip->Display(true);
    EXPECT_EQ(strip->CurrentRow(), 1);
    EXPECT_EQ(Tags(), "-kA---");
}

TEST_F(BottomChatPreviewTest, TheDefaultNameGetsTheRenameOnceADeviceThenTheTapOpensTheChat)
{
    struct Case {
        std::string name;
        bool offered;
    };
    // The name must begin with "empire_", in upper or lower case and with or without anything
    // after it. Without the underscore, or with the prefix further in, the name counts as chosen.
    for (const Case& c : { Case { "empire_1", true }, Case { "EmPiRe_x", true }, Case { "EMPIRE_", true }, Case { "empire1", false },
             Case { "Dev empire_", false } }) {
        SCOPED_TRACE(c.name);
        // The key records that the rename was offered; left from one case, it would keep the next
        // from being offered.
        engine::PlayerPrefs::DeleteKey(BottomChatView::getFirstChatPlayerPrefsKey());
        player->playerVO->name = c.name;
        Build();
        quick->shown.clear();
        shown->lines.clear();
        strip->OnShowChatView("");
        if (c.offered) {
            EXPECT_EQ(quick->shown, (std::vector<std::string> { "player_changename_content 40101" }));
            EXPECT_TRUE(shown->lines.empty());
            EXPECT_EQ(engine::PlayerPrefs::GetString(BottomChatView::getFirstChatPlayerPrefsKey(), ""), "1");
            EXPECT_TRUE(holder->ActiveSelf());
            // With the key now set, the same name no longer stops the tap, and this second one
            // opens the chat.
            strip->OnShowChatView("");
        }
        EXPECT_EQ(shown->lines, (std::vector<std::string> { "show chat_navigation_dialog chat_navigation popbigtabwindow []" }));
        EXPECT_EQ(quick->shown.size(), c.offered ? 1u : 0u);
        EXPECT_FALSE(holder->ActiveSelf()) << "hidden while the chat is open";
        engine::SceneObject::DestroyImmediate(holder);
        // Reset as well as destroyed, so that TearDown does not destroy the last case's strip
        // again.
        holder.reset();
    }
}

TEST_F(BottomChatPreviewTest, ATapOnTheRowOpensTheChatOnItsChannelAndTheListReturnsToItsStart)
{
    Build();
    Swipe(1);
    shown->lines.clear();
    auto row = Row(1);
    ASSERT_NE(row, nullptr);
    // The click is sent through the UI's own event, so the row's handler is exercised and not just
    // the strip's method.
    engine::UICamera::Notify(row->Object(), "OnClick");
    EXPECT_EQ(shown->lines, (std::vector<std::string> { "show chat_navigation_dialog chat_navigation popbigtabwindow []" }));
    EXPECT_EQ(Current(), 2) << "the dialog opens on the alliance";
    // Only the list goes back to its first row; the channel stays on the alliance for the dialog
    // to read.
    EXPECT_EQ(strip->CurrentRow(), 0);
    EXPECT_FALSE(holder->ActiveSelf());

    shown->lines.clear();
    strip->OnShowChatView("Farm: 50,60");
    EXPECT_EQ(shown->lines, (std::vector<std::string> { "show chat_navigation_dialog chat_navigation popbigtabwindow [Farm: 50,60]" }));
}

TEST_F(BottomChatPreviewTest, TheAllianceRowWithoutAnAllianceOpensTheAllianceTutorial)
{
    player->playerVO->setAllianceID(0);
    Build();
    Swipe(1);
    shown->lines.clear();
    strip->OnShowChatView("");
    EXPECT_EQ(shown->lines, (std::vector<std::string> { "show alliance_tutorial_dialog alliance_tutorial_content popalliancewindow" }));
    // The tap does not hide the strip here but turns it back to the kingdom, so the next tap opens
    // the chat.
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(strip->CurrentRow(), 0);
    EXPECT_TRUE(holder->ActiveSelf());
    shown->lines.clear();
    strip->OnShowChatView("");
    EXPECT_EQ(shown->lines, (std::vector<std::string> { "show chat_navigation_dialog chat_navigation popbigtabwindow []" })) << "the kingdom row";
}

TEST_F(BottomChatPreviewTest, ContentsStandAfterTheirTitlesAndALongLineEndsInDots)
{
    Build();
    const std::string longText(200, 'w');
    // Pushed first, the long line is moved to the lower row by the short one, hence index 1 in the
    // checks below.
    Push(1, longText, 1);
    Push(2, "short", 1);
    auto row = Row(0);
    ASSERT_NE(row, nullptr);
    for (size_t i = 0; i < 2; ++i) {
        auto title = row->lblChatTitles[i].Get();
        auto content = row->lblChatContents[i].Get();
        // The content starts 3 units after the printed title and takes the rest of 520: a title 40
        // wide puts it at x 43 with a width of 477.
        const int w = static_cast<int>(title->PrintedSize().x) + 3;
        EXPECT_EQ(content->Object()->LocalPosition(), (engine::Vector3 { static_cast<float>(w), i == 0 ? -1.0f : -25.0f, 1 })) << i;
        EXPECT_EQ(content->Width(), 520 - w) << i;
    }
    EXPECT_EQ(row->lblChatContents[0].Get()->Text(), "short");
    const std::string cut = row->lblChatContents[1].Get()->Text();
    ASSERT_GT(cut.size(), 5u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    std::string fitting;
    // Wrap returns false because the text does not fit, and leaves in fitting the part that does.
    // If 50 characters fit, the label shows 48 of them and three dots.
    EXPECT_FALSE(row->lblChatContents[1].Get()->Wrap(longText, fitting));
    ASSERT_GT(fitting.size(), 2u);
    EXPECT_EQ(cut, fitting.substr(0, fitting.size() - 2) + "...") << "the part that fits less its last two characters";
}

TEST_F(BottomChatPreviewTest, InARightToLeftLanguageTitlesAreConvertedAndContentsCentredInTheirRoom)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    Build();
    const std::string longText(200, 'w');
    Push(1, longText, 1);
    auto row = Row(0);
    ASSERT_NE(row, nullptr);
    auto title = row->lblChatTitles[0].Get();
    // The title's text is already reversed, so the label must not convert it a second time; the ":
    // " after the name now leads as " :".
    EXPECT_FALSE(title->RtlConvert());
    EXPECT_EQ(title->Text().substr(0, 2), " :");
    EXPECT_EQ(row->lblChatContents[0].Get()->Text(), longText) << "no dots in a right-to-left language";
    const int w = static_cast<int>(title->PrintedSize().x) + 3;
    // The halving is in whole numbers: with w at 43 the room is 477, its half 238, and the content
    // stands at x 281.
    EXPECT_EQ(row->lblChatContents[0].Get()->Object()->LocalPosition().x, static_cast<float>(w + (520 - w) / 2));
}

TEST_F(BottomChatPreviewTest, ANotchedScreenShowsOnlyTheNewestLine)
{
    engine::Camera::SetScreenSize(2436, 1125);
    // The notch is worked out again for the new size, and before Build, since the rows are laid
    // out for the screen they find.
    ScreenInfo::ResetForTests();
    ASSERT_TRUE(ScreenInfo::hasNotch());
    Build();
    auto row = Row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->lblChatContents[0].Get()->Object()->ActiveSelf());
    EXPECT_FALSE(row->lblChatTitles[1].Get()->Object()->ActiveSelf());
    EXPECT_FALSE(row->lblChatContents[1].Get()->Object()->ActiveSelf());
}

TEST_F(BottomChatPreviewTest, WithoutAChatModelTheKingdomIsTheCurrentTab)
{
    Build();
    // Removed only after the strip is built, so the static helpers have to fall back: the kingdom
    // as current, no mark, and the channel's number unchanged as its key.
    ZR::MVC::Facade::Instance().RemoveProxy(ChatProxy::NAME);
    EXPECT_EQ(BottomChatView::curTab(), 1);
    EXPECT_EQ(BottomChatView::curNotifyTab(), -1);
    EXPECT_EQ(BottomChatView::chatKey(6), 6);
    strip->Display(true);
    // The strip keeps its own two lines per channel, so a line handed to it directly is stored
    // even with no model behind it.
    strip->AddMsg(Line(1, "x", "y", 2));
    EXPECT_EQ(Slots(2), "y,-");
}

}
