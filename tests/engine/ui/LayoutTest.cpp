/*
 * Checks that UIGrid and UITable write the expected local positions to the children of one holder
 * object. A grid places children in equal cells, while a table sizes its columns and rows from the
 * children's widgets. Tests create the children, configure the layout component, trigger it by
 * calling Reposition or by stepping a frame, and compare positions. Y points up, so rows that run
 * downwards have negative y.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

struct UiLayout : ::testing::Test {
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> holder = SceneObject::Create("grid");
    // The handles come back in creation order, so an index keeps naming the same child even when
    // the grid sorts them differently.
    std::vector<std::shared_ptr<SceneObject>> Children(std::initializer_list<const char*> names)
    {
        std::vector<std::shared_ptr<SceneObject>> out;
        for (auto* n : names)
            out.push_back(SceneObject::Create(n, holder));
        return out;
    }
    static std::vector<Vector3> Positions(const std::vector<std::shared_ptr<SceneObject>>& list)
    {
        std::vector<Vector3> out;
        for (auto& o : list)
            out.push_back(o->LocalPosition());
        return out;
    }
};

// The expected positions follow creation order, one for each child.
struct GridCase {
    UIGrid::Arrangement arrangement;
    int maxPerLine;
    UIWidget::Pivot pivot;
    std::vector<Vector3> expected;
};

TEST_F(UiLayout, GridRepositionPlacesChildrenInCells)
{
    // MaxPerLine is the number of columns for Horizontal and of rows for Vertical, and 0 keeps
    // everything on one line. The pivot shifts the block by the span between the first and last
    // cell, not by its full size: three columns span 2 * 100 and two rows 50, so Center moves the
    // first child to -100, 25 and BottomRight to -200, 50.
    const GridCase cases[] {
        { UIGrid::Arrangement::Horizontal, 3, UIWidget::Pivot::TopLeft,
          { { 0, 0, 0 }, { 100, 0, 0 }, { 200, 0, 0 }, { 0, -50, 0 }, { 100, -50, 0 } } },
        { UIGrid::Arrangement::Vertical, 2, UIWidget::Pivot::TopLeft,
          { { 0, 0, 0 }, { 0, -50, 0 }, { 100, 0, 0 }, { 100, -50, 0 }, { 200, 0, 0 } } },
        { UIGrid::Arrangement::Horizontal, 0, UIWidget::Pivot::TopLeft,
          { { 0, 0, 0 }, { 100, 0, 0 }, { 200, 0, 0 }, { 300, 0, 0 }, { 400, 0, 0 } } },
        { UIGrid::Arrangement::Horizontal, 3, UIWidget::Pivot::Center,
          { { -100, 25, 0 }, { 0, 25, 0 }, { 100, 25, 0 }, { -100, -25, 0 }, { 0, -25, 0 } } },
        { UIGrid::Arrangement::Horizontal, 3, UIWidget::Pivot::BottomRight,
          { { -200, 50, 0 }, { -100, 50, 0 }, { 0, 50, 0 }, { -200, 0, 0 }, { -100, 0, 0 } } },
        { UIGrid::Arrangement::Vertical, 0, UIWidget::Pivot::Left,
          { { 0, 100, 0 }, { 0, 50, 0 }, { 0, 0, 0 }, { 0, -50, 0 }, { 0, -100, 0 } } },
    };
    auto grid = holder->AddComponent<UIGrid>();
    grid->CellWidth = 100;
    grid->CellHeight = 50;
    auto kids = Children({ "a", "b", "c", "d", "e" });
    // The same children are reused, so each pass must overwrite the positions left by the one
    // before.
    for (const auto& c : cases) {
        grid->Arrange = c.arrangement;
        grid->MaxPerLine = c.maxPerLine;
        grid->Pivot = c.pivot;
        grid->Reposition();
        EXPECT_EQ(Positions(kids), c.expected) << "arrangement " << static_cast<int>(c.arrangement) << " max " << c.maxPerLine
                                               << " pivot " << static_cast<int>(c.pivot);
    }
}

TEST_F(UiLayout, GridSortsByNameAndSkipsInactiveChildren)
{
    auto grid = holder->AddComponent<UIGrid>();
    grid->CellWidth = 10;
    grid->Sort = UIGrid::Sorting::Alphabetic;
    // The creation order differs from the sorted order, so a grid that ignored Sort would fail the
    // x checks below.
    auto kids = Children({ "2", "10", "1", "hidden" });
    kids[3]->SetLocalPosition({ 7, 7, 7 });
    kids[3]->SetActive(false);
    int repositioned = 0;
    grid->OnReposition = [&] { ++repositioned; };
    grid->Reposition();
    EXPECT_EQ(kids[2]->LocalPosition().x, 0) << "\"1\"";
    EXPECT_EQ(kids[1]->LocalPosition().x, 10) << "\"10\" sorts before \"2\"";
    EXPECT_EQ(kids[0]->LocalPosition().x, 20);
    EXPECT_EQ(kids[3]->LocalPosition(), (Vector3 { 7, 7, 7 })) << "an inactive child keeps its place";
    EXPECT_EQ(repositioned, 1);

    grid->HideInactive = false;
    // The flag asks for a layout on the next frame and is cleared once that has run. The hidden
    // child now takes the fourth cell at 3 * 10; its y changes from 7 to 0.
    grid->RepositionNow = true;
    app.Step();
    EXPECT_EQ(kids[3]->LocalPosition(), (Vector3 { 30, 0, 7 })) << "z is kept";
    EXPECT_FALSE(grid->RepositionNow);
}

TEST_F(UiLayout, GridStartsRepositionedAndSnapsToCells)
{
    auto kids = Children({ "a", "b" });
    auto grid = holder->AddComponent<UIGrid>();
    grid->CellWidth = 100;
    // The first frame lays the grid out without a call to Reposition.
    app.Step();
    EXPECT_EQ(kids[1]->LocalPosition().x, 100);

    grid->Arrange = UIGrid::Arrangement::CellSnap;
    grid->CellHeight = 50;
    // Snapping rounds each child's own position to the nearest cell, whatever its place among the
    // siblings: 130 / 100 = 1.3 gives 100, -70 / 50 = -1.4 gives -50, 160 gives 200 and 30 gives
    // 50.
    kids[0]->SetLocalPosition({ 130, -70, 0 });
    kids[1]->SetLocalPosition({ 160, 30, 0 });
    grid->Reposition();
    EXPECT_EQ(kids[0]->LocalPosition(), (Vector3 { 100, -50, 0 }));
    EXPECT_EQ(kids[1]->LocalPosition(), (Vector3 { 200, 50, 0 }));
}

TEST_F(UiLayout, TablePlacesChildrenByTheirBoundsWithPadding)
{
    auto kids = Children({ "a", "b", "c" });
    const int sizes[3][2] { { 40, 20 }, { 60, 30 }, { 20, 10 } };
    for (int i = 0; i < 3; ++i)
        kids[static_cast<size_t>(i)]->AddComponent<UIWidget>()->SetDimensions(sizes[i][0], sizes[i][1]);
    auto table = holder->AddComponent<UITable>();
    table->Columns = 2;
    // Padding applies on both sides of a cell, so the columns take 50 and 70 and the first row
    // takes 40.
    table->Padding = { 5, 5 };
    table->Reposition();
    // Columns 40 and 60 wide, rows 30 and 10 high; centre pivots.
    EXPECT_EQ(kids[0]->LocalPosition(), (Vector3 { 25, -15, 0 }));
    // Children sit at the top left of their cells: x is 50 + 5 + 30 and y is -(5 + 15). The third
    // child is at 5 + 10 and -(40 + 5 + 5).
    EXPECT_EQ(kids[1]->LocalPosition(), (Vector3 { 85, -20, 0 }));
    EXPECT_EQ(kids[2]->LocalPosition(), (Vector3 { 15, -50, 0 }));

    // With rows going up, the second row starts at 40 above the origin, so the third child's
    // centre is at 40 + 5 + 5.
    table->RowDirection = UITable::Direction::Up;
    table->Reposition();
    EXPECT_EQ(kids[2]->LocalPosition(), (Vector3 { 15, 50, 0 }));
}

}
