// The donation ranking and the invitation search, opened from the alliance dialog against
// the devserver: the ranking's row kinds and the player's place, the search's checks,
// pages and invitations.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceDonateRank.h"
#include "game/alliance/AllianceDonateRankListItem.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceInvites.h"
#include "game/alliance/AllianceInvitesItem.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/DoubleListItem.h"
#include "game/player/PlayerVO.h"
#include "game/quest/TutorialProxy.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;
using Data = std::map<std::string, std::any>;

// Gives the donation ranking and invitation tests one set-up: the alliance templates, a frame, and
// a player who belongs to alliance 77. Tests go through OpenPage, which opens the dialog and
// presses into a page, then prepare a server reply, press a control and read both the request body
// and the view. The two aliases below name it for each suite, and InvitesSearch extends it.
class AllianceContentsTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        facade.RegisterProxy(std::make_shared<AllianceHelpProxy>());
        MakeFrame();
        Settle();
        // The same id goes to the player and to the alliance data, and it is the id OpenPage
        // passes to the dialog. The request bodies expected below ("aid":77 and "alliance_id":77)
        // depend on it.
        player->playerVO->setAllianceID(77);
        player->playerVO->alliancePos = 4;
        alliance->alliance->Id = 77;
    }
    void TearDown() override
    {
        // The scene objects go first, while the base fixture is still up, and the templates they
        // were made from are cleared last.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // The player's alliance in its dialog, then that page of it; the codes the page sent.
    Codes OpenPage(void (AllianceDialog::*press)())
    {
        // The codes sent by opening the dialog itself are dropped here, so the returned list holds
        // only what the page press sent.
        SentBy([&] {
            // A std::any gives its value back only for the exact stored type, so the widths of
            // "id" (64 bits) and "from" (32 bits) are spelled out rather than left to plain
            // literals.
            ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG, std::any(Data { { "id", int64_t { 77 } }, { "from", int32_t { 1 } } }));
        });
        auto dialog = Current<AllianceDialog>(WindowID::ALLIANCE_DIALOG);
        // An ASSERT cannot be used in a function that returns a value, so the check is an EXPECT
        // followed by an early return of no codes. Callers then find no page and stop at their own
        // ASSERT.
        EXPECT_TRUE(dialog);
        if (!dialog)
            return {};
        const auto sent = SentBy([&] { ((*dialog).*press)(); });
        app.Step();
        return sent;
    }
    // Takes only active rows of the wanted type from the visible items, so a load-more row or a
    // row scrolled out of view is not in the result. Sorting by item index makes rows[0] the
    // topmost one, whatever order the list keeps its items in.
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Rows(const engine::Weak<ZRListView>& list)
    {
        std::vector<std::shared_ptr<Row>> out;
        if (auto l = list.Get())
            for (const auto& item : l->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Object()->ActiveSelf())
                    out.push_back(row);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return out;
    }
    // Asks the list's own row callback, so rows out of view and the load-more row count too. It
    // gives -1 when the list or its callback is missing, which keeps that case apart from an empty
    // list's 0.
    static int Total(const engine::Weak<ZRListView>& list)
    {
        auto l = list.Get();
        return l && l->numOfRows ? l->numOfRows(*l) : -1;
    }
};

// Donation ranking.

using DonateRankTest = AllianceContentsTest;

// Builds a ranking reply whose rows differ in ways the tests rely on. Row 4 carries player id
// 1001, which the view takes for the player's own; the others get 3000 + i. The position falls
// from 5 to 1 (row 1 gives 6 - 1 = 5), the value is 1000000 / i in whole numbers, and row 5 has
// place 1005 to show digit grouping. Zero rows give an empty list, not a missing one.
std::string Ranking(int rows)
{
    std::string text = R"({"contribute_leaderboard":[)";
    for (int i = 1; i <= rows; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"player_id":)") + std::to_string(i == 4 ? 1001 : 3000 + i) + R"(,"name":"P)" + std::to_string(i)
            + R"(","avatar":2,"pos":)" + std::to_string(6 - std::min(i, 5)) + R"(,"val":)" + std::to_string(1000000 / i) + R"(,"order_id":)"
            + std::to_string(i == 5 ? 1005 : i) + "}";
    return text + "]}";
}

TEST_F(DonateRankTest, OpeningAsksTheDayRankingAndTheTabsAskTheirOwn)
{
    const auto sent = OpenPage(&AllianceDialog::OnDonateRank);
    // Counted rather than compared as a whole list, so opening may send other codes beside this
    // one.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 16112), 1);
    EXPECT_EQ(Body(16112), R"({"type":1,"aid":77})");
    auto view = Current<AllianceDonateRank>(WindowID::ALLIANCE_DIALOG);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "dialogs.alliancedonation.title");
    EXPECT_EQ(Text(view->lblMyRankName), "rank.ui.myrank");
    EXPECT_EQ(Text(view->lblPoint), "donation.rank.ui.progress");
    EXPECT_EQ(Text(view->lblDay), "donation.rank.ui.dayrank");
    EXPECT_EQ(Text(view->lblWeek), "donation.rank.ui.weekrank");
    EXPECT_EQ(Text(view->lblBefore), "donation.rank.ui.historyrank");
    EXPECT_EQ(Text(view->myNameLabel), player->Name().Raw());
    EXPECT_EQ(Text(view->lblMyRank), "3") << "the world's day ranking has the player third";
    ASSERT_EQ(view->rankList.size(), 5u);
    // Day comes last because it is the type asked on opening: pressed after the other two, it has
    // to change the type from 3 back to 1.
    const std::vector<std::pair<void (AllianceDonateRank::*)(), int>> tabs { { &AllianceDonateRank::OnWeekClick, 2 },
        { &AllianceDonateRank::OnBeforeClick, 3 }, { &AllianceDonateRank::OnDayClick, 1 } };
    for (const auto& [press, type] : tabs) {
        EXPECT_EQ(SentBy([&] { ((*view).*press)(); }), Codes { 16112 });
        EXPECT_EQ(Body(16112), R"({"type":)" + std::to_string(type) + R"(,"aid":77})");
    }
}

TEST_F(DonateRankTest, RowsTakeTheirKindHeightAndPlaceArtFromTheirPosition)
{
    OpenPage(&AllianceDialog::OnDonateRank);
    auto view = Current<AllianceDonateRank>(WindowID::ALLIANCE_DIALOG);
    ASSERT_TRUE(view);
    struct Case {
        int rows;
        std::vector<int> styles;
    };
    // The order matters. Five rows come before none, because the check after the loop needs the
    // place read from row 4 to survive a ranking without the player.
    for (const auto& c : std::vector<Case> { { 1, { 0 } }, { 3, { 0, 1, 1 } }, { 5, { 0, 1, 1, 2, 2 } }, { 0, {} } }) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        // The reply has to be in place before the press, since the press sends the request that it
        // answers.
        server.SetReply(16112, Ranking(c.rows));
        ASSERT_TRUE(Handled(16112, [&] { view->OnWeekClick(); }));
        app.Step();
        const auto rows = Rows<AllianceDonateRankListItem>(view->listView);
        EXPECT_EQ(Total(view->listView), c.rows);
        std::vector<int> styles;
        for (const auto& row : rows) {
            styles.push_back(row->Style);
            EXPECT_EQ(row->Type(), "AllianceDonateRankListItem" + std::to_string(row->Style));
            EXPECT_EQ(view->GetHeight(row->ItemIndex()), AllianceDonateRank::HEIGHTS[static_cast<size_t>(row->Style)]);
        }
        // The rows the list's height shows, the first ones: the view ends above the tabs.
        ASSERT_LE(styles.size(), c.styles.size());
        // Only the rows that fit are visible, so the styles are compared as a prefix. With five
        // rows the full list is 0, 1, 1, 2, 2 and the three visible ones must give 0, 1, 1.
        EXPECT_GE(styles.size(), std::min<size_t>(c.styles.size(), 3));
        EXPECT_EQ(styles, std::vector<int>(c.styles.begin(), c.styles.begin() + static_cast<std::ptrdiff_t>(styles.size())));
        if (c.rows == 5) {
            ASSERT_EQ(rows.size(), 3u);
            // Rows four and five lie below the visible part, so they are asked straight from the
            // view by their zero-based indexes 3 and 4.
            auto fourth = std::dynamic_pointer_cast<AllianceDonateRankListItem>(view->ItemForRowAtIndexPath(*view->listView.Get(), 3));
            ASSERT_TRUE(fourth);
            EXPECT_EQ(fourth->Style, 2);
            auto fifth = std::dynamic_pointer_cast<AllianceDonateRankListItem>(view->ItemForRowAtIndexPath(*view->listView.Get(), 4));
            ASSERT_TRUE(fifth);
            EXPECT_EQ(fifth->Style, 2);
            EXPECT_EQ(Text(fifth->lblRank), "1,005");
            EXPECT_EQ(Text(rows[0]->lblName), "P1");
            EXPECT_EQ(Text(rows[0]->lblPos), "R5");
            EXPECT_EQ(Text(rows[0]->lblPoint), "1,000,000");
            EXPECT_EQ(rows[0]->rank_bg.Get()->SpriteName(), "rank_1") << "the template's art stays";
            EXPECT_EQ(rows[1]->rank_bg.Get()->SpriteName(), "rank_2");
            EXPECT_EQ(rows[2]->rank_bg.Get()->SpriteName(), "rank_3");
            EXPECT_EQ(Text(fourth->lblRank), "4");
            EXPECT_EQ(Text(view->lblMyRank), "4") << "the player's row, plain";
        }
    }
    EXPECT_EQ(Text(view->lblMyRank), "4") << "kept while the player has no row";
}

// Keeps two inputs apart: the index in the list picks the row's kind, while order_id picks the
// place art. The second and third entries have their places swapped, so the second row must show
// rank_3 and the third rank_2.
TEST_F(DonateRankTest, AMiddleRowOfPlaceThreeShowsThatArtAndRightToLeftMirrorsOnlyTheLargeAndMiddleArt)
{
    // Set before the page opens, so that its rows are built under a right-to-left language.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    OpenPage(&AllianceDialog::OnDonateRank);
    auto view = Current<AllianceDonateRank>(WindowID::ALLIANCE_DIALOG);
    ASSERT_TRUE(view);
    // The entries carry only the two ids; name, position and value are left out, and the rows must
    // still be built.
    server.SetReply(16112, R"({"contribute_leaderboard":[{"player_id":1,"order_id":1},{"player_id":2,"order_id":3},{"player_id":3,"order_id":2},)"
                           R"({"player_id":4,"order_id":4}]})");
    ASSERT_TRUE(Handled(16112, [&] { view->OnDayClick(); }));
    app.Step();
    auto rows = Rows<AllianceDonateRankListItem>(view->listView);
    ASSERT_EQ(rows.size(), 3u) << "the rows above the tabs";
    // The fourth row is the first of the small kind and is not visible, so it is fetched by index
    // to complete the scales compared below.
    rows.push_back(std::dynamic_pointer_cast<AllianceDonateRankListItem>(view->ItemForRowAtIndexPath(*view->listView.Get(), 3)));
    ASSERT_TRUE(rows.back());
    EXPECT_EQ(rows[1]->rank_bg.Get()->SpriteName(), "rank_3");
    EXPECT_EQ(rows[2]->rank_bg.Get()->SpriteName(), "rank_2");
    std::vector<float> scales;
    for (const auto& row : rows)
        scales.push_back(row->rank_bg.Get()->Object()->LocalScale().x);
    EXPECT_EQ(scales, (std::vector<float> { -1, -1, -1, 1 }));
    // The current language is shared by the whole process, so it is set back for the tests that
    // follow.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

// A reply without the list's key must empty the ranking rather than leave the rows loaded on
// opening. The total is 0 and not -1, so the list still has its row callback.
TEST_F(DonateRankTest, ARankingWithoutItsListShowsNoRows)
{
    OpenPage(&AllianceDialog::OnDonateRank);
    auto view = Current<AllianceDonateRank>(WindowID::ALLIANCE_DIALOG);
    ASSERT_TRUE(view);
    server.SetReply(16112, "{}");
    ASSERT_TRUE(Handled(16112, [&] { view->OnBeforeClick(); }));
    app.Step();
    EXPECT_TRUE(view->rankList.empty());
    EXPECT_EQ(Total(view->listView), 0);
}

// Invitations.

using InvitesTest = AllianceContentsTest;

// Builds one page of search results, with both ends included, and a separate total. Found(1, 5,
// 12) gives players 5001 to 5005 and says that twelve exist, which is what makes the view offer
// more. Power is 1234567 times the number, so the first player's shows as 1,234,567.
std::string Found(int from, int to, int count)
{
    std::string text = R"({"list":[)";
    for (int i = from; i <= to; ++i)
        text += (i > from ? "," : "") + std::string(R"({"id":)") + std::to_string(5000 + i) + R"(,"na":"Player)" + std::to_string(i)
            + R"(","ic":2,"po":)" + std::to_string(1234567 * i) + "}";
    return text + R"(],"count":)" + std::to_string(count) + "}";
}

class InvitesSearch : public InvitesTest {
protected:
    std::shared_ptr<AllianceInvites> Open()
    {
        OpenPage(&AllianceDialog::OnSendInvites);
        return Current<AllianceInvites>(WindowID::ALLIANCE_DIALOG);
    }
    // Puts the raw text in the field and presses search. The text stays in the field afterwards,
    // which matters because LoadMore reads the field again. An empty result means that the search
    // was refused before a request was sent.
    Codes Search(AllianceInvites& view, const std::string& text)
    {
        view.input.Get()->SetValue(text);
        auto sent = SentBy([&] { view.OnClickSearch(); });
        app.Step();
        return sent;
    }
    // Reads the loaded results and not the labels, so players in rows out of view are included.
    static std::vector<std::string> Names(const AllianceInvites& view)
    {
        std::vector<std::string> out;
        for (const auto& p : view.playerList)
            out.push_back(p->name.Raw());
        return out;
    }
    // Each row holds two results, so a half stands for result 2 * row, plus one on the right: row
    // 0 right is playerList[1]. The rows are read anew on each call, so tests call it again after
    // a refresh instead of trusting an item they fetched earlier. It gives null when that row is
    // not visible.
    std::shared_ptr<AllianceInvitesItem> Half(AllianceInvites& view, size_t row, bool right) const
    {
        const auto rows = Rows<AllianceInvitesDoubleItem>(view.listView);
        if (row >= rows.size())
            return nullptr;
        return std::dynamic_pointer_cast<AllianceInvitesItem>((right ? rows[row]->right : rows[row]->left).Get());
    }
    // A missing button counts as not enabled.
    static bool Enabled(const engine::Weak<engine::UIButton>& b) { return b.Get() && b.Get()->IsEnabled(); }
};

TEST_F(InvitesSearch, TheDialogsTextsAndANameOutsideThreeToSixteenCharactersSendsNothing)
{
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "dialogs.allianceinvites.title");
    EXPECT_EQ(Text(view->lblSearch), "common.search");
    EXPECT_EQ(view->input.Get()->DefaultText(), "alliance.invites.tip");
    // The cases sit around the limits: two letters are too few and seventeen too many. Four spaces
    // and three emoji would pass by length alone, yet both get the alert for an empty name.
    const std::vector<std::pair<std::string, std::string>> cases { { "ab", "alert.notice.input.name.range" },
        { "abcdefghijklmnopq", "alert.notice.input.name.range" }, { "    ", "alert.notice.input.name.nothing" },
        { "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "alert.notice.input.name.nothing" } };
    for (const auto& [name, alert] : cases) {
        SCOPED_TRACE(name);
        // Cleared for each case, so the alert read below cannot be left over from the previous
        // name.
        journal->lastShown = {};
        EXPECT_EQ(Search(*view, name), Codes {});
        ASSERT_TRUE(Alert());
        EXPECT_EQ(Alert()->desc, alert);
        EXPECT_EQ(Alert()->title, "common.notice");
    }
}

TEST_F(InvitesSearch, FiveOfTwelveMakeThreeRowsAndLoadMoreWhichAsksTheFieldsTextAsItStands)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetReply(13103, Found(1, 5, 12));
    EXPECT_EQ(Search(*view, "  Player  "), Codes { 13103 });
    EXPECT_EQ(Body(13103), R"({"s_name":"Player","page":1})") << "trimmed";
    EXPECT_EQ(Names(*view), (std::vector<std::string> { "Player1", "Player2", "Player3", "Player4", "Player5" }));
    EXPECT_EQ(view->totalCount, 12);
    // Five results at two to a row need three rows, the last half filled; 5 of 12 loaded adds the
    // load-more row.
    EXPECT_EQ(Total(view->listView), 4) << "three result rows and the load-more row";
    EXPECT_FALSE(Shown(view->emptyMarker));
    auto last = Rows<AllianceInvitesDoubleItem>(view->listView);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_FALSE(last[2]->right.Get()->Visible()) << "no sixth result";
    auto first = Half(*view, 0, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(first->lblName), "Player1");
    EXPECT_EQ(Text(first->lblPower), "common.power: 1,234,567");
    EXPECT_TRUE(Enabled(first->btnInvite));

    // The field is changed between the pages to show that the second request takes the text as it
    // is then, spaces included, instead of the name that was searched.
    view->input.Get()->SetValue(" other ");
    server.SetReply(13103, Found(6, 12, 12));
    EXPECT_EQ(SentBy([&] { view->LoadMore(); }), Codes { 13103 });
    app.Step();
    EXPECT_EQ(Body(13103), R"({"s_name":" other ","page":2})");
    EXPECT_EQ(view->playerList.size(), 12u) << "appended";
    // Seven more results make twelve, which fill six rows, and the total of 12 is reached.
    EXPECT_EQ(Total(view->listView), 6) << "all loaded: no load-more row";
}

TEST_F(InvitesSearch, NothingFoundOnTheFirstPageAlertsAndShowsTheMarkerButALaterEmptyPageDoesNot)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetReply(13103, R"({"list":[],"count":0})");
    journal->lastShown = {};
    Search(*view, "Nobody");
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "alert.notice.search.nothing");
    EXPECT_EQ(Alert()->title, "common.notice");
    EXPECT_TRUE(Shown(view->emptyMarker));
    EXPECT_EQ(Total(view->listView), 0);

    // Two of nine leaves more to load, so the next request is for a later page.
    server.SetReply(13103, Found(1, 2, 9));
    Search(*view, "Player");
    EXPECT_FALSE(Shown(view->emptyMarker));
    server.SetReply(13103, "{}");
    // The first search left an alert behind; without this reset the check for no alert would find
    // that one.
    journal->lastShown = {};
    SentBy([&] { view->LoadMore(); });
    app.Step();
    EXPECT_FALSE(Alert()) << "a later page";
    EXPECT_EQ(view->playerList.size(), 2u);
    EXPECT_EQ(view->totalCount, 0) << "a reply without its list counts none";
}

TEST_F(InvitesSearch, AnInvitationDisablesItsButtonAndMarksThePlayerUntilANewSearch)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetReply(13103, Found(1, 3, 3));
    Search(*view, "Player");
    // Row 0 right is the second result, so the invitation below must name player 5002 and mark
    // playerList[1].
    auto second = Half(*view, 0, true);
    ASSERT_TRUE(second);
    // The result is dropped on purpose: reading the toasts here leaves only the invitation's own
    // toast for the count below.
    Toasts();
    EXPECT_EQ(SentBy([&] { second->OnInvite(); }), Codes { 16030 });
    app.Step();
    EXPECT_EQ(Body(16030), R"({"alliance_id":77,"to_id":5002})");
    EXPECT_TRUE(view->playerList[1]->haveInvite);
    EXPECT_FALSE(Enabled(Half(*view, 0, true)->btnInvite));
    EXPECT_TRUE(Enabled(Half(*view, 0, false)->btnInvite));
    EXPECT_EQ(Toasts().size(), 1u);

    // The same reply is searched again. The mark belongs to the loaded result and not to the
    // player's id, so the same player can be invited once more.
    Search(*view, "Player");
    EXPECT_FALSE(view->playerList[1]->haveInvite) << "fresh results";
    EXPECT_TRUE(Enabled(Half(*view, 0, true)->btnInvite));
}

TEST_F(InvitesSearch, AFailedInvitationEnablesTheButtonAgain)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetReply(13103, Found(1, 3, 6));
    Search(*view, "Player");
    // The error stays set for this code until ClearError, so the first invitation fails and the
    // second, sent by the same half, goes through.
    server.SetError(16030, 5, "nope", 0);
    auto first = Half(*view, 0, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(SentBy([&] { first->OnInvite(); }), Codes { 16030 });
    app.Step();
    EXPECT_FALSE(view->playerList[0]->haveInvite);
    EXPECT_TRUE(Enabled(Half(*view, 0, false)->btnInvite)) << "not invited: it may be pressed again";
    server.ClearError(16030);
    EXPECT_EQ(SentBy([&] { Half(*view, 0, false)->OnInvite(); }), Codes { 16030 });
    app.Step();
    EXPECT_TRUE(view->playerList[0]->haveInvite);
    EXPECT_FALSE(Enabled(Half(*view, 0, false)->btnInvite));
}

TEST_F(InvitesSearch, AnInvitationReplyAfterTheDialogClosedStillToastsAndInfoAsksTheProfile)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetReply(13103, Found(1, 2, 2));
    Search(*view, "Player");
    auto first = Half(*view, 0, false);
    ASSERT_TRUE(first);
    const auto asked = SentBy([&] { first->OnCheckInfo(); });
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), 13102) << "the profile; its reply asks the rest";
    EXPECT_EQ(Body(13102), R"({"player_id":5001})");
    // Holding the reply opens a gap between request and answer in which the dialog can be closed.
    server.HoldReplies(16030);
    first->OnInvite();
    // Waits until the request's body has been recorded, so the dialog closes after the invitation
    // was sent and not before.
    ASSERT_TRUE(Pump([&] { return Body(16030) != "none"; }));
    frame->CloseAllOpenWindows();
    app.Step();
    app.Step();
    // Reads away earlier toasts, so the single one counted at the end comes from the released
    // reply.
    Toasts();
    ASSERT_TRUE(Handled(16030, [&] { server.ReleaseHeld(); }));
    app.Step();
    EXPECT_EQ(Toasts().size(), 1u);
}

}
