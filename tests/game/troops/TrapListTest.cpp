// The walls' trap list: a record for every trap type, rows by level, the count line, the
// cells' lock, timer and icon shading, refreshes, and rows that get too few traps.
#include "core/mvc/DefaultNotication.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/WorkerCircle.h"
#include "game/property/ResearchProxy.h"
#include "game/troops/TrapCellItem.h"
#include "game/troops/TrapGridItem.h"
#include "game/troops/TrapView.h"
#include "game/troops/TroopWorker.h"
#include "tests/game/troops/WallDialogFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/list/ZRListView.h"
#include <string>
#include <vector>

namespace {

using walltest::WALLS;

// Traps 20001 .. 20005 of level 1, 20011 of level 2; 10001 is a troop. 20001 and 20011
// need research 4001, the others 4002.
constexpr const char* UNITS = "ID,TYPE,LEVEL,REQ_SCIENCE\n"
                              "10001,1,1,0\n"
                              "20001,10,1,4001\n20002,10,1,4002\n20003,10,1,4002\n20004,10,1,4002\n20005,10,1,4002\n"
                              "20011,10,2,4001\n";
// A gap: levels 1, 2 and 4.
constexpr const char* GAPPED = "ID,TYPE,LEVEL,REQ_SCIENCE\n20001,10,1,4001\n20011,10,2,4001\n20031,10,4,4001\n";
// Two researches let a test open some traps and keep others locked: seeding 4001 alone opens 20001
// and 20011.
constexpr const char* RESEARCH = "ID,TYPE,NAME,MAX_LEVEL\n4001,4,research.wall,3\n4002,4,research.wall2,3\n";

class TrapListTest : public walltest::WallDialogTest {
protected:
    // The text formats and the shader are in place before any view is opened. The shader declares
    // _isGray, so a material made from it has the property that the icon callback writes.
    void SetUp() override
    {
        WallDialogTest::SetUp();
        i18n->formats["trap.trapcount.value"] = "{0}/{1}";
        i18n->formats["common.traplevel"] = "L{0}";
        engine::Shader::Register("Test/Gray Icon", { { "_MainTex", engine::ShaderPropertyType::Texture }, { "_isGray", engine::ShaderPropertyType::Int } }, 3000);
        Units(UNITS);
    }
    // Can be called again before opening to swap the unit table, as the test of the level gap
    // does; the wall and the buff are then set up anew over the new tables.
    void Units(const char* units)
    {
        Tables({ { GDS::GDS_research, RESEARCH }, { GDS::GDS_units_levels, units } });
        Wall(1, 500);
        AddBuff(302);
    }
    std::shared_ptr<TrapView> Open()
    {
        auto walls = city->City.FindBuildingsByType(WALLS);
        // Without a wall the view gets an empty value in place of a building, so the helper itself
        // never reads the front of an empty list.
        return WallDialogTest::Open<TrapView>(TrapView::WINDOW_ID, TrapView::CONTENT_ID, walls.empty() ? std::any {} : std::any(walls.front()));
    }
    std::shared_ptr<TrapViewMediator> Mediator() const
    {
        // Looked up by name on each call and null when there is none of that type, so tests call
        // it after Open.
        return std::dynamic_pointer_cast<TrapViewMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(TrapViewMediator::NAME));
    }
    // Each row as the list's row factory fills it.
    std::vector<std::shared_ptr<TrapGridItem>> Rows(const std::shared_ptr<TrapView>& view) const
    {
        std::vector<std::shared_ptr<TrapGridItem>> rows;
        auto mediator = Mediator();
        auto& list = *view->listView.Get();
        // Asks the mediator for each row by index, without going through what is scrolled into
        // view. Right after opening the list shows one item, yet this returns both levels. Tests
        // fetch the rows again after a refresh.
        for (int i = 0; i < mediator->GetTotalNum(list); ++i)
            rows.push_back(std::dynamic_pointer_cast<TrapGridItem>(mediator->ItemForRowAtIndexPath(list, i)));
        return rows;
    }
    static std::shared_ptr<TrapCellItem> Cell(const std::shared_ptr<TrapGridItem>& row, size_t i) { return row->_cellList.at(i).Get(); }
    // Gives the row's traps in order as type and count, such as "20011x0", so one comparison
    // covers membership, order and counts.
    static std::string Types(const std::shared_ptr<TrapGridItem>& row)
    {
        std::string text;
        for (const auto& trap : row->_trapsList)
            text += (text.empty() ? "" : " ") + std::to_string(trap->type_id) + "x" + std::to_string(trap->count);
        return text;
    }
    void Counts(std::map<std::string, int32_t> counts)
    {
        // Ids without a record are skipped. All counts are written into the existing records first
        // and then announced once, so the refresh sees them together.
        for (const auto& [id, count] : counts)
            if (auto trap = city->City.FindTrapById(std::stoi(id)))
                trap->count = count;
        DefaultNotication::Send(DefaultNotication::UPDATE_TRAPS);
        app.Step();
    }
};

TEST_F(TrapListTest, EveryTrapTypeGetsARecordAndTheRowsRunByLevel)
{
    auto trap = std::make_shared<ZRClient::TroopVO>();
    trap->type_id = 20002;
    trap->count = 1200;
    // Added before the view opens, so it stands first in the city's list; the records for the
    // other types are made on opening and come after it.
    city->City.AddTraps(trap);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(TrapView::WINDOW_ID), "common.trap");
    EXPECT_EQ(Text(view->lbltrapCount), "1,200/1,234") << "the capacity cut, not rounded";
    auto mediator = Mediator();
    ASSERT_TRUE(mediator);
    ASSERT_EQ(mediator->_dic.size(), 2u);
    // Five traps of level 1 and one of level 2. 10001 has TYPE 1 where the traps have 10, so it
    // gets no record here.
    EXPECT_EQ(city->City.traps.size(), 6u) << "no troop among them";
    EXPECT_EQ(city->City.FindTrapById(20001)->count, 0);
    EXPECT_EQ(city->City.FindTrapById(20001)->city, &city->City);

    auto& list = *view->listView.Get();
    EXPECT_EQ(list.VisibleItems().size(), 1u) << "the first level's two lines fill the view, down to the window's lower edge";
    // The first row is 540 high and fills the view, so the second has no item until the list has
    // moved up.
    list.dragPanel.Get()->MoveRelative({ 0, 300, 0 });
    app.Step();
    EXPECT_EQ(list.VisibleItems().size(), 2u) << "the second level comes into view when the list is dragged up";
    auto rows = Rows(view);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Types(rows[0]), "20002x1200 20001x0 20003x0 20004x0 20005x0") << "the city's order, the held one first";
    EXPECT_EQ(Types(rows[1]), "20011x0");
    EXPECT_EQ(Text(rows[0]->lblLevel), "L1");
    EXPECT_EQ(Text(rows[1]->lblLevel), "L2");
    // At four cells to a line, five cells take two lines of 270 each, and the single cell of level
    // 2 takes one.
    EXPECT_FLOAT_EQ(mediator->GetHeight(*view->listView.Get(), 0), 540) << "five cells: two lines";
    EXPECT_FLOAT_EQ(mediator->GetHeight(*view->listView.Get(), 1), 270);
    ASSERT_EQ(rows[0]->_cellList.size(), 5u);
    // Cells 200 x 250, four to a line.
    EXPECT_EQ(Cell(rows[0], 0)->Object()->LocalPosition(), (engine::Vector3 { 140, -175, 0 }));
    EXPECT_EQ(Cell(rows[0], 3)->Object()->LocalPosition(), (engine::Vector3 { 740, -175, 0 }));
    // The fifth cell wraps: its x returns to 140 and its y drops by one cell height, from -175 to
    // -425.
    EXPECT_EQ(Cell(rows[0], 4)->Object()->LocalPosition(), (engine::Vector3 { 140, -425, 0 }));
    EXPECT_EQ(Text(Cell(rows[0], 0)->lblTrapCount), "1,200");
    EXPECT_EQ(Text(Cell(rows[0], 0)->lblTrapName), "troops.20002.name");
    EXPECT_EQ(Text(Cell(rows[0], 0)->lblLevel), "I");

    // The never-built type stays listed when the counts change in place.
    Counts({ { "20001", 7 }, { "20002", 1500 } });
    rows = Rows(view);
    EXPECT_EQ(Types(rows[0]), "20002x1500 20001x7 20003x0 20004x0 20005x0");
    EXPECT_EQ(Text(Cell(rows[0], 1)->lblTrapCount), "7");
    EXPECT_EQ(Text(view->lbltrapCount), "1,200/1,234") << "the count line waits for the next opening";
}

TEST_F(TrapListTest, TheLockFollowsTheResearchAndTheIconIsShadedToMatch)
{
    // Opens 20001 and leaves 20002, which needs 4002, locked. No traps are held in this test, so
    // the row keeps the table's order and these are cells 0 and 1.
    research->SeedPlayerResearchs({ { "4001", 1 } }, true);
    auto view = Open();
    ASSERT_TRUE(view);
    auto row = Rows(view).at(0);
    struct Case {
        size_t cell;
        bool open;
        const char* sprite;
        int gray;
    } cases[] = { { 0, true, "common_troopbg", 1 }, { 1, false, "common_troopbg_gray", 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto cell = Cell(row, c.cell);
        EXPECT_EQ(cell->_trapVO->CanTrain, c.open);
        EXPECT_EQ(cell->bg.Get()->SpriteName(), c.sprite);
        auto mat = engine::Material::Create("Test/Gray Icon");
        // 7 is neither of the expected values, so a callback that wrote nothing would fail in both
        // cases.
        mat->SetInt("_isGray", 7);
        ASSERT_TRUE(cell->icon.Get()->OnRender);
        cell->icon.Get()->OnRender(mat);
        EXPECT_EQ(mat->GetInt("_isGray"), c.gray);
    }
    // A material without the property is left alone.
    auto plain = engine::Material::Create("Unlit/Texture");
    Cell(row, 2)->HandleOnRenderCallback(plain);
    EXPECT_FALSE(plain->HasProperty("_isGray"));
}

TEST_F(TrapListTest, OnlyTheTypeBeingBuiltShowsTheJobsTimer)
{
    auto job = std::make_shared<ZRClient::Worker>();
    job->id = 9001;
    job->type = WorkerType::TRAP;
    job->setStatus(WorkerStatus::BUSY);
    job->start_time = walltest::NOW - 10;
    job->end_time = walltest::NOW + 100;
    job->troopWorker = std::make_shared<ZRClient::TroopWorker>();
    job->troopWorker->t_type = 20003;
    // The job is in the city before the view opens, and the mediator is expected to hold this very
    // object, as is the timer of the matching cell.
    city->City.workers.push_back(job);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Mediator()->worker, job);
    auto row = Rows(view).at(0);
    for (size_t i = 0; i < row->_cellList.size(); ++i) {
        auto cell = Cell(row, i);
        SCOPED_TRACE(cell->_trapVO->type_id);
        // The job's t_type alone picks the cell, so the timer must stay hidden on the other four.
        const bool building = cell->_trapVO->type_id == 20003;
        EXPECT_EQ(Shown(cell->workerCircle), building);
        if (building) {
            EXPECT_EQ(cell->workerCircle.Get()->Worker(), job);
        }
    }
}

TEST_F(TrapListTest, TheRowsRunOverTheLevelsHeldSoAGapLeavesNoEmptyRow)
{
    // Started before the tables are swapped, so an error logged at any point up to the last line
    // is caught.
    LogCapture log;
    Units(GAPPED);
    auto view = Open();
    ASSERT_TRUE(view);
    auto mediator = Mediator();
    EXPECT_EQ(mediator->_dic.size(), 3u);
    auto rows = Rows(view);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[1]->lblLevel), "L2");
    // Rows are numbered by the levels present, not by level: index 2 is level 4 because level 3
    // has no traps. The comparison stops at the x, so the count does not matter.
    EXPECT_EQ(Types(rows[2]).substr(0, 6), "20031x") << "the third row shows level 4";
    EXPECT_EQ(Text(rows[2]->lblLevel), "L4");
    ASSERT_EQ(rows[2]->_cellList.size(), 1u);
    EXPECT_FLOAT_EQ(mediator->GetHeight(*view->listView.Get(), 2), 270);
    EXPECT_FLOAT_EQ(mediator->GetHeight(*view->listView.Get(), 3), 0) << "past the last row";
    // Reading a map with the index operator would insert an empty entry for a missing key; this
    // catches a lookup that does so for level 3.
    EXPECT_EQ(mediator->_dic.count(3), 0u) << "the lookup adds no level";
    EXPECT_FALSE(log.Has(engine::LogType::Error, "no traps of level"));
}

TEST_F(TrapListTest, ARowReusedForMoreTrapsMakesTheCellsItLacksInTheirPlaces)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto rows = Rows(view);
    auto row = rows.at(1);
    ASSERT_EQ(row->_cellList.size(), 1u);
    // A copy of the first row's list, so refilling the second row cannot alter what the result is
    // compared with.
    auto five = rows.at(0)->_trapsList;
    ASSERT_EQ(five.size(), 5u);
    row->SetData(nullptr, five);
    ASSERT_EQ(row->_cellList.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(Cell(row, i)->Object()->shared_from_this()));
        EXPECT_EQ(Cell(row, i)->_trapVO, five[i]);
        // The first row was laid out for five traps from the start, so it serves as the model for
        // the four cells added later.
        EXPECT_EQ(Cell(row, i)->Object()->LocalPosition(), rows.at(0)->_cellList.at(i).Get()->Object()->LocalPosition());
    }
}

TEST_F(TrapListTest, ARowRefilledWithFewerTrapsReadsOnlyThoseAndHidesTheRest)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto row = Rows(view).at(0);
    ASSERT_EQ(row->_cellList.size(), 5u);
    // The level 2 trap is put first on purpose: the row's label must then read L2 although the
    // other two are of level 1, which shows that the label follows the first trap.
    const std::vector<ZRClient::TroopPtr> three { city->City.FindTrapById(20011), city->City.FindTrapById(20001), city->City.FindTrapById(20002) };
    row->SetData(nullptr, three);
    ASSERT_EQ(row->_cellList.size(), 5u) << "no cell added or removed";
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Surplus cells are hidden, not destroyed, so the row keeps its five cells for a later,
        // longer list.
        EXPECT_EQ(Shown(Cell(row, i)->Object()->shared_from_this()), i < 3);
        if (i < 3) {
            EXPECT_EQ(Cell(row, i)->_trapVO, three[i]);
        }
    }
    EXPECT_EQ(Text(row->lblLevel), "L2");
    row->SetData(nullptr, {});
    EXPECT_EQ(Cell(row, 0)->_trapVO, three[0]) << "an empty list changes nothing";
}

TEST_F(TrapListTest, ACellsTapOpensItsTrapsPageInTheSameWindow)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto cell = Cell(Rows(view).at(0), 1);
    cell->onClickTrap();
    app.Step();
    auto w = Window(TrapView::WINDOW_ID);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->CurrentContentId(), "trap_info_content");
    // The pointer form of any_cast gives null for any other type, so the next check fails cleanly
    // where the reference form would throw.
    const auto* shown = std::any_cast<ZRClient::TroopPtr>(&w->getCurrentContent()->Data());
    ASSERT_TRUE(shown);
    // Compares pointers: the page must get the cell's own record, not a copy, so that later count
    // changes reach both.
    EXPECT_EQ(*shown, cell->_trapVO);
}

}
