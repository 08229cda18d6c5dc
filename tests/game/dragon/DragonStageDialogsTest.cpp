// The evolution result, the step-up result and the step table on a real frame.
#include "core/reward/DisplayLookups.h"
#include "core/utils/InvariantNumber.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonStageDialogs.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"

namespace dragontest {
namespace {

using S = DragonStatus;

// Type 1: stage 0 steps 0-2 with effects (3010010 a percentage, 3010021 a number), stage 1
// steps 0-5 without.
constexpr const char* STAGE_STEPS = "DRAGON_TYPE,STAGE,STEP,COST_ITEM,COST_TIME,EFFECT,UNLOCK_TALENT,LEADERSHIP\n"
                                    "1,0,0,,0,\"[{3010010,2},{3010021,5}]\",0,10\n"
                                    "1,0,1,,0,\"[{3010010,3.5},{3010021,7.5}]\",0,12\n"
                                    "1,0,2,,0,\"[{3010010,4}]\",0,15\n"
                                    "1,1,0,,3600,,610002,20\n"
                                    "1,1,1,,0,,0,21\n"
                                    "1,1,2,,0,,0,22\n"
                                    "1,1,3,,0,,0,23\n"
                                    "1,1,4,,0,,0,24\n"
                                    "1,1,5,,0,,0,25\n"
                                    "2,0,0,,0,\"[{3010010,1}]\",0,5\n";

// Adds to the dragon views' fixture a stage table of its own, a way to open a dialog on a seeded
// dragon, and readers for effect rows and sent packets. The tests compare what the labels show
// with values worked out from STAGE_STEPS, so a change to that table changes their expected
// numbers too.
class DragonStageDialogsTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it loads can replace the step table set on the
        // next line.
        DragonViewsTest::SetUp();
        gds->SetGDSText(GDS::GDS_dragon_stage, STAGE_STEPS);
    }
    // The argument order differs from Info's: the type comes last and defaults to 1. Dragon(9, 0,
    // 1) is therefore a type 1 dragon of level 9 at stage 0, step 1.
    std::shared_ptr<DragonVO> Dragon(int32_t level, int32_t stage, int32_t step, int32_t type = 1)
    {
        return Seed(Info(type, S::IDLE, level, stage, step));
    }
    // Two frames are stepped between opening and looking up the view, so tests read a dialog that
    // has already been updated. The result can be null, which is why callers assert it before
    // using it.
    template <typename T>
    std::shared_ptr<T> Open(std::string_view window, std::string_view content, const std::shared_ptr<DragonVO>& dragon, std::string_view style)
    {
        ZRFrameManager::Open(window, content, dragon, style);
        app.Step();
        app.Step();
        return Current<T>(window);
    }
    // A missing row, child or label gives "?" instead of a null access, so a broken prefab shows
    // up as a text mismatch in the test that reads it.
    static std::string Cell(const engine::Weak<engine::SceneObject>& row, const char* child)
    {
        auto o = row.Get();
        auto found = o ? o->FindDeep(child) : nullptr;
        auto label = found ? found->GetComponent<engine::UILabel>() : nullptr;
        return label ? label->Text() : "?";
    }
    // Counts the 13409 packets whose action is 13 among those received since the last
    // ClearReceived. Other actions under the same command are skipped; a 13409 body without an
    // action would throw from at().
    int Confirmations() const
    {
        int n = 0;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == 13409 && boost::json::parse(r.body).at("action") == 13)
                ++n;
        return n;
    }
};

TEST_F(DragonStageDialogsTest, TheStepUpResultShowsTheGainsOverThePreviousStep)
{
    const auto view = Open<DragonStepSuccess>(WindowID::DRAGON_STEP_SUCCESS_DIALOG, ContentID::DRAGON_STEP_SUCCESS, Dragon(9, 0, 1), WindowStyle::SMALL_DETAIL_WINDOW);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::DRAGON_STEP_SUCCESS_DIALOG), "dialogs.dragonstep.title dragontype=dragon.1.name");
    EXPECT_EQ(Text(view->lblLevelTitle), "common.step:");
    EXPECT_EQ(Text(view->lblFromLevel), "0");
    EXPECT_EQ(Text(view->lblToLevel), "1");
    EXPECT_EQ(Cell(view->goEffect[0], "lblEffectName"), "effect.dragon.leadership:");
    EXPECT_EQ(Cell(view->goEffect[0], "lblFrom"), "+2");
    EXPECT_EQ(Cell(view->goEffect[1], "lblEffectName"), Utils::getPropertyName(3010010) + ":");
    EXPECT_EQ(Cell(view->goEffect[1], "lblFrom"), "+" + ZR::FormatN2(1.5) + "%");
    EXPECT_EQ(Cell(view->goEffect[2], "lblFrom"), "+" + ZR::FloatText(2.5f));
    EXPECT_FALSE(Shown(view->goEffect[3]));
    // The gain label is read only after 0.6 seconds of small steps; its end value is the
    // difference of the two step labels, 1 - 0.
    Advance(0.6, 0.05);
    EXPECT_EQ(Text(view->effectValue), "+1");
}

// Step 0 has no row before it, so fromStepGDS is null and the gains are the row's own values: 10,
// 2% and 5. The old step label is still the step minus one, hence "-1".
TEST_F(DragonStageDialogsTest, AResultAtStepZeroHasNoOldRowAndShowsTheFullValues)
{
    const auto view = Open<DragonStepSuccess>(WindowID::DRAGON_STEP_SUCCESS_DIALOG, ContentID::DRAGON_STEP_SUCCESS, Dragon(9, 0, 0), WindowStyle::SMALL_DETAIL_WINDOW);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->fromStepGDS);
    EXPECT_EQ(Text(view->lblFromLevel), "-1");
    EXPECT_EQ(Cell(view->goEffect[0], "lblFrom"), "+10");
    EXPECT_EQ(Cell(view->goEffect[1], "lblFrom"), "+" + ZR::FormatN2(2) + "%");
    EXPECT_EQ(Cell(view->goEffect[2], "lblFrom"), "+" + ZR::FloatText(5));
}

// Both ways out of the dialog must send the confirmation, and a further close must not send it
// again. The packets are cleared on each pass so that the second pass doesn't count the first
// one's.
TEST_F(DragonStageDialogsTest, TheEvolutionResultIsConfirmedExactlyOnceByOkOrByClosing)
{
    for (const bool byOk : { true, false }) {
        server.ClearReceived();
        const auto dragon = Dragon(1, 0, 5);
        const auto view
            = Open<DragonStageSuccess>(WindowID::DRAGON_STAGE_SUCCESS_DIALOG, ContentID::DRAGON_STAGE_SUCCESS, dragon, WindowStyle::SMALL_DETAIL_WINDOW);
        ASSERT_TRUE(view);
        EXPECT_EQ(Title(WindowID::DRAGON_STAGE_SUCCESS_DIALOG), "dialogs.dragonstage.title dragontype=dragon.1.name");
        EXPECT_EQ(Text(view->lblFromStatus), "common.stage: common.dragonstage.0");
        EXPECT_EQ(Text(view->lblFromLevel), "common.dragonlimitlevel: 9");
        EXPECT_EQ(Text(view->lblToStatus), "common.dragonstage.1");
        EXPECT_EQ(Text(view->lblToLevel), "12");
        Advance(0.6, 0.05);
        // The value is the rise in the level limit, 12 - 9 = 3.
        EXPECT_EQ(Text(view->effectValue1), "+3");
        // The window is fetched once, before anything closes, so both calls below reach the same
        // object.
        const auto window = view->window.Get();
        if (byOk) {
            view->OnClickOK();
            window->OnClose();
        } else {
            window->OnClose();
            window->OnClose();
        }
        Settle();
        EXPECT_EQ(Confirmations(), 1) << (byOk ? "OK" : "close");
        EXPECT_FALSE(IsOpen(WindowID::DRAGON_STAGE_SUCCESS_DIALOG));
    }
}

// At level 12 the target is not simply the next stage: stage 1 would lead to 2, but the label
// names stage 3, and the level limit is a word instead of a number.
TEST_F(DragonStageDialogsTest, ADragonAtItsLastLevelShowsTheLastStageAndMax)
{
    const auto view
        = Open<DragonStageSuccess>(WindowID::DRAGON_STAGE_SUCCESS_DIALOG, ContentID::DRAGON_STAGE_SUCCESS, Dragon(12, 1, 5), WindowStyle::SMALL_DETAIL_WINDOW);
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblToStatus), "common.dragonstage.3");
    EXPECT_EQ(Text(view->lblToLevel), "common.max");
}

TEST_F(DragonStageDialogsTest, TheStepTableMarksAndScrollsToStageOneStepTwo)
{
    const auto dragon = Dragon(10, 1, 2);
    const auto view = Open<DragonStepHelp>(WindowID::DRAGON_STEP_HELP_DIALOG, ContentID::DRAGON_STEP_HELP, dragon, WindowStyle::TRANSFORM_BIG_WINDOW);
    ASSERT_TRUE(view);
    // Type 1 has three rows at stage 0 and six at stage 1; the type 2 row is left out. Stage 1
    // step 2 is therefore at index 3 + 2 = 5, which the checks below rely on.
    ASSERT_EQ(view->stepList.size(), 9u);
    EXPECT_EQ(view->effectCount, 2u);
    EXPECT_EQ(Text(view->header.Get()->lblData[0]), "common.stage");
    EXPECT_EQ(Text(view->header.Get()->lblData[2]), Utils::getPropertyName(3010010));
    EXPECT_EQ(view->RowCells(*view->stepList[1]), (std::vector<std::string> { "common.dragonstage.0", "1", ZR::FloatText(3.5f) + "%", ZR::FloatText(7.5f), "" }));
    EXPECT_EQ(view->RowCells(*view->stepList[2]), (std::vector<std::string> { "common.dragonstage.0", "2", ZR::FloatText(4) + "%", "", "" }))
        << "a row with fewer pairs leaves the missing column empty";
    EXPECT_EQ(view->RowCells(*view->stepList[5]), (std::vector<std::string> { "common.dragonstage.1", "2", "", "", "" }));
    // Row 2 has the dragon's step number but belongs to stage 0, so a match needs the stage as
    // well as the step.
    EXPECT_FALSE(view->IsCurrent(*view->stepList[2]));
    EXPECT_TRUE(view->IsCurrent(*view->stepList[5]));

    const auto list = view->listView.Get();
    const auto panel = list->panel.Get();
    auto clip = panel->BaseClipRegion();
    // The clip's w is its height. At 100 the sixth row no longer fits, so showing it requires
    // scrolling.
    clip.w = 100;
    panel->SetBaseClipRegion(clip);
    // The same view is filled twice: first with the dragon on row 0, which must leave the offset
    // at zero, then with the one on row 5, which must move it.
    view->SetData(Dragon(1, 0, 0));
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, 0) << "the first row shows without scrolling";
    view->SetData(Dragon(10, 1, 2));
    // The sixth row lies below a view of 100; the list's reload keeps the offset inside
    // the content it clips.
    ASSERT_LT(100 - list->cellHeight * 6, 0);
    EXPECT_LT(panel->ClipOffset().y, -100 + list->cellHeight);
    // The panel moves opposite to its clip offset, so the visible area stays in place while the
    // content slides under it.
    EXPECT_FLOAT_EQ(panel->Object()->LocalPosition().y, -panel->ClipOffset().y);

    auto row = std::dynamic_pointer_cast<DragonStepHelpItem>(view->ItemForRowAtIndexPath(*list, 5));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->bg.Get()->SpriteName(), "common_table_select");
    EXPECT_EQ(row->lblData[0].Get()->EffectStyle(), engine::UILabel::Effect::Outline);
    // Row 3 is stage 1 step 0: the right stage but the wrong step, so it keeps the plain
    // background and has no outline.
    row = std::dynamic_pointer_cast<DragonStepHelpItem>(view->ItemForRowAtIndexPath(*list, 3));
    EXPECT_EQ(row->bg.Get()->SpriteName(), "common_table_dark");
    EXPECT_EQ(row->lblData[0].Get()->EffectStyle(), engine::UILabel::Effect::None);
}

// Type 2 has a single row, and although that row carries an effect pair, no effect column is
// counted and its effect cells stay empty.
TEST_F(DragonStageDialogsTest, AStepListOfOneRowHasNoEffectColumns)
{
    const auto view
        = Open<DragonStepHelp>(WindowID::DRAGON_STEP_HELP_DIALOG, ContentID::DRAGON_STEP_HELP, Dragon(1, 0, 0, 2), WindowStyle::TRANSFORM_BIG_WINDOW);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->stepList.size(), 1u);
    EXPECT_EQ(view->effectCount, 0u);
    EXPECT_EQ(view->RowCells(*view->stepList[0]), (std::vector<std::string> { "common.dragonstage.0", "0", "", "", "" }));
}

}
}
