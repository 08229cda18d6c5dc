// A private conversation opened from the mailbox on a real frame, over the real mail store
// and the devserver: the mails of one partner newest first, ten a page; the reply sent
// exactly and the send button's busy state; empty, repeated and impossible replies; the
// tooltip menu's block state; translations by mail id; and nothing left behind on close.
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/records/ZRGameVO.h"
#include "core/text/Digest.h"
#include "core/time/Settings.h"
#include "engine/ui/UICamera.h"
#include "game/catalogue/SigningKey.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/frame/ContentID.h"
#include "engine/ui/UILabel.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/PrivateTemplate.h"
#include "game/social/mail/PrivateTemplateMediator.h"
#include "net/records/MailRecords.h"
#include "platform/native/IosNativeInput.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include <boost/json/parse.hpp>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Ann (1003) and the player share this conversation; Bob (1004) has another.
constexpr int64_t WITH_ANN = 10000001003;
constexpr int64_t WITH_BOB = 10000001004;
// Above every mail of the world, so a sync brings only what a test adds.
constexpr int64_t FIRST_ID = 5001;

// A test stores its mails first and then calls Open, which looks for the conversation's row and
// gives null when there is none; hence the ASSERT_TRUE on the view in each test.
class PrivateTemplateTest : public DialogTest<SocialCatalogueTest> {
protected:
    void SetUp() override
    {
        SocialCatalogueTest::SetUp();
        FrameTemplates::Register();
        MailTemplates::Register();
        ChatTemplates::Register();
        // One library holds the prefabs of the frame and of the mail pages. It is registered under
        // the manager's path before MakeFrame, so that the frame finds its parts.
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        MailTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(blocks);
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        // This history is global, so it is dropped before and after each test and no line of one
        // test can turn up in the next.
        ZRGameVO::global_chat_history.reset();
        // The clock stands 100000 seconds after the send time of mail 5001. Mails follow a minute
        // apart by id, so even the 25th, sent 1440 seconds after the first, lies in the past.
        Settings::SetServerTime(1767100000);
        MakeFrame();
        Settle();
    }
    void TearDown() override
    {
        // The scene objects go first, while the facade and the resources are still there for them;
        // the resources are cleared last.
        DestroyObjects();
        ZRGameVO::global_chat_history.reset();
        Settings::SetServerTime(0);
        SocialCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // A mail of the conversation, a minute after the one before it by id.
    static ZRServer::ApiMessageVO Mail(int64_t id, bool own, const std::string& text, int64_t type = WITH_ANN)
    {
        ZRServer::ApiMessageVO mail;
        mail.id = id;
        mail.type = type;
        // Both directions of a conversation carry the same type, and own only swaps the parties.
        // Mail(5002, true, "hi Ann") goes from 1001 to 1003 under type 10000001003, and the answer
        // comes back under that type too.
        const bool bob = type == WITH_BOB;
        mail.from_id = own ? 1001 : bob ? 1004 : 1003;
        mail.from_name = own ? "DevLord" : bob ? "Bob" : "Ann";
        mail.from_icon = own ? 1 : 3;
        mail.to_id = own ? (bob ? 1004 : 1003) : 1001;
        mail.to_name = own ? (bob ? "Bob" : "Ann") : "DevLord";
        mail.to_icon = own ? 3 : 1;
        // The record carries its text in Base64, while the tests compare with the plain text the
        // view shows.
        mail.content = Utils::StringToBase64(text);
        mail.reward_list = boost::json::parse("[]");
        // Ids and times rise together: 5001 is sent at 1767000000 and 5003 is sent 120 seconds
        // later. Newest first therefore also means highest id first.
        mail.send_time = 1767000000 + static_cast<int32_t>(id - FIRST_ID) * 60;
        return mail;
    }
    // count mails from Ann, the oldest first.
    void StoreFromAnn(int count, int64_t first = FIRST_ID)
    {
        std::vector<ZRServer::ApiMessageVO> mails;
        for (int i = 0; i < count; ++i)
            mails.push_back(Mail(first + i, false, "line " + std::to_string(i + 1)));
        Store(mails);
    }
    // ASSERT_TRUE returns from the function it stands in, so a failed insert ends Store but not
    // the test that called it.
    void Store(const std::vector<ZRServer::ApiMessageVO>& mails) { ASSERT_TRUE(mailbox->InsertMessages(mails)); }

    // The mailbox on its mail tab, then the conversation's row tapped.
    std::shared_ptr<PrivateTemplate> Open(int64_t type = WITH_ANN)
    {
        ZRFrameManager::Instance()->Show(std::string(WindowID::MESSAGE_DIALOG), std::string(ContentID::MESSAGE_LIST), {}, "popbigwindow");
        app.Step();
        page = Current<MessageList>(WindowID::MESSAGE_DIALOG);
        if (!page)
            return nullptr;
        // The window's background paper, as the designed window has one.
        if (auto bg = Window(WindowID::MESSAGE_DIALOG)->bg.Get(); bg && !bg->paper.Get())
            bg->paper = engine::SceneObject::Create("paper", bg->ObjectPtr())->AddComponent<engine::UITexture>();
        // The tab is tapped through the UI's click event, which tests the toggle's wiring as well.
        // The rows are read only after a further frame step.
        engine::UICamera::Notify(page->tabMail.toggle.Get()->Object(), "OnClick");
        app.Step();
        // The loop runs over a copy of the list, so row stays valid even if the tap rebuilds
        // page->messageList.
        for (const auto& row : std::vector(page->messageList)) {
            if (row->type() != type)
                continue;
            page->ClickMessage(row);
            // What opening sends (marking it read) is answered before the test goes on.
            SentBy([] { });
            // The content area must hold exactly one template. None, several, or one of another
            // class give null, which the caller reports.
            auto area = page->content.Get();
            return area && area->templates.size() == 1 ? std::dynamic_pointer_cast<PrivateTemplate>(area->templates.front()) : nullptr;
        }
        return nullptr;
    }

    // The bubbles shown, top first, as "side: text".
    static Lines Bubbles(const PrivateTemplate& view)
    {
        // Side 0 is the partner's and side 1 the player's own. The text comes from ContentDetails,
        // so a translation being shown appears here instead of the source. The footer and rows
        // without a mail are left out.
        Lines out;
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ChatMessageListItem>(item); row && row->Visible() && row->vo)
                out.push_back(std::to_string(row->type) + ": " + row->vo->ContentDetails().Raw());
        return out;
    }
    static std::shared_ptr<ListViewItemMoreLoading> Footer(const PrivateTemplate& view)
    {
        // A footer that is not on screen counts as none, so the paging test first focuses the last
        // index and steps a frame before it asks.
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto footer = std::dynamic_pointer_cast<ListViewItemMoreLoading>(item); footer && footer->Visible())
                return footer;
        return nullptr;
    }
    static std::shared_ptr<ChatMessageListItem> RowOf(const PrivateTemplate& view, int64_t id)
    {
        // Finds the row by its mail's id at the moment of the call. After a refresh the tests look
        // it up again, since an older row may by then show another mail.
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ChatMessageListItem>(item); row && row->Visible() && row->vo && row->vo->id == id)
                return row;
        return nullptr;
    }
    static std::vector<int64_t> Ids(const PrivateTemplate& view)
    {
        // Reads the loaded mails rather than the rows, so mails scrolled out of view are counted
        // too.
        std::vector<int64_t> ids;
        for (const auto& mail : view.privateList)
            ids.push_back(mail->id);
        return ids;
    }
    // Types the reply and taps send; waits for what it sends, its replies' requests too.
    std::vector<int32_t> Reply(PrivateTemplate& view, const std::string& text)
    {
        view.txtContent.Get()->SetValue(text);
        // The result lists the request numbers in the order sent; an empty one means that the
        // client itself stopped the reply.
        return SentBy([&] { engine::UICamera::Notify(view.btnSend.Get()->Object(), "OnClick"); });
    }
    static bool SendEnabled(const PrivateTemplate& view) { return view.btnSend.Get()->IsEnabled(); }
    // Sets the gameconfig table to this one row, so that a translation goes out as request 12100,
    // which a test can watch and hold back. It is set before the conversation is opened.
    void ServerTranslates() { gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n15000,use_server_translation,1\n"); }

    // Kept as a member so that a test can ask about a blocked player directly; the same instance
    // is registered with the facade.
    std::shared_ptr<BlockListProxy> blocks = std::make_shared<BlockListProxy>();
    std::shared_ptr<MessageList> page;
};

TEST_F(PrivateTemplateTest, OpeningTheRowShowsThatPartnersMailsNewestFirstEachOnItsSide)
{
    // Bob's mail has the highest id, 5004, so it would head the list if the conversation were not
    // picked by type.
    Store({ Mail(FIRST_ID, false, "hello"), Mail(FIRST_ID + 1, true, "hi Ann"), Mail(FIRST_ID + 2, false, "how are you?"),
        Mail(FIRST_ID + 3, false, "not for Ann", WITH_BOB) });
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetMessageType(), WITH_ANN);
    EXPECT_EQ(view->totalCount, 3) << "Bob's mail is another conversation";
    EXPECT_EQ(Ids(*view), (std::vector<int64_t> { FIRST_ID + 2, FIRST_ID + 1, FIRST_ID }));
    EXPECT_EQ(Bubbles(*view), (Lines { "0: how are you?", "1: hi Ann", "0: hello" }));
    EXPECT_EQ(view->listView.Get()->VisibleItems().front()->Type(), "ChatMessageListItem0");
    EXPECT_FALSE(Footer(*view));
    EXPECT_EQ(Text(view->lblSend), "common.send");
    EXPECT_EQ(view->txtContent.Get()->DefaultText(), "common.sendmessage.default");
    // Row heights are measured on this hidden item. It has to exist, stay inactive and hang
    // directly under the view, and GetHeight must agree with it for each mail.
    auto measure = view->itemTemp.Get();
    ASSERT_TRUE(measure);
    EXPECT_FALSE(measure->Object()->ActiveSelf());
    EXPECT_EQ(measure->Object()->Parent(), view->Object());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view->GetHeight(i), measure->GetItemHeight(std::dynamic_pointer_cast<ZRClient::PrivateContent>(view->privateList[i]))) << i;
    EXPECT_EQ(mailbox->GetUnReadMessageCountByType(WITH_ANN), 0) << "opening reads the conversation";
    EXPECT_EQ(mailbox->GetUnReadMessageCountByType(WITH_BOB), 1);
    auto* paper = Window(WindowID::MESSAGE_DIALOG)->bg.Get()->paper.Get().get();
    ASSERT_TRUE(paper);
    EXPECT_FALSE(paper->Object()->ActiveSelf()) << "the conversation brings its own background";
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(PrivateTemplateMediator::NAME));

    page->OnBack();
    app.Step();
    EXPECT_TRUE(paper->Object()->ActiveSelf()) << "back on the list, the paper shows again";
}

TEST_F(PrivateTemplateTest, TenMailsShowNoFooterAndElevenAFooterWhosePageAddsTheLast)
{
    StoreFromAnn(10);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetTotalNum(*view->listView.Get()), 10);
    // Focusing the last mail, index 9, brings the end of the list into view, where a footer would
    // show if there were one.
    view->listView.Get()->Focus(9, 0, true);
    app.Step();
    EXPECT_FALSE(Footer(*view));

    // The new mail is 5011 and becomes the newest. Opened again, the first page holds 5011 down to
    // 5002, which leaves 5001 alone for the second page.
    StoreFromAnn(1, FIRST_ID + 10);
    view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->totalCount, 11);
    EXPECT_EQ(view->GetTotalNum(*view->listView.Get()), 11) << "ten mails and the footer";
    // Index 10 is one past the ten loaded mails, so this is the footer's own height and not that
    // of a mail.
    EXPECT_EQ(view->GetHeight(10), 120);
    view->listView.Get()->Focus(10, 0, true);
    app.Step();
    auto footer = Footer(*view);
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->loading.Get()->LocalPosition().x, 524);
    // In view, the footer spins and asks for the next page.
    Advance(1, 0.1);
    // GetTotalNum is 11 both before and after the load, first as 10 mails and a footer, then as 11
    // mails. The page number and the size of privateList are what tell the two states apart.
    EXPECT_EQ(view->currentPage, 2);
    EXPECT_EQ(view->privateList.size(), 11u);
    EXPECT_EQ(view->privateList.back()->id, FIRST_ID) << "the oldest comes last";
    EXPECT_EQ(view->GetTotalNum(*view->listView.Get()), 11) << "every mail, no footer";
}

TEST_F(PrivateTemplateTest, TheReplyGoesExactlyAsTypedWithoutEmojiToTheOtherPartyOfTheNewestMail)
{
    // Without an alliance nothing is added to the text.
    player->playerVO->setAllianceID(0);
    struct Case {
        const char* name;
        bool newestOwn;
        std::string typed, sent;
    };
    // Only the emoji is taken out. The blanks at both ends stay, and so do the two that stood
    // around the emoji, which is why the sent text has a double blank after "you".
    const Case cases[] = {
        { "the newest from Ann", false, "on my way", "on my way" },
        { "the newest the player's own: its to_id", true, "  see you \xF0\x9F\x98\x80 soon ", "  see you  soon " },
    };
    int64_t id = FIRST_ID;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store({ Mail(id, false, "older"), Mail(id + 1, c.newestOwn, "newest") });
        // The second case uses ids 5003 and 5004, above those of the first, so its own mail is the
        // newest of the four in the store by then. The receiver is 1003 both times, once as
        // from_id and once as to_id.
        id += 2;
        auto view = Open();
        ASSERT_TRUE(view);
        EXPECT_EQ(Reply(*view, c.typed), (std::vector<int32_t> { 13132, 13131 })) << "the reply's update asks for the new mail";
        // The body is compared as text, so the order of its fields is checked along with their
        // values.
        EXPECT_EQ(Body(13132), R"({"to_id":1003,"title":"o","content":")" + c.sent + "\"}");
        EXPECT_EQ(view->txtContent.Get()->Value(), "");
        EXPECT_TRUE(view->isSending);
        EXPECT_FALSE(SendEnabled(*view));
        // The sending state belongs to the view. Closing the window here lets the next case begin
        // with an idle view and an enabled button.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(PrivateTemplateTest, AnEmptyOrEmojiOnlyReplySendsNothingAndARepeatWithinTheWaitIsRefusedAndCleared)
{
    StoreFromAnn(2);
    auto view = Open();
    ASSERT_TRUE(view);
    // One view takes all three texts in turn, which works only as long as a stopped reply leaves
    // isSending false and the button enabled.
    for (const std::string typed : { "", "   ", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(Reply(*view, typed), std::vector<int32_t> {});
        EXPECT_EQ(view->txtContent.Get()->Value(), typed == "   " ? "   " : "") << "the emoji are taken out of the field";
        EXPECT_FALSE(view->isSending);
        EXPECT_TRUE(SendEnabled(*view));
    }
    EXPECT_EQ(Reply(*view, "again"), (std::vector<int32_t> { 13132, 13131 }));
    // Takes away the toasts collected so far, so that the check below sees only the one from the
    // refusal.
    Toasts();
    // The button is off while the first is under way; the chat's send button shares the check.
    view->txtContent.Get()->SetValue("again");
    EXPECT_EQ(SentBy([&] { view->OnSend(); }), std::vector<int32_t> {}) << "the same text within the wait";
    EXPECT_EQ(Toasts(), (Lines { "toast toaster.chat.cd | common_tanhao" }));
    EXPECT_EQ(view->txtContent.Get()->Value(), "") << "the refused text is cleared";
}

TEST_F(PrivateTemplateTest, ASilencedPlayerKeepsTheTextAndSendsNothing)
{
    StoreFromAnn(1);
    auto view = Open();
    ASSERT_TRUE(view);
    // The ban is set after the view is open, so it must be looked at when the reply is sent. It
    // ends 600 seconds after the current server time.
    player->banEndtime = Settings::ServerTime() + 600;
    EXPECT_EQ(Reply(*view, "let me speak"), std::vector<int32_t> {});
    EXPECT_EQ(view->txtContent.Get()->Value(), "let me speak");
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_FALSE(view->isSending);
}

TEST_F(PrivateTemplateTest, TheSendingStateEndsAtTheFifteenthTickOrAtTheNextMailSync)
{
    StoreFromAnn(1);
    auto view = Open();
    ASSERT_TRUE(view);
    // Taken before sending, because the running dots change the label and it must return to
    // exactly this place when the state ends.
    const float labelX = view->lblSend.Get()->Object()->LocalPosition().x;
    EXPECT_EQ(view->resButtonLocalPosX, labelX);
    Reply(*view, "no mail comes back");
    EXPECT_FALSE(SendEnabled(*view));
    Advance(1, 0.5);
    EXPECT_NE(Text(view->lblSend), "common.send") << "the dots run while sending";
    // Ticks come at 0 seconds and then every second. After 1 + 12.5 = 13.5 seconds those at 0 to
    // 13 have run, fourteen in all; the next half second reaches 14 and the fifteenth.
    Advance(12.5, 0.5);
    EXPECT_EQ(view->sendCount, 14);
    EXPECT_FALSE(SendEnabled(*view)) << "fourteen ticks, the first at once";
    Advance(0.5, 0.5);
    EXPECT_TRUE(SendEnabled(*view));
    EXPECT_FALSE(view->isSending);
    // The counter and the repeating call must both be gone: a count left at 14 would end the next
    // reply's state at its first tick.
    EXPECT_EQ(view->sendCount, 0);
    EXPECT_FALSE(view->IsInvoking("UpdateTime"));
    EXPECT_EQ(Text(view->lblSend), "common.send");
    EXPECT_EQ(view->lblSend.Get()->Object()->LocalPosition().x, labelX);

    // The server stores the reply: the sync it asks for brings it, newest on top.
    ASSERT_TRUE(server.AddMail(R"({"id":5002,"channel":0,"type":10000001003,"from_id":1001,"from_name":"DevLord","from_icon":1,)"
                               R"("to_id":1003,"to_name":"Ann","to_icon":3,"title":"o","content_plain":"stored","reward_list":[],)"
                               R"("send_time":1767000060,"life_time":0,"reward_time":0,"reward_status":0,"status":0})"));
    // Mail 5002 is already on the server, so the sync that follows this reply brings it. The wait
    // is for the list to grow, which ends the busy state well before its last tick.
    Reply(*view, "stored");
    ASSERT_TRUE(Pump([&] { return view->privateList.size() == 2; }));
    EXPECT_TRUE(SendEnabled(*view)) << "the sync ended it";
    EXPECT_EQ(Text(view->lblSend), "common.send");
    EXPECT_EQ(Bubbles(*view), (Lines { "1: stored", "0: line 1" }));
    EXPECT_EQ(mailbox->GetUnReadMessageCountByType(WITH_ANN), 0);
}

TEST_F(PrivateTemplateTest, ASyncWhileOnPageThreeReturnsToTheTopAndToPageOne)
{
    StoreFromAnn(25);
    auto view = Open();
    ASSERT_TRUE(view);
    // Asks for the next page directly instead of scrolling: 10 mails become 20, then 25 on page
    // three.
    view->ListEndHandler();
    view->ListEndHandler();
    EXPECT_EQ(view->currentPage, 3);
    EXPECT_EQ(view->privateList.size(), 25u);
    view->listView.Get()->Focus(20, 0, true);
    app.Step();
    ASSERT_GT(view->listView.Get()->StartIndex(), 0);
    // No mail has been added; the notification alone reloads the first page. With only ten mails
    // left, a scroll position near index 20 would lie past the end, so the list has to go back to
    // the top.
    DefaultNotication::Send(DefaultNotication::MESSAGE_DOWNLOAD);
    app.Step();
    EXPECT_EQ(view->currentPage, 1);
    EXPECT_EQ(view->privateList.size(), 10u);
    EXPECT_EQ(view->listView.Get()->StartIndex(), 0);
    EXPECT_EQ(Bubbles(*view).front(), "0: line 25");
}

TEST_F(PrivateTemplateTest, BlockingFromTheMenuThenOpeningItAgainOffersUnblock)
{
    StoreFromAnn(1);
    Store({ Mail(FIRST_ID + 1, true, "mine") });
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(RowOf(*view, FIRST_ID + 1)->Tooltip.Get()) << "no menu over the player's own bubble";
    auto row = RowOf(*view, FIRST_ID);
    ASSERT_TRUE(row);
    auto menu = row->Tooltip.Get();
    ASSERT_TRUE(menu);
    row->OnClickLink("");
    ASSERT_TRUE(menu->IsShown());
    EXPECT_EQ(Text(menu->blockLabel), "common.block");
    // The answer is set before the tap, because SentBy returns only after the request has been
    // answered.
    server.SetReply(13140, R"({"blockid":1003,"uid":1001,"channel":1,"subchannel":0,"player_name":"Ann","player_power":10,"player_icon":3})");
    EXPECT_EQ(SentBy([&] { menu->OnClicBlock(); }), std::vector<int32_t> { 13140 });
    EXPECT_EQ(Body(13140), R"({"blockid":1003,"pk_id":1001,"channel":1,"subchannel":0})");
    EXPECT_TRUE(blocks->IsPlayerBlocked(1003));
    // The same mail's menu is opened a second time. Its label follows the block list at the moment
    // of opening, so it now offers the opposite choice.
    row = RowOf(*view, FIRST_ID);
    row->OnClickLink("");
    ASSERT_TRUE(row->Tooltip.Get()->IsShown());
    EXPECT_EQ(Text(row->Tooltip.Get()->blockLabel), "common.unblock");
    EXPECT_EQ(Bubbles(*view).size(), 2u) << "a blocked partner's mails still show";
    EXPECT_EQ(SentBy([&] { row->Tooltip.Get()->OnClicBlock(); }), std::vector<int32_t> { 13142 }) << "and the same choice unblocks";
}

TEST_F(PrivateTemplateTest, ATranslationGoesOutUnderTheMailIdAndComesBackToThatMail)
{
    ServerTranslates();
    Store({ Mail(FIRST_ID, false, "salut&lang=fr"), Mail(FIRST_ID + 1, false, "bonjour&lang=fr") });
    auto view = Open();
    ASSERT_TRUE(view);
    auto row = RowOf(*view, FIRST_ID);
    ASSERT_TRUE(row);

    // Held, the reply leaves the mail translating: a tap does nothing meanwhile, and a chat
    // line's translation, arriving under the same name, finds no mail.
    server.SetReply(12100, R"({"msg":"hi","tag":"5001","type":1})");
    // Replies are held before the tap; otherwise the answer would arrive within SentBy and the
    // translating state could not be observed.
    server.HoldReplies(12100);
    EXPECT_EQ(SentBy([&] { row->OnClickTranslation(); }), std::vector<int32_t> { 12100 });
    // The mail id goes out as the tag, which leads the answer back to its mail. The suffix
    // "&lang=fr" has become the source field, so msg and the signed text are just "salut".
    EXPECT_EQ(Body(12100), R"({"msg":"salut","tolang":"en","source":"fr","tag":"5001","type":1,"v":")" + SigningKey::Sign({ "salut" }) + "\"}");
    EXPECT_TRUE(row->vo->isTranslating());
    EXPECT_EQ(SentBy([&] { row->OnClickTranslation(); }), std::vector<int32_t> {}) << "still translating";
    // The whole tag has to be a mail id. "5001x" begins with the id of the waiting mail and would
    // hit it if only the leading digits were read.
    for (const char* tag : { "line-7", "5001x", "" })
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChatNotification>(ChatNotification::UPDATE_TRANSLATION_MSG, "Hallo", tag, 1));
    EXPECT_TRUE(row->vo->isTranslating());
    EXPECT_FALSE(row->vo->hasTranslation());
    EXPECT_EQ(Bubbles(*view), (Lines { "0: bonjour", "0: salut" }));

    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return row->vo->hasTranslation(); }));
    app.Step();
    row = RowOf(*view, FIRST_ID);
    ASSERT_TRUE(row);
    EXPECT_EQ(Bubbles(*view), (Lines { "0: bonjour", "0: hi" }));
    EXPECT_FALSE(row->vo->isTranslating());
    // Index 1 is mail 5001, below the newer 5002. Its height follows the text on show: the
    // translation's here, and the source's again once toggled back.
    EXPECT_EQ(view->GetHeight(1), row->vo->itemtranslationheight());

    // Toggling shows the source again, and no request goes out.
    EXPECT_EQ(SentBy([&] { row->OnClickTranslation(); }), std::vector<int32_t> {});
    EXPECT_EQ(Bubbles(*view), (Lines { "0: bonjour", "0: salut" }));
    EXPECT_EQ(view->GetHeight(1), row->vo->itemheight());
}

TEST_F(PrivateTemplateTest, TheOtherPartysAvatarAsksForTheirProfileAndTheEmojiGoIntoTheField)
{
    StoreFromAnn(1);
    Store({ Mail(FIRST_ID + 1, true, "mine") });
    auto view = Open();
    ASSERT_TRUE(view);
    const auto profile = SentBy([&] { RowOf(*view, FIRST_ID)->ClickHeadIcon(); });
    ASSERT_FALSE(profile.empty());
    EXPECT_EQ(profile.front(), 13102) << "then what the profile's reply asks for";
    EXPECT_EQ(Body(13102), R"({"player_id":1003})");
    EXPECT_EQ(SentBy([&] { RowOf(*view, FIRST_ID + 1)->ClickHeadIcon(); }), std::vector<int32_t> {}) << "the own avatar";

    engine::UICamera::Notify(view->Object()->Find("btnEmoji").get(), "OnClick");
    app.Step();
    auto panel = view->emojiPanel.Get();
    ASSERT_TRUE(panel->Object()->ActiveSelf());
    view->txtContent.Get()->SetValue("hi ");
    // The code is added behind what the field already holds, so the typed "hi " must survive.
    panel->ClickEmojiHandler("#005");
    EXPECT_EQ(view->txtContent.Get()->Value(), "hi #005");
    view->HideEmojiPanel();
    EXPECT_FALSE(panel->Object()->ActiveSelf());
    auto native = view->iosNativeInput.Get();
    ASSERT_TRUE(native) << "the field's native input, bound once";
    // The view must hold the very component that sits on the field; a keyboard handler set on
    // another one would not belong to this field.
    EXPECT_EQ(native.get(), view->txtContent.Get()->Object()->GetComponent<IosNativeInput>().get());
    EXPECT_TRUE(native->mKeyboardWillShowHandler);
}

TEST_F(PrivateTemplateTest, WithNoMailLoadedNothingIsSentAndTheStateStaysIdle)
{
    StoreFromAnn(1);
    auto view = Open();
    ASSERT_TRUE(view);
    // An empty summary clears the loaded mails but not the conversation's type. The reply then has
    // no newest mail to take its receiver from.
    view->Show(std::make_shared<ZRClient::MessageSummaryVO>());
    EXPECT_EQ(view->GetMessageType(), WITH_ANN) << "still this conversation";
    EXPECT_TRUE(view->privateList.empty());
    // Emptied so that the warning found below can only come from this reply.
    log.lines.clear();
    EXPECT_EQ(Reply(*view, "anyone?"), std::vector<int32_t> {});
    EXPECT_FALSE(view->isSending);
    EXPECT_TRUE(SendEnabled(*view));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no mail of conversation 10000001003 loaded"));
}

TEST_F(PrivateTemplateTest, TheMediatorListensInOrderAndClosingTheConversationLeavesNothingBehind)
{
    StoreFromAnn(1);
    auto view = Open();
    ASSERT_TRUE(view);
    auto mediator = ZR::MVC::Facade::Instance().RetrieveMediator(PrivateTemplateMediator::NAME);
    ASSERT_TRUE(mediator);
    Lines names;
    for (const auto& interest : mediator->ListNotificationInterests())
        names.emplace_back(interest.Name);
    // Compared exactly and in order, spelling included, so an interest that is added, renamed or
    // moved shows up here.
    EXPECT_EQ(names, (Lines { "message_dowload", "UPDATE_TRANSLATION_MSG" }));
    EXPECT_FALSE(view->OnShowTooltipMenu.Empty());
    EXPECT_FALSE(view->OnBlockPlayer.Empty());
    EXPECT_FALSE(view->OnTranslationMsgHandler.Empty());

    // A reply under way when the window closes: it arrives, and its sync, on nobody.
    view->txtContent.Get()->SetValue("bye");
    engine::UICamera::Notify(view->btnSend.Get()->Object(), "OnClick");
    // The test gives up its own reference, so that it does not keep the view alive itself. What
    // remains after closing is seen through the weak pointer.
    std::weak_ptr<PrivateTemplate> weak = view;
    view.reset();
    frame->CloseAllOpenWindows();
    SentBy([] { });
    app.StepFor(1);
    EXPECT_FALSE(ZR::MVC::Facade::Instance().HasMediator(PrivateTemplateMediator::NAME));
    auto gone = weak.lock();
    // Something else may still hold the view, so either outcome will do: freed, or destroyed. In
    // the second case its handlers must have been emptied as well.
    EXPECT_TRUE(!gone || gone->IsDestroyed());
    if (gone) {
        EXPECT_TRUE(gone->OnShowTooltipMenu.Empty());
        EXPECT_TRUE(gone->OnTranslationMsgHandler.Empty());
    }
    // Nothing is compared after this; the sync and the translation for 5001 must simply find no
    // listener. Twenty seconds outlast the fifteen ticks of the sending state, so a timer left
    // running would still fire.
    DefaultNotication::Send(DefaultNotication::MESSAGE_DOWNLOAD);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ChatNotification>(ChatNotification::UPDATE_TRANSLATION_MSG, "x", "5001", 1));
    app.StepFor(20);
}

}
}
