// The leaderboard page against the development world's rankings: the tab groups, the rows
// of each style, the hourly freshness on the manual clock, and the taps.
#include "tests/game/player/settings/SettingsFixture.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/alliance/AllianceBadge.h"
#include "game/events/rank/RankConstants.h"
#include "game/events/rank/RankProxy.h"
#include "game/events/rank/RankView.h"
#include "game/events/rank/RankViewItem.h"
#include "net/records/RankRecords.h"
#include "ui/list/ZRListView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutsideTexts.h"
#include <algorithm>
#include <map>

namespace settingstest {
namespace {

using Codes = std::vector<int32_t>;
// 2024-01-01 00:00:00 UTC.
constexpr int32_t DAY = 1704067200;

// Opens the real page and reads its labels, rows and toggles. The fixture registers its own
// RankProxy, so the tests can seed, clear and inspect the same store that the page reads. Whether
// the page sends request 14001 depends on that store and on the clock, and most tests here steer
// these two.
class RankViewTest : public SettingsTest {
public:
    // The hour decides whether a stored ranking is still fresh, so the clock is set here, before a
    // test opens the page or seeds the store.
    void SetUp() override
    {
        SettingsTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterProxy(ranks);
        At(10, 30, 0);
    }
    // Sets the time within the fixed day and runs no frame, so the page's countdown has not yet
    // reacted when this returns. At(10, 30, 0) gives DAY + 37800.
    void At(int hour, int minute, int second) { app.GetClock().SetUtcNow(ExtraMethods::ToDateTime(DAY + hour * 3600 + minute * 60 + second)); }
    // Lets time pass in small frames, so the countdown runs through the seconds in between and
    // does not jump: 1.5 seconds are 30 frames of 0.05. The frame length goes back to 0
    // afterwards, so that a later app.Step() leaves the time as it is.
    void Advance(double seconds)
    {
        app.GetClock().SetFrameLength(0.05);
        app.StepFor(seconds);
        app.GetClock().SetFrameLength(0);
    }
    // Runs one more frame after settling, so the rows are laid out before a test reads them. The
    // result can be null, which is why the callers assert it first.
    std::shared_ptr<RankView> OpenRank()
    {
        auto view = Open<RankView>(ContentID::SETTINGS_RANK);
        Settle();
        app.Step();
        return view;
    }
    // Switches the toggle on and returns what that sent, after the replies are shown.
    Codes Choose(const engine::Weak<engine::UIToggle>& toggle)
    {
        // An empty result means that the tab was served from the stored ranking without asking the
        // server.
        auto codes = SentBy([&] { toggle.Get()->SetValue(true); });
        app.Step();
        return codes;
    }
    // Collects the shown rows from top to bottom. Sorting by item index makes rows[i] the i-th
    // place, whatever order the list returns its items in. A list view that is gone gives an empty
    // vector, so callers check the size before they index.
    static std::vector<std::shared_ptr<RankViewItem>> Rows(const std::shared_ptr<RankView>& view)
    {
        std::vector<std::shared_ptr<RankViewItem>> rows;
        if (auto l = view->listView.Get())
            for (const auto& item : l->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<RankViewItem>(item); row && row->Visible())
                    rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    // Which of up, down and balance show, and the shown one's text.
    static std::string Movement(const RankViewItem& row)
    {
        // Shown labels are joined with "+". Two at once would read like "up 1+down 3" and match no
        // expectation, so one comparison also proves that the other two are hidden.
        std::string shown;
        for (const auto& [label, name] : { std::pair { row.lblUp, "up" }, { row.lblDown, "down" }, { row.lblBalance, "balance" } })
            if (Shown(label))
                shown += std::string(shown.empty() ? "" : "+") + name + " " + Text(label);
        return shown;
    }
    // Lists the types in the store's own order and not in the order of fetching: a test that
    // fetches 5 and then 3 expects 3, 5.
    std::vector<int32_t> Stored() const
    {
        std::vector<int32_t> types;
        for (const auto& [type, ranking] : ranks->RankDict())
            types.push_back(type);
        return types;
    }

    // Shared with the facade, so the store stays readable here after the page is closed.
    std::shared_ptr<RankProxy> ranks { std::make_shared<RankProxy>() };
};

TEST_F(RankViewTest, OpeningShowsTheAlliancePowerRankingWithItsLabelsAndThePlayersOwnLine)
{
    // A lord outside an alliance: his own line shows his avatar.
    player->playerVO->setAllianceID(0);
    // Starts before the page opens, so errors logged while opening are caught as well.
    LogCapture log;
    auto view = OpenRank();
    ASSERT_TRUE(view);
    // The page opens on the alliance group and asks for type 5, the alliance power ranking,
    // without a tap.
    EXPECT_EQ(Body(14001), R"({"type":5})");
    EXPECT_EQ(Title(), "settings.ui.leader.board");
    // The fixed captions are compared by their text keys. The last two entries are data: the
    // player's own rank, which is 0 in this ranking, and his name.
    const std::vector<std::pair<engine::Weak<engine::UILabel>, std::string>> labels { { view->lblAlliance, "common.alliance" },
        { view->lblKingdom, "common.kingdom" }, { view->lblTimeTitle, "rank.ui.refreshtime" }, { view->lblAlliancePower, "rank.tab.common.power" },
        { view->lblKingdomPower, "rank.tab.common.power" }, { view->lblAllianceKill, "rank.tab.common.kill" },
        { view->lblKingdomKill, "rank.tab.common.kill" }, { view->lblKingdomCityLevel, "rank.tab.kingdom.city.level" },
        { view->lblKingdomLordLevel, "rank.tab.kingdom.lord.level" }, { view->lblRankName, "rank.ui.alliancerank" }, { view->lblRank, "0" },
        { view->lblUserName, "DevLord" } };
    for (const auto& [label, text] : labels)
        EXPECT_EQ(Text(label), text);
    // For each group one of an open and a closed button shows. With the alliance group open, its
    // open button and its tabs are visible, while the kingdom group shows its closed button and
    // hides its tabs.
    EXPECT_TRUE(Shown(view->btnAllianceGroup) && Shown(view->btnAllianceOpen) && Shown(view->btnKingdomClose));
    EXPECT_FALSE(Shown(view->btnKingdomGroup) || Shown(view->btnAllianceClose) || Shown(view->btnKingdomOpen));
    EXPECT_FALSE(Shown(view->badge)) << "no alliance: the player's own avatar";
    EXPECT_TRUE(Shown(view->avatar));

    const auto rows = Rows(view);
    ASSERT_EQ(rows.size(), 3u);
    struct Row {
        int32_t style;
        float height;
        std::string name, caption, tag, score, movement;
    };
    // The first place has its own style and the greater height; second and third share the next
    // style. "Wolves" has no tag, so its name stands without brackets. In an alliance ranking the
    // caption and tag labels name the leader.
    const Row expected[] { { 0, 140, "(RDR)Raiders", "alliance.leader:", "Raider", "5,400,000", "balance -" },
        { 1, 110, "(AB)Lions", "alliance.leader:", "Leo", "3,100,000", "up 1" },
        { 1, 110, "Wolves", "alliance.leader:", "Fang", "1,200,000", "up common.new" } };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& row = *rows[i];
        EXPECT_EQ(row.Style, expected[i].style);
        // The type name ends in the style number, so a row of style 0 and one of style 1 count as
        // different types.
        EXPECT_EQ(row.Type(), "RankViewItem" + std::to_string(expected[i].style));
        EXPECT_EQ(view->GetHeight(static_cast<int>(i)), expected[i].height);
        EXPECT_EQ(Text(row.lblName), expected[i].name);
        EXPECT_EQ(Text(row.lblTagName), expected[i].caption);
        EXPECT_EQ(Text(row.lblTag), expected[i].tag);
        EXPECT_EQ(Text(row.lblScore), expected[i].score);
        EXPECT_EQ(Movement(row), expected[i].movement);
        EXPECT_TRUE(Shown(row.badge));
        EXPECT_FALSE(Shown(row.avatar));
        const auto caption = row.lblTagName.Get();
        // The leader's name starts 4 units behind the caption. Its place follows the caption's
        // measured width, so a longer caption pushes it right: with a width of 100 it starts 104
        // further than the caption.
        EXPECT_EQ(row.lblTag.Get()->Object()->LocalPosition().x, caption->Object()->LocalPosition().x + static_cast<float>(caption->Width() + 4));
    }
    EXPECT_EQ(rows[0]->rank_bg.Get()->SpriteName(), "rank_1");
    EXPECT_EQ(rows[1]->rank_bg.Get()->SpriteName(), "rank_2");
    EXPECT_EQ(rows[2]->rank_bg.Get()->SpriteName(), "rank_3");
    EXPECT_FALSE(log.Has(engine::LogType::Error, ""));
}

TEST_F(RankViewTest, TheKingdomGroupShowsThePlayersWithTheirPlaceAndMovement)
{
    auto view = OpenRank();
    ASSERT_TRUE(view);
    EXPECT_EQ(Choose(view->btnKingdom), Codes { 14001 });
    EXPECT_EQ(Body(14001), R"({"type":3})");
    // The kingdom button moves with the open group: y is -190 while the kingdom group is open and
    // -278 while the alliance group is, where the alliance tabs take up the room above it.
    EXPECT_EQ(view->btnKingdom.Get()->Object()->LocalPosition(), (engine::Vector3 { -33, -190, 0 }));
    EXPECT_TRUE(Shown(view->btnKingdomGroup) && Shown(view->btnKingdomOpen) && Shown(view->btnAllianceClose));
    EXPECT_FALSE(Shown(view->btnAllianceGroup));
    EXPECT_EQ(Text(view->lblRankName), "rank.ui.myrank");
    EXPECT_EQ(Text(view->lblRank), "7");
    EXPECT_EQ(view->rankList.size(), 4u);
    auto list = view->listView.Get();
    ASSERT_TRUE(list);
    struct Row {
        int32_t style;
        float height;
        std::string name, tag, movement;
    };
    // The style follows the place: 0 for the first, 1 for the second and third, 2 from the fourth
    // on, with heights of 140, 110 and 90. In a player ranking the name is the player and the tag
    // label shows the alliance, or common.none.
    const Row expected[] { { 0, 140, "Raider", "(RDR)Raiders", "balance -" }, { 1, 110, "Warden", "common.none", "down 3" },
        { 1, 110, "Nomad", "(RDR)Raiders", "up 2" }, { 2, 90, "DevLord", "common.none", "up common.new" } };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Asks the view for the row by index, so the check does not depend on which rows fit into
        // the visible part of the list.
        auto row = std::dynamic_pointer_cast<RankViewItem>(view->ItemForRowAtIndexPath(*list, i));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Style, expected[i].style);
        EXPECT_EQ(view->GetHeight(i), expected[i].height);
        EXPECT_EQ(Text(row->lblName), expected[i].name);
        EXPECT_EQ(Text(row->lblTagName), "common.alliance:");
        EXPECT_EQ(Text(row->lblTag), expected[i].tag);
        EXPECT_EQ(Movement(*row), expected[i].movement);
        EXPECT_FALSE(Shown(row->badge));
        EXPECT_TRUE(Shown(row->avatar));
    }
    // The fourth row prints the rank from its record, 7, and not its position in the list. It is
    // the player's own row and agrees with the rank in his own line.
    EXPECT_EQ(Text(std::dynamic_pointer_cast<RankViewItem>(view->ItemForRowAtIndexPath(*list, 3))->lblRank), "7");

    EXPECT_EQ(Choose(view->btnAlliance), Codes {}) << "the alliance power ranking of this hour is kept";
    EXPECT_EQ(view->btnKingdom.Get()->Object()->LocalPosition(), (engine::Vector3 { -33, -278, 0 }));
    EXPECT_EQ(view->CurrentType, RankConstants::ALLIANCE_POWER);
    EXPECT_EQ(Text(Rows(view)[1]->lblName), "(AB)Lions");
}

TEST_F(RankViewTest, EachTabAsksItsTypeOnceAnHourAndAnEmptyRankingShowsNoRows)
{
    auto view = OpenRank();
    ASSERT_TRUE(view);
    struct Case {
        engine::Weak<engine::UIToggle> tab;
        int32_t type;
        Codes sent;
    };
    // The rows run in order on one page and one store, so the expected requests depend on what
    // came before. Type 5 was fetched on opening and sends nothing; 6 is asked once and then kept;
    // the last row returns to 3, which the kingdom button had fetched already.
    const Case cases[] { { view->btnAllianceKill, 6, { 14001 } }, { view->btnAllianceKill, 6, {} }, { view->btnAlliancePower, 5, {} },
        { view->btnAllianceKill, 6, {} }, { view->btnKingdom, 3, { 14001 } }, { view->btnKingdomKill, 4, { 14001 } },
        { view->btnKingdomCityLevel, 2, { 14001 } }, { view->btnKingdomLordLevel, 1, { 14001 } }, { view->btnKingdomPower, 3, {} } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Choose(c.tab), c.sent);
        // The body is compared just when a request went out; otherwise Body could show nothing
        // about this tap.
        if (!c.sent.empty()) {
            EXPECT_EQ(Body(14001), R"({"type":)" + std::to_string(c.type) + "}");
        }
        EXPECT_EQ(view->CurrentType, c.type);
        ASSERT_TRUE(ranks->getRankListByType(c.type));
        EXPECT_EQ(view->rankList.size(), ranks->getRankListByType(c.type)->rankList.size());
    }
    // An empty ranking counts as fetched. Coming back to it below sends no request, although there
    // are no rows to show.
    EXPECT_TRUE(ranks->getRankListByType(6)->rankList.empty());
    EXPECT_EQ(Choose(view->btnAlliance), Codes {});
    EXPECT_EQ(Choose(view->btnAllianceKill), Codes {});
    EXPECT_EQ(view->listView.Get()->numOfRows(*view->listView.Get()), 0);
    EXPECT_TRUE(Rows(view).empty());

    // A later hour before the countdown noticed it: the stored ranking is asked anew.
    At(11, 0, 5);
    EXPECT_EQ(Choose(view->btnAlliancePower), Codes { 14001 });
    EXPECT_EQ(Body(14001), R"({"type":5})");
    // The hour of the page moves on with the fetch made by the tap, without waiting for the
    // countdown.
    EXPECT_EQ(view->m_RequestHour, 11);
    EXPECT_EQ(Choose(view->btnAllianceKill), Codes { 14001 }) << "its own fetch was at 10:30";
    EXPECT_EQ(Choose(view->btnAlliancePower), Codes {}) << "fetched this hour";
}

// Freshness goes by the clock hour of the fetch and not by the age of the data.
TEST_F(RankViewTest, ARankingIsAskedAgainOnceTheHourOfItsOwnFetchHasPassed)
{
    struct Case {
        const char* name;
        int seededDay, seededHour, seededMinute, openedHour, openedMinute;
        Codes sent;
    };
    // The first ranking is 6 minutes old and is asked again because the hour changed. The second
    // is 58 minutes old and is kept because both times lie in hour 11. The third has the same hour
    // number on another day, so comparing the hour alone would wrongly keep it.
    const Case cases[] = {
        { "seeded 10:59, opened 11:05", 0, 10, 59, 11, 5, { 14001 } },
        { "seeded 11:01, opened 11:59", 0, 11, 1, 11, 59, {} },
        { "seeded 11:05 the day before", -1, 11, 5, 11, 30, { 14001 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding does not replace a stored ranking of the same type, so the one of the case
        // before has to go first.
        ranks->RankDict().clear();
        // The clock is put to the seeding time before SeedRankList runs, because the ranking takes
        // its fetch time from it. A seededDay of -1 gives 86400 seconds before DAY.
        app.GetClock().SetUtcNow(ExtraMethods::ToDateTime(DAY + c.seededDay * 86400 + c.seededHour * 3600 + c.seededMinute * 60));
        ZRServer::RankListServerVO seeded;
        seeded.type = 5;
        // A mark to recognise the seeded ranking by: "9" in the own line means that it was shown
        // as stored.
        seeded.my_rank = 9;
        ranks->SeedRankList(seeded);
        At(c.openedHour, c.openedMinute, 0);
        std::shared_ptr<RankView> view;
        EXPECT_EQ(SentBy([&] { view = OpenRank(); }), c.sent);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->CurrentType, 5);
        if (!c.sent.empty()) {
            EXPECT_EQ(Body(14001), R"({"type":5})");
        }
        EXPECT_EQ(Text(view->lblRank), c.sent.empty() ? "9" : ExtraMethods::FormatWithComma(ranks->getRankListByType(5)->myRank));
        // The window is closed so that the next case opens a new page and decides about the
        // request again.
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(RankViewTest, TheFullHourClearsEveryRankingAndAsksTheShownOneAgain)
{
    // Hour 23 covers the turn of the day, where the next hour is (23 + 1) % 24 = 0.
    for (int hour : { 10, 23 }) {
        SCOPED_TRACE(hour);
        ranks->RankDict().clear();
        // Two seconds before the full hour, which the countdown shows as 00:00:02.
        At(hour, 59, 58);
        auto view = OpenRank();
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblTime), "00:00:02");
        Choose(view->btnKingdom);
        EXPECT_EQ(Stored(), (std::vector<int32_t> { 3, 5 }));
        // 59:58 plus 1.5 seconds is 59:59.5, still before the full hour. The next 1.5 seconds end
        // one second past it.
        EXPECT_EQ(SentBy([&] { Advance(1.5); }), Codes {}) << "still the same hour";
        EXPECT_EQ(SentBy([&] { Advance(1.5); }), Codes { 14001 });
        EXPECT_EQ(Body(14001), R"({"type":3})");
        EXPECT_EQ(view->m_RequestHour, (hour + 1) % 24);
        // Both rankings were stored before the hour. Type 5 was cleared with the rest and is not
        // asked again, as it isn't the one on show.
        EXPECT_EQ(Stored(), (std::vector<int32_t> { 3 }));
        EXPECT_EQ(view->rankList.size(), 4u);
        // The hour change asks once. Further frames in the new hour must not repeat the request.
        EXPECT_EQ(SentBy([&] { Advance(3); }), Codes {});
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(RankViewTest, AReplyAfterTheWindowClosedIsStoredAndShowsNothing)
{
    LogCapture log;
    // Has to come before the page opens, because opening sends the request whose reply is to be
    // held.
    server.HoldReplies(14001);
    auto view = OpenRank();
    ASSERT_TRUE(view);
    ZRFrameManager::Instance()->Hide(std::string(WINDOW));
    Settle();
    // Drops the test's own reference too, so the fixture does not keep the page alive when the
    // reply arrives.
    view.reset();
    app.Step();
    // The reply is handled without a page: the ranking goes into the store, where the next opening
    // can find it.
    ASSERT_TRUE(Handled(14001, [&] { server.ReleaseHeld(); }));
    app.Step();
    EXPECT_EQ(Stored(), (std::vector<int32_t> { 5 }));
    EXPECT_FALSE(log.Has(engine::LogType::Error, ""));
}

TEST_F(RankViewTest, TappingARowOpensTheAllianceOrAsksThePlayer)
{
    auto view = OpenRank();
    ASSERT_TRUE(view);
    auto alliances = Rows(view);
    ASSERT_EQ(alliances.size(), 3u);
    // Clears the journal so that the line counted below can come from this tap alone.
    journal->lines.clear();
    alliances[1]->OnClickItem();
    app.Step();
    EXPECT_TRUE(std::count(journal->lines.begin(), journal->lines.end(), "show alliance_dialog alliance_dialog popbigwindow"));
    // The pointer form of any_cast gives null when the type differs, so a wrong payload fails the
    // assertion and does not throw.
    const auto* data = std::any_cast<std::map<std::string, std::any>>(&journal->lastShown);
    ASSERT_TRUE(data);
    // any_cast needs the exact type, so the dialog's receiver depends on id being a 64-bit and
    // from a 32-bit integer. 87 is the id of the alliance in the tapped row.
    EXPECT_EQ(std::any_cast<int64_t>(data->at("id")), 87);
    EXPECT_EQ(std::any_cast<int32_t>(data->at("from")), 0);
    // The dialog is closed before the page is used again for the player rows.
    ZRFrameManager::Instance()->Hide(std::string(WindowID::ALLIANCE_DIALOG));
    Settle();

    Choose(view->btnKingdom);
    auto players = Rows(view);
    ASSERT_GE(players.size(), 2u);
    const auto sent = SentBy([&] { players[1]->OnClickItem(); });
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), 13102) << "the profile dialog it opens asks its own after";
    // 3002 is the id of the player in the second row, so the request was made for the tapped row.
    EXPECT_NE(Body(13102).find("3002"), std::string::npos);
}

TEST_F(RankViewTest, ThePlayersAllianceTakesTheOwnLineOnlyInTheAllianceGroup)
{
    // The player's alliance id and the id in the alliance model are set to the same value, so that
    // the player counts as a member of "Lions".
    player->playerVO->setAllianceID(77);
    alliance->alliance->Id = 77;
    alliance->alliance->tag = "AB";
    alliance->alliance->Name = "Lions";
    auto view = OpenRank();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblUserName), "(AB)Lions");
    EXPECT_TRUE(Shown(view->badge));
    EXPECT_FALSE(Shown(view->avatar));
    // Back in a player ranking the own line stands for the player himself, so name and avatar
    // replace the alliance's title and badge.
    Choose(view->btnKingdom);
    EXPECT_EQ(Text(view->lblUserName), "DevLord");
    EXPECT_FALSE(Shown(view->badge));
    EXPECT_TRUE(Shown(view->avatar));
}

// Runs texts typed by users through the places where the page prints them: the own line, and the
// name and tag labels of an alliance row and a player row.
TEST_F(RankViewTest, NamesTagsAndLeadersPrintAsTypedInTheRowsAndTheOwnLine)
{
    player->playerVO->setAllianceID(0);
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        player->playerVO->name = typed;
        // Without this the rankings of the text before would stay, since seeding keeps what is
        // already stored.
        ranks->RankDict().clear();
        ZRServer::RankServerVO row;
        row.player_id = 3001;
        row.player_name = typed;
        row.alliance_id = 87;
        row.alliance_name = typed;
        row.alliance_tag = typed;
        row.leader_name = typed;
        // Both rankings shown below are seeded in the current hour, so neither opening the page
        // nor changing the group fetches rows that would replace the typed ones.
        for (const int32_t type : { RankConstants::ALLIANCE_POWER, RankConstants::PLAYER_POWER }) {
            ZRServer::RankListServerVO seeded;
            seeded.type = type;
            seeded.top_list = std::vector<ZRServer::RankServerVO> { row };
            ranks->SeedRankList(seeded);
        }
        const std::string full = "(" + typed + ")" + typed;
        std::shared_ptr<RankView> view;
        EXPECT_EQ(SentBy([&] { view = OpenRank(); }), Codes {}) << "the seeded rankings are of this hour";
        ASSERT_TRUE(view);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*view->lblUserName.Get(), typed)) << Text(view->lblUserName);
        auto rows = Rows(view);
        ASSERT_EQ(rows.size(), 1u);
        // In the alliance ranking the name label holds tag and alliance name, and the tag label
        // the leader. In the player ranking below, the name label holds the player and the tag
        // label the alliance with its tag.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblName.Get(), full)) << Text(rows[0]->lblName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblTag.Get(), typed)) << Text(rows[0]->lblTag);
        Choose(view->btnKingdom);
        rows = Rows(view);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblName.Get(), typed)) << Text(rows[0]->lblName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblTag.Get(), full)) << Text(rows[0]->lblTag);
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

}
}
