// The fog tower list and the location lists: the player's towers or the description row,
// the allies' towers grouped by owner and sorted by distance, each row by its main type,
// the empty notices; the coordinate search and the nearest-object lists.
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/scene/SearchMapNotification.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UISprite.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/FindGpsList.h"
#include "game/march/FogTemplates.h"
#include "game/march/MapTowerItem.h"
#include "game/march/MapTowerList.h"
#include "game/march/MapTowerNavigation.h"
#include "game/march/SearchMap.h"
#include "game/march/GpsBoardView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "tests/game/map/TileMenuFixture.h"
#include "tests/support/OutsideTexts.h"
#include <algorithm>

namespace tilemenutest {
namespace {

using Lines = std::vector<std::string>;

// Every map jump: "kid x,y menu".
class Jumps final : public ZR::MVC::Mediator {
public:
    // The fixture registers this mediator under its own name, beside those the base fixture sets
    // up.
    Jumps() : Mediator("FogTestJumps") { }
    Lines seen;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // Both notifications are written to one list, so a test sees the jumps in the order they
        // were sent. Kingdom 2 at 300,400 with its menu is noted as "2 300,400 menu"; a
        // notification of another class is ignored.
        const auto note = [this](const ZR::MVC::NotificationPtr& n) {
            if (auto s = std::dynamic_pointer_cast<SearchMapNotification>(n))
                seen.push_back(std::to_string(s->kid) + " " + std::to_string(s->localX) + "," + std::to_string(s->localY) + (s->isShowMenu ? " menu" : ""));
        };
        return { { SearchMapNotification::SEARCH_MAP, note }, { SearchMapNotification::MAP_COMMAND, note } };
    }
};

// Builds a bare window with a title label, and loads the real page templates under it. The tests
// fill the fog's view points by hand or let the devserver's reply do it, then read the rows and
// the title.
class MapTowerListTest : public TileMenuTest {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the fog, the player and the server used below.
        // The templates must be registered before Page() can load one.
        TileMenuTest::SetUp();
        FogTemplates::Register();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<SceneProxy>());
        ZR::MVC::Facade::Instance().RegisterMediator(jumps);
        // Starting without view points makes the towers added by a test the whole list, and lets
        // the navigation test see that a reply filled them.
        fog->viewpoints.clear();
        window = engine::SceneObject::Create("maptower_navigation_dialog");
        frame = window->AddComponent<ZRWindow>();
        auto head = engine::SceneObject::Create("head", window)->AddComponent<ZRHead>();
        head->lblTitle = engine::SceneObject::Create("lblTitle", head->ObjectPtr())->AddComponent<engine::UILabel>();
        frame->head = head;
        title = head->lblTitle;
    }
    void TearDown() override
    {
        // The pages hang below this window and go with it, while the models of the base fixture
        // still exist.
        engine::SceneObject::DestroyImmediate(window);
        TileMenuTest::TearDown();
    }
    // Gives null when the template cannot be loaded or has no T on its root, so callers assert the
    // result. Setting page->window connects the page to the fixture's frame; that is how its title
    // reaches the label the tests read.
    template <typename T>
    std::shared_ptr<T> Page(std::string_view content)
    {
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(content));
        if (!tmpl)
            return nullptr;
        auto page = engine::SceneObject::Instantiate(*tmpl, window)->GetComponent<T>();
        if (page)
            page->window = frame;
        return page;
    }
    // Adds the tower at the end of the fog's view points, so the order of the calls is the order
    // in which owners first occur. The time left is turned into an absolute end by the server
    // clock: 599 means an end 599 s from now.
    MapViewPointPtr Tower(int32_t owner, int32_t x, int32_t y, int32_t hp = 1000, int32_t left = 3600)
    {
        auto p = std::make_shared<MapViewPoint>();
        p->type = MapViewPointType::TOWER;
        p->playerId = owner;
        p->x = x;
        p->y = y;
        p->hp = hp;
        p->endTime = static_cast<int32_t>(Settings::ServerTime()) + left;
        p->setPlayerName("p" + std::to_string(owner));
        fog->viewpoints.push_back(p);
        return p;
    }
    // A destroyed label reads "gone", which keeps it apart from a label with an empty text.
    static std::string Text(const engine::Weak<engine::UILabel>& label)
    {
        auto l = label.Get();
        return l ? l->Text() : "gone";
    }
    // A destroyed widget counts as hidden, so EXPECT_FALSE(Shown(...)) also passes when the widget
    // no longer exists.
    template <typename W>
    static bool Shown(const engine::Weak<W>& w)
    {
        auto c = w.Get();
        return c && c->Object() && c->Object()->ActiveSelf();
    }
    static bool Shown(const engine::Weak<engine::SceneObject>& w)
    {
        auto o = w.Get();
        return o && o->ActiveSelf();
    }
    // The rows the list draws, as the list view asks for them.
    std::vector<std::shared_ptr<MapTowerItem>> Rows(MapTowerList& list)
    {
        // A null point gets a row too, since the loop goes by index; that is how the description
        // row is reached. Call this again after Show() or SetData(), because the rows belong to
        // the points of that moment.
        std::vector<std::shared_ptr<MapTowerItem>> rows;
        auto view = list.listView.Get();
        for (size_t i = 0; i < list.points.size(); ++i)
            rows.push_back(std::dynamic_pointer_cast<MapTowerItem>(list.GetItem(*view, static_cast<int>(i))));
        return rows;
    }

    std::shared_ptr<Jumps> jumps { std::make_shared<Jumps>() };
    std::shared_ptr<engine::SceneObject> window;
    std::shared_ptr<ZRWindow> frame;
    engine::Weak<engine::UILabel> title;
};

TEST_F(MapTowerListTest, WithoutOwnTowersMineShowsOneDescriptionRowWhoseGoButtonFollowsTheResearch)
{
    auto list = Page<MapTowerList>(ContentID::MAP_TOWER_LIST);
    ASSERT_TRUE(list);
    // A tower of someone else must not count as the player's own, so the list still falls back to
    // the description row.
    Tower(ME + 1, 5, 5);
    list->Show(std::any(), false);
    ASSERT_EQ(list->points.size(), 1u);
    // The description row is a single null point. It makes the list one row long, which is why the
    // empty marker stays hidden below.
    EXPECT_EQ(list->points[0], nullptr);
    auto row = Rows(*list)[0];
    EXPECT_EQ(Text(row->lblDesc), "common.notechtowerdesc");
    EXPECT_TRUE(Shown(row->btnGoto));
    EXPECT_FALSE(Shown(row->infoGroup));
    EXPECT_FALSE(Shown(list->empty));

    row->onClickGoto();
    EXPECT_EQ(AlertText(), "attack.research.level |  | 2") << "no college: the notice";

    // With research 6011 seeded at level 1 the reason changes from missing research to a tower not
    // yet built, so there is nothing left for the button to lead to. The row is fetched anew after
    // the second Show().
    research->SeedPlayerResearch("6011", 1, true);
    list->Show(std::any(), false);
    row = Rows(*list)[0];
    EXPECT_EQ(Text(row->lblDesc), "common.nobuildtowerdesc");
    EXPECT_FALSE(Shown(row->btnGoto));
}

// Distance sorts the towers inside an owner's group and never moves the groups. Owner 20 occurs
// first, so both of its towers come before 30@101, although that one is nearer. The player's own
// tower appears in the MINE list alone.
TEST_F(MapTowerListTest, AlliesTowersAreGroupedByOwnerInFirstOccurrenceAndSortedByDistance)
{
    Tower(ME, 1, 1);
    Tower(20, 150, 250); // A, far
    Tower(30, 101, 201); // B, nearest of all
    Tower(20, 110, 210); // A, near
    const auto allies = MapTowerListMediator::TowersOf(MapTowerType::ALLIES);
    Lines cells;
    for (const auto& p : allies)
        cells.push_back(std::to_string(p->playerId) + "@" + std::to_string(p->x));
    EXPECT_EQ(cells, (Lines { "20@110", "20@150", "30@101" }));
    const auto mine = MapTowerListMediator::TowersOf(MapTowerType::MINE);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]->x, 1);
}

TEST_F(MapTowerListTest, ATowerRowIsRedBelowTenMinutesOrAHundredHitPointsAndShowsDetailOnlyWithCities)
{
    auto list = Page<MapTowerList>(ContentID::MAP_TOWER_LIST);
    ASSERT_TRUE(list);
    struct Case {
        int32_t left, hp, enemies, allies;
        std::string_view flag;
        bool detail;
    };
    // The limits are 600 s and 100 hit points, both exclusive: 599 s or 99 points turn the flag
    // red, exactly 600 s with 100 points stays green. One city of either side, enemy or ally, is
    // enough for the detail button.
    const Case cases[] = {
        { 599, 1000, 1, 0, MapTowerItem::RED_FLAG, true },
        { 3600, 99, 0, 2, MapTowerItem::RED_FLAG, true },
        { 600, 100, 0, 0, MapTowerItem::GREEN_FLAG, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.hp));
        // The tower of the pass before would otherwise stay in the list and take row 0.
        fog->viewpoints.clear();
        auto p = Tower(ME, 120, 220, c.hp, c.left);
        p->tag = "AB";
        p->enemy_count = c.enemies;
        p->alliance_count = c.allies;
        p->obj_id = 77;
        list->Show(std::any(), false);
        auto row = Rows(*list)[0];
        EXPECT_EQ(row->flag.Get()->SpriteName(), c.flag);
        EXPECT_EQ(Shown(row->btnDetail), c.detail);
        EXPECT_FALSE(Shown(row->btnGoto));
        EXPECT_TRUE(Shown(row->towerGroup));
        EXPECT_EQ(Text(row->lblName), "(AB)p1001 #1");
        EXPECT_EQ(Text(row->lblEnemy), "common.enemycity: " + std::to_string(c.enemies));
        EXPECT_EQ(row->objID, 77);
    }
}

// Names and tags are typed by players, so they must be printed character for character and not be
// read as markup or text keys. The same string is followed from the row through the click's
// arguments into the title of the city list.
TEST_F(MapTowerListTest, ATowersOwnerPrintsAsTypedInItsRowAndInTheTitleOfItsCityList)
{
    auto list = Page<MapTowerList>(ContentID::MAP_TOWER_LIST);
    auto cities = Page<FindGpsList>(ContentID::GPS_FIND_LIST);
    ASSERT_TRUE(list && cities);
    for (const auto& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        fog->viewpoints.clear();
        auto p = Tower(ME, 120, 220);
        p->setPlayerName(typed);
        p->tag = typed;
        p->enemy_count = 1;
        p->obj_id = 77;
        list->Show(std::any(), false);
        auto row = Rows(*list)[0];
        const std::string shown = "(" + typed + ")" + typed + " #1";
        EXPECT_EQ(testsupport::Printed(*row->lblName.Get()), shown);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblName.Get(), typed));
        std::any opened;
        // Replacing the callback catches the arguments instead of opening a page. They are copied
        // into a std::any because the reference is valid only during the call, and Show() below
        // takes exactly that type.
        row->openCastleGpsList = [&](const std::map<std::string, std::any>& args) { opened = std::any(args); };
        row->onClickDetail();
        ASSERT_TRUE(opened.has_value());
        cities->Show(opened, false);
        // Row and title share one expected string, so the two places cannot drift apart in how
        // they build the owner's name.
        EXPECT_EQ(testsupport::Printed(*title.Get()), shown);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*title.Get(), typed)) << "the city list's title";
    }
}

TEST_F(MapTowerListTest, LocationRowsByMainTypeAndRowsWhoseStaticRowIsMissing)
{
    // Camp 3 is the only row, so id 999 in the cases below has no static row.
    gds->SetGDSText(GDS::GDS_campsite, "ID,LEVEL,ACTION,TROOPS_SET,COMMON_REWARDS_CLIENT,FIRST_REWARDS,CLASS\n3,2,10,,,,1\n");
    auto list = Page<MapTowerList>(ContentID::MAP_TOWER_LIST);
    ASSERT_TRUE(list);
    auto Point = [](int32_t id, int32_t level, int32_t owner) {
        auto p = std::make_shared<MapViewPoint>();
        p->id = id;
        // A location carries its level in hp, so the rules for a tower's hit points do not apply
        // to these rows.
        p->hp = level;
        p->playerId = owner;
        p->x = 130;
        p->y = 240;
        return p;
    };
    struct Case {
        int32_t mainType, id, level, owner;
        const char* name;
        std::string_view flag;
    };
    // A resource field is green while nobody holds it and red with an owner such as 55. Monsters
    // and camps are red in these cases. A missing static row leaves the name empty, but the row
    // keeps its flag and its go button.
    const Case cases[] = {
        { 1, 4, 3, 0, "common.food.name common.lv3", MapTowerItem::GREEN_FLAG },
        { 1, 4, 3, 55, "common.food.name common.lv3", MapTowerItem::RED_FLAG },
        { 2, MONSTER, 1, 0, "monster.name.m101 common.lv1", MapTowerItem::RED_FLAG },
        { 2, 999, 1, 0, "", MapTowerItem::RED_FLAG },
        { 5, 999, 0, 0, "", MapTowerItem::RED_FLAG },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mainType) + "/" + std::to_string(c.id));
        // The main type must be set before SetData(), since the rows choose their layout by it.
        // SetData() skips the request that Show() would send.
        list->mainType = c.mainType;
        list->SetData({ Point(c.id, c.level, c.owner) });
        auto row = Rows(*list)[0];
        EXPECT_EQ(Text(row->lblName), c.name);
        EXPECT_EQ(row->flag.Get()->SpriteName(), c.flag);
        EXPECT_TRUE(Shown(row->btnGoto));
        EXPECT_EQ(row->linkCoord.Get()->kingdomId, -1);
    }
    // The list still holds the last case here. Its link has kingdom -1, and the jump turns that
    // into the player's kingdom 1.
    Rows(*list)[0]->onClickGoto();
    EXPECT_EQ(jumps->seen, Lines { "1 130,240" }) << "the own kingdom, no menu";
}

TEST_F(MapTowerListTest, EmptyListsShowTheMarkerAndTheNoticeOfTheirMainType)
{
    auto list = Page<MapTowerList>(ContentID::MAP_TOWER_LIST);
    ASSERT_TRUE(list);
    struct Case {
        int32_t mainType;
        MapTowerType tab;
        const char* notice; // nullptr: the label stays hidden
    };
    // For main type 3 the tab decides as well: the allies' tab has a notice, the player's own has
    // none. Main type 4 must stay last, because the check after the loop reads the label it left.
    const Case cases[] = {
        { 3, MapTowerType::ALLIES, "dialog.empty.allianceoutposts" },
        { 3, MapTowerType::MINE, nullptr },
        { 1, MapTowerType::MINE, "dialog.empty.resource" },
        { 5, MapTowerType::MINE, "dialog.empty.barbariancamp" },
        { 4, MapTowerType::MINE, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainType);
        list->mainType = c.mainType;
        list->tab = c.tab;
        // A known text shows whether SetData() wrote to the label or merely hid it.
        list->lblEmpty.Get()->SetText("before");
        list->SetData({});
        EXPECT_TRUE(Shown(list->empty));
        EXPECT_EQ(Shown(list->lblEmpty), c.notice != nullptr);
        if (c.notice) {
            EXPECT_EQ(Text(list->lblEmpty), c.notice);
        }
    }
    EXPECT_EQ(Text(list->lblEmpty), "before") << "main type 4 leaves the text";
}

TEST_F(MapTowerListTest, TheNavigationBuildsItsTabsAfterTheReplyAndRefusesAlliesWithoutAnAlliance)
{
    auto navigation = Page<MapTowerNavigation>(ContentID::MAPTOWER_NAVIGATION);
    ASSERT_TRUE(navigation);
    // The title is set at once, but the tower list is created only when the reply to 13010 has
    // arrived, so the test has to pump before it can touch the tabs.
    navigation->Show(std::any(std::map<std::string, std::any> { { "mainType", std::any(int32_t { 3 }) } }), false);
    EXPECT_EQ(title.Get()->Text(), "common.fogtower");
    EXPECT_FALSE(navigation->towerList.Get()) << "not before the reply";
    ASSERT_TRUE(Pump([&] { return navigation->towerList.Get() != nullptr; }));
    EXPECT_EQ(Body(13010), R"({"obj_type":-1,"obj_level":-1,"obj_main_type":3,"obj_min_distance":0,"obj_fte":0})");
    EXPECT_EQ(navigation->currentIndex, 0);
    EXPECT_FALSE(fog->viewpoints.empty()) << "the reply's views reached the fog first";

    // An alliance id of 0 means no alliance. The refused toggle must leave both the index and the
    // list's tab as they were, otherwise the selected tab and the rows shown would disagree.
    player->playerVO->setAllianceID(0);
    navigation->Tab_ToggleSelected(1, std::string("ALLIES"));
    EXPECT_EQ(navigation->currentIndex, 0);
    EXPECT_EQ(navigation->towerList.Get()->tab, MapTowerType::MINE);
    player->playerVO->setAllianceID(MY_ALLIANCE);
    navigation->Tab_ToggleSelected(1, std::string("ALLIES"));
    EXPECT_EQ(navigation->currentIndex, 1);
    EXPECT_EQ(navigation->towerList.Get()->tab, MapTowerType::ALLIES);
}

TEST_F(MapTowerListTest, TheSearchClampsTheCellOnceBothHoldTextAndJumpsToAKnownKingdomOrTheOwn)
{
    auto search = Page<SearchMap>(ContentID::SEARCH_MAP);
    ASSERT_TRUE(search);
    // Set before Show(), which fills the kingdom field from it. It differs from the player's own
    // kingdom 1, so the jumps below can tell the two apart.
    ZRGameVO::CurrentKid = 2;
    search->Show(std::any(engine::Vector2 { 120, 455 }), false);
    EXPECT_EQ(title.Get()->Text(), "dialogs.bookmark.title");
    EXPECT_EQ(search->txtKingDom.Get()->Value(), "2");
    EXPECT_EQ(search->txtX.Get()->Value(), "120");
    EXPECT_EQ(search->txtY.Get()->Value(), "455");
    EXPECT_EQ(Text(search->lblGoto), "common.goto");

    struct Case {
        const char *x, *y, *wantX, *wantY;
    };
    // Cells run from 0 to 799 and text that is no number becomes 0. The last pair has an empty y,
    // so even "ab" stays as typed.
    const Case cases[] = { { "900", "10", "799", "10" }, { "-5", "10", "0", "10" }, { "ab", "12", "0", "12" }, { "ab", "", "ab", "" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // Emptying y first keeps x from being clamped as soon as it is set. The correction then
        // happens when y gets its text, with both fields filled.
        search->txtY.Get()->SetValue("");
        search->txtX.Get()->SetValue(c.x);
        search->txtY.Get()->SetValue(c.y);
        EXPECT_EQ(search->txtX.Get()->Value(), c.wantX);
        EXPECT_EQ(search->txtY.Get()->Value(), c.wantY);
    }
    // The last case left y empty, so the button has no full coordinate to jump to.
    search->OnGoto();
    EXPECT_TRUE(jumps->seen.empty()) << "nothing while y is empty";
    // The kingdom field still reads 2, a known kingdom, and the first jump goes there. Neither 77
    // nor "x1" names a known one, so both fall back to 1 while the coordinates stay 300,400.
    search->txtX.Get()->SetValue("300");
    search->txtY.Get()->SetValue("400");
    search->OnGoto();
    search->txtKingDom.Get()->SetValue("77");
    search->OnGoto();
    search->txtKingDom.Get()->SetValue("x1");
    search->OnGoto();
    EXPECT_EQ(jumps->seen, (Lines { "2 300,400 menu", "1 300,400 menu", "1 300,400 menu" })) << "unknown kingdoms jump to the own";
}

// One camp list is made of two searches sent one after the other, main type 5 and then 6. Both get
// the same reply here, so two points mean that the second result was added and did not replace the
// first.
TEST_F(MapTowerListTest, TheCampListShowsTypeFiveThenTypeSixDrawnAsCamps)
{
    gds->SetGDSText(GDS::GDS_campsite, "ID,LEVEL,ACTION,TROOPS_SET,COMMON_REWARDS_CLIENT,FIRST_REWARDS,CLASS\n3,2,10,,,,0\n");
    // One camp for each kind asked.
    server.SetReply(13010, R"({"gps_pos":[{"x":150,"y":260,"type":3,"level":2,"player_id":0}]})");
    auto list = Page<FindGpsList>(ContentID::GPS_FIND_LIST);
    ASSERT_TRUE(list);
    list->Show(std::any(std::map<std::string, std::any> { { "mainType", std::any(int32_t { 5 }) } }), false);
    EXPECT_EQ(title.Get()->Text(), "common.barbariancamp");
    ASSERT_TRUE(Pump([&] { return list->points.size() == 2u; }));
    EXPECT_EQ(Body(13010), R"({"obj_type":-1,"obj_level":-1,"obj_main_type":6,"obj_min_distance":0,"obj_fte":0})") << "the second request";
    EXPECT_EQ(list->mainType, 5);
    auto rows = Rows(*list);
    // The list keeps main type 5 for all its rows. The reply's "type" 3 becomes the point's id,
    // which is the key into the camp table.
    EXPECT_EQ(rows[1]->mainType, 5) << "type 6 results drawn as camps";
    EXPECT_EQ(rows[1]->point->id, 3);
}

TEST_F(MapTowerListTest, WhenTheTypeFiveSearchFailsTheCampListShowsTheTypeSixResultsAlone)
{
    // The error and the hold must be in place before Show() sends the first search.
    server.SetError(13010, 999, "refused");
    server.HoldReplies(13010);
    auto list = Page<FindGpsList>(ContentID::GPS_FIND_LIST);
    ASSERT_TRUE(list);
    list->Show(std::any(std::map<std::string, std::any> { { "mainType", std::any(int32_t { 5 }) } }), false);
    // Once the first request has arrived, the server's answer can be changed for the second one.
    // The held reply keeps its error, so exactly one point results; two would mean that the first
    // search had succeeded.
    ASSERT_TRUE(ServerGot(13010, 1));
    server.ClearError(13010);
    server.SetReply(13010, R"({"gps_pos":[{"x":150,"y":260,"type":3,"level":2,"player_id":0}]})");
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !list->points.empty(); }));
    EXPECT_EQ(Body(13010), R"({"obj_type":-1,"obj_level":-1,"obj_main_type":6,"obj_min_distance":0,"obj_fte":0})");
    ASSERT_EQ(list->points.size(), 1u);
    EXPECT_EQ(list->points[0]->x, 150);
    EXPECT_EQ(list->mainType, 5);
}

TEST_F(MapTowerListTest, ModeFourListsTheTowersCitiesUnderTheTowersNameUntranslated)
{
    auto list = Page<FindGpsList>(ContentID::GPS_FIND_LIST);
    ASSERT_TRUE(list);
    // A std::any gives its value back only under its exact type, so the numbers are written as
    // int32_t and int64_t. The name is passed as OutsideText, which makes the title show it as it
    // is instead of looking it up as a text key.
    list->Show(std::any(std::map<std::string, std::any> {
                   { "mainType", std::any(int32_t { 4 }) }, { "id", std::any(int64_t { 9 }) }, { "name", std::any(ZR::OutsideText("(AB)p #1")) } }),
        false);
    EXPECT_EQ(title.Get()->Text(), "(AB)p #1");
    ASSERT_TRUE(Pump([&] { return !list->points.empty(); }));
    // This mode asks for the cities of one tower by its object id, with command 13407 instead of
    // the nearest-object search 13010.
    EXPECT_EQ(Body(13407), R"({"obj_id":9})");
    auto rows = Rows(*list);
    EXPECT_TRUE(rows[0]->point->isAllysCastle);
    EXPECT_EQ(rows[0]->flag.Get()->SpriteName(), MapTowerItem::GREEN_FLAG);
    EXPECT_TRUE(Shown(rows[0]->btnGoto));
    EXPECT_EQ(Text(rows[0]->lblPower), "common.power: 900");
}

}
}
