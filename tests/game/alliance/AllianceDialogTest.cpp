// The alliance main dialog against the devserver: its modes, pages, management slots,
// counters, news line, description edits, join steps and the notifications that close it.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceDialogMediator.h"
#include "game/alliance/AllianceDynamicView.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AlliancePageItems.h"
#include "game/alliance/AllianceRankPreview.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/ExitAllianceNotication.h"
#include "game/quest/TutorialProxy.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/ChatProxy.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/SendMessage.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/TopWindow.h"
#include <any>
#include <map>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;
using Data = std::map<std::string, std::any>;

// Runs the dialog inside the catalogue's frame against scripted replies. SetUp leaves the player
// as leader of alliance 77. A test changes rank, membership or replies before it calls Open, since
// the dialog takes its mode, buttons and texts from them while opening.
class AllianceDialogTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    // The proxies are registered before the frame is made, so a dialog opened in it finds them.
    // The player's alliance ID and the alliance record both say 77, which makes Open(77, ...) the
    // player's own alliance in the tests that leave them alone.
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        facade.RegisterProxy(std::make_shared<AllianceHelpProxy>());
        MakeFrame();
        Settle();
        // The stored news count decides whether the notice line shows news or the notice. A count
        // left by an earlier test would make fresh news look already read.
        engine::PlayerPrefs::DeleteKey(AllianceDialog::DYNAMIC_NUMBER_KEY);
        player->playerVO->setAllianceID(77);
        player->playerVO->alliancePos = 5;
        alliance->alliance->Id = 77;
        alliance->alliance->Name = "Dev Guard";
        // This is the default answer to 16002. A later SetReply for the same code replaces it, so
        // a test that needs another record sets it before the opening that should receive it.
        server.SetReply(16002, OWN);
    }
    // The counts for applications and comments stand beside the alliance object, not in it. Member
    // and power numbers return in the tests as "24/50" and "8,500,000", so a change here must be
    // made there too.
    static constexpr const char* OWN = R"({"alliance":{"id":77,"name":"Dev Guard","tag":"DVG","desc":"A friendly alliance.",)"
                                       R"("notice":"Rally at 20:00.","member_count":24,"max_member_count":50,"leader_id":1004,)"
                                       R"("leader_name":"Cedric","alliance_power":8500000},"apply_count":2,"comment_count":3})";
    // The page list moved to that page; the virtualised list makes its row then.
    void ToPage(AllianceDialog& view, int index)
    {
        // Moves only to the right: an index at or below the current one does nothing. The index
        // has to be a page the dialog has in its present mode, because the loop ends only when
        // currentIndex reaches it.
        while (view.currentIndex < index) {
            view.OnClickRightArrow();
            // Three frames of 0.3 s give the move 0.9 s to finish before the next press.
            app.GetClock().SetFrameLength(0.3f);
            for (int f = 0; f < 3; ++f)
                app.Step();
            // With the clock standing still again, later steps don't bring the five-second counter
            // request nearer.
            app.GetClock().SetFrameLength(0);
        }
    }
    void TearDown() override
    {
        // Scene objects go first, while the fixture below still stands. The resource cache, which
        // holds the templates they were made from, is cleared last.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // The news replies reach the dialog through the chat model.
    static void WithChat() { ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ChatProxy>()); }
    // Ask again after each Open: a reopened window can hold a new dialog object, and an older
    // pointer would then still show the closed one.
    std::shared_ptr<AllianceDialog> Dialog() const { return Current<AllianceDialog>(WindowID::ALLIANCE_DIALOG); }
    // Opens the dialog with that data; the codes it sent, its replies applied.
    Codes Open(int64_t id, int32_t from, bool isUI = false)
    {
        // The map's values must have exactly these types, id as int64_t and from as int32_t,
        // because std::any converts nothing. The tests pass from 1 for own mode and 0 to view an
        // alliance.
        return SentBy([&] { ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG, std::any(Data { { "id", id }, { "from", from }, { "isUI", isUI } })); });
    }
    // The visible management buttons by name, slot by slot.
    static std::vector<std::string> Slots(const AlliancePageTwoItem& page)
    {
        // The sort key puts higher rows first and, within a row, left before right. A button at
        // (100, 0) gets 100 and one at (0, -60) gets 600000, so it follows. This holds while x
        // differences stay below 10000 times the row distance.
        std::vector<std::pair<float, std::string>> shown;
        // Handles without an object and inactive buttons are skipped, so the result tells both
        // which buttons show and in what order they stand.
        for (const auto& b : page.buttons)
            if (auto o = b.Get(); o && o->ActiveSelf())
                shown.push_back({ -o->LocalPosition().y * 10000 + o->LocalPosition().x, o->Name() });
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> out;
        for (auto& [_, name] : shown)
            out.push_back(name);
        return out;
    }
    static std::shared_ptr<ZRView::ChatVO> News(const std::string& text, int32_t time = 100)
    {
        return std::make_shared<ZRView::ChatVO>(1002, "DevFriend", text, 0, 0, time, 5, "");
    }
    // The frame stepped after the notification lets work put off to the next update, such as
    // closing a window, finish before the test looks.
    void Send(const std::shared_ptr<ZR::MVC::Notification>& note)
    {
        ZR::MVC::Facade::Instance().SendNotification(note);
        app.Step();
    }
};

// The labels are compared with text keys such as "common.alliance", not with translated words.
// Values from the record are joined to them, as in "alliance.leader: Cedric".
TEST_F(AllianceDialogTest, OwnModeShowsTheRecordAtOnceThenTheReplyAndAsksTheCountersEveryFiveSeconds)
{
    // These values differ from those in the 16002 reply. Reading "DVG" and "Cedric" later proves
    // that the reply was written over the record and the labels filled again.
    alliance->alliance->tag = "OLD";
    alliance->alliance->leaderName = "Before";
    const auto sent = Open(77, 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 16002), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 12010), 1) << "the first news page, on registration";
    auto view = Dialog();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "common.alliance");
    EXPECT_EQ(Text(view->lblName), "(DVG)Dev Guard") << "the world's record after 16002";
    EXPECT_EQ(Text(view->lblLeader), "alliance.leader: Cedric");
    EXPECT_EQ(Text(view->lblPower), "8,500,000");
    EXPECT_EQ(Text(view->lblMembers), "24/50");
    EXPECT_EQ(view->pages, (std::vector<int32_t> { 0, 1, 2 }));
    EXPECT_TRUE(Shown(view->btnComments));
    EXPECT_TRUE(Shown(view->btnMembers));
    EXPECT_TRUE(Shown(view->btnMassMessage));
    EXPECT_FALSE(Shown(view->btnJoin));
    EXPECT_TRUE(view->IsInvoking(std::string(AllianceDialog::UPDATE_TIP)));
    // Each of the two steps moves the clock by five seconds, so the repeating call comes due twice
    // and 16071 is counted twice. The length returns to 0 inside the action, before SentBy goes on
    // to settle the replies.
    const auto tipsAsked = SentBy([&] {
        app.GetClock().SetFrameLength(5.0);
        app.Step();
        app.Step();
        app.GetClock().SetFrameLength(0);
    });
    EXPECT_EQ(std::count(tipsAsked.begin(), tipsAsked.end(), 16071), 2);
}

// Going down the ranks, 4 loses the settings button and 2 also loses invites and block. The
// remaining buttons are compared in screen order, and the quit button reads disband for rank 5
// alone among these cases.
TEST_F(AllianceDialogTest, ManagementSlotsFollowTheRank)
{
    struct Case {
        int32_t rank;
        std::vector<std::string> slots;
        std::string quit;
    };
    const std::vector<Case> cases {
        { 5, { "btnSettings", "btnInvites", "btnBlock", "btnRank", "btnDonate", "btnQuit" }, "common.disband" },
        { 4, { "btnInvites", "btnBlock", "btnRank", "btnDonate", "btnQuit" }, "common.quit" },
        { 2, { "btnRank", "btnDonate", "btnQuit" }, "common.quit" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        player->playerVO->alliancePos = c.rank;
        Open(77, 1);
        auto view = Dialog();
        ASSERT_TRUE(view);
        // The second page's row doesn't exist until the list has moved there, so locking pageTwo
        // before this would give null.
        ToPage(*view, 1);
        auto page = view->pageTwo.lock();
        ASSERT_TRUE(page);
        EXPECT_EQ(Slots(*page), c.slots);
        EXPECT_EQ(Text(page->lblQuit), c.quit);
        // Closing the window makes the next rank start from a fresh opening instead of a refresh
        // of the open dialog.
        frame->CloseAllOpenWindows();
        app.Step();
    }
    // An R4 who becomes leader while the dialog is open: all six in their own slots.
    player->playerVO->alliancePos = 4;
    Open(77, 1);
    auto view = Dialog();
    ASSERT_TRUE(view);
    ToPage(*view, 1);
    // The rank changes in the model alone; the notification that follows is what makes the open
    // page lay out its buttons again. Comparing with the leader's list also catches a button that
    // appears but stays in the wrong slot.
    player->playerVO->alliancePos = 5;
    Send(std::make_shared<ZR::MVC::Notification>(DefaultNotication::UPDATE_ALLIANCE_INFO));
    auto page = view->pageTwo.lock();
    ASSERT_TRUE(page);
    EXPECT_EQ(Slots(*page), cases[0].slots);
}

// Opened with from 0, even the player's own alliance gets the single page. Join is shown but
// disabled, as the player is already a member, while the counters are still asked because that
// depends on membership and not on the mode.
TEST_F(AllianceDialogTest, ViewModeOfTheOwnAllianceShowsOnePageAGreyedJoinAndStillCounts)
{
    Open(77, 0);
    auto view = Dialog();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->pages, (std::vector<int32_t> { 2 }));
    EXPECT_FALSE(Shown(view->leftArrow));
    EXPECT_FALSE(Shown(view->rightArrow));
    EXPECT_FALSE(Shown(view->indicatorGroup));
    // With a single page there is nothing to swipe to, so dragging is off together with the arrows
    // and the indicators.
    EXPECT_FALSE(view->pageList.Get()->dragPanel.Get()->Enabled());
    EXPECT_TRUE(Shown(view->btnJoin));
    EXPECT_FALSE(view->btnJoin.Get()->IsEnabled());
    EXPECT_FALSE(Shown(view->btnMassMessage));
    EXPECT_FALSE(Shown(view->noticeLine));
    EXPECT_FALSE(Shown(view->btnEditDesc));
    EXPECT_TRUE(view->IsInvoking(std::string(AllianceDialog::UPDATE_TIP)));
    // No ToPage is needed here: page value 2 is the only row, so the list makes it at once.
    auto page = view->pageThree.lock();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->input.Get()->Value(), "A friendly alliance.");
}

TEST_F(AllianceDialogTest, ThreePagesHideTheLeftArrowOnTheFirstAndTheRightOnTheLast)
{
    Open(77, 1);
    auto view = Dialog();
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->indicatorGroup));
    EXPECT_FALSE(Shown(view->leftArrow));
    EXPECT_TRUE(Shown(view->rightArrow));
    EXPECT_EQ(view->indicators[0].Get()->SpriteName(), "common_lighton");
    EXPECT_EQ(view->indicators[1].Get()->SpriteName(), "common_lightoff");
    // Two moves lead from page 0 to page 2. The check on the left arrow tells most on the second
    // pass: on the first page it was hidden anyway, but on the middle page only the running move
    // hides it.
    for (int i = 0; i < 2; ++i) {
        view->OnClickRightArrow();
        EXPECT_FALSE(Shown(view->leftArrow)) << "hidden while moving";
        app.GetClock().SetFrameLength(0.3f);
        for (int f = 0; f < 3; ++f)
            app.Step();
        app.GetClock().SetFrameLength(0);
    }
    EXPECT_EQ(view->currentIndex, 2);
    EXPECT_TRUE(Shown(view->leftArrow));
    EXPECT_FALSE(Shown(view->rightArrow));
    EXPECT_EQ(view->indicators[2].Get()->SpriteName(), "common_lighton");
    EXPECT_EQ(view->indicators[0].Get()->SpriteName(), "common_lightoff");
}

// An existing application goes before the alliance's recruitment setting: the last case has both
// flags set and reads cancel, not apply. Without one, need_check 1 gives apply and 0 gives join.
TEST_F(AllianceDialogTest, TheJoinButtonReadsJoinApplyOrCancel)
{
    player->playerVO->setAllianceID(0);
    struct Case {
        const char* name;
        bool recruitment;
        bool applied;
        std::string label;
    };
    const std::vector<Case> cases {
        { "open alliance", false, false, "common.join" },
        { "recruiting", true, false, "common.apply" },
        { "applied", true, true, "common.cancel" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Applications are keyed by the alliance ID as text, with the application's own ID as the
        // value. The dictionary is set in each pass, also to empty, so that no case inherits the
        // one before.
        alliance->SetAppliedDictionary(c.applied ? std::map<std::string, int64_t> { { "77", 9 } } : std::map<std::string, int64_t> {});
        server.SetReply(16002, std::string(R"({"alliance":{"id":77,"name":"Dev Guard","tag":"DVG","need_check":)") + (c.recruitment ? "1" : "0") + "}}");
        Open(77, 0);
        auto view = Dialog();
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblJoin), c.label);
        EXPECT_TRUE(view->btnJoin.Get()->IsEnabled());
        EXPECT_EQ(view->isAppliedAlliance, c.applied);
        EXPECT_FALSE(view->IsInvoking(std::string(AllianceDialog::UPDATE_TIP))) << "not the player's alliance";
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

// The player belongs to 77 but looks at 88. The notification turns the open dialog to the player's
// own alliance: from becomes 2, which gives the same three pages as 1.
TEST_F(AllianceDialogTest, UpdateAllianceInfoReplacesAnotherAllianceByTheOwnInOwnMode)
{
    server.SetReply(16002, R"({"alliance":{"id":88,"name":"Raiders","tag":"RDR"}})");
    Open(88, 0);
    auto view = Dialog();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblName), "(RDR)Raiders");
    EXPECT_EQ(view->pages, (std::vector<int32_t> { 2 }));
    Send(std::make_shared<ZR::MVC::Notification>(DefaultNotication::UPDATE_ALLIANCE_INFO));
    EXPECT_EQ(view->from, 2);
    // Both sides are shared pointers, so this demands the very record of the model and not an
    // equal copy. Later changes to the model are then seen by the dialog.
    EXPECT_EQ(view->allianceVO, alliance->alliance);
    EXPECT_EQ(view->pages, (std::vector<int32_t> { 0, 1, 2 }));
}

TEST_F(AllianceDialogTest, DescriptionsOfNineLinesOrOnlyEmojiAreRefused)
{
    Open(77, 1);
    auto view = Dialog();
    ASSERT_TRUE(view);
    ToPage(*view, 2);
    auto page = view->pageThree.lock();
    ASSERT_TRUE(page);
    struct Case {
        const char* name;
        std::string text;
        bool sent;
        std::string alert;
    };
    // The limit lies between seven and eight line breaks. The third text is two emoji with a space
    // between them; it isn't an empty string, yet it is refused as an empty description.
    const std::vector<Case> cases {
        { "8 lines", "1\n2\n3\n4\n5\n6\n7\n8", true, "" },
        { "9 lines", "1\n2\n3\n4\n5\n6\n7\n8\n9", false, "alert.notice.alliance.desc.limit" },
        { "emoji only", "\xF0\x9F\x98\x80 \xF0\x9F\x98\x81", false, "alliance.desc.empty" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the last alert keeps one raised by the previous case from being taken for this
        // one's. An alert that does appear is answered below, so it isn't left open over the next
        // case.
        journal->lastShown = {};
        page->input.Get()->SetValue(c.text);
        const auto sent = SentBy([&] { page->OnSubmit(); });
        EXPECT_EQ(std::count(sent.begin(), sent.end(), 16008), c.sent ? 1 : 0);
        auto shown = Alert();
        EXPECT_EQ(shown ? shown->desc : "", c.alert);
        if (shown)
            Answer(true);
    }
    // The emoji case runs last, so this looks at the field right after a blank refusal. The
    // expected text is read from the model, since the accepted first case may have changed it.
    EXPECT_EQ(page->input.Get()->Value(), alliance->alliance->desc.Raw()) << "the stored text back after the blank one";
}

TEST_F(AllianceDialogTest, TheNameTagLeaderNoticeAndDescriptionPrintAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // The text is put into the JSON without escaping, so OUTSIDE_TEXTS has to hold texts that
        // are valid inside a JSON string as they stand. Filling four fields at once shows each
        // label treating the same text alike.
        server.SetReply(16002, R"({"alliance":{"id":77,"name":")" + typed + R"(","tag":")" + typed + R"(","desc":")" + typed + R"(","notice":")" + typed
                + R"(","member_count":24,"max_member_count":50,"leader_id":1004,"leader_name":")" + typed + R"(","alliance_power":1},"apply_count":0})");
        Open(77, 1);
        auto view = Dialog();
        ASSERT_TRUE(view);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*view->lblName.Get(), "(" + typed + ")" + typed)) << Text(view->lblName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*view->lblLeader.Get(), ": " + typed)) << Text(view->lblLeader);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*view->lblNotice.Get(), typed)) << Text(view->lblNotice);
        ToPage(*view, 2);
        auto page = view->pageThree.lock();
        ASSERT_TRUE(page);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*page->lblDesc.Get(), typed)) << Text(page->lblDesc);
        if (typed.find("\xE2\x80\xAE") == std::string::npos) { // a right-to-left text is shaped for the field
            EXPECT_EQ(page->input.Get()->Value(), typed) << "the field holds the text as typed, unescaped";
        }
        const auto& field = *page->input.Get()->Label.Get();
        // With encoding off the label takes bracket codes as plain characters. A typed colour or
        // link code stays visible for editing, and the layout finds no link in it.
        EXPECT_FALSE(field.SupportEncoding()) << "the field shows the text as the player edits it";
        EXPECT_TRUE(field.Layout().urls.empty());
        ZRFrameManager::Instance()->Hide(std::string(WindowID::ALLIANCE_DIALOG));
        Settle();
    }
}

TEST_F(AllianceDialogTest, AnR4sMailToAllReachesTheReceiversRowAsAMailToAll)
{
    // The mail templates must be in the prefab library before the compose panel is asked for. The
    // top window joins objects so that TearDown destroys it with the rest.
    auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
    ASSERT_TRUE(lib);
    MailTemplates::Register();
    MailTemplates::AddTo(*lib);
    objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::TOP_WINDOW))));
    auto top = objects.back()->GetComponent<TopWindow>();
    Settle();
    player->playerVO->alliancePos = 4;
    Open(77, 1);
    auto view = Dialog();
    ASSERT_TRUE(view);
    ASSERT_TRUE(Shown(view->btnMassMessage));
    view->OnMassMessage();
    app.Step();
    ASSERT_TRUE(top->IsShowUI()) << "the compose panel";
    auto panel = std::dynamic_pointer_cast<SendMessage>(top->subContent);
    ASSERT_TRUE(panel) << (top->subContent ? top->subContent->Object()->Name() : "none");
    // The typed text contains the markers the client itself uses. Both are dropped, leaving
    // "gather at 5,7", and then the client puts its own {#&vip&#} in front.
    panel->txtInput.Get()->SetValue("gather{#&vip&#} at 5,7{#&tag&#}");
    const auto sent = SentBy([&] { panel->OnSend(); });
    ASSERT_EQ(std::count(sent.begin(), sent.end(), 13133), 1);
    const auto body = boost::json::parse(Body(13133));
    const std::string content(body.at("content").as_string());
    EXPECT_EQ(content, "{#&vip&#}gather at 5,7") << "the client's marker kept, the typed ones dropped";

    // The receiving side is built by hand: the sent content plus a tail with tag and language.
    // ContentDetails turns the leading marker into the mail-to-all text and cuts the tail, so only
    // the typed words follow.
    ZRClient::PrivateContent received;
    received.type = 6;
    received.from_id = 1004;
    received.to_id = player->playerVO->id;
    received.content(content + "{#&tag&#}DVG&lang=en");
    EXPECT_EQ(received.ContentDetails().Raw(), "common.toallmsggather at 5,7");
}

TEST_F(AllianceDialogTest, TheNewsCountDrivesTheNoticeLine)
{
    Open(77, 1);
    auto view = Dialog();
    ASSERT_TRUE(view);
    // The opening has already brought news, so list and total start again from nothing. The list
    // is cleared in place because the news view shares this object; a new list would part them.
    view->msgList->clear();
    view->msgTotal = 0;
    ZRView::ChatList page;
    for (int i = 0; i < 10; ++i)
        page.push_back(News("event " + std::to_string(i)));
    Send(std::make_shared<ChatNotification>(ChatNotification::UPDATE_ALLIANCE_DYNAMIC, page, 30));
    EXPECT_EQ(view->msgTotal, 30);
    // A single new line raises both numbers by one: the total from 30 to 31 and the lines held
    // from 10 to 11. The two differ because only one page of the news is loaded.
    Send(std::make_shared<ChatNotification>(ChatNotification::ADD_ALLIANCE_DYNAMIC, News("newest")));
    EXPECT_EQ(view->msgTotal, 31);
    EXPECT_EQ(view->msgList->size(), 11u);
    EXPECT_EQ(Text(view->lblNotice), "newest") << "shown while the news view is closed";
    // Opening the news view: the count is stored, the notice comes back.
    view->OnClickAllianceDynamic();
    // Opening the view marks everything up to 31 as read. The line then falls back to the notice,
    // because the total no longer exceeds the stored count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AllianceDialog::DYNAMIC_NUMBER_KEY), 31);
    EXPECT_EQ(Text(view->lblNotice), alliance->alliance->notice.Markup());
    EXPECT_FALSE(Shown(view->buttonGroup));
    auto news = view->dynamicView.Get();
    ASSERT_TRUE(news);
    EXPECT_EQ(news->msgList, view->msgList) << "the very list, not a copy";
    // The same handler closes the view again and brings the buttons back.
    view->OnClickAllianceDynamic();
    EXPECT_TRUE(Shown(view->buttonGroup));
    view->UpdateNoticeLine();
    EXPECT_EQ(Text(view->lblNotice), alliance->alliance->notice.Markup()) << "nothing new counted";
    // The total becomes 32 against the stored 31, so the line shows the newest text again.
    Send(std::make_shared<ChatNotification>(ChatNotification::ADD_ALLIANCE_DYNAMIC, News("later")));
    view->UpdateNoticeLine();
    EXPECT_EQ(Text(view->lblNotice), "later");
}

TEST_F(AllianceDialogTest, AFirstNewsPageReplacesTheNewsHeldALaterOneIsAppended)
{
    WithChat();
    struct Ask {
        int32_t type, page;
        std::vector<std::string> names;
    };
    // Builds a 12010 reply with one line per name, each text being "1," plus the name, which is
    // why the expected lists read "1,A". The total stays 9 whatever the number of lines.
    const auto reply = [](const Ask& ask) {
        std::string lines;
        for (const auto& name : ask.names)
            lines += (lines.empty() ? "" : ",") + std::string(R"({"player_id":-1,"player_name":"","msg":"1,)") + name
                + R"(","avatar":0,"alliance_name":"","vip_level":0,"time":100,"chat_type":5})";
        return R"({"alliance_dyn":[)" + lines + R"(],"alliance_dyn_max_count":9})";
    };
    struct Case {
        const char* name;
        std::vector<Ask> asks; // the first by the dialog's opening
        std::vector<std::string> held;
    };
    // In the third case A and B are held, C is appended by page 1, then page 0 replaces all three
    // by D and A. The last case asks channel 1 for page 2, yet its alliance news replace those
    // held instead of being added as a later page.
    const Case cases[] = {
        { "the first page again", { { 5, 0, { "A", "B" } }, { 5, 0, { "A", "B" } } }, { "1,A", "1,B" } },
        { "a later page", { { 5, 0, { "A", "B" } }, { 5, 1, { "C" } } }, { "1,A", "1,B", "1,C" } },
        { "the first page after a later one", { { 5, 0, { "A", "B" } }, { 5, 1, { "C" } }, { 5, 0, { "D", "A" } } }, { "1,D", "1,A" } },
        { "news in another channel's page are the newest", { { 5, 0, { "A", "B" } }, { 1, 2, { "A", "B" } } }, { "1,A", "1,B" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply(12010, reply(c.asks.front()));
        Open(77, 1);
        auto view = Dialog();
        ASSERT_TRUE(view);
        // Starts at 1 because Open has already used the first reply. Each reply is set just before
        // its request, and the exact code list shows that nothing else was sent.
        for (size_t i = 1; i < c.asks.size(); ++i) {
            server.SetReply(12010, reply(c.asks[i]));
            EXPECT_EQ(SentBy([&] { net.OnGetChatList(c.asks[i].type, c.asks[i].page); }), Codes { 12010 });
        }
        std::vector<std::string> held;
        for (const auto& line : *view->msgList)
            held.push_back(line->msg.Raw());
        EXPECT_EQ(held, c.held);
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceDialogTest, ExpulsionClosesTheDialogAnotherMembersDepartureChangesNothing)
{
    Open(77, 1);
    // Reading the toasts also empties them, so those from the opening don't count in the checks
    // below.
    Toasts();
    Send(std::make_shared<ExitAllianceNotication>(player->playerVO->id + 1));
    EXPECT_TRUE(IsOpen(WindowID::ALLIANCE_DIALOG));
    EXPECT_TRUE(Toasts().empty());
    Send(std::make_shared<ZR::MVC::Notification>(DefaultNotication::KICKED_FROM_ALLIANCE));
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCE_DIALOG));
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find("toaster.kickalliance.ok"), std::string::npos);
}

TEST_F(AllianceDialogTest, OpeningDataOfTheWrongShapeSendsNothing)
{
    // The third case has the right number but the wrong type: a plain 77 is an int, and std::any
    // doesn't hand it out as int64_t. Only 16002 is counted, so other requests made on opening
    // wouldn't fail the test.
    const std::vector<std::pair<const char*, std::any>> cases {
        { "no map", std::any(int64_t { 77 }) },
        { "no from", std::any(Data { { "id", int64_t { 77 } } }) },
        { "id as int", std::any(Data { { "id", 77 }, { "from", int32_t { 1 } } }) },
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        const auto sent = SentBy([&] { ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG, data); });
        EXPECT_EQ(std::count(sent.begin(), sent.end(), 16002), 0);
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceDialogTest, TheButtonsOpenTheirContentsInTheSameWindow)
{
    Open(77, 1);
    auto view = Dialog();
    ASSERT_TRUE(view);
    const std::vector<std::pair<void (AllianceDialog::*)(), std::string_view>> cases {
        { &AllianceDialog::OnAllianceStore, ContentID::ALLIANCE_STORE_CONTENT },
        { &AllianceDialog::OnViewRank, ContentID::ALLIANCE_RANK_PREVIEW },
        { &AllianceDialog::OnDonateRank, ContentID::ALLIANCE_DONATE_RANK_PREVIEW },
        { &AllianceDialog::OnSendInvites, ContentID::ALLIANCE_INVITES },
        { &AllianceDialog::OnComments, ContentID::ALLIANCE_COMMENT_CONTENT },
        { &AllianceDialog::OnAllianceMembers, ContentID::ALLIANCEMEMBERSVIEW_CONTENT },
    };
    // Window and dialog are both fetched once and used for every case, so the test also relies on
    // the dialog object outliving the change of content and coming back with OnBack.
    auto window = Window(WindowID::ALLIANCE_DIALOG);
    ASSERT_TRUE(window);
    for (const auto& [press, content] : cases) {
        SCOPED_TRACE(std::string(content));
        SentBy([&] { ((*view).*press)(); });
        EXPECT_EQ(window->CurrentContentId(), content);
        EXPECT_TRUE(IsOpen(WindowID::ALLIANCE_DIALOG));
        // Back runs the opening again; its requests answered before the next press.
        SentBy([&] { window->OnBack(); });
        EXPECT_EQ(window->CurrentContentId(), ContentID::ALLIANCE_DIALOG);
    }
}

TEST_F(AllianceDialogTest, AJoinReplyWithTheDialogGoneToastsReopensOwnModeAndAsksTheNewsOnce)
{
    WithChat();
    player->playerVO->setAllianceID(-1);
    server.SetReply(16002, R"({"alliance":{"id":88,"name":"Open Door","tag":"OPD","need_check":0}})");
    Open(88, 0);
    auto view = Dialog();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblJoin), "common.join");
    server.SetReply(16021, R"({"need_check":0,"alliance":{"id":88,"name":"Open Door","tag":"OPD"},)"
                           R"("player_config":{"id":1001,"alliance_id":88,"alliance_pos":1}})");
    // Set only after the first opening was answered, so this record serves the reopened dialog.
    // The 16021 reply carries the player's new alliance ID, which is what makes 88 the own
    // alliance.
    server.SetReply(16002, R"({"alliance":{"id":88,"name":"Open Door","tag":"OPD"}})");
    Toasts();
    const auto sent = SentBy([&] { view->OnJoin(); });
    app.Step();
    // The empty action collects requests that come up only after the join was handled, and lets
    // their replies arrive. News requests are summed over both lists below, so it doesn't matter
    // in which of them each one falls.
    const auto later = SentBy([] { });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 16021), 1);
    EXPECT_EQ(player->allianceID(), 88);
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.joined.alliance | common_tanhao" }));
    auto reopened = Dialog();
    ASSERT_TRUE(reopened) << "the player's alliance in its dialog";
    // The test still owns the old dialog through view, so its address can't be used again and two
    // different pointers really mean two objects.
    EXPECT_NE(reopened, view) << "the closed window was destroyed, its dialog with it";
    EXPECT_EQ(reopened->pages, (std::vector<int32_t> { 0, 1, 2 })) << "own mode";
    // The join's news page once, besides the reopened dialog's own first page.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 12010) + std::count(later.begin(), later.end(), 12010), 2);
    // The second reply replaces the first, leaving 3 lines; if it were appended there would be 6.
    EXPECT_EQ(reopened->msgList->size(), 3u) << "the world's first news page once, though it came twice";
}

TEST_F(AllianceDialogTest, CancellingAnApplicationRemovesItAndTheButtonReadsJoinAgain)
{
    player->playerVO->setAllianceID(-1);
    // Two applications are pending so the test can tell removing one from clearing all: 5001 goes
    // with alliance 88, and the entry for 90 must stay.
    alliance->SetAppliedDictionary({ { "88", 5001 }, { "90", 5002 } });
    server.SetReply(16002, R"({"alliance":{"id":88,"name":"Open Door","tag":"OPD","need_check":0}})");
    Open(88, 0);
    auto view = Dialog();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblJoin), "common.cancel");
    // The same handler that joins sends 16024 here, with the application's ID and not the
    // alliance's. The pending application decides this even though need_check is 0.
    EXPECT_EQ(SentBy([&] { view->OnJoin(); }), Codes { 16024 });
    app.Step();
    EXPECT_EQ(Body(16024), R"({"apply_id":5001})");
    EXPECT_EQ(alliance->AppliedDictionary(), (std::map<std::string, int64_t> { { "90", 5002 } }));
    EXPECT_EQ(Text(view->lblJoin), "common.join");
    EXPECT_TRUE(IsOpen(WindowID::ALLIANCE_DIALOG)) << "cancelling keeps the dialog";
}

TEST_F(AllianceDialogTest, TheNewsLoadMoreRowAsksThePageAfterTheLoadedOnesAndPagesOn)
{
    Open(77, 1);
    auto view = Dialog();
    ASSERT_TRUE(view);
    view->msgList->clear();
    view->msgTotal = 0;
    ZRView::ChatList page;
    for (int i = 0; i < 10; ++i)
        page.push_back(News("event " + std::to_string(i)));
    Send(std::make_shared<ChatNotification>(ChatNotification::UPDATE_ALLIANCE_DYNAMIC, page, 25));
    view->OnClickAllianceDynamic();
    auto news = view->dynamicView.Get();
    ASSERT_TRUE(news);
    // The load-more row is made by hand, attached to a scene object under the news view, so
    // OnLoadMore gets an item with a place in the scene, as it would from the list.
    auto more = std::make_shared<ListViewItemMore>();
    auto row = engine::SceneObject::Create("moreRow");
    row->Attach(more);
    row->SetParent(news->ObjectPtr());
    EXPECT_EQ(SentBy([&] { news->OnLoadMore(more); }), Codes { 12010 });
    EXPECT_NE(Body(12010).find(R"("page":1)"), std::string::npos) << "ten loaded: page 1 brings 11-20; " << Body(12010);
    ZRView::ChatList older;
    for (int i = 10; i < 20; ++i)
        older.push_back(News("event " + std::to_string(i)));
    // The last argument is the page number. Page 1 makes the ten older lines join those held,
    // while the total is set to 25 again and not raised by them.
    Send(std::make_shared<ChatNotification>(ChatNotification::UPDATE_ALLIANCE_DYNAMIC, older, 25, 1));
    EXPECT_EQ(view->msgTotal, 25) << "the server's count, not taken from the known one";
    EXPECT_EQ(view->msgList->size(), 20u);
    auto list = std::make_shared<ZRListView>();
    // 20 of 25 lines are held, so one row is added for loading more: 21. The next request is for
    // page 2, since pages count from 0 and hold ten lines.
    EXPECT_EQ(news->GetTotalNum(*list), 21) << "still a load-more row";
    EXPECT_EQ(SentBy([&] { news->OnLoadMore(more); }), Codes { 12010 });
    EXPECT_NE(Body(12010).find(R"("page":2)"), std::string::npos) << Body(12010);
}

TEST(AllianceDynamicViewRows, RowsAndTheLoadMorePage)
{
    struct Case {
        size_t n;
        int32_t total;
        int rows;
    };
    // A load-more row is added only when some lines are held and the total is larger: 10 of 25
    // gives 11 rows, 25 of 25 gives 25. A total of 0 adds none to 3 lines, and an empty list has
    // no rows even with a total of 7.
    const std::vector<Case> cases { { 10, 25, 11 }, { 20, 25, 21 }, { 25, 25, 25 }, { 3, 0, 3 }, { 0, 7, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " of " + std::to_string(c.total));
        AllianceDynamicView view;
        for (size_t i = 0; i < c.n; ++i)
            view.msgList->push_back(std::make_shared<ZRView::ChatVO>());
        view.totalMsg = c.total;
        auto list = std::make_shared<ZRListView>();
        EXPECT_EQ(view.GetTotalNum(*list), c.rows);
    }
}

}

namespace {

using RankPreviewTest = AllianceDialogTest;

// The alias reuses the dialog fixture unchanged but gives these tests a suite name of their own.
// The preview opens as another content of the same window, so it is fetched by the dialog's window
// ID.
TEST_F(RankPreviewTest, TheOverviewFillsItsTextsOnceAndHeadsTheRanksUntranslated)
{
    Open(77, 1);
    auto view = Dialog();
    ASSERT_TRUE(view);
    auto window = Window(WindowID::ALLIANCE_DIALOG);
    SentBy([&] { view->OnViewRank(); });
    auto preview = Current<AllianceRankPreview>(WindowID::ALLIANCE_DIALOG);
    ASSERT_TRUE(preview);
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "common.viewrank");
    EXPECT_TRUE(preview->isInit);
    EXPECT_EQ(Text(preview->lblReplaceLeader), "common.impeach");
    EXPECT_EQ(Text(preview->lblPurchaseItmesOnItemlist), "purchase.items.on.itemlist");
    // The rank heads are plain "R1", "R2" and so on, counted from 1 while the label array counts
    // from 0. They aren't text keys, unlike the labels above.
    for (size_t i = 0; i < preview->lblr.size(); ++i)
        EXPECT_EQ(Text(preview->lblr[i]), "R" + std::to_string(i + 1));
    // A second opening on the same view fills nothing again.
    preview->lblChangeName.Get()->SetText("marked");
    SentBy([&] { window->OnBack(); });
    SentBy([&] { view->OnViewRank(); });
    EXPECT_EQ(Current<AllianceRankPreview>(WindowID::ALLIANCE_DIALOG), preview);
    EXPECT_EQ(Text(preview->lblChangeName), "marked");
}

}
