// The gathering and reside dialogs on their own pages: what a field has given and when it
// closes, the troop panel's rows in the server's order, the players of a cell and of the
// throne garrison, and what the map's updates change.
#include "core/json/Json.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MapGatherInfo.h"
#include "game/march/MapInfoItem.h"
#include "game/march/MapInfoTemplates.h"
#include "game/march/MapResideInfo.h"
#include "game/march/MapTroopInfoContent.h"
#include "game/march/PlayerInfoItem.h"
#include "net/records/DragonRecords.h"
#include "net/records/MapRecords.h"
#include "net/records/MarchRecords.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "tests/game/map/TileMenuFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include <boost/json/parse.hpp>
#include <algorithm>
#include <type_traits>

namespace tilemenutest {
namespace {

using Lines = std::vector<std::string>;
using T = MapTypeConstants;
// Start and end times below are offsets from this fixed second, so every gathered amount and
// countdown comes out as an exact number.
constexpr int32_t NOW = 1'700'000'000;

// A destroyed label reads "gone", so a failing comparison names the cause instead of dereferencing
// null.
std::string Text(const engine::Weak<engine::UILabel>& label)
{
    auto l = label.Get();
    return l ? l->Text() : "gone";
}

// Null counts as inactive. An EXPECT_FALSE on this therefore passes for a missing object too, and
// cannot prove that the object exists.
bool Active(const engine::SceneObject* o) { return o && o->ActiveSelf(); }

// Takes a weak reference to either a scene object or a component. A component is asked through the
// object that carries it. The branch has to be if constexpr, because each arm need only compile
// for its own kind of P.
template <typename P>
bool Active(const engine::Weak<P>& part)
{
    auto p = part.Get();
    if constexpr (std::is_base_of_v<engine::SceneObject, P>)
        return Active(p.get());
    else
        return p && Active(p->Object());
}

// Runs each dialog page in a hand-built window instead of opening it through the frame manager.
// Tests read the page's labels directly, drive it with Show and SendUpdate, and learn about
// closing from the journal.
class MapInfoDialogsTest : public TileMenuTest {
protected:
    // The base set-up comes first because the mediator registered below writes into its journal.
    void SetUp() override
    {
        TileMenuTest::SetUp();
        MapInfoTemplates::Register();
        // The clock therefore reads exactly NOW, which is what makes a start at NOW - 10 count as
        // ten elapsed seconds.
        Settings::SetServerTime(NOW - 1); // reads the value set plus one
        // Turns each hide notification into a journal line "hide <ID>". Hidden() searches for
        // exactly this text, so the two must change together.
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<cataloguetest::MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, cataloguetest::MoreJournal::Line>> { { HideFrameNotication::NAME, [](const ZR::MVC::NotificationPtr& n) {
                auto h = std::dynamic_pointer_cast<HideFrameNotication>(n);
                return "hide " + (h ? h->ID : std::string("?"));
            } } }));
    }
    void TearDown() override
    {
        // The window is null in a test that never calls Page, such as the JSON one. It goes before
        // the base tear-down, while what that set up is still there.
        if (window)
            engine::SceneObject::DestroyImmediate(window);
        TileMenuTest::TearDown();
    }
    // Builds a window with a titled head, then puts an instance of the content's template inside
    // it. Returns null when the template is missing or its root has no P, so callers assert on the
    // result before using it. Call it once per test: a second call overwrites the handle that
    // TearDown destroys.
    template <typename P>
    std::shared_ptr<P> Page(std::string_view content)
    {
        window = engine::SceneObject::Create("dialog");
        auto frame = window->AddComponent<ZRWindow>();
        auto head = engine::SceneObject::Create("head", window)->AddComponent<ZRHead>();
        head->lblTitle = engine::SceneObject::Create("lblTitle", head->ObjectPtr())->AddComponent<engine::UILabel>();
        // The head and its title label are in place before the page exists, because Show already
        // writes the title that tests read back.
        frame->head = head;
        title = head->lblTitle;
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(content));
        EXPECT_TRUE(tmpl);
        if (!tmpl)
            return nullptr;
        auto page = engine::SceneObject::Instantiate(*tmpl, window)->GetComponent<P>();
        // The page is linked to its frame here, before the caller can run Show.
        if (page)
            page->window = frame;
        return page;
    }
    // Collects the troop panel's visible rows in display order. Other item types and rows that are
    // not visible are skipped, and a panel whose list is gone yields an empty vector.
    static std::vector<std::shared_ptr<MapInfoItem>> Rows(const MapTroopInfoContent& panel)
    {
        std::vector<std::shared_ptr<MapInfoItem>> rows;
        if (auto list = panel.listView.Get())
            for (const auto& item : list->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<MapInfoItem>(item); row && row->Visible())
                    rows.push_back(row);
        // Sorting by index makes the result independent of the order in which the list keeps its
        // row objects.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    // "name count tier" of a troop row, "name level-text" of a dragon row.
    static Lines Shown(const MapTroopInfoContent& panel)
    {
        Lines out;
        for (const auto& row : Rows(panel)) {
            // An active dragon level label is what tells a dragon row from a troop row. The "count
            // shown" suffix appears in no expected text, so a dragon row that displays a count
            // fails the comparison.
            if (Active(row->lblDragonLevel))
                out.push_back(Text(row->lblName) + " | " + Text(row->lblDragonLevel) + (Active(row->numGroup) ? " | count shown" : ""));
            else
                out.push_back(Text(row->lblName) + " | " + Text(row->lblNum) + " | " + Text(row->lblLevel));
        }
        return out;
    }
    // A food field whose figures are easy to follow: 3600 an hour is one per second, so 1000
    // already got plus ten seconds since the start gives 1010 at NOW. The 5000 and the 1000 add up
    // to the total of 6000, and the load of 9000 lies above that. The parameter left is the number
    // of seconds until the end.
    std::shared_ptr<ZRClient::MapCellVO> Field(int32_t owner, ZR::ArrivalIdCounts troops, int32_t left = 100)
    {
        auto cell = Cell(110, 205, T::FOOD, owner);
        cell->level = 3;
        auto& e = cell->extraInfo;
        e.total = 6000;
        e.load = 9000;
        e.speed_base = 3000;
        e.speed = 3600;
        e.start_time = NOW - 10;
        e.end_time = NOW + left;
        e.res_amount = 5000;
        e.res_amount_got = 1000;
        e.troops = std::move(troops);
        return cell;
    }
    // Publishes a map update the way the open pages receive it, through the facade. An empty
    // vector is allowed and is itself a tested case.
    void SendUpdate(std::vector<std::shared_ptr<ZRClient::MapCellVO>> cells)
    {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MAP_DATA, std::move(cells)));
    }
    // Searches the whole journal since the test began, so it tells that a hide happened but not
    // when. Timing is tested by asking before and after an advance.
    bool Hidden(std::string_view id) const { return std::find(journal->lines.begin(), journal->lines.end(), "hide " + std::string(id)) != journal->lines.end(); }

    // Owned here so that TearDown can destroy the whole tree. The labels and rows that tests look
    // at hang below it.
    std::shared_ptr<engine::SceneObject> window;
    engine::Weak<engine::UILabel> title;
};

TEST_F(MapInfoDialogsTest, TheGatheringPageExtrapolatesTheGatheredAmountAndCountsUp)
{
    auto page = Page<MapGatherInfo>(ContentID::MAP_GATHER_INFO);
    ASSERT_TRUE(page);
    // Type 101 is sent with a count of 0 to show that its row stays in the list with an empty
    // count.
    page->Show(std::any(Field(ME, { { "5", 10 }, { "101", 0 } })), false);
    EXPECT_EQ(Text(page->lblLoadTitle), "common.loadtotal: ");
    EXPECT_EQ(Text(page->lblLoad), "6,000/6,000");
    EXPECT_EQ(Text(page->lblSpeed), "3,000/h");
    // The bonus is the difference of the two speeds, 3600 - 3000 = 600, while the speed label
    // shows the base alone.
    EXPECT_NE(Text(page->lblBuff).find("+600"), std::string::npos) << Text(page->lblBuff);
    EXPECT_EQ(Text(page->lblProgress), "1010/6000") << "the first tick runs at once, without separators";
    // The bar follows the extrapolated 1010, not the 1000 the server last reported.
    EXPECT_FLOAT_EQ(page->progressBar.Get()->Value(), 1010.f / 6000.f);
    const std::string shownTitle = Text(title);
    EXPECT_NE(shownTitle.find("common.lv3 "), std::string::npos) << shownTitle;
    EXPECT_TRUE(shownTitle.ends_with(" (110,205)")) << shownTitle;
    EXPECT_FALSE(Active(page->helpContent)) << "hidden until asked for";
    auto panel = page->troopInfo.Get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Text(panel->lblTitle), "common.totaltroops");
    EXPECT_EQ(Text(panel->lblDesc), "10");
    EXPECT_EQ(Shown(*panel), (Lines { "troops.5.name | 10 | I", "troops.101.name |  | I" })) << "the server's order; a count of 0 is empty";

    // One second more at 3600 an hour adds one. No new data arrives in between, so the page must
    // count by itself.
    Advance(1, 1);
    EXPECT_EQ(Text(page->lblProgress), "1011/6000");
    page->OnHelp();
    EXPECT_TRUE(Active(page->helpContent));
    EXPECT_FALSE(Active(page->btnHelp));
}

TEST_F(MapInfoDialogsTest, TheGatheringPageClosesItselfAtTheTickAfterTheLastSecond)
{
    auto page = Page<MapGatherInfo>(ContentID::MAP_GATHER_INFO);
    ASSERT_TRUE(page);
    // The end lies at NOW + 1, so the tick that runs inside Show still has a second left and must
    // not close the page.
    page->Show(std::any(Field(ME, { { "5", 10 } }, 1)), false);
    EXPECT_FALSE(Hidden(WindowID::MAP_GAHTER_INFO)) << "1 second left";
    Advance(1, 1);
    EXPECT_TRUE(Hidden(WindowID::MAP_GAHTER_INFO));
    // The repeating call has to stop with the page, or later ticks would go on working for a
    // dialog that was told to hide.
    EXPECT_FALSE(page->IsInvoking(std::string(MapGatherInfo::UPDATE_TIME)));
}

TEST_F(MapInfoDialogsTest, AFieldWithoutTroopsOrWithoutResourcesLeavesThePageOrTheBarAlone)
{
    auto page = Page<MapGatherInfo>(ContentID::MAP_GATHER_INFO);
    ASSERT_TRUE(page);
    page->Show(std::any(Field(ME, { { "5", 10 } })), false);
    const std::string before = Text(page->lblLoad);
    auto bare = Field(ME, {});
    // Resetting leaves no troop map at all, which is a different state from the empty map that
    // Field was given.
    bare->extraInfo.troops.reset();
    // A total of 1 acts as a marker: had the page taken this cell, the load label would no longer
    // match the text saved before.
    bare->extraInfo.total = 1;
    SendUpdate({ bare });
    SendUpdate({});
    EXPECT_EQ(Text(page->lblLoad), before);

    // With both amounts at 0 the share would be 0 / 0. That gives NaN in floating point, and NaN
    // compares unequal to 0, so the bar check also catches a missing guard.
    auto empty = Field(ME, { { "5", 10 } });
    empty->extraInfo.res_amount = 0;
    empty->extraInfo.res_amount_got = 0;
    SendUpdate({ empty });
    EXPECT_EQ(Text(page->lblLoad), "0/6,000");
    EXPECT_EQ(page->progressBar.Get()->Value(), 0.f) << "nothing to share out";
}

TEST_F(MapInfoDialogsTest, TheOwnFieldsDragonComesFirstWithItsLevelAndNoCount)
{
    ZRServer::DragonInfoApi dragon;
    dragon.dragon_type = 2;
    dragon.name = "Smaug";
    // The player's own dragon is seeded before the page is shown, since the row takes the name
    // "Smaug" from there; the cell carries just type and level.
    dragons->SeedDragon(std::vector<ZRServer::DragonInfoApi> { dragon }, false);
    auto page = Page<MapGatherInfo>(ContentID::MAP_GATHER_INFO);
    ASSERT_TRUE(page);
    auto cell = Field(ME, { { "5", 10 } });
    cell->extraInfo.dragon_type = 2;
    cell->extraInfo.dragon_level = 5;
    page->Show(std::any(cell), false);
    auto panel = page->troopInfo.Get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Shown(*panel), (Lines { "Smaug | common.level.value", "troops.5.name | 10 | I" }));
    auto rows = Rows(*panel);
    ASSERT_FALSE(rows.empty());
    // Guards the index below. These are the panel's row data, while the local rows are the widgets
    // drawn from them.
    ASSERT_FALSE(panel->rows.empty());
    EXPECT_EQ(panel->rows[0].ico, "Textures/Dragon/dragon_icon_2");
    EXPECT_EQ(panel->rows[0].num, 2) << "the type the picture is loaded for";
    EXPECT_FALSE(Active(rows[0]->lblLevel));

    // Same dragon type and level under another owner, so the changed name can come from nothing
    // but the owner check.
    auto foreign = Field(ME + 1, { { "5", 10 } });
    foreign->extraInfo.dragon_type = 2;
    foreign->extraInfo.dragon_level = 5;
    SendUpdate({ foreign });
    EXPECT_EQ(Shown(*panel).front(), "dragon.2.name | common.level.value") << "another player's dragon goes by its type";
}

TEST_F(MapInfoDialogsTest, AResideCellShowsItsOnePlayerWithoutANumberAndItsTroopsInOrder)
{
    auto page = Page<MapResideInfo>(ContentID::MAP_RESIZE_INFO);
    ASSERT_TRUE(page);
    auto cell = Cell(111, 206, T::RESIDE, ME + 5);
    cell->playerName("Ann");
    // The two counts add up to the 1,230 expected in the description, which also shows the
    // thousands separator.
    cell->extraInfo.troops = ZR::ArrivalIdCounts { { "5", 1200 }, { "101", 30 } };
    cell->extraInfo.dragon_type = 1;
    cell->extraInfo.dragon_level = 5;
    page->Show(std::any(cell), false);
    EXPECT_EQ(Text(title), "dialogs.reside.title");
    auto panel = page->troopInfo.Get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Text(panel->lblTitle), "common.lord: Ann");
    EXPECT_EQ(Text(panel->lblDesc), "common.totaltroops: 1,230");
    // The title's background follows the measured label, so a longer player name widens it by the
    // same amount and keeps 70 units of room.
    EXPECT_EQ(panel->titleBg.Get()->Width(), panel->lblTitle.Get()->Width() + 70);
    EXPECT_EQ(Shown(*panel), (Lines { "dragon.1.name | common.level.value", "troops.5.name | 1,200 | I", "troops.101.name | 30 | I" }));
    ASSERT_EQ(page->rows.size(), 1u);
    // A single reside player sits at y -38; the throne garrison test expects -20 for the same
    // group.
    EXPECT_EQ(page->playersGroup.Get()->LocalPosition(), (engine::Vector3 { 32, -38, 0 }));
    auto list = page->listView.Get();
    ASSERT_TRUE(list && !list->VisibleItems().empty());
    auto row = std::dynamic_pointer_cast<PlayerInfoItem>(list->VisibleItems().front());
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->lblNumber), "");
    EXPECT_FALSE(Active(row->border)) << "no row selected before a tap";

    // This cell also lacks the name "Ann", so taking it over would show up in the title as well as
    // in the total.
    auto emptied = Cell(111, 206, T::RESIDE, ME + 5);
    emptied->extraInfo.troops = ZR::ArrivalIdCounts {};
    SendUpdate({ emptied });
    EXPECT_EQ(Text(panel->lblDesc), "common.totaltroops: 1,230") << "an empty troop map changes nothing";
    // Position, type and owner all differ from the cell on display. The page does not match
    // updates to its own cell, it shows what it is sent.
    auto other = Cell(5, 5, T::FOOD, ME + 6);
    other->playerName("Bo");
    other->extraInfo.troops = ZR::ArrivalIdCounts { { "7", 3 } };
    SendUpdate({ other });
    EXPECT_EQ(Text(panel->lblTitle), "common.lord: Bo") << "whatever cell comes first";
}

TEST_F(MapInfoDialogsTest, AThroneGarrisonNumbersItsPlayersAndATapSelectsExactlyOne)
{
    auto page = Page<MapResideInfo>(ContentID::MAP_RESIZE_INFO);
    ASSERT_TRUE(page);
    // The player vectors and the troop list run in parallel: entry i of each belongs to player i.
    // The third player's troop map is empty but present, so he still gets a row.
    auto info = std::make_shared<ZRServer::APiThroneTroopInfo>();
    info->player_ids = { 501, 502, 503 };
    info->player_names = { "A", "B", "C" };
    info->player_avatars = { 1, 2, 3 };
    info->troops = { { { "101", 10 } }, { { "5", 2 }, { "101", 3 } }, {} };
    info->dragon_type = 3;
    info->dragon_level = 9;
    page->Show(std::any(info), false);
    EXPECT_EQ(page->playersGroup.Get()->LocalPosition(), (engine::Vector3 { 32, -20, 0 }));
    auto list = page->listView.Get();
    ASSERT_TRUE(list);
    std::vector<std::shared_ptr<PlayerInfoItem>> rows;
    for (const auto& item : list->VisibleItems())
        if (auto r = std::dynamic_pointer_cast<PlayerInfoItem>(item))
            rows.push_back(r);
    // The checks below address players by position, so the rows are put in index order first.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0]->lblNumber) + Text(rows[1]->lblNumber) + Text(rows[2]->lblNumber), "#1#2#3");
    auto panel = page->troopInfo.Get();
    EXPECT_EQ(Shown(*panel), (Lines { "dragon.3.name | common.level.value", "troops.101.name | 10 | I" })) << "an empty name reads the type's";

    // Player two is tapped while the first player's troops are on display. The tap must move the
    // border and refill the panel in one go.
    rows[1]->OnClickItem();
    EXPECT_EQ(std::vector<bool>({ Active(rows[0]->border), Active(rows[1]->border), Active(rows[2]->border) }), std::vector<bool>({ false, true, false }));
    EXPECT_EQ(Text(panel->lblTitle), "common.lord: B");
    EXPECT_EQ(Shown(*panel), (Lines { "troops.5.name | 2 | I", "troops.101.name | 3 | I" })) << "the dragon is the first player's";
}

TEST_F(MapInfoDialogsTest, TheLocalPlayersDragonIsNamedByHisOwnAndAShortGarrisonEndsTheWalk)
{
    ZRServer::DragonInfoApi dragon;
    dragon.dragon_type = 1;
    dragon.name = "Mine";
    dragons->SeedDragon(std::vector<ZRServer::DragonInfoApi> { dragon }, false);
    auto page = Page<MapResideInfo>(ContentID::MAP_RESIZE_INFO);
    ASSERT_TRUE(page);
    // Two players but one troop list. The page stops at the first player without an entry, so it
    // never reads past the end of the shorter vector.
    auto info = std::make_shared<ZRServer::APiThroneTroopInfo>();
    info->player_ids = { ME, 502 };
    info->player_names = { "Me", "B" };
    info->player_avatars = { 1, 2 };
    info->troops = { { { "x7", 4 } } };
    info->dragon_type = 1;
    // The name sent by the server must lose here: the first player is the local one and owns a
    // dragon of type 1, so "Mine" is shown.
    info->dragon_name = "Theirs";
    page->Show(std::any(info), false);
    ASSERT_EQ(page->rows.size(), 1u) << "the second player has no troop list";
    EXPECT_EQ(Shown(*page->troopInfo.Get()), (Lines { "Mine | common.level.value", "troops.0.name | 4 | I" }))
        << "a key that is no type id reads type 0";
}

TEST_F(MapInfoDialogsTest, AGarrisonsPlayerAndDragonNamesPrintAsTyped)
{
    auto page = Page<MapResideInfo>(ContentID::MAP_RESIZE_INFO);
    ASSERT_TRUE(page);
    // Each text is used as player name and as dragon name, on the same page. Every further pass
    // also checks that Show replaces the names of the pass before.
    for (const auto& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        auto info = std::make_shared<ZRServer::APiThroneTroopInfo>();
        info->player_ids = { 501 };
        info->player_names = { typed };
        info->player_avatars = { 1 };
        info->troops = { { { "101", 10 } } };
        info->dragon_type = 3;
        info->dragon_name = typed;
        page->Show(std::any(info), false);
        auto panel = page->troopInfo.Get();
        ASSERT_TRUE(panel);
        // The "common.lord: " prefix is the page's own; the part after it comes from outside and
        // must not be taken as label markup.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*panel->lblTitle.Get(), "common.lord: " + typed));
        // Rows are fetched again after each Show, so that the check reads what the latest data
        // produced.
        const auto rows = Rows(*panel);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(testsupport::Printed(*rows.front()->lblName.Get()), typed);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows.front()->lblName.Get(), typed)) << "the dragon row";
    }
}

TEST_F(MapInfoDialogsTest, TheTileAndGarrisonRepliesKeepTheServersKeyOrder)
{
    ZRServer::ServerResponseTileInfo tile;
    ZRServer::APiThroneTroopInfo garrison;
    ZR::Json::ReadContext ctx;
    // The keys 5, 101, 30 are in neither numeric order (5, 30, 101) nor text order (101, 30, 5). A
    // container that sorts its keys either way would fail, so passing shows that the order of
    // arrival is kept.
    ASSERT_TRUE(ZR::Json::Read(boost::json::parse(R"({"troops":{"5":1,"101":2,"30":3}})"), tile, ctx));
    ASSERT_TRUE(ZR::Json::Read(boost::json::parse(R"({"troops":[{"5":1,"101":2,"30":3}]})"), garrison, ctx));
    // Needed before the loop below takes the address of element 0.
    ASSERT_EQ(garrison.troops.size(), 1u);
    for (const auto* counts : { &tile.troops, &garrison.troops[0] }) {
        Lines keys;
        for (const auto& [key, count] : *counts)
            keys.push_back(key);
        EXPECT_EQ(keys, (Lines { "5", "101", "30" }));
    }
}

}
}
