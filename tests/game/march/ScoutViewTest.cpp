// The scouting dialog, opened from a foreign castle's tile menu: the target's place, the food
// of its scout level and the walk, then the scout sent after the peace-shield question.
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/march/ScoutView.h"
#include "game/march/ScoutViewMediator.h"
#include "game/march/MarchTemplates.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "tests/game/map/TileMenuFixture.h"
#include <algorithm>

namespace tilemenutest {
namespace {

using Lines = std::vector<std::string>;
using T = MapTypeConstants;

// Drives the scouting dialog with the window frame built by hand around the page's own template.
// The fixture fills the cost and building tables, makes a window with a head and title, and puts
// the page below it. Each test hands the page a map cell through Open and reads the labels or
// presses the scout button. What happens around the page is read from one journal of text lines,
// whose order is the order of events. The tables must be filled before Open, since the cost shown
// comes from them.
class ScoutViewTest : public TileMenuTest {
protected:
    void SetUp() override
    {
        TileMenuTest::SetUp();
        MarchTemplates::Register();
        // The rows are sparse, for levels 1, 12 and 25, so a cost shown in a test points to
        // exactly one of them: 1,750 can only come from level 12.
        gds->SetGDSText(GDS::GDS_scoutCost, "LEVEL,FOOD\n1,100\n12,1750\n25,3700\n");
        // The castle row ends in 25, the level whose cost row a throne tower is charged by.
        gds->SetGDSText(GDS::GDS_buildings, std::string(cataloguetest::BUILDINGS) + "1,Castle,0,1,1,25\n");
        engine::PlayerPrefs::SetString("1001_fte_map_city", "1");
        // This second journal writes into the same lines as the first, so a window's closing is
        // listed in sequence with the dialogs and replies. A notification that is not of the
        // expected class is written as "hide ?" instead of being dereferenced.
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<cataloguetest::MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, cataloguetest::MoreJournal::Line>> { { HideFrameNotication::NAME, [](const ZR::MVC::NotificationPtr& n) {
                auto h = std::dynamic_pointer_cast<HideFrameNotication>(n);
                return "hide " + (h ? h->ID : std::string("?"));
            } } }));
        window = engine::SceneObject::Create("scoutviewdialog");
        auto frame = window->AddComponent<ZRWindow>();
        auto head = engine::SceneObject::Create("head", window)->AddComponent<ZRHead>();
        head->lblTitle = engine::SceneObject::Create("lblTitle", head->ObjectPtr())->AddComponent<engine::UILabel>();
        frame->head = head;
        title = head->lblTitle;
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ContentID::SCOUT_VIEW));
        ASSERT_TRUE(tmpl);
        page = engine::SceneObject::Instantiate(*tmpl, window)->GetComponent<ScoutView>();
        ASSERT_TRUE(page);
        // Nothing here opens the page through the frame, so its window is set by hand before any
        // test calls Show.
        page->window = frame;
    }
    void TearDown() override
    {
        // The page hangs below this window, so both go while the base fixture is still standing.
        engine::SceneObject::DestroyImmediate(window);
        TileMenuTest::TearDown();
    }
    // The dialog on the cell as the frame shows it.
    void Open(const std::shared_ptr<ZRClient::MapCellVO>& cell) { page->Show(std::any(cell), false); }
    // A destroyed label reads "gone", so a comparison fails with readable text instead of a null
    // dereference.
    static std::string Text(const engine::Weak<engine::UILabel>& label)
    {
        auto l = label.Get();
        return l ? l->Text() : "gone";
    }
    std::string Shown() const
    {
        return Text(page->lblPosition) + Text(page->lblPositionValue) + " | " + Text(page->lblCost) + Text(page->lblCostValue) + " | " + Text(page->lblTime);
    }
    std::shared_ptr<ZRClient::MapCellVO> KingCity()
    {
        // Level 12 has its own row in the cost table, so the dialog opened on this castle must
        // show 1,750.
        auto castle = Cell(120, 210, T::CITY, 2002, 88);
        castle->level = 12;
        return castle;
    }

    std::shared_ptr<engine::SceneObject> window;
    engine::Weak<engine::UILabel> title;
    std::shared_ptr<ScoutView> page;
};

TEST_F(ScoutViewTest, AForeignCastlesSpyEntryOpensTheDialogWithTheFoodOfItsLevelAndTheWalk)
{
    const auto castle = KingCity();
    Tap(castle);
    ASSERT_TRUE(Choose("common.spy"));
    EXPECT_EQ(Dialogs(), Lines { "scoutviewdialog scout_view popsmallwindow" });
    // The pointer form of any_cast gives null for another type instead of throwing, so the next
    // line can report it. The comparison after that is of shared pointers: the dialog must get the
    // tapped cell itself, not an equal copy.
    const auto* data = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&journal->lastShown);
    ASSERT_TRUE(data);
    ASSERT_EQ(*data, castle);

    Open(*data);
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(ScoutViewMediator::NAME)) << "registered by the page";
    EXPECT_EQ(title.Get()->Text(), "common.spy");
    // 25 cells from the castle at (100, 200) at the scout's base speed 24.
    EXPECT_EQ(Shown(), "common.position: X:120 Y:210 | common.scoutcost: 1,750 | 00:02:05");
    EXPECT_EQ(Text(page->lblScout), "common.spy");
    EXPECT_EQ(Text(page->lblDesc), "building.watchtower.tips2");
}

TEST_F(ScoutViewTest, AThroneTowerIsScoutedAtTheCastlesHighestLevel)
{
    auto tower = Cell(390, 400, T::THRONE_TOWER);
    // Level 3 has no row in the cost table, so 3,700 cannot come from the tower's own level.
    tower->level = 3;
    Open(tower);
    EXPECT_EQ(Text(page->lblCostValue), "3,700");
}

TEST_F(ScoutViewTest, TheScoutGoesAfterThePeaceShieldQuestionAndTheDialogClosesBeforeTheReply)
{
    city->City.SetStates({ 3 });
    Open(KingCity());
    // Cleared after Open, so the lines compared below come from the scout button alone.
    journal->lines.clear();
    ASSERT_EQ(SentBy([&] { page->OnScout(); }), std::vector<int32_t> {}) << "asked first";
    ASSERT_EQ(AlertText(), "redconfirm.warning.break.protection | common.warning | 6");
    Alert()->cancelCallback();
    EXPECT_EQ(SentBy([] { }), std::vector<int32_t> {}) << "declined: nothing sent";
    EXPECT_EQ(journal->lines, Lines { "show alert alert npcwindow" }) << "and the dialog stays";

    journal->lines.clear();
    page->OnScout();
    // The callback is copied out, so the call below does not depend on the alert object still
    // holding it.
    const auto confirm = Alert()->confirmCallBack;
    EXPECT_EQ(SentBy([&] { confirm(); }), std::vector<int32_t> { 13031 });
    // The confirmed question shows up as do_break_peaceshield 1. The target id is the cell's place
    // in one number: 120 x 1000 + 210 = 120210.
    EXPECT_EQ(Body(13031),
        R"({"jw_id":0,"march_type":5,"start_x":100,"start_y":200,"corner_x":100,"corner_y":210,"end_x":120,"end_y":210,"troops":{},)"
        R"("resources":{},"kind":0,"target_objtype":2,"target_objid":120210,"is_loop":0,"do_break_peaceshield":1,"rally_time":0,)"
        R"("target_job_id":0,"tower_id":0,"dragon_id":0})");
    // Both searches run over the one journal, so comparing the two positions compares the moments
    // at which the lines were written.
    const auto closed = std::find(journal->lines.begin(), journal->lines.end(), "hide scoutviewdialog");
    const auto replied = std::find(journal->lines.begin(), journal->lines.end(), "resource_change");
    ASSERT_NE(closed, journal->lines.end());
    EXPECT_LT(closed, replied) << "closed before the reply was applied";
}

}
}
