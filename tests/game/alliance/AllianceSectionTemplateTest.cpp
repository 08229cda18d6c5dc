// The template of a collapsible two-a-line section, as the member list's ranks and the block
// list's sections are made of it.
#include "game/alliance/AllianceSectionTemplate.h"
#include "engine/Application.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/alliance/AllianceBlockList.h"
#include "game/alliance/AllianceMembersView.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace S = AllianceSectionTemplate;

// The application is declared before the root, so it is built first and destroyed last, and the
// scene objects made in a test live inside its lifetime.
class AllianceSectionTemplateTest : public ::testing::Test {
protected:
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root { engine::SceneObject::Create("root") };
};

// A template because the two lists use unrelated section classes that share field names:
// titleSprite, grid, gridBg, frameWidget, rowTemplate and the rest. A field renamed in one class
// stops this from compiling. A failed ASSERT here leaves just this function, and the calling test
// goes on with its own checks.
template <class Section>
void ExpectSectionParts(const Section& section, const std::string& method)
{
    auto title = section.titleSprite.Get();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Width(), S::TITLE_WIDTH);
    EXPECT_EQ(title->Height(), S::TITLE_HEIGHT);
    // The button sits on the sprite's parent, not on the sprite. The word template is needed
    // because the type of title depends on Section.
    auto button = title->ObjectPtr()->Parent()->template GetComponent<engine::UIButton>();
    ASSERT_TRUE(button);
    // The count is asserted before index 0 is read. A second handler would make one tap on the
    // title fire twice.
    ASSERT_EQ(button->OnClick.size(), 1u);
    EXPECT_EQ(button->OnClick[0].MethodName(), method);
    auto grid = section.grid.Get();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->MaxPerLine, 2);
    EXPECT_EQ(grid->CellWidth, S::ROW_WIDTH);
    EXPECT_EQ(grid->CellHeight, S::ROW_HEIGHT);
    // Y falls going down, so minus the title's height starts the grid and its background right at
    // the title's lower edge.
    EXPECT_EQ(grid->ObjectPtr()->LocalPosition().y, -S::TITLE_HEIGHT);
    EXPECT_EQ(section.gridBg.Get()->LocalPosition().y, -S::TITLE_HEIGHT);
    EXPECT_EQ(section.frameWidget.Get()->Height(), 6);
    EXPECT_TRUE(section.touchArea.Get());
    EXPECT_TRUE(section.marker.Get() && section.arrowUp.Get() && section.arrowDown.Get());
    // The row template waits on a hidden shelf, sized and tapped as a grid cell.
    auto row = section.rowTemplate.Get();
    ASSERT_TRUE(row);
    // Hiding is done on the parent shelf, so the row template itself needs no change of its own
    // active flag.
    EXPECT_FALSE(row->ObjectPtr()->Parent()->ActiveSelf());
    EXPECT_EQ(row->ObjectPtr()->template GetComponent<engine::BoxCollider>()->Size().x, S::ROW_WIDTH);
    EXPECT_EQ(row->ObjectPtr()->template GetComponent<engine::UIWidget>()->Height(), S::ROW_HEIGHT);
}

TEST_F(AllianceSectionTemplateTest, BothListsSectionsHaveTheSameTitleGridBackgroundAndShelvedRow)
{
    auto members = std::make_shared<AllianceMembersView>();
    // The braces give the title label's x, here checked as -400, then the count label's x, then
    // whether the labels have a left pivot.
    auto rank = S::Build<AllianceRank>(root, "rank5", members, "onClickRankTitle5", { -400, 300, false }, [](const S::Obj& shelf) {
        auto o = S::RowFrame(shelf);
        auto row = std::make_shared<AllianceMembersItem>();
        o->Attach(row);
        return row;
    });
    ExpectSectionParts(*rank, "onClickRankTitle5");
    EXPECT_EQ(rank->lblTitle.Get()->ObjectPtr()->LocalPosition().x, -400);
    EXPECT_EQ(rank->ObjectPtr()->Name(), "rank5");

    auto blocked = std::make_shared<AllianceBlockList>();
    // The same call with the block list's numbers: the count label lands at -300, and true gives
    // the left pivot checked below.
    auto players = S::Build<AllianceBlackRank>(root, "players", blocked, "OnClickPlayer", { -460, -300, true }, [](const S::Obj& shelf) {
        auto o = S::RowFrame(shelf);
        auto row = std::make_shared<AllianceBlockItem>();
        o->Attach(row);
        return row;
    });
    ExpectSectionParts(*players, "OnClickPlayer");
    EXPECT_EQ(players->lblCount.Get()->ObjectPtr()->LocalPosition().x, -300);
    EXPECT_EQ(players->lblCount.Get()->GetPivot(), engine::UIWidget::Pivot::Left) << "the block list's labels grow from their left";
}

TEST_F(AllianceSectionTemplateTest, TheScrolledAreaClipsItsContentToTheListArea)
{
    const auto area = S::Area(root, 170);
    EXPECT_EQ(area.area->Width(), S::AREA_WIDTH);
    EXPECT_EQ(area.area->Height(), S::AREA_HEIGHT);
    // Half the width to the left of the root centres the area on it, while the y of 170 is passed
    // through unchanged.
    EXPECT_EQ(area.area->ObjectPtr()->LocalPosition().x, -S::AREA_WIDTH / 2.0f);
    EXPECT_EQ(area.area->ObjectPtr()->LocalPosition().y, 170);
    auto clip = area.scroll->Panel();
    ASSERT_TRUE(clip);
    // The z and w of the clip region are its width and height. If they differed from the area's,
    // rows would be cut short or show outside it.
    EXPECT_EQ(clip->BaseClipRegion().z, S::AREA_WIDTH);
    EXPECT_EQ(clip->BaseClipRegion().w, S::AREA_HEIGHT);
    EXPECT_EQ(area.content->Parent(), area.scroll->Object());
    EXPECT_EQ(area.content->LocalPosition().x, 20);
}

}
