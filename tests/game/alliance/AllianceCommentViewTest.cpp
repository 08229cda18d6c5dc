// The alliance comment board opened from the alliance dialog against the devserver: the
// world's comments and their rows, paging, posting through the compose panel, the action
// menu by rank, blocking a sender, translating a comment, and replies after the board closed.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/text/ZRRTL.h"
#include "core/time/Settings.h"
#include "core/utils/TimeText.h"
#include "engine/Resources.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceComment.h"
#include "game/alliance/AllianceCommentView.h"
#include "game/alliance/AllianceCommentViewCell.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/player/PlayerVO.h"
#include "game/quest/TutorialProxy.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/TranslationIcon.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/SendMessage.h"
#include "platform/native/NativeInvoke.h"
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
#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;
using Data = std::map<std::string, std::any>;
// The server time set for each test, so that times derived from it don't depend on the day the
// test runs.
constexpr int32_t NOW = 1767000000;

// One comment of a reply: id, sender, the sender's alliance and tag, the board, the text.
struct C {
    int64_t id;
    // The defaults describe player 3003, a member of alliance 77 writing on that alliance's board,
    // so a test names only what differs.
    int32_t player { 3003 };
    // 0 stands for a sender without an alliance. Such a comment shows the player's avatar in place
    // of an alliance badge.
    int64_t from { 77 };
    std::string tag { "DVG" };
    std::string content { "Hello" };
    int64_t board { 77 };
    // Two meanings: the six-digit badge code when the sender has an alliance, the avatar id, such
    // as "4", when not.
    std::string badge { "010101" };
    int32_t blocked { 0 };
};

// The total is passed apart from the comments, so a page can claim more than it brings: ten
// comments with a total of 35 leave pages to load. The texts are put into the JSON unescaped, so
// they have to be valid inside a JSON string.
std::string Page(const std::vector<C>& comments, int32_t total)
{
    std::string text = R"({"comment_list":[)";
    for (size_t i = 0; i < comments.size(); ++i) {
        const auto& c = comments[i];
        text += (i ? "," : "") + std::string(R"({"playerid":)") + std::to_string(c.player) + R"(,"allianceid":)" + std::to_string(c.board)
            + R"(,"from_allianceid":)" + std::to_string(c.from) + R"(,"from_alliance_tag":")" + c.tag + R"(","playername":"P)"
            + std::to_string(c.player) + R"(","badge":")" + c.badge + R"(","content":")" + c.content + R"(","sendtime":)" + std::to_string(NOW - 60)
            + R"(,"inblacklist":)" + std::to_string(c.blocked) + R"(,"id":)" + std::to_string(c.id) + "}";
    }
    return text + R"(],"commentTotal":)" + std::to_string(total) + "}";
}

// Comments with ids counting up from the first: Numbered(100, 10) gives 100 to 109, with the
// defaults for the rest.
std::vector<C> Numbered(int64_t from, int64_t count)
{
    std::vector<C> out;
    for (int64_t i = 0; i < count; ++i)
        out.push_back({ from + i });
    return out;
}

// The answer to a block request, 13140. Sub-channel 1 makes blockid a player, 2 an alliance; uid
// is the alliance on whose board the block holds.
std::string Reply(int64_t blockid, int32_t subchannel, int64_t uid = 77)
{
    return R"({"blockid":)" + std::to_string(blockid) + R"(,"uid":)" + std::to_string(uid) + R"(,"channel":2,"subchannel":)" + std::to_string(subchannel)
        + "}";
}

// Drives the real board, compose panel and proxies against the test server. Open brings up the
// board, Row finds a comment on it and Post goes through the compose panel.
class AllianceCommentTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        // The mail templates are added to this library below, so nothing after this point can work
        // without it.
        ASSERT_TRUE(lib);
        // The compose panel is the mail's SendMessage, so the board's post button needs the mail
        // templates in the prefab library too.
        MailTemplates::Register();
        MailTemplates::AddTo(*lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        facade.RegisterProxy(std::make_shared<AllianceHelpProxy>());
        facade.RegisterProxy(std::make_shared<BlockListProxy>());
        MakeFrame();
        // The compose panel opens inside this window, and top is where Compose looks for it.
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::TOP_WINDOW))));
        top = objects.back()->GetComponent<TopWindow>();
        Settle();
        // Set after Settle, like the player's alliance and rank, so that the values the tests
        // count on are the last ones written.
        Settings::SetServerTime(NOW);
        player->playerVO->setAllianceID(77);
        player->playerVO->alliancePos = 5;
        alliance->alliance->Id = 77;
        // The clipboard is shared by the whole process, so it is cleared before and after each
        // test; a copied text must not carry over to the next one.
        NativeInvoke::ResetForTests();
    }
    void TearDown() override
    {
        // The views go first, while the proxies and resources they use are still there.
        DestroyObjects();
        ZR::MVC::Facade::Instance().RemoveProxy(BlockListProxy::NAME);
        NativeInvoke::ResetForTests();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // The board of alliance 77 through the dialog's button, or of another alliance as its
    // dialog opens it, with that first page (the world's without one).
    std::shared_ptr<AllianceCommentView> Open(const std::string& page = {}, int64_t id = 77)
    {
        // Without a page the server's own reply stays in place, which gives the three comments
        // 601, 600 and 599.
        if (!page.empty())
            server.SetReply(16040, page);
        SentBy([&] {
            ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG, std::any(Data { { "id", id }, { "from", int32_t { 1 } } }));
        });
        auto dialog = Current<AllianceDialog>(WindowID::ALLIANCE_DIALOG);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return nullptr;
        // The dialog's button is used for the player's own alliance 77. For another one the
        // content is shown directly with its id, which stays an int64_t because a std::any is read
        // back only as its exact type.
        opened = SentBy([&] {
            if (id == 77)
                dialog->OnComments();
            else
                Window(WindowID::ALLIANCE_DIALOG)->ShowContent(std::string(ContentID::ALLIANCE_COMMENT_CONTENT), std::any(id));
        });
        app.Step();
        return Current<AllianceCommentView>(WindowID::ALLIANCE_DIALOG);
    }
    static std::shared_ptr<ZRListView> List(const AllianceCommentView& view) { return view.listView.Get(); }
    // Asks the list's own row callback, so it counts rows out of view and the load-more row as
    // well.
    static int Rows(const AllianceCommentView& view) { return List(view)->numOfRows(*List(view)); }
    // The visible row of the comment with that id.
    static std::shared_ptr<AllianceCommentViewCell> Row(const AllianceCommentView& view, int64_t id)
    {
        // Only rows in view can be found, and the load-more row is passed over by the cast. Rows
        // belong to the list, so tests look a row up again after the list has changed.
        for (const auto& item : List(view)->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceCommentViewCell>(item); row && row->_allianceComment && row->_allianceComment->id == id)
                return row;
        return nullptr;
    }
    // Null when there is no top window or when it shows something other than the compose panel.
    std::shared_ptr<SendMessage> Compose() const { return top ? std::dynamic_pointer_cast<SendMessage>(top->subContent) : nullptr; }
    // The board's post button, then the text typed and sent in the compose panel.
    Codes Post(AllianceCommentView& view, const std::string& text)
    {
        // Pressing the button only opens the panel, and a step is needed before the text can be
        // entered. The codes returned are those sent by the panel's send button, so a refused text
        // gives an empty list.
        view.postMsg();
        app.Step();
        auto compose = Compose();
        EXPECT_TRUE(compose);
        if (!compose)
            return {};
        compose->txtInput.Get()->SetValue(text);
        return SentBy([&] { compose->OnSend(); });
    }
    std::shared_ptr<TopWindow> top;
    // The codes sent while the board opened, without those of the dialog before it.
    Codes opened;
};

// The language follows the last "&lang=", so in "a&lang=x&lang=de" the language is de and
// "a&lang=x" stays as text the writer typed. The bare tag leaves both the text and the language
// empty, and content keeps the received form.
TEST_F(AllianceCommentTest, TheRecordSplitsOffTheLastLanguageTagAndNamesItsSender)
{
    struct Case {
        std::string content, escaped, lang;
    };
    const Case cases[] { { "hi&lang=fr", "hi", "fr" }, { "Hello", "Hello", "" }, { "a&lang=x&lang=de", "a&lang=x", "de" }, { "&lang=", "", "" } };
    for (const auto& c : cases) {
        // The arguments run: board, sender's alliance, badge, content, player, tag, name, time,
        // blocked, id.
        ZRClient::AllianceComment comment(77, 88, "010203", c.content, 3001, "RDR", "Raider", NOW, false, 9);
        EXPECT_EQ(comment.escape_msg.Raw(), c.escaped) << c.content;
        EXPECT_EQ(comment.source_msg().Raw(), c.escaped) << c.content;
        EXPECT_EQ(comment.from_lang(), c.lang) << c.content;
        EXPECT_EQ(comment.content.Raw(), c.content) << "kept as received";
    }
    ZRClient::AllianceComment member(77, 88, "010203", "x", 3001, "RDR", "Raider", NOW, false, 9000000001);
    EXPECT_EQ(member.GetName(), "(RDR)Raider");
    EXPECT_TRUE(member.isShowBadge());
    // The key is the plain id, written out in full even above 32 bits; translation replies are
    // matched by it.
    EXPECT_EQ(member.md5Key(), "9000000001");
    EXPECT_TRUE(member.canshowTips());
    // Alliance 0 changes two things: the name has no tag in brackets, and the badge field is read
    // as an avatar id.
    ZRClient::AllianceComment loner(77, 0, "4", "x", 3004, "", "DevScout", NOW, false, 5);
    EXPECT_EQ(loner.GetName(), "DevScout");
    EXPECT_FALSE(loner.isShowBadge());
    EXPECT_EQ(loner.AvatarId().value_or(-1), 4);
    // An avatar id has to be a whole, non-negative number that fits. "4x" isn't cut down to 4, and
    // 99999999999 is above the 32-bit limit of 2147483647; each of these gives no id.
    for (const char* badge : { "", "abc", "4x", "-2", "99999999999" })
        EXPECT_FALSE(ZRClient::AllianceComment(77, 0, badge, "x", 1, "", "n", 0, false, 1).AvatarId()) << badge;
    loner.isTranslating(true);
    // Storing a translation does three things at once: it ends the waiting state, keeps the text
    // and switches the comment to showing it.
    loner.translation_msg("hola");
    EXPECT_TRUE(loner.isShowTranslation());
    EXPECT_FALSE(loner.isTranslating());
    EXPECT_TRUE(loner.hasTranslation());
}

// The offer depends on the comment's tag and the current language. An untagged comment could be in
// any language, so it is offered even when its text happens to be in the game's own.
TEST_F(AllianceCommentTest, OnlyFromALanguageOtherThanTheGamesIsTranslationOffered)
{
    const ZRClient::AllianceComment french(77, 0, "4", "salut&lang=fr", 1, "", "n", 0, false, 1);
    const ZRClient::AllianceComment untagged(77, 0, "4", "salut", 1, "", "n", 0, false, 1);
    for (auto language : { LanguageConstants::en, LanguageConstants::fr, LanguageConstants::ar }) {
        LanguageManager::SetCurrentLanguage(language);
        EXPECT_EQ(french.canTranslation(), language != LanguageConstants::fr) << LanguageManager::Code(language);
        EXPECT_TRUE(untagged.canTranslation()) << "without a tag in every language";
    }
    // The current language is global, so English is put back for the tests that follow.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

// The three comments cover the three kinds of row: 601 a member of an alliance with a badge, 600 a
// sender without one, 599 a blocked sender.
TEST_F(AllianceCommentTest, OpeningAsksPageZeroAndShowsTheWorldsComments)
{
    auto view = Open();
    ASSERT_TRUE(view);
    // Counted instead of comparing the whole list, so other requests made while opening don't
    // matter.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 16040), 1);
    EXPECT_EQ(Body(16040), R"({"allianceid":77,"page":0})");
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "alliance.comment");
    EXPECT_EQ(view->AllianceID, 77);
    EXPECT_TRUE(view->isFirstMsg);
    ASSERT_EQ(view->CommentList.size(), 3u);
    EXPECT_EQ(view->CommentTotal, 3);
    EXPECT_EQ(Rows(*view), 3) << "all loaded: no load-more row";
    EXPECT_FALSE(Shown(view->empty));
    // Three rows of 125 and a fixed 80 on top, 455 in all.
    EXPECT_FLOAT_EQ(List(*view)->GetTotalHeight(), 3 * 125 + 80);

    auto member = Row(*view, 601);
    ASSERT_TRUE(member);
    EXPECT_EQ(Text(member->lblUserName), "(DVG)DevRecruit");
    EXPECT_EQ(Text(member->lblComment), "Hello");
    EXPECT_EQ(Text(member->lblleftTime), Utils::FormatTime(1766999000));
    EXPECT_TRUE(Shown(member->badge));
    EXPECT_FALSE(Shown(member->avatarGroup));
    EXPECT_FALSE(Shown(member->black));
    EXPECT_TRUE(Shown(member->btnEdit)) << "the player's own board";
    EXPECT_FALSE(member->IsEditShown());
    EXPECT_EQ(member->btnEditSprite.Get()->SpriteName(), "alliance_menu_ranknew_btn");
    EXPECT_TRUE(Shown(member->_translationIcon)) << "no tag: offered in every language";

    auto loner = Row(*view, 600);
    ASSERT_TRUE(loner);
    EXPECT_EQ(Text(loner->lblUserName), "DevScout");
    EXPECT_EQ(Text(loner->lblComment), "Bonjour à tous") << "without its language tag";
    EXPECT_FALSE(Shown(loner->badge));
    EXPECT_TRUE(Shown(loner->avatarGroup));

    auto blocked = Row(*view, 599);
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(Shown(blocked->black));
    EXPECT_EQ(Text(blocked->lblUserName), "(RDR)Raider");
}

// Ten loaded comments and one extra row make 11. The next page follows from what is loaded: 10
// comments ask for page 1, since pages count from 0, and 20 ask for page 2.
TEST_F(AllianceCommentTest, ThirtyFiveWithTenLoadedEndInALoadMoreRowThatAsksPageOne)
{
    auto view = Open(Page(Numbered(100, 10), 35));
    ASSERT_TRUE(view);
    EXPECT_EQ(Rows(*view), 11);
    EXPECT_EQ(view->getPage(), 1) << "page 1 brings 11-20";
    auto list = List(*view);
    // Row 10 is the load-more row. It has to be scrolled into view first, because VisibleItems
    // leaves out the rest.
    list->Focus(10, 0, true);
    std::shared_ptr<ListViewItemMore> more;
    for (const auto& item : list->VisibleItems())
        if (auto m = std::dynamic_pointer_cast<ListViewItemMore>(item))
            more = m;
    ASSERT_TRUE(more) << "the last row";
    EXPECT_EQ(more->state(), ListViewItemMore::State::Normal);
    EXPECT_FALSE(view->itemMoreTemplate.Get()->Object()->ActiveSelf()) << "the template is put away again";

    // Set before the click, since the click sends the request at once.
    server.SetReply(16040, Page(Numbered(200, 10), 35));
    const auto sent = SentBy([&] { more->OnClick(); });
    EXPECT_EQ(sent, (Codes { 16040 }));
    EXPECT_EQ(Body(16040), R"({"allianceid":77,"page":1})");
    EXPECT_FALSE(view->isFirstMsg);
    app.Step();
    // A later page is added at the end: ids 100 to 109 stay in front and 200 to 209 follow.
    ASSERT_EQ(view->CommentList.size(), 20u) << "appended";
    EXPECT_EQ(view->CommentList.front()->id, 100);
    EXPECT_EQ(view->CommentList.back()->id, 209);
    EXPECT_EQ(Rows(*view), 21) << "the board pages on";
    EXPECT_EQ(view->getPage(), 2);

    // The last page brings 15, so the loaded number meets the total of 35. The extra row goes
    // away, and a further press sends nothing.
    server.SetReply(16040, Page(Numbered(300, 15), 35));
    EXPECT_EQ(SentBy([&] { view->OnClickLoadMoreHandler(more); }), (Codes { 16040 }));
    EXPECT_EQ(Body(16040), R"({"allianceid":77,"page":2})");
    app.Step();
    ASSERT_EQ(view->CommentList.size(), 35u);
    EXPECT_EQ(Rows(*view), 35) << "all loaded: no load-more row";
    EXPECT_TRUE(SentBy([&] { view->OnClickLoadMoreHandler(more); }).empty()) << "nothing more to ask";
}

TEST_F(AllianceCommentTest, AnEmptyBoardShowsTheEmptyNoticeAndNoRows)
{
    auto view = Open(Page({}, 0));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->CommentList.empty());
    EXPECT_EQ(Rows(*view), 0);
    EXPECT_TRUE(Shown(view->empty));
    EXPECT_TRUE(List(*view)->VisibleItems().empty());
    // A total without comments still has no rows.
    view->updateComment({}, 7);
    EXPECT_EQ(Rows(*view), 0);
}

// The reply to a post is a full first page and not the one new comment, so the board takes its
// list over instead of adding to it: three comments become four.
TEST_F(AllianceCommentTest, PostingSendsTheTextAsTypedAndTheReplyReplacesTheBoard)
{
    auto view = Open();
    ASSERT_TRUE(view);
    view->postMsg();
    app.Step();
    auto compose = Compose();
    ASSERT_TRUE(compose);
    EXPECT_EQ(compose->lblHead.Get()->Text(), "alliance.comment.msg");
    EXPECT_EQ(compose->txtInput.Get()->DefaultText(), "common.characterlimit num=150");
    EXPECT_EQ(compose->lblSend.Get()->Text(), "common.send");
    EXPECT_EQ(compose->txtInput.Get()->CharacterLimit(), 150);

    // Exactly the limit of 150 characters, so the whole text has to arrive without being cut.
    const std::string text(150, 'x');
    Toasts();
    const auto sent = Post(*view, text);
    EXPECT_EQ(sent, (Codes { 16041 }));
    EXPECT_EQ(Body(16041), R"({"allianceid":77,"content":")" + text + R"("})");
    app.Step();
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.alliancecomment.send | common_tanhao" }));
    ASSERT_EQ(view->CommentList.size(), 4u) << "the reply's list";
    EXPECT_EQ(view->CommentList.front()->content.Raw(), "Welcome");
    // Back to a first page: paging starts over from the replaced list.
    EXPECT_TRUE(view->isFirstMsg);
    EXPECT_FALSE(top->IsShowUI()) << "the panel closes once sent";
}

// Spaces, line breaks and tabs alone count as blank. The panel stays open so that the writer can
// go on, and each round presses the post button again over the open panel.
TEST_F(AllianceCommentTest, ABlankTextIsNotSent)
{
    auto view = Open();
    ASSERT_TRUE(view);
    for (const char* blank : { "", "   ", " \n\t " }) {
        EXPECT_TRUE(Post(*view, blank).empty()) << '"' << blank << '"';
        EXPECT_EQ(view->CommentList.size(), 3u) << "the board keeps its comments";
        EXPECT_TRUE(top->IsShowUI()) << "the panel stays open";
    }
}

// The board is replaced only by a successful reply. An error carries no list, and taking it for an
// empty one would wipe the comments on view.
TEST_F(AllianceCommentTest, AFailedPostKeepsTheBoard)
{
    auto view = Open();
    ASSERT_TRUE(view);
    // The check for more than zero keeps the later comparison from passing on a board that was
    // empty from the start.
    const size_t shown = view->CommentList.size();
    ASSERT_GT(shown, 0u);
    server.SetError(16041, 5, "nope", 0);
    Toasts();
    EXPECT_EQ(Post(*view, "hi"), (Codes { 16041 }));
    app.Step();
    EXPECT_EQ(view->CommentList.size(), shown) << "nothing was posted, nothing is lost";
    EXPECT_EQ(Rows(*view), static_cast<int>(shown));
    EXPECT_FALSE(List(*view)->VisibleItems().empty());
    EXPECT_TRUE(Toasts().empty()) << "no success toast";
}

// Comment 701 is the player's own, 1001, and still has no action button: what counts is whose
// board it is, not who wrote the comment. Posting is open on both.
TEST_F(AllianceCommentTest, AnotherAlliancesBoardHasNoActionButtonButTakesPosts)
{
    auto view = Open(Page({ { 700, 3001, 88, "RDR", "ours", 88, "020304" }, { 701, 1001, 77, "DVG", "hi", 88 } }, 2), 88);
    ASSERT_TRUE(view);
    EXPECT_EQ(Body(16040), R"({"allianceid":88,"page":0})");
    for (int64_t id : { 700, 701 }) {
        auto row = Row(*view, id);
        ASSERT_TRUE(row) << id;
        EXPECT_FALSE(Shown(row->btnEdit)) << id;
    }
    EXPECT_EQ(Post(*view, "hello raiders"), (Codes { 16041 }));
    EXPECT_EQ(Body(16041), R"({"allianceid":88,"content":"hello raiders"})");
}

// A viewer's rank, a comment, and whether that viewer may block its sender.
struct PermissionCase {
    const char* what;
    int32_t viewer;
    C comment;
    bool block;
};

// Blocking needs all of these: the player's own board, rank 4 or 5, a sender from outside the
// alliance who isn't the player, and no block yet. Each refused case breaks one of them, so
// dropping a condition makes its case fail.
TEST_F(AllianceCommentTest, OnlyAnR4OrR5MayBlockAnOutsiderNotYetBlockedOnTheirOwnBoard)
{
    // The player's own comment carries alliance 0, as if written before joining. The alliance
    // check alone would take it for an outsider's, so the player id has to be compared too.
    const PermissionCase cases[] {
        { "an outside alliance's member, R5", 5, { 1, 3001, 88, "RDR" }, true },
        { "an outside alliance's member, R4", 4, { 1, 3001, 88, "RDR" }, true },
        { "a sender without alliance, R4", 4, { 1, 3004, 0, "" }, true },
        { "an outsider, R3", 3, { 1, 3001, 88, "RDR" }, false },
        { "a member of the own alliance", 5, { 1, 3003, 77 }, false },
        { "the player's own comment without alliance", 5, { 1, 1001, 0, "" }, false },
        { "a blocked sender", 5, { 1, 3001, 88, "RDR", "x", 77, "010101", 1 }, false },
        { "another alliance's board", 5, { 1, 3001, 88, "RDR", "x", 89 }, false },
    };
    for (const auto& c : cases) {
        player->playerVO->alliancePos = c.viewer;
        const auto& m = c.comment;
        const ZRClient::AllianceComment comment(m.board, m.from, m.badge, m.content, m.player, m.tag, "n", NOW, m.blocked != 0, m.id);
        EXPECT_EQ(comment.GetBlackPermission(), c.block) << c.what;
        // The action menu as such depends on the board alone; rank and sender decide only about
        // its block entry.
        EXPECT_EQ(comment.GetOperationPermission(), m.board == 77) << c.what;
    }
}

// Opening one menu closes the others, which takes the board's help because each row knows only its
// own. The entries shown are chosen anew each time a menu opens.
TEST_F(AllianceCommentTest, TheMenuOffersCopyAndBlockByPermissionAndOneMenuOpensAtATime)
{
    auto view = Open(Page({ { 1, 3001, 88, "RDR", "outsider", 77, "020304" }, { 2, 3003, 77, "DVG", "member" } }, 2));
    ASSERT_TRUE(view);
    auto outsider = Row(*view, 1);
    auto member = Row(*view, 2);
    ASSERT_TRUE(outsider && member);
    outsider->OnClickEdit();
    ASSERT_TRUE(outsider->IsEditShown());
    EXPECT_EQ(outsider->btnEditSprite.Get()->SpriteName(), "alliance_menu_rank_btn");
    auto op = outsider->CommentOp.Get();
    EXPECT_TRUE(Shown(op->Block));
    EXPECT_TRUE(Shown(op->Copy));
    EXPECT_FALSE(Shown(op->View)) << "Copy takes the first row";
    // Each entry is 60 high: Copy and Block make 120, Copy alone makes 60.
    EXPECT_EQ(op->EditBG.Get()->Height(), 120);
    EXPECT_EQ(Text(op->lblCopy), "common.copy");
    EXPECT_EQ(Text(op->lblBlock), "common.block");
    const auto button = outsider->btnEdit.Get()->LocalPosition();
    const auto bg = op->EditBG.Get();
    const float width = static_cast<float>(bg->Width());
    // The background ends 56 to the left of the button, where the arrow sits, and its position is
    // its centre; hence the further half width.
    EXPECT_FLOAT_EQ(bg->Object()->LocalPosition().x, button.x - 56 - width / 2);
    EXPECT_FLOAT_EQ(bg->Object()->LocalPosition().y, button.y);
    EXPECT_FLOAT_EQ(op->EditArrow.Get()->Object()->LocalPosition().x, button.x - 56);
    const auto copyAt = op->Copy.Get()->Object()->LocalPosition();
    // Measured from the background's left edge, 5 inside it. Block sits one entry, 60, below Copy.
    EXPECT_FLOAT_EQ(copyAt.x, button.x - 56 - width + 5);
    EXPECT_FLOAT_EQ(copyAt.y, button.y - 2.5f);
    EXPECT_FLOAT_EQ(op->Block.Get()->Object()->LocalPosition().y, copyAt.y - 60);
    EXPECT_EQ(op->Copy.Get()->Width(), op->View.Get()->Width());

    member->OnClickEdit();
    EXPECT_FALSE(outsider->IsEditShown()) << "the other menus close";
    EXPECT_EQ(outsider->btnEditSprite.Get()->SpriteName(), "alliance_menu_ranknew_btn");
    ASSERT_TRUE(member->IsEditShown());
    EXPECT_FALSE(Shown(member->CommentOp.Get()->Block)) << "a member of the own alliance";
    EXPECT_EQ(member->CommentOp.Get()->EditBG.Get()->Height(), 60);
    // A tap on the text closes the menu without doing anything else; below, a second press of the
    // button does the same.
    member->OnClickComment();
    EXPECT_FALSE(member->IsEditShown()) << "a tap on the text closes every menu";
    member->OnClickEdit();
    member->OnClickEdit();
    EXPECT_FALSE(member->IsEditShown()) << "the button closes its open menu";

    // The row was built while the player had rank 5. The block entry still goes away, so the rank
    // is read when the menu opens and not when the row is filled.
    player->playerVO->alliancePos = 3;
    outsider->OnClickEdit();
    EXPECT_FALSE(Shown(outsider->CommentOp.Get()->Block)) << "never for an R3";
}

// Comment 600 arrives with a language tag, which must not reach the clipboard. Copying also closes
// the menu, while viewing asks the server for the sender, 3004.
TEST_F(AllianceCommentTest, CopyTakesTheTextWithoutItsTagAndViewAsksTheSendersProfile)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto row = Row(*view, 600);
    ASSERT_TRUE(row);
    row->OnClickEdit();
    row->OnClickCopy();
    EXPECT_EQ(NativeInvoke::ClipboardText(), "Bonjour à tous");
    EXPECT_FALSE(row->IsEditShown());
    const auto sent = SentBy([&] { row->OnClickView(); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 13102), 1);
    EXPECT_EQ(Body(13102), R"({"player_id":3004})");
}

// A sender without an alliance is blocked as a player, sub-channel 1. Comment 3 is by the same
// player but written from alliance 88, so it stays unmarked; the match needs both the player id
// and the missing alliance.
TEST_F(AllianceCommentTest, BlockingASenderWithoutAllianceMarksOnlyThatPlayersCommentsWithoutAlliance)
{
    auto view = Open(Page({ { 1, 3004, 0, "", "a", 77, "4" }, { 2, 3004, 0, "", "b", 77, "4" }, { 3, 3004, 88, "RDR", "c", 77, "020304" },
                         { 4, 3003, 77 } },
        4));
    ASSERT_TRUE(view);
    // The server's reply does the marking, so it has to name the same player the row belongs to.
    server.SetReply(13140, Reply(3004, 1));
    auto row = Row(*view, 1);
    ASSERT_TRUE(row);
    row->OnClickEdit();
    Toasts();
    const auto sent = SentBy([&] { row->OnClickBlock(); });
    EXPECT_EQ(sent, (Codes { 13140 }));
    EXPECT_EQ(Body(13140), R"({"blockid":3004,"pk_id":77,"channel":2,"subchannel":1})");
    app.Step();
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.blacklist.lock 0=Player 1=P3004 | common_tanhao" }));
    // In the order of the page: the two comments without alliance are marked, the one from 88 and
    // the member's aren't.
    const std::vector<bool> marks { true, true, false, false };
    for (size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(view->CommentList[i]->IsInBlackList, marks[i]) << "comment " << i + 1;
    EXPECT_TRUE(Shown(Row(*view, 2)->black));
    EXPECT_FALSE(Shown(Row(*view, 3)->black));
}

// A sender with an alliance is blocked through it: blockid is 88 and the sub-channel 2, not the
// player's 3002. The comments of 3001 are marked too although 3002's row was pressed.
TEST_F(AllianceCommentTest, BlockingAnAllianceMarksAllItsMembersComments)
{
    auto view = Open(Page({ { 1, 3001, 88, "RDR", "a", 77, "020304" }, { 2, 3002, 88, "RDR", "b", 77, "020304" }, { 3, 3003, 77 } }, 3));
    ASSERT_TRUE(view);
    server.SetReply(13140, Reply(88, 2));
    Toasts();
    SentBy([&] { Row(*view, 2)->OnClickBlock(); });
    EXPECT_EQ(Body(13140), R"({"blockid":88,"pk_id":77,"channel":2,"subchannel":2})");
    app.Step();
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.blacklist.lock 0=Alliance 1=(RDR)P3001 | common_tanhao" }))
        << "named after the first marked comment";
    EXPECT_TRUE(view->CommentList[0]->IsInBlackList);
    EXPECT_TRUE(view->CommentList[1]->IsInBlackList);
    EXPECT_FALSE(view->CommentList[2]->IsInBlackList);
}

// Each reply fails one test: alliance 78 instead of 77, a player without a matching comment, and
// channel 1 instead of 2. The request names 3004, the sender of comment 600, so going by the
// request would mark CommentList[1].
TEST_F(AllianceCommentTest, ABlockNoticeForAnotherBoardOrNobodyOnTheBoardMarksNothing)
{
    auto view = Open();
    ASSERT_TRUE(view);
    Toasts();
    for (const std::string& reply : { Reply(3004, 1, 78), Reply(3003, 1), std::string(R"({"blockid":3004,"uid":77,"channel":1,"subchannel":1})") }) {
        server.SetReply(13140, reply);
        SentBy([&] { BlockListProxy::Instance()->OnAddBlackList(3004, 2, 1, 77, nullptr, ""); });
        app.Step();
        EXPECT_TRUE(Toasts().empty()) << reply;
        EXPECT_FALSE(view->CommentList[1]->IsInBlackList) << reply;
    }
}

TEST_F(AllianceCommentTest, ATranslationRoundTripShowsItThenTogglesWithoutAskingAgain)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto row = Row(*view, 600);
    ASSERT_TRUE(row);
    auto comment = row->_allianceComment;
    EXPECT_TRUE(Shown(row->_translationIcon));
    // The reply is held back so that the state in between can be checked: the comment waiting, the
    // icon moving and a second press sending nothing.
    server.HoldReplies(12100);
    server.SetReply(12100, R"({"msg":"Hello everyone","tag":"600","type":1})");
    row->OnClickTranslation();
    // Body gives "none" until a request has arrived, so this waits for it without needing the
    // reply.
    ASSERT_TRUE(Pump([&] { return Body(12100) != "none"; }));
    // rfind from position 0 tests only the beginning; what follows in the body is left open. The
    // text goes out without its tag, which becomes the source language, and the comment's id goes
    // along as the tag that leads the reply back to it.
    EXPECT_EQ(Body(12100).rfind(R"({"msg":"Bonjour à tous","tolang":"en","source":"fr","tag":"600","type":1,)", 0), 0u) << Body(12100);
    EXPECT_TRUE(comment->isTranslating());
    EXPECT_TRUE(row->_translationIcon.Get()->IsInvoking("LoopAnimation"));
    EXPECT_TRUE(SentBy([&] { row->OnClickTranslation(); }).empty()) << "nothing while it is under way";
    ASSERT_TRUE(Handled(12100, [&] { server.ReleaseHeld(); }));
    app.Step();
    EXPECT_FALSE(comment->isTranslating());
    EXPECT_TRUE(comment->isShowTranslation());
    // Looked up again, since the list may have filled its rows anew for the reply.
    row = Row(*view, 600);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->lblComment), "Hello everyone");
    // The translation is kept with the comment, so switching back and forth needs no further
    // request.
    EXPECT_TRUE(SentBy([&] { row->OnClickTranslation(); }).empty());
    EXPECT_EQ(Text(row->lblComment), "Bonjour à tous") << "back to the source";
    row->OnClickTranslation();
    EXPECT_EQ(Text(row->lblComment), "Hello everyone");
}

// The reply is matched by its tag, not by the row that was pressed last. 999 fits no comment, so
// the text is dropped and 600 goes on waiting.
TEST_F(AllianceCommentTest, ATranslationForAnUnknownTagChangesNoComment)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetReply(12100, R"({"msg":"Hello everyone","tag":"999","type":1})");
    auto row = Row(*view, 600);
    ASSERT_TRUE(row);
    SentBy([&] { row->OnClickTranslation(); });
    app.Step();
    for (const auto& c : view->CommentList) {
        EXPECT_FALSE(c->hasTranslation()) << c->id;
        EXPECT_FALSE(c->isShowTranslation()) << c->id;
    }
    EXPECT_TRUE(view->CommentList[1]->isTranslating()) << "a translation that never arrives leaves it waiting";
}

// Tag, name and text are written by other players and must not turn into colours, links or other
// markup on the label. Both an alliance member's row and a lone sender's row are checked, as they
// are filled differently.
TEST_F(AllianceCommentTest, TheWritersTagAndNameAndTheCommentPrintAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        std::string page = Page({ { 1, 3003, 88, typed, typed }, { 2, 3004, 0, "", typed, 77, "4" } }, 2);
        const std::string named = R"("playername":"P3003")";
        // Page writes names as P and the player id, so the typed name is put in afterwards. Should
        // Page ever write names differently, find would miss and replace would throw instead of
        // testing the wrong text.
        page.replace(page.find(named), named.size(), R"("playername":")" + typed + R"(")");
        auto view = Open(page);
        ASSERT_TRUE(view);
        auto outsider = Row(*view, 1);
        ASSERT_TRUE(outsider);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*outsider->lblUserName.Get(), "(" + typed + ")" + typed)) << Text(outsider->lblUserName);
        auto loner = Row(*view, 2);
        ASSERT_TRUE(loner);
        for (const auto& row : { outsider, loner }) {
            const auto& label = *row->lblComment.Get();
            // A right-to-left text is shaped over the label; it still makes no link.
            if (typed.find("\xE2\x80\xAE") == std::string::npos) {
                // The bytes looked for are U+202E, the right-to-left override. Shaping changes the
                // order and the line breaks of such a text, so a comparison with the typed form
                // can't hold for it.
                EXPECT_TRUE(testsupport::PrintsAsTyped(label, typed)) << Text(row->lblComment);
            }
            EXPECT_TRUE(label.Layout().urls.empty() && !testsupport::Underlined(label)) << Text(row->lblComment);
        }
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

// The board shapes the text itself and hands the label the finished result. With the label's own
// conversion on, it would be converted a second time. The language tag has to be cut off before
// shaping, or it would end up inside the lines.
TEST_F(AllianceCommentTest, ARightToLeftTextIsShapedOverTheLabelsWidthWithItsOwnConversionOff)
{
    const std::string arabic = "\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645";
    auto view = Open(Page({ { 1, 3004, 0, "", arabic + "&lang=ar", 77, "4" }, { 2 } }, 2));
    ASSERT_TRUE(view);
    auto row = Row(*view, 1);
    ASSERT_TRUE(row);
    auto label = row->lblComment.Get();
    EXPECT_FALSE(label->RtlConvert());
    // The expected text comes from the same converter, given the label and its width, as the line
    // breaks depend on both.
    EXPECT_EQ(label->Text(), ZRRTL::MultilineConvert(label, arabic, label->Width(), nullptr, 2, false));
    // A left-to-right comment on the same board passes through unchanged.
    EXPECT_EQ(Text(Row(*view, 2)->lblComment), "Hello");
}

// The sender has no alliance, so the badge field is read as an avatar id. When that fails the row
// still shows the avatar, with the default picture, instead of an empty or a former one.
TEST_F(AllianceCommentTest, AnAvatarIdThatIsNoNumberShowsTheDefaultPicture)
{
    auto view = Open(Page({ { 1, 3004, 0, "", "x", 77, "not-a-number" } }, 1));
    ASSERT_TRUE(view);
    auto row = Row(*view, 1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(Shown(row->avatarGroup));
    EXPECT_FALSE(row->_allianceComment->AvatarId());
    EXPECT_EQ(row->avatar.Get()->MainTexture(), PlayerProxy::loadDefaultIcon());
}

// The toast belongs to the post itself and not to the board, so it has to appear even when the
// board is gone. The list reply has no one left to show it and must pass without effect.
TEST_F(AllianceCommentTest, RepliesAfterTheBoardClosedStillToastAndTouchNoView)
{
    auto view = Open();
    ASSERT_TRUE(view);
    // Held one after the other: first the post's reply, then that of a list request made directly,
    // so both are outstanding when the board closes.
    server.HoldReplies(16041);
    Post(*view, "late");
    server.HoldReplies(16040);
    SentBy([&] { view->OnGetCommentListHandler(77, 1, nullptr); });
    frame->CloseAllOpenWindows();
    app.Step();
    app.Step();
    // Drops the test's own hold on the view, so that the replies released below find no board kept
    // alive by it.
    view.reset();
    Toasts();
    ASSERT_TRUE(Handled(16041, [&] { server.ReleaseHeld(); }));
    // Lets the held list reply be handled as well before the toasts are read; Handled waits only
    // for 16041.
    for (int i = 0; i < 10; ++i)
        app.Step();
    Settle();
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.alliancecomment.send | common_tanhao" }));
}

}
