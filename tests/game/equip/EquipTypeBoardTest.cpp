// The blacksmith's board and the type lists on a real frame: the board's buttons and
// crafting panel, the lists' rows, their order and position, and the job notifications.
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/WorkerNotication.h"
#include "game/equip/EquipTypeBoard.h"
#include "game/equip/EquipTypeItem.h"
#include "game/equip/EquipActivityBoard.h"
#include "game/equip/EquipRows.h"
#include "game/equip/EquipSetListView.h"
#include "game/equip/EquipTypeListView.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "tests/game/equip/CraftDialogFixture.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace crafttest {
namespace {

using Lines = std::vector<std::string>;

// Fixture for the board and the type lists. Each opener opens a window, steps the app one frame
// and hands back the typed content, which the tests assert before they use it. The static helpers
// read an open list in two ways: Rows looks at the cells on screen, Classes at the data behind
// them, so a row clipped out of view is seen by the second alone.
class EquipTypeBoardTest : public CraftDialogTest {
public:
    std::shared_ptr<EquipTypeBoard> OpenBoard()
    {
        ZRFrameManager::Open(WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_TYPE_BOARD_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
        app.Step();
        return Current<EquipTypeBoard>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    }
    std::shared_ptr<EquipTypeListView> OpenList(const EquipTypeListData& data)
    {
        ZRFrameManager::Open(WindowID::EQUIP_TYPE_LIST_DIALOG, ContentID::EQUIP_TYPE_LIST_CONTENT, data, WindowStyle::POP_BIG_WINDOW);
        app.Step();
        return Current<EquipTypeListView>(WindowID::EQUIP_TYPE_LIST_DIALOG);
    }
    // The classes of the rows shown, left to right.
    static std::vector<std::shared_ptr<EquipTypeItem>> Rows(const EquipTypeListView& view)
    {
        // A cell counts when it is an EquipTypeItem and visible. The sort by ItemIndex lets
        // callers take rows[0] for the leftmost row, whatever order VisibleItems gives.
        std::vector<std::shared_ptr<EquipTypeItem>> rows;
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<EquipTypeItem>(item); row && row->Visible())
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    // Reads the list's whole data, in list order. The cast is unchecked, so it holds only while
    // every record of the list is an EquipVO.
    static std::vector<int32_t> Classes(const EquipTypeListView& view)
    {
        std::vector<int32_t> classes;
        for (const auto& record : view.datas)
            classes.push_back(std::static_pointer_cast<ZRClient::EquipVO>(record)->EquipClass());
        return classes;
    }
    // Keeps the order and any duplicates of the ids given. The event and set cases pass a closed
    // class beside an open one, so what the list drops is the list's own doing.
    static EquipProxy::ClassRows ClassRows(std::initializer_list<int32_t> classes)
    {
        EquipProxy::ClassRows rows;
        for (const int32_t c : classes)
            rows.push_back(EquipRows::Class(c));
        return rows;
    }
    // The castle level is what the sets button is gated on: 14 is refused with a toast and 15
    // opens the sets.
    void Castle(int32_t level) { city->SeedBuildings({ Building(40, static_cast<int32_t>(BuildingConstants::CASTLE), level, 0) }); }
};

TEST_F(EquipTypeBoardTest, TheBoardsButtonsOpenTheirContentsOrSayWhy)
{
    // One level short of the gate, and seeded before the board opens, so that the lock is already
    // expected on the first look.
    Castle(14);
    auto board = OpenBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(Title(WindowID::EQUIP_TYPE_BOARD_DIALOG), "building.blacksmith.name");
    EXPECT_EQ(Text(board->lblKinds[0]), "common.weapons");
    EXPECT_EQ(Text(board->lblKinds[5]), "common.accessories");
    EXPECT_EQ(Text(board->lblSets), "common.setequipment");
    EXPECT_TRUE(Shown(board->lockSet));
    EXPECT_FALSE(Shown(board->craftingPanel));
    // The help copy sits at (300, -190) under the board.
    ASSERT_TRUE(board->helpContent.Get());
    EXPECT_EQ(board->helpContent.Get()->Object()->LocalPosition(), (engine::Vector3 { 300, -190, 0 }));
    board->OnClickHelp();
    EXPECT_FALSE(Shown(board->btnHelp));

    // Drops what opening the board journaled, so the toast check below sees this click alone.
    journal->lines.clear();
    board->OnClickSets();
    app.Step();
    EXPECT_EQ(Toasts(), (Lines { "toast toaster.unlock.equip.set | common_tanhao" }));
    // From level 15 the sets open in the same window; so do the event groups.
    Castle(15);
    // The same open board is clicked again, without reopening it, so the new castle level has to
    // count at the click.
    board->OnClickSets();
    app.Step();
    EXPECT_TRUE(Current<EquipSetListView>(WindowID::EQUIP_TYPE_BOARD_DIALOG));
    // Back goes through whatever content the window holds now, since the sets view has taken the
    // board's place in it.
    Current<ZRContent>(WindowID::EQUIP_TYPE_BOARD_DIALOG)->window.Get()->OnBack();
    app.Step();
    board->OnClickEvents();
    app.Step();
    EXPECT_TRUE(Current<EquipActivityBoard>(WindowID::EQUIP_TYPE_BOARD_DIALOG));
    Current<ZRContent>(WindowID::EQUIP_TYPE_BOARD_DIALOG)->window.Get()->OnBack();
    app.Step();
    // Compares pointers: going back must bring up the very board opened at the start. The steps
    // below go on using that object.
    ASSERT_EQ(Current<EquipTypeBoard>(WindowID::EQUIP_TYPE_BOARD_DIALOG), board);

    // A kind opens its list in the same window, and back returns to the board.
    Tap(board->lblKinds[1].Get()->Object()->Parent()->shared_from_this());
    app.Step();
    auto list = Current<EquipTypeListView>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    ASSERT_TRUE(list);
    // Buttons count from 0 and equipment types from 1, so the button at index 1 opens type 2.
    EXPECT_EQ(list->equipType, 2);
    EXPECT_EQ(list->type, EquipMainTypeConstants::NORMAL);
    EXPECT_EQ(Title(WindowID::EQUIP_TYPE_BOARD_DIALOG), "common.helmets");
    EXPECT_EQ(Classes(*list), (std::vector<int32_t> { 31, 36, 37, 38, 39, 47 }));
    // Its row button leads on to crafting.
    const auto rows = Rows(*list);
    // Stops the test before rows[0] is read from an empty vector.
    ASSERT_FALSE(rows.empty());
    Tap(rows[0]->btnCraft.Get());
    app.Step();
    auto crafting = Current<EquipCraftingView>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    ASSERT_TRUE(crafting);
    // The two views are compared by piece ID, so it does not matter whether they share one record.
    EXPECT_EQ(crafting->equipVO->ID(), rows[0]->equipVO->ID());
    EXPECT_EQ(Title(WindowID::EQUIP_TYPE_BOARD_DIALOG), "common.craft_equipment");
}

TEST_F(EquipTypeBoardTest, TheCraftingPanelFollowsTheJobAndItsNotifications)
{
    Blacksmith();
    // The job has to exist before the board opens, because the crafting panel is expected right
    // after opening, without any notification.
    auto job = CraftJob(40);
    auto board = OpenBoard();
    ASSERT_TRUE(board);
    EXPECT_TRUE(Shown(board->craftingPanel));
    // Collects the names of all active effect children, not just the expected one, so a second
    // effect left running would fail the comparison too.
    Lines shownEffects;
    for (const auto& child : board->effects.Get()->Children())
        if (child->ActiveSelf())
            shownEffects.push_back(child->Name());
    EXPECT_EQ(shownEffects, (Lines { "7" }));
    EXPECT_EQ(Text(board->lblWorkerName), "equipment.40");
    EXPECT_EQ(Text(board->lblWorkerTime), "00:10:00");
    // A tolerance instead of an exact 0, as the job may already have run for a frame by now.
    EXPECT_NEAR(board->workerProgress.Get()->Value(), 0, 0.01);
    // Details: the crafting dialog of the class's top piece.
    board->OnClickDetails();
    app.Step();
    auto crafting = Current<EquipCraftingView>(WindowID::EQUIP_TYPE_BOARD_DIALOG);
    ASSERT_TRUE(crafting);
    // The board knows only the class of the job, 40, and has to settle on a single piece of it for
    // the dialog.
    EXPECT_EQ(crafting->equipVO->ID(), 4006);
    Current<ZRContent>(WindowID::EQUIP_TYPE_BOARD_DIALOG)->window.Get()->OnBack();
    app.Step();
    ASSERT_EQ(Current<EquipTypeBoard>(WindowID::EQUIP_TYPE_BOARD_DIALOG), board);

    // One notification per case: its name, the type of the job it carries, then whether the window
    // is still open, whether the panel still shows, and the moves journaled.
    struct Case {
        const char* name;
        std::string_view note;
        WorkerType type;
        bool open, panel;
        Lines moves;
    } cases[] = {
        { "a research job cancelled", WorkerNotication::WORKER_CANCEL, WorkerType::RESEARCH, true, true, {} },
        { "the crafting job cancelled", WorkerNotication::WORKER_CANCEL, WorkerType::EQUIPMENT, true, false, {} },
        { "the crafting job finished", WorkerNotication::WORKER_FINISH, WorkerType::EQUIPMENT, false, false, { "MOVE_SLOT 9 in 0.5" } },
    };
    // The cases share one board and build on each other. The research case must leave the panel up
    // for the equipment cancel to hide, and the finish comes last because it closes the window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy takes the foreign type, so the real crafting job keeps its own. The equipment
        // cases send the job object itself.
        auto other = std::make_shared<ZRClient::Worker>(*job);
        other->type = c.type;
        auto sent = c.type == WorkerType::EQUIPMENT ? job : other;
        moves->lines.clear();
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(c.note, sent));
        app.Step();
        EXPECT_EQ(IsOpen(WindowID::EQUIP_TYPE_BOARD_DIALOG), c.open);
        // The test's own shared_ptr keeps the board readable after the last case has closed its
        // window.
        EXPECT_EQ(Shown(board->craftingPanel), c.panel);
        EXPECT_EQ(moves->lines, c.moves);
    }
}

// FitTarget works on plain numbers, so no frame is needed. The target is an index into levels. For
// 5, 8, 8, 12, 15, 20 at level 10 the highest level reached is 8, and its run starts at index 1.
// With six rows and none above, it is 6 - 4 = 2, which keeps the last four in view; with fewer
// than four rows it stays at 0 instead of going negative.
TEST(EquipTypeListFit, TheFirstRowShownIsThatOfTheHighestLevelReached)
{
    struct Case {
        const char* name;
        std::vector<int32_t> levels;
        int32_t level, target;
    } cases[] = {
        { "the first row above", { 20, 30 }, 10, 0 },
        { "the run of the highest level reached", { 5, 8, 8, 12, 15, 20 }, 10, 1 },
        { "all at or below: the last four", { 1, 2, 3, 4, 5, 6 }, 10, 2 },
        { "the last two rows are not walked", { 1, 2, 3, 4, 30, 40 }, 10, 2 },
        { "three rows, none above", { 1, 2, 3 }, 10, 0 },
        { "two rows, none above", { 1, 2 }, 10, 0 },
        { "one row", { 9 }, 10, 0 },
        { "two rows, the second above", { 5, 20 }, 10, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EquipTypeListView::FitTarget(c.levels, c.level), c.target);
    }
}

TEST_F(EquipTypeBoardTest, TheTypeListsRowsByViewWithTheirTitleAndPlace)
{
    struct Case {
        const char* name;
        // The player's level bounds the weapons list, and the bound itself is excluded. At level
        // 20 pieces below 30 are listed, class 30 among them; at level 10 the bound is 20 and
        // class 30 drops out.
        int32_t level;
        EquipTypeListData data;
        // Class 11 is closed. The normal list still shows it, while the event group and the set,
        // given the same class, leave it out.
        std::vector<int32_t> classes;
        const char* title;
    } cases[] = {
        { "weapons below the level + 10, closed ones too", 20, { 1, EquipMainTypeConstants::NORMAL, 0, {} }, { 10, 11, 30 }, "common.weapons" },
        { "level 10: nothing at level 20", 10, { 1, EquipMainTypeConstants::NORMAL, 0, {} }, { 10, 11 }, "common.weapons" },
        { "an event group skips closed classes", 20, { 1, EquipMainTypeConstants::ACTIVITY, 0, ClassRows({ 40, 11 }) }, { 40 }, "activity.group.12345" },
        { "a set skips them too", 20, { 1, EquipMainTypeConstants::SUIT, 3, ClassRows({ 11, 10 }) }, { 10 }, "" },
        { "an event group without rows", 20, { 1, EquipMainTypeConstants::ACTIVITY, 0, {} }, {}, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the list opens, since the rows are chosen for the level the player has at
        // that time.
        player->playerVO->level = c.level;
        auto list = OpenList(c.data);
        ASSERT_TRUE(list);
        EXPECT_EQ(Classes(*list), c.classes);
        EXPECT_EQ(Title(WindowID::EQUIP_TYPE_LIST_DIALOG), c.title);
        // The view type decides the extra button: buy belongs to the event view, help to the set
        // view, and the normal list shows neither.
        EXPECT_EQ(Shown(list->btnBuy), c.data.viewType == EquipMainTypeConstants::ACTIVITY);
        EXPECT_EQ(Shown(list->btnHelp), c.data.viewType == EquipMainTypeConstants::SUIT);
        EXPECT_EQ(Shown(list->emptyWarning), c.classes.empty());
        Close(WindowID::EQUIP_TYPE_LIST_DIALOG);
    }
    // The last case, an event without rows, must leave a line in the log. The number of lines is
    // left open.
    EXPECT_GT(log.Count("without class rows"), 0);
    // Buying with no row, and with a group naming no monster, opens nothing.
    log.lines.clear();
    // Class 41 is passed in but does not reach the list, so buying finds nothing to act on and
    // logs that once.
    auto list = OpenList({ 1, EquipMainTypeConstants::ACTIVITY, 0, ClassRows({ 41 }) });
    ASSERT_TRUE(list);
    list->OnClickBuy();
    EXPECT_EQ(log.Count("buy with no listed class"), 1);
    Close(WindowID::EQUIP_TYPE_LIST_DIALOG);
    // Class 46 is listed, so buying gets one step further and stops at reading its group, which
    // logs an error of its own.
    list = OpenList({ 1, EquipMainTypeConstants::ACTIVITY, 0, ClassRows({ 46 }) });
    ASSERT_TRUE(list);
    list->OnClickBuy();
    EXPECT_EQ(log.Count("EquipClassGDS: 46 EQUIP_GROUP error!"), 1);
}

TEST_F(EquipTypeBoardTest, ARowShowsItsCraftStateAndTheFirstCarriesTheTutorialMarker)
{
    // Holdings and job are in place before the list opens, so the first look at the rows already
    // reflects them.
    Hold({ { 54, 1 }, { 62, 1 } });
    CraftJob(30);
    auto list = OpenList({ 1, EquipMainTypeConstants::NORMAL, 0, {} });
    ASSERT_TRUE(list);
    const auto rows = Rows(*list);
    ASSERT_EQ(rows.size(), 3u);
    // Indexed by row position: classes 10, 11 and 30 from left to right. The job is on 30, so the
    // third row offers to view it. The size check above keeps expect[i] within its three entries.
    struct Expect {
        const char* text;
        const char* sprite;
        bool job;
    } expect[] = { { "common.craft", "greenbtn", false }, { "common.craft", "greenbtn", false }, { "common.view", "yellowbtn", true } };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& row = *rows[i];
        EXPECT_EQ(Text(row.lblCraft), expect[i].text);
        EXPECT_EQ(row.btnCraft.Get()->NormalSprite(), expect[i].sprite);
        // The button keeps a sprite name for its normal state and the sprite component draws one;
        // both must change, or the old colour would stay on screen or come back later.
        EXPECT_EQ(row.btnCraft.Get()->Object()->GetComponent<engine::UISprite>()->SpriteName(), expect[i].sprite);
        EXPECT_EQ(Shown(row.jobGroup), expect[i].job);
        EXPECT_EQ(row.bg.Get()->GetColor(), engine::Color::White());
        auto marker = row.btnCraft.Get()->Object()->GetComponent<TutorialHighlightTargetMarker>();
        // A row without a marker reads as an empty ID, so the other rows pass with no marker as
        // well as with a blank one.
        EXPECT_EQ(marker ? marker->ID : std::string(), i == 0 ? "FlangedButton" : "");
    }
    EXPECT_EQ(rows[0]->lblCraft.Get()->GetColor(), RgbColor(0x9FDCB9));
    EXPECT_EQ(rows[0]->lblCraft.Get()->EffectColor(), RgbColor(0x061B12));
    EXPECT_EQ(rows[2]->lblCraft.Get()->GetColor(), RgbColor(0xFCFFCC));
    EXPECT_EQ(rows[2]->lblCraft.Get()->EffectColor(), RgbColor(0x432400));
    EXPECT_EQ(Text(rows[2]->lblJobTime), "00:10:00");
    EXPECT_EQ(Text(rows[0]->lblName), "common.lv5\nequipment.10");

    // The spinner runs by frames: 0.025 a frame, flipping past 1.02.
    auto& crafting = *rows[2];
    crafting.fillAmount = 0.99f;
    crafting.invertFill = false;
    // Update writes the fill to the sprite before it adds the step. The first call shows 0.99 and
    // leaves 1.015, still under 1.02. The second reaches 1.04, flips the direction and carries
    // 0.04 over.
    crafting.Update();
    EXPECT_FALSE(crafting.invertFill);
    EXPECT_FLOAT_EQ(crafting.blueTime.Get()->FillAmount(), 0.99f);
    crafting.Update();
    EXPECT_TRUE(crafting.invertFill);
    EXPECT_TRUE(crafting.blueTime.Get()->Invert());
    EXPECT_NEAR(crafting.fillAmount, 0.04f, 1e-4);
}

TEST_F(EquipTypeBoardTest, TheListStopsAtItsEndMinusEight)
{
    // Six helmets of 230 behind a clip of four.
    auto list = OpenList({ 2, EquipMainTypeConstants::NORMAL, 0, {} });
    ASSERT_TRUE(list);
    // The offsets below are worked out for six rows of 230, 1380 in all, seen through a clip of
    // 920; another row count would change them.
    ASSERT_EQ(list->datas.size(), 6u);
    auto panel = list->listView.Get()->panel.Get();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->BaseClipRegion().z, 4 * 230);
    // All at the player's level: the last four in view.
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 2 * 230.f);
    // Target 1 leaves five rows to show and is placed exactly, at 230. Target 3 would want 690 but
    // has just three rows left for a clip of four, so the list stops at 1380 - 920 - 8 = 452. The
    // 8 applies to that stop only: a target of 2 has four rows left and keeps its full 460.
    struct Case {
        const char* name;
        int32_t target;
        float x;
    } cases[] = {
        { "room enough after the target", 1, 230 },
        { "the end minus 8", 3, 6 * 230.f - 4 * 230 - 8 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->setListPosition(c.target, 6);
        EXPECT_FLOAT_EQ(panel->ClipOffset().x, c.x);
        // The panel moves left by as much as its clip moves right, so the clip window stays where
        // it is on screen while the rows slide under it.
        EXPECT_FLOAT_EQ(panel->Object()->LocalPosition().x, -c.x);
    }
    // Below level 10 the list only reloads where it stands; from 10 it moves.
    list->setListPosition(1, 6);
    // The list stands at 230 here, which is neither the fitted 460 nor the start, so staying put
    // can be told from both.
    player->playerVO->level = 9;
    list->MoveToFitLevel();
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 230);
    player->playerVO->level = 20;
    list->MoveToFitLevel();
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 2 * 230.f);
    // At 10 the first row is already above the player.
    player->playerVO->level = 10;
    list->MoveToFitLevel();
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 0);
}
}
}
