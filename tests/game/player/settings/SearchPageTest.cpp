// The search page against the devserver: its two tabs, the player search's name rules,
// pages 1 and 2, no match, and a found player's profile.
#include "tests/game/player/settings/SettingsFixture.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/player/settings/SettingsSearchPlayerListItem.h"
#include "game/player/settings/SettingsSearchPlayerView.h"
#include "game/player/settings/SettingsSearchView.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabButton.h"

namespace settingstest {
namespace {

using Codes = std::vector<int32_t>;

// Drives the search page in the settings window against the devserver: a reply is set for packet
// 13103, a name is typed, a frame is run, and the page's own click handler is called. The tests
// then compare the body that was sent, the rows the list holds and the alert, if one came. SetUp
// opens the page and keeps the outer view and its player tab, which the tests share. The last test
// leaves the page and comes back to watch the window's paper change height.
constexpr const char* FIVE = R"({"list":[{"id":3003,"na":"DevRecruit","ic":2,"po":900},{"id":3004,"na":"DevScout","ic":4,"po":1234567}],"count":5})";
// One further row under the same total of 5. Its id is not in the first reply, so an appended list
// shows three different names.
constexpr const char* NEXT = R"({"list":[{"id":3005,"na":"DevThird","ic":1,"po":5}],"count":5})";
constexpr const char* NONE = R"({"list":[],"count":0})";

class SearchPageTest : public SettingsTest {
public:
    void SetUp() override
    {
        // The base has to run first: it registers the templates and makes the frame that Open
        // needs.
        SettingsTest::SetUp();
        search = Open<SettingsSearchView>(ContentID::SETTINGS_SEARCH_CONTENT);
        ASSERT_TRUE(search);
        // A failed ASSERT here ends SetUp, and googletest then skips the test body, so the tests
        // may use both pointers unchecked.
        players = search->Object()->GetComponentInChildren<SettingsSearchPlayerView>(true);
        ASSERT_TRUE(players);
        // The player page's texts come with its start, which the settle above need not
        // have reached: a frame on.
        app.Step();
    }
    // Writes the input's value directly. Each caller steps a frame before it clicks.
    void Type(const std::string& text) const { players->InputLabel.Get()->SetValue(text); }
    std::string Names() const
    {
        std::string out;
        for (const auto& item : players->ListData()) {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // foreign or empty item prints as "?" and the comparison fails readably.
            const auto* p = std::any_cast<std::shared_ptr<ZRClient::PlayerVO>>(&item);
            out += (out.empty() ? "" : ", ") + (p && *p ? (*p)->name : std::string("?"));
        }
        return out;
    }
    int Received(int32_t code) const
    {
        int n = 0;
        for (const auto& r : server.ReceivedPackets())
            n += r.cmd == code ? 1 : 0;
        return n;
    }

    std::shared_ptr<SettingsSearchView> search;
    std::shared_ptr<SettingsSearchPlayerView> players;
};

TEST_F(SearchPageTest, TheSearchHasALordAndAnAllianceTabTheFirstSelected)
{
    EXPECT_EQ(Title(), "settings.search");
    auto panel = search->tabPage.Get();
    ASSERT_EQ(panel->NumPages(), 2);
    EXPECT_EQ(panel->GetPageAt(0)->id, "settings_search_player_content");
    EXPECT_EQ(panel->GetPageAt(0)->title, "common.lord");
    EXPECT_EQ(panel->GetPageAt(1)->id, "settings_search_alliance_content");
    EXPECT_EQ(panel->GetPageAt(1)->title, "common.alliance");
    EXPECT_TRUE(panel->tab.Get()->tabs[0]->toggle.Get()->Value());
    EXPECT_EQ(players->window.Get(), Window()) << "the tab's page belongs to the window";
    EXPECT_EQ(players->NumColumns, 2);
    EXPECT_EQ(players->InputLabel.Get()->DefaultText(), "alliance.invites.tip");
    EXPECT_EQ(Text(players->lblSearch), "common.search");
    // Another tab opened: the title is the search's again.
    Window()->head.Get()->setTitle("elsewhere");
    panel->OpenPageAt(1, {});
    // The title was overwritten before the second tab opened, so this cannot pass on the value
    // left from the first.
    EXPECT_EQ(Title(), "settings.search");
}

TEST_F(SearchPageTest, NothingIsSentWhileThePlaceholderShowsOrTheNameIsRefused)
{
    app.Step();
    EXPECT_EQ(SentBy([&] { players->onClickSearch(); }), Codes {}) << "the placeholder";
    Type("ab");
    app.Step();
    // Cleared before the click, so that an earlier alert cannot satisfy the check below.
    journal->lastShown = {};
    EXPECT_EQ(SentBy([&] { players->onClickSearch(); }), Codes {}) << "too short for a name";
    EXPECT_TRUE(Alert()) << "the name rule tells why";
}

TEST_F(SearchPageTest, TheNameGoesTrimmedWithoutEmojiAndLoadMoreAsksForTheNextPage)
{
    server.SetReply(13103, FIVE);
    // Two leading spaces, a four-byte emoji and a trailing space have to go, leaving "DevLord".
    // The \x80 escape ends at L because L is no hex digit; a letter from a to f there would be
    // read as part of it.
    Type("  Dev\xF0\x9F\x98\x80Lord ");
    app.Step();
    ASSERT_TRUE(Handled(13103, [&] { players->onClickSearch(); }));
    Settle();
    EXPECT_EQ(Body(13103), R"({"s_name":"DevLord","page":1})");
    EXPECT_EQ(Names(), "DevRecruit, DevScout");
    // The total is the reply's count, 5, and not the two rows received.
    EXPECT_EQ(players->TotalNumItemsOnServer, 5);

    server.SetReply(13103, NEXT);
    // Nothing is typed again: the request repeats the name of the search and moves from page 1 to
    // page 2.
    ASSERT_TRUE(Handled(13103, [&] { players->OnLoadMore.Raise(players->NumLoadedPages()); }));
    Settle();
    EXPECT_EQ(Body(13103), R"({"s_name":"DevLord","page":2})");
    EXPECT_EQ(Names(), "DevRecruit, DevScout, DevThird") << "a further page is appended";

    server.SetReply(13103, FIVE);
    // Three rows are loaded at this point, so finding two afterwards shows that page 1 replaced
    // them.
    ASSERT_TRUE(Handled(13103, [&] { players->onClickSearch(); }));
    Settle();
    EXPECT_EQ(Body(13103), R"({"s_name":"DevLord","page":1})");
    EXPECT_EQ(Names(), "DevRecruit, DevScout") << "a new search starts the list again";
}

TEST_F(SearchPageTest, NoMatchShowsTheNoticeAndKeepsTheRows)
{
    // A first search fills the list, since an empty one could not show that the rows are kept.
    server.SetReply(13103, FIVE);
    Type("DevLord");
    app.Step();
    ASSERT_TRUE(Handled(13103, [&] { players->onClickSearch(); }));
    Settle();
    server.SetReply(13103, NONE);
    journal->lastShown = {};
    Type("Nobody");
    app.Step();
    ASSERT_TRUE(Handled(13103, [&] { players->onClickSearch(); }));
    Settle();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.search.nothing");
    EXPECT_EQ(alert->title, "common.notice");
    EXPECT_EQ(alert->flag, 2);
    EXPECT_EQ(alert->level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(Names(), "DevRecruit, DevScout");
}

TEST_F(SearchPageTest, ARowShowsNameAndUntranslatedPowerAndATapOpensTheProfile)
{
    server.SetReply(13103, FIVE);
    Type("DevLord");
    app.Step();
    ASSERT_TRUE(Handled(13103, [&] { players->onClickSearch(); }));
    Settle();
    std::shared_ptr<SettingsSearchPlayerListItem> scout;
    // A cell may have no player or be inactive, so the player is checked before its id is read,
    // and only an active row counts.
    for (const auto& cell : players->Object()->GetComponentsInChildren<SettingsSearchPlayerListItem>(true))
        if (cell->Player() && cell->Player()->id == 3004 && cell->Object()->ActiveInHierarchy())
            scout = cell;
    ASSERT_TRUE(scout);
    EXPECT_EQ(Text(scout->PlayerNameLabel), "DevScout");
    // 1234567 is grouped by thousands, while 900 below has nothing to group.
    EXPECT_EQ(Text(scout->PowerLabel), "Power : 1,234,567");
    EXPECT_EQ(SettingsSearchPlayerListItem::PowerText(900), "Power : 900");
    // Dropped here so that the search for the dialog's line sees what the tap caused.
    journal->lines.clear();
    ASSERT_TRUE(Handled(13102, [&] { scout->OnClickItem(); }));
    EXPECT_EQ(boost::json::parse(Body(13102)).as_object().at("player_id").as_int64(), 3004);
    Settle();
    // rfind with position 0 matches at the start of the line alone, which makes it a prefix test.
    const auto opened = std::find_if(journal->lines.begin(), journal->lines.end(), [](const std::string& l) { return l.rfind("show playerinfoview_dialog", 0) == 0; });
    EXPECT_NE(opened, journal->lines.end());
}

// A found lord's name is what that player wrote: the row prints it as typed.
TEST_F(SearchPageTest, ARowPrintsTheFoundNameAsTyped)
{
    const std::string name = "[ff0000]Dev[-][url=55*7*1]Scout[/url]";
    server.SetReply(13103, R"({"list":[{"id":3004,"na":"[ff0000]Dev[-][url=55*7*1]Scout[/url]","ic":4,"po":5}],"count":1})");
    Type("DevLord");
    app.Step();
    ASSERT_TRUE(Handled(13103, [&] { players->onClickSearch(); }));
    Settle();
    std::shared_ptr<SettingsSearchPlayerListItem> row;
    for (const auto& cell : players->Object()->GetComponentsInChildren<SettingsSearchPlayerListItem>(true))
        if (cell->Player() && cell->Player()->id == 3004 && cell->Object()->ActiveInHierarchy())
            row = cell;
    ASSERT_TRUE(row);
    // The label is compared after its symbols are stripped, so the brackets must survive that step
    // as plain text. Tags still working as markup would be removed and the name would differ.
    EXPECT_EQ(engine::TextMeasurer::StripSymbols(Text(row->PlayerNameLabel)), name);
}

TEST_F(SearchPageTest, ThePaperIsShortenedForTheTabsAndRestoredWhenTheSearchIsLeft)
{
    // The search is left first, so that the paper can be put in place before the page is entered
    // again.
    Window()->ShowContent(std::string(ContentID::SETTINGS_NOTIFICATIONS), {});
    Settle();
    auto bg = Window()->bg.Get();
    ASSERT_TRUE(bg);
    auto paper = engine::SceneObject::Create("paper", bg->ObjectPtr())->AddComponent<engine::UITexture>();
    paper->SetDimensions(1000, 556);
    bg->paper = paper;
    Window()->BackWindow();
    Settle();
    EXPECT_EQ(Window()->CurrentContentId(), "settings_search_content");
    // 556 less 50: entering the search shortens the paper, and leaving it below gives the 50 back.
    EXPECT_EQ(paper->Height(), 506);
    Window()->ShowContent(std::string(ContentID::SETTINGS_NOTIFICATIONS), {});
    Settle();
    EXPECT_EQ(paper->Height(), 556);
}

}
}
