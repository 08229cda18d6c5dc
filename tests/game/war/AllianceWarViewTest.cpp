// The alliance battles dialog against the devserver: the rally and defence tabs over one list
// page, the rows' targets and live timers on the manual clock, the history's pages, and
// replies that come after the dialog closed.
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/text/TextCompose.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/map/MapVO.h"
#include "game/war/AllianceWarHistory.h"
#include "game/war/AllianceWarHistoryItem.h"
#include "game/war/AllianceWarItem.h"
#include "game/war/AllianceWarNavigation.h"
#include "game/war/AllianceWarRallyView.h"
#include "game/war/AllianceWarTemplates.h"
#include "game/war/AllianceWarView.h"
#include "game/war/RallyViewTemplates.h"
#include "net/records/WarRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/UICastleSlot.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;

// Each test scripts the server's answers as JSON, opens or taps the dialog, and compares the
// request codes sent with the text the widgets end up showing. Code 13035 fetches the rally lists
// for both war tabs and 16130 fetches a page of the history. Times in the replies are relative to
// the manual clock, so countdown texts can be compared exactly.
class AllianceWarViewTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        FrameTemplates::Register();
        AllianceTemplates::Register();
        AllianceWarTemplates::Register();
        RallyViewTemplates::Register();
        // One library collects the prefabs of all four template groups and is registered under the
        // path PrefabManager names, before the PrefabManager proxy joins the facade. A template
        // group that is registered but not added here has no prefab in the library.
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        AllianceTemplates::AddTo(*lib);
        AllianceWarTemplates::AddTo(*lib);
        RallyViewTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        MakeFrame();
        SentBy([] { });
        // The player's alliance id and the alliance record have to agree on 77: the building test
        // sends a war building of alliance 77 and expects it to count as the player's own.
        player->playerVO->setAllianceID(77);
        alliance->alliance->Id = 77;
    }
    void TearDown() override
    {
        // Scene objects go first, while the proxies and resources they were built with still
        // exist. The resource registry is reached through static calls and outlives the fixture,
        // so it is emptied last to keep one test's prefabs and textures out of the next.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // Gives an unquoted number of seconds for splicing into JSON. The clock is read when the
    // string is built, so a reply composed before the clock advances has correspondingly less time
    // left when it is shown.
    static std::string Now(int32_t offset) { return std::to_string(Settings::ServerTime() + offset); }
    // A rally led by the player on a city, gathering from 10 s ago for 300 s more.
    static std::string CityRally(const std::string& extra = "")
    {
        // Anything in extra lands just before the closing brace, so it must start with a comma.
        // The single member sends 30 troops and the capacity is 500, which is where the expected
        // "30/530" comes from: 500 plus the 30 already there.
        return R"({"d_objtype":2,"d_player_name":"Target","d_alliance_tag":"DVC","d_city_level":5,"d_x":120,"d_y":220,"d_member_count":3,)"
               R"("a_player_id":1001,"a_player_name":"DevLord","a_alliance_tag":"DVG","a_member_count":1234,"a_hallofwar_capacity":500,)"
               R"("a_march_type":8,"a_rally_start":)"
            + Now(-10) + R"(,"a_rally_end":)" + Now(300) + R"(,"rally_members":[{"player_id":1001,"troops":{"10001":30}}])" + extra + "}";
    }
    static std::string Defend(const std::string& name)
    {
        // The name goes into the JSON without escaping. There is no member list, so the row counts
        // 0 troops against the embassy capacity of 200.
        return R"({"d_objtype":2,"d_player_id":1001,"d_player_name":"DevLord","a_player_name":")" + name + R"(","a_alliance_tag":"DVC","d_embassy_capacity":200,)"
               R"("a_rally_start":)"
            + Now(-10) + R"(,"a_rally_end":)" + Now(100) + "}";
    }
    // Builds the whole 13035 reply, which carries both lists whichever tab asked. An empty vector
    // becomes "[]", and extra adds further top-level fields, so it too must begin with a comma.
    static std::string List(const std::vector<std::string>& attack, const std::vector<std::string>& defend, const std::string& extra = "")
    {
        const auto join = [](const std::vector<std::string>& parts) {
            std::string text;
            for (const auto& p : parts)
                text += (text.empty() ? "" : ",") + p;
            return "[" + text + "]";
        };
        return R"({"rally_attack":)" + join(attack) + R"(,"rally_defend":)" + join(defend) + extra + "}";
    }

    // The tab argument is the one-based tab id, so the default of 1 leads to currentIndex 0. The
    // sent codes are compared softly and the dialog is returned even on a mismatch. The result is
    // null when the window shows some other content, so callers assert it before use.
    std::shared_ptr<AllianceWarNavigation> Open(int32_t tab = 1, Codes expected = { 13035 })
    {
        const auto sent = SentBy([tab] {
            ZRFrameManager::Open(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG, ContentID::ALLIANCE_WAR_NAVIGATION_CONTENT, std::any(tab));
        });
        EXPECT_EQ(sent, expected);
        app.Step();
        return Current<AllianceWarNavigation>(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG);
    }
    // Takes both the zero-based index and the id of the same tab, which must match: 1 goes with
    // "2". Returns what the switch sent; an empty result means that no request was made.
    Codes Tap(const std::shared_ptr<AllianceWarNavigation>& nav, int index, const char* id)
    {
        const auto sent = SentBy([&] { nav->tabPage.Get()->tab.Get()->ToggleSelected(index, std::string(id)); });
        app.Step();
        return sent;
    }
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Rows(const engine::Weak<ZRListView>& list)
    {
        // A list can hold several row classes at once, such as history rows and the load-more row,
        // so the cast picks out one kind. Inactive rows are skipped because they are not on
        // screen. Sorting by item index lets tests address rows by position without relying on the
        // order of VisibleItems. A list that is already gone yields no rows.
        std::vector<std::shared_ptr<Row>> rows;
        if (auto l = list.Get())
            for (const auto& item : l->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Object()->ActiveSelf())
                    rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    static std::vector<std::shared_ptr<AllianceWarItem>> WarRows(const AllianceWarNavigation& nav) { return Rows<AllianceWarItem>(nav.warView.Get()->listView); }
    // The badge's number; "-" while it is hidden.
    static std::string Badge(const AllianceWarNavigation& nav, const char* id)
    {
        // A missing tab, a missing badge object and a hidden badge all read as "-". "?" is kept
        // for a visible badge without a label, so a broken prefab is not mistaken for a hidden
        // badge.
        auto tab = nav.tabPage.Get()->tab.Get()->GetTabById(std::string(id));
        auto badge = tab ? tab->ext.Get() : nullptr;
        if (!badge || !badge->ActiveSelf())
            return "-";
        auto label = badge->GetComponentInChildren<engine::UILabel>(true);
        return label ? label->Text() : "?";
    }
    int Received(int32_t code) const
    {
        const auto codes = Sent();
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }
};

TEST_F(AllianceWarViewTest, TheRallyTabAsksOnceAndListsTheAttacksWithTheBadgesOfBothLists)
{
    // One attack and two defends give the two badges different numbers, so a swap of the lists
    // would show. Both badges are filled from the single reply, before the defence tab has ever
    // been opened.
    server.SetReply(13035, List({ CityRally() }, { Defend("Raider"), Defend("Reaver") }));
    auto nav = Open();
    ASSERT_TRUE(nav);
    EXPECT_EQ(Title(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG), "common.alliancebattles");
    EXPECT_EQ(nav->currentIndex, 0);
    EXPECT_EQ(nav->warView.Get()->type, AllianceWarView::TYPE_WAR_RALLY);
    EXPECT_EQ(nav->warHistory.Get()->type, AllianceWarView::TYPE_WAR_HISTORY);
    EXPECT_EQ(nav->tabPage.Get()->NumPages(), 3);
    const auto rows = WarRows(*nav);
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = *rows[0];
    EXPECT_EQ(Text(row.lblAttackName), "(DVG)DevLord");
    EXPECT_EQ(Text(row.lblAttackCount), "1,234");
    // 30 is the sum of the members' troops; 530 is the capacity of 500 with those 30 added.
    EXPECT_EQ(Text(row.lblTroops), "common.troops: 30/530");
    EXPECT_EQ(Text(row.lblDefenseName), "(DVC)Target");
    EXPECT_EQ(Text(row.lblDefensePos), "X:120 Y:220");
    EXPECT_EQ(Text(row.lblDefenseCount), "3");
    EXPECT_EQ(row.midIco.Get()->SpriteName(), "vs");
    EXPECT_EQ(row.midIco.Get()->Width(), AllianceWarItem::VS_WIDTH);
    EXPECT_EQ(row.midIco.Get()->Height(), AllianceWarItem::VS_HEIGHT);
    // A city is drawn with the castle slot; the texture and the throne icon serve other kinds of
    // target and must stay hidden.
    EXPECT_TRUE(Shown(row.castleSlot));
    EXPECT_FALSE(Shown(row.defenseTexture));
    EXPECT_FALSE(Shown(row.throneIco));
    EXPECT_EQ(Text(row.lblTime), "common.rallytime.title: 00:05:00");
    EXPECT_FALSE(Shown(nav->warView.Get()->emptyWarning));
    EXPECT_EQ(Badge(*nav, "1"), "1");
    EXPECT_EQ(Badge(*nav, "2"), "2");
    EXPECT_EQ(Badge(*nav, "3"), "-");
}

TEST_F(AllianceWarViewTest, TheRalliersAndTargetsNamesAndTagsPrintAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // This fragment starts by closing the string value in front of it and ends inside an open
        // one, so it can be dropped in after any name, and the text that follows has to supply the
        // closing quote.
        const std::string named = R"(","a_alliance_tag":")" + typed + R"(","a_player_name":")" + typed + R"(","d_alliance_tag":")" + typed;
        const std::string city = R"({"d_objtype":2,"d_player_name":")" + typed + named + R"(","a_march_type":8,"a_rally_start":)" + Now(-10)
            + R"(,"a_rally_end":)" + Now(300) + "}";
        // The city takes its target name from the player and the building takes it from its owning
        // alliance, 88. Both paths must print the text unchanged as "(tag)name".
        const std::string building = R"({"d_objtype":13,"d_obj_typeid":2,"d_alliance_id":88,"d_alliance_name":")" + typed + named
            + R"(","a_march_type":8,"a_rally_start":)" + Now(-10) + R"(,"a_rally_end":)" + Now(300) + "}";
        server.SetReply(13035, List({ city, building }, {}));
        auto nav = Open();
        ASSERT_TRUE(nav);
        const auto rows = WarRows(*nav);
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& row : rows) {
            EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblAttackName.Get(), "(" + typed + ")" + typed)) << Text(row->lblAttackName);
            EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblDefenseName.Get(), "(" + typed + ")" + typed)) << Text(row->lblDefenseName);
        }
        // The dialog is hidden after each text, so the next Open sends its own request and shows
        // the new reply instead of the previous rows.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG));
        app.Step();
    }
}

TEST_F(AllianceWarViewTest, TheDefenceTabAsksAgainAndShowsTheDefendsOnTheSamePage)
{
    server.SetReply(13035, List({ CityRally() }, { Defend("Raider"), Defend("Reaver") }));
    auto nav = Open();
    ASSERT_TRUE(nav);
    // Rally and defence are two modes of one page object. Holding the pointer across the tab
    // change proves that the page is switched in type and refilled, not replaced.
    const auto page = nav->warView.Get();
    EXPECT_EQ(Tap(nav, 1, "2"), Codes { 13035 });
    EXPECT_EQ(nav->warView.Get(), page);
    EXPECT_EQ(page->type, AllianceWarView::TYPE_WAR_DEFENSE);
    EXPECT_EQ(nav->currentIndex, 1);
    const auto rows = WarRows(*nav);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->lblAttackName), "(DVC)Raider");
    EXPECT_EQ(Text(rows[1]->lblAttackName), "(DVC)Reaver");
    EXPECT_EQ(Text(rows[0]->lblTroops), "common.troops: 0/200");
    // Selecting the tab already shown must not reach the server, whereas each real change between
    // the two tabs asks for the list again, even though the previous reply held both lists.
    EXPECT_EQ(Tap(nav, 1, "2"), Codes {}) << "the shown tab again";
    EXPECT_EQ(Tap(nav, 0, "1"), Codes { 13035 });
    EXPECT_EQ(WarRows(*nav).size(), 1u);
}

TEST_F(AllianceWarViewTest, TheEmptyNoticeWaitsForTheReplyAndShowsForAnEmptyList)
{
    // An object with neither list in it must be treated like two empty lists: no rows, both badges
    // hidden, and no failure on the absent fields.
    server.SetReply(13035, "{}");
    // Holding the reply freezes the moment between request and answer. In that gap the list has no
    // rows yet, and the notice must stay hidden so that it does not claim there are no battles
    // before the server has said so.
    server.HoldReplies(13035);
    ZRFrameManager::Open(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG, ContentID::ALLIANCE_WAR_NAVIGATION_CONTENT, std::any(int32_t { 1 }));
    ASSERT_TRUE(ServerGot(13035, 1));
    auto nav = Current<AllianceWarNavigation>(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG);
    ASSERT_TRUE(nav);
    auto page = nav->warView.Get();
    EXPECT_TRUE(page->isRequesting);
    EXPECT_FALSE(Shown(page->emptyWarning));
    EXPECT_FALSE(Shown(page->lblEmptyWarning));
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !page->isRequesting; }));
    EXPECT_TRUE(Shown(page->emptyWarning));
    EXPECT_EQ(Text(page->lblEmptyWarning), "dialog.empty.Alliancewar");
    EXPECT_TRUE(WarRows(*nav).empty());
    EXPECT_EQ(Badge(*nav, "1"), "-");
    EXPECT_EQ(Badge(*nav, "2"), "-");
}

TEST_F(AllianceWarViewTest, EachKindOfTargetShowsItsNamePictureAndPlace)
{
    // The camp's type id 7001 is looked up in this table and gives level 12, which is why the
    // expected name below is GetCampsiteName(12).
    gds->SetGDSText(GDS::GDS_campsite, "ID,LEVEL,ACTION,TROOPS_SET,COMMON_REWARDS_CLIENT,FIRST_REWARDS,A,B,CLASS\n7001,12,1,,,,,,1\n");
    // The pictures the map shows for a resource tower and an alliance camp.
    engine::Resources::Register<engine::Texture2D>("Textures/Map/map_alliancecity/alliance_resource_tower", std::make_shared<engine::Texture2D>(4, 4));
    engine::Resources::Register<engine::Texture>("Textures/gps/alliance_camp", std::make_shared<engine::Texture2D>(4, 4));
    // The coordinates 5 and 6 are sent on purpose to differ from the expected place: a throne
    // tower is shown as the throne at the middle of the map, whatever position the reply gives.
    const std::string throneTower = R"({"d_objtype":12,"d_x":5,"d_y":6,"a_player_name":"A","a_march_type":10,"a_rally_start":)" + Now(-10) + R"(,"a_rally_end":)" + Now(50) + "}";
    // With alliance id 0 the building belongs to nobody, so the alliance name "Ignored" must not
    // appear. The player's name is used, and the empty tag adds no brackets.
    const std::string squatted = R"({"d_objtype":13,"d_obj_typeid":3,"d_alliance_id":0,"d_alliance_tag":"","d_alliance_name":"Ignored","d_player_name":"Squatter",)"
                                 R"("d_x":7,"d_y":8,"a_march_type":2,"a_rally_start":)"
        + Now(-10) + R"(,"a_rally_end":)" + Now(50) + "}";
    const std::string camp = R"({"d_objtype":15,"d_obj_typeid":7001,"d_x":9,"d_y":10,"a_march_type":8,"a_rally_start":)" + Now(-10) + R"(,"a_rally_end":)" + Now(50) + "}";
    server.SetReply(13035, List({ throneTower, squatted, camp }, {}));
    auto nav = Open();
    ASSERT_TRUE(nav);
    const auto rows = WarRows(*nav);
    ASSERT_EQ(rows.size(), 3u);
    // The cases stand in the same order as the three attacks in the reply, since they are matched
    // to the rows by index. Each also uses a different march type (10, 2 and 8), so the caption in
    // front of the countdown is checked along with the target.
    const struct {
        const char* name;
        std::string target, place, time;
        bool throne, tower, texture;
    } cases[] = {
        { "a throne tower: the throne at the map's middle", "common.throne", "X:" + std::to_string(ZRClient::MapVO::MIDDLE.x) + " Y:" + std::to_string(ZRClient::MapVO::MIDDLE.y),
            "common.rally_attack_master: 00:00:50", true, false, false },
        { "a building of no alliance: its player", "Squatter", "X:7 Y:8", "common.returning: 00:00:50", false, true, true },
        { "an alliance camp: its level's name", Utils::GetCampsiteName(12), "X:9 Y:10", "common.rallytime.title: 00:00:50", false, false, true },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(rows[i]->lblDefenseName), c.target);
        EXPECT_EQ(Text(rows[i]->lblDefensePos), c.place);
        EXPECT_EQ(Text(rows[i]->lblTime), c.time);
        EXPECT_EQ(Shown(rows[i]->throneIco), c.throne);
        EXPECT_EQ(Shown(rows[i]->towerPart), c.tower);
        EXPECT_EQ(Shown(rows[i]->defenseTexture), c.texture);
        EXPECT_FALSE(Shown(rows[i]->castleSlot));
    }
}

TEST_F(AllianceWarViewTest, ARowOpensTheRallyDetailButABuildingUnderDestructionShowsItsTroopsAndCannotBeTapped)
{
    // The alliance's own flag being destroyed becomes a defend entry in front of the sent one.
    const std::string building = R"(,"war_buildings":[{"building_id":301,"alliance_id":77,"building_type":13,"building_typeid":2,"x":140,"y":240,)"
                                 R"("troops_num":10,"troops_capacity":100,"job_start_time":)"
        + Now(-10) + R"(,"job_end_time":)" + Now(20) + R"(,"owner_alliance":{"alliance_id":77,"alliance_tag":"DVG","alliance_name":"Dev Guard"}}])";
    // The building travels in its own field beside the rally lists, yet it must show up on the
    // defence tab as row 0, with "Raider" moving to row 1.
    server.SetReply(13035, List({ CityRally() }, { Defend("Raider") }, building));
    auto nav = Open();
    ASSERT_TRUE(nav);
    EXPECT_EQ(Tap(nav, 1, "2"), Codes { 13035 });
    auto rows = WarRows(*nav);
    ASSERT_EQ(rows.size(), 2u);
    const auto& destroyed = *rows[0];
    ASSERT_TRUE(destroyed.record && destroyed.record->NoDetails());
    // Only the 10 troops are printed, without the capacity of 100 that the reply also carries,
    // unlike the "count/capacity" form of an ordinary rally.
    EXPECT_EQ(Text(destroyed.lblTroops), "common.troops: 10");
    EXPECT_EQ(Text(destroyed.lblDefenseName), "(DVG)Dev Guard");
    EXPECT_EQ(Text(destroyed.lblTime), "common.status.destroying: 00:00:20");
    EXPECT_EQ(destroyed.midIco.Get()->SpriteName(), "rally_building_destroy");
    EXPECT_EQ(destroyed.midIco.Get()->Width(), AllianceWarItem::DESTROY_WIDTH);
    EXPECT_EQ(destroyed.midIco.Get()->Height(), AllianceWarItem::DESTROY_HEIGHT);
    // The building row is tapped first, while the list is still open. If it wrongly opened a
    // detail, the window would no longer hold the same navigation object. The tap on row 1 then
    // replaces the content of that same window.
    engine::UICamera::Notify(rows[0]->Object(), "OnClick");
    app.Step();
    EXPECT_EQ(Current<AllianceWarNavigation>(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG), nav) << "no detail for a building";
    engine::UICamera::Notify(rows[1]->Object(), "OnClick");
    app.Step();
    auto rally = Current<AllianceWarRallyView>(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG);
    ASSERT_TRUE(rally) << "the rally view in the same window";
    ASSERT_TRUE(rally->vo);
    EXPECT_EQ(rally->vo->a_player_name.Raw(), "Raider");
}

TEST_F(AllianceWarViewTest, ARallyRunningOutAsksForTheListTwiceAtMost)
{
    server.SetReply(13035, List({ CityRally() }, {}));
    auto nav = Open();
    ASSERT_TRUE(nav);
    // The same rally, now ending in 3 s.
    server.SetReply(13035, List({ R"({"d_objtype":2,"a_player_name":"DevLord","a_march_type":8,"a_rally_start":)" + Now(-10) + R"(,"a_rally_end":)" + Now(3) + "}" }, {}));
    // A new reply is only fetched on a tab change, so the test goes to the defence tab and back to
    // swap the 300 s rally for the one ending in 3 s. Both requests are accounted for here,
    // leaving the later counts to the timer alone.
    EXPECT_EQ(Tap(nav, 1, "2"), Codes { 13035 });
    EXPECT_EQ(Tap(nav, 0, "1"), Codes { 13035 });
    auto rows = WarRows(*nav);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0]->lblTime), "common.rallytime.title: 00:00:03");
    // The phase began 10 s ago and ends in 3 s, so it lasts 13 s and the bar stands at 10/13,
    // about 0.77.
    EXPECT_NEAR(rows[0]->timeBar.Get()->Value(), 10.0f / 13.0f, 1e-3);
    // About 2.05 s of the 3 s have passed, so the rally is still running and the timer must not
    // have asked for anything.
    EXPECT_EQ(SentBy([&] { Advance(2.05, 0.1); }), Codes {});
    EXPECT_EQ(Text(rows[0]->lblTime), "common.rallytime.title: 00:00:01");
    // This brings the total to about 3.35 s, just past the end at 3 s plus the short delay before
    // the request. Small steps matter, because the delay is counted from the first tick that sees
    // the phase over.
    EXPECT_EQ(SentBy([&] { Advance(1.3, 0.1); }), Codes { 13035 }) << "0.2 s after the first tick past the end";
    // The reply refills the row, whose phase is still over: once more, then no more.
    EXPECT_EQ(SentBy([&] { Advance(3, 0.1); }), Codes { 13035 });
    // The server keeps returning the same expired rally. Without a limit, each refill would start
    // the next request and the dialog would poll for as long as it stayed open.
    EXPECT_EQ(SentBy([&] { Advance(5, 0.5); }), Codes {}) << "no third";
    rows = WarRows(*nav);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0]->lblTime), "common.rallytime.title: 00:00:00");
    // Time keeps running past the end, but the bar stops at 1 and the countdown at zero instead of
    // going beyond them.
    EXPECT_FLOAT_EQ(rows[0]->timeBar.Get()->Value(), 1.0f);
}

TEST_F(AllianceWarViewTest, APhaseWithoutLengthShowsAFullBar)
{
    // Start and end share one string, so the length is exactly zero. Elapsed time divided by
    // length would be 0/0 here; the row must show a full bar and a zero countdown instead.
    const std::string start = Now(0);
    server.SetReply(13035, List({ R"({"d_objtype":2,"a_march_type":8,"a_rally_start":)" + start + R"(,"a_rally_end":)" + start + "}" }, {}));
    auto nav = Open();
    ASSERT_TRUE(nav);
    const auto rows = WarRows(*nav);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0]->timeBar.Get()->Value(), 1.0f);
    EXPECT_EQ(Text(rows[0]->lblTime), "common.rallytime.title: 00:00:00");
}

TEST_F(AllianceWarViewTest, TheHistoryShowsItsFirstPageAndLoadsTheNextAfterTheLastRow)
{
    server.SetReply(13035, List({}, {}));
    auto nav = Open();
    ASSERT_TRUE(nav);
    EXPECT_EQ(Tap(nav, 2, "3"), Codes { 16130 });
    // An id of 0 asks for the newest page, as no battle has been loaded yet. Later pages send the
    // id of the last row loaded.
    EXPECT_EQ(Body(16130), R"({"his_id":0,"less_than":1})");
    auto history = nav->warHistory.Get();
    ASSERT_TRUE(history);
    EXPECT_EQ(nav->currentIndex, 2);
    EXPECT_EQ(Text(history->lblType), "common.warhistory.type");
    EXPECT_EQ(Text(history->lblAttacker), "dialgos.report.attacker.title");
    EXPECT_FALSE(Shown(history->emptyNotice));
    EXPECT_TRUE(Shown(history->listView));
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.count(std::string(AllianceWarHistory::INDICATOR)));
    auto rows = Rows<AllianceWarHistoryItem>(history->listView);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->lblAttacker), "common.win\n(DVG)DevLord");
    EXPECT_EQ(Text(rows[0]->lblDefender), "common.lose\n(RDR)DevRaider");
    EXPECT_EQ(Text(rows[1]->lblAttacker), "common.lose\n(RDR)DevRaider");
    EXPECT_EQ(Text(rows[1]->lblDefender), "common.win\nDevRecruit") << "an empty tag: the name alone";
    EXPECT_EQ(rows[0]->icoType.Get()->SpriteName(), "ico_attack");
    EXPECT_EQ(rows[1]->icoType.Get()->SpriteName(), "common_battles");
    // Only the start of the text is compared, because the rest depends on how long ago the battle
    // was; rfind with position 0 acts as a starts-with test.
    EXPECT_EQ(Text(rows[0]->lblTime).rfind("common.ago.", 0), 0u) << Text(rows[0]->lblTime);
    auto more = Rows<ListViewItemMoreLoading>(history->listView);
    ASSERT_EQ(more.size(), 1u) << "44 is above the smallest id, 41";
    // The load-more row is an item of the same list and sits directly behind the two battles at
    // indexes 0 and 1.
    EXPECT_EQ(more[0]->ItemIndex(), 2);
    EXPECT_EQ(more[0]->loading.Get()->LocalPosition().x, AllianceWarHistory::LOADING_X);

    // The clock runs inside the recorded action, so a request that follows the tap with some delay
    // is still counted, and a second one would be noticed.
    const auto sent = SentBy([&] {
        engine::UICamera::Notify(more[0]->Object(), "OnClick");
        Advance(1, 0.1);
    });
    EXPECT_EQ(sent, Codes { 16130 });
    // The oldest battle shown is 44, so the next page is asked for below 44 and brings 43 and 41.
    EXPECT_EQ(Body(16130), R"({"his_id":44,"less_than":1})");
    app.Step();
    EXPECT_EQ(history->currentPage, 2);
    EXPECT_EQ(history->minId, 41);
    rows = Rows<AllianceWarHistoryItem>(history->listView);
    std::vector<int64_t> ids;
    std::vector<std::string> backgrounds;
    for (const auto& row : rows) {
        ids.push_back(std::any_cast<AlianceWarHistoryItemVO>(row->data).his_id);
        backgrounds.push_back(row->bg.Get()->SpriteName());
    }
    // Id 42 does not occur, so ids cannot be used to count what remains; the end is recognised
    // when the last row's id equals minId, 41. The new rows are appended, and the light and dark
    // backgrounds keep alternating over the page boundary: 44 is dark, 43 is light.
    EXPECT_EQ(ids, (std::vector<int64_t> { 45, 44, 43, 41 }));
    EXPECT_EQ(backgrounds, (std::vector<std::string> { "common_table_light", "common_table_dark", "common_table_light", "common_table_dark" }));
    EXPECT_TRUE(Rows<ListViewItemMoreLoading>(history->listView).empty()) << "the last row is the smallest id";
}

TEST_F(AllianceWarViewTest, TheHistorysNamesAndTagsPrintAsTyped)
{
    server.SetReply(13035, List({}, {}));
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // One complete battle per text, with the text in both names and both tags, so attacker and
        // defender are each checked in the form "result, line break, (tag)name".
        server.SetReply(16130, R"({"war_his":[{"his_id":41,"war_type":1,"a_player_name":")" + typed + R"(","a_alliance_tag":")" + typed
                + R"(","d_player_name":")" + typed + R"(","d_alliance_tag":")" + typed + R"(","is_attacker_win":true,"time":1}]})");
        auto nav = Open();
        ASSERT_TRUE(nav);
        EXPECT_EQ(Tap(nav, 2, "3"), Codes { 16130 });
        auto rows = Rows<AllianceWarHistoryItem>(nav->warHistory.Get()->listView);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblAttacker.Get(), "(" + typed + ")" + typed)) << Text(rows[0]->lblAttacker);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblDefender.Get(), "(" + typed + ")" + typed)) << Text(rows[0]->lblDefender);
        ZRFrameManager::Instance()->Hide(std::string(WindowID::ALLIANCE_WAR_NAVIGATION_DIALOG));
        app.Step();
    }
}

TEST_F(AllianceWarViewTest, ARefusedHistoryHidesItsIndicator)
{
    server.SetReply(13035, List({}, {}));
    auto nav = Open();
    ASSERT_TRUE(nav);
    // The refusal is set after Open, so the war list loads normally and only the history request
    // fails. The indicator has to be removed on the error path as well as on success.
    server.SetError(16130, 5, "nope", 0);
    EXPECT_EQ(Tap(nav, 2, "3"), Codes { 16130 });
    app.Step();
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.count(std::string(AllianceWarHistory::INDICATOR))) << "no spinner left over the list";
    server.ClearError(16130);
}

TEST_F(AllianceWarViewTest, TheLoadMoreRowShowsOnlyWhileOlderBattlesRemain)
{
    // The row depends on comparing min_his_id with the last id shown: 41 against 41 means nothing
    // older, 40 against 41 means one more page. With no battles at all, the notice takes the place
    // of the list.
    const struct {
        const char* name;
        std::string reply;
        size_t rows;
        bool more, empty;
    } cases[] = {
        { "an empty first page", R"({"min_his_id":0,"war_his":[]})", 0, false, true },
        { "the smallest id is the last row's", R"({"min_his_id":41,"war_his":[{"his_id":41,"war_type":1}]})", 1, false, false },
        { "a smaller id remains", R"({"min_his_id":40,"war_his":[{"his_id":41,"war_type":1}]})", 1, true, false },
    };
    server.SetReply(13035, List({}, {}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply(16130, c.reply);
        auto nav = Open();
        ASSERT_TRUE(nav);
        EXPECT_EQ(Tap(nav, 2, "3"), Codes { 16130 });
        auto history = nav->warHistory.Get();
        EXPECT_EQ(Rows<AllianceWarHistoryItem>(history->listView).size(), c.rows);
        EXPECT_EQ(Rows<ListViewItemMoreLoading>(history->listView).size(), c.more ? 1u : 0u);
        EXPECT_EQ(Shown(history->emptyNotice), c.empty);
        EXPECT_EQ(Shown(history->listView), !c.empty);
        // Closing everything and running two frames ends the dialog before the next case, so
        // paging state from one reply does not carry over into the following one.
        frame->CloseAllOpenWindows();
        app.StepFrames(2);
    }
}

TEST_F(AllianceWarViewTest, RepliesAfterTheDialogClosedStoreTheListAndDropTheHistory)
{
    server.SetReply(13035, List({ CityRally() }, {}));
    auto nav = Open();
    ASSERT_TRUE(nav);
    server.HoldReplies(16130);
    // The tab is toggled directly and the test waits for the server to receive the request, since
    // its reply is being held back.
    nav->tabPage.Get()->tab.Get()->ToggleSelected(2, std::string("3"));
    ASSERT_TRUE(ServerGot(16130, 1));
    server.HoldReplies(13035);
    // Clearing the stored response first makes the final check meaningful: a list found there
    // afterwards can only have come from the late reply, not from the one that Open fetched.
    alliance->SetRallyListResponse(nullptr);
    nav->warView.Get()->refreshRallyList();
    // The count is 2 because the request made by Open is included.
    ASSERT_TRUE(ServerGot(13035, 2));
    frame->CloseAllOpenWindows();
    app.StepFrames(2);
    // The journal is emptied after closing and before the release, so the notification awaited
    // below must come from a reply that arrived with no dialog open.
    journal->lines.clear();
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return std::count(journal->lines.begin(), journal->lines.end(), "update_rally_notification") > 0; }));
    Settle();
    // The rally list belongs to the alliance proxy, not to the page, so it must be stored even
    // though the view that asked for it is gone.
    ASSERT_TRUE(alliance->RallyListResponse());
    ASSERT_TRUE(alliance->RallyListResponse()->rally_attack);
    EXPECT_EQ(alliance->RallyListResponse()->rally_attack->size(), 1u);
}

}
