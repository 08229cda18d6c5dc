/*
 * Tests how a list brings a row to its focus point, either by Focus, which jumps or tweens to an
 * index, or by Recenter, which picks a row near the focus point and hands the target to a
 * SpringPanel. Positions are read from the content: it moves up (positive y) in a vertical list
 * and left (negative x) in a horizontal one. Recenter's target and the focused index can be
 * checked at once, but the content only arrives after frames have run.
 */
#include "engine/ui/SpringPanel.h"
#include "tests/ui/list/ListFixture.h"

using namespace listtest;

namespace {

struct Focus : ListFixture {
    int reloads { 0 };
    // Counts reloads: the list reads the total height once a reload.
    void CountReloads(ZRListView& list)
    {
        // The hook counts and then passes on the list's own total, so counting leaves the layout
        // as it was.
        list.GetTotalHeight = [this, &list] {
            ++reloads;
            return list.getTotalHeight();
        };
    }
    static std::shared_ptr<engine::SpringPanel> Spring(const ZRListView& list)
    {
        // Null until a snap has put a spring on the drag panel, which lets a test tell that no
        // snap took place.
        return list.dragPanel.Get()->Object()->GetComponent<engine::SpringPanel>();
    }
};

TEST_F(Focus, BadIndexesAreIgnored)
{
    auto list = MakeList();
    list->ReloadData();
    for (int index : { -1, 1000, 5000 }) {
        list->Focus(index, 0, true);
        list->Focus(index, 1, false);
        EXPECT_EQ(ContentAt(*list).y, 0) << index;
        EXPECT_FALSE(list->IsMoving()) << index;
    }
}

TEST_F(Focus, InstantFocusMovesAtOnceAndOnlyAHorizontalListReloads)
{
    struct Case {
        Movement movement;
        bool focusItem;
        Vector3 at;
        int reloads;
        int focused;
    };
    // Row 2 starts after two rows: 2 * 100 = 200 up, or 2 * 200 = 400 to the left. Without
    // focusItem the content moves just the same, but the focused index stays 0.
    const Case cases[] = {
        { Movement::Vertical, true, { 0, 200, 0 }, 0, 2 },
        { Movement::Vertical, false, { 0, 200, 0 }, 0, 0 },
        { Movement::Horizontal, true, { -400, 0, 0 }, 1, 2 },
        { Movement::Horizontal, false, { -400, 0, 0 }, 1, 0 },
    };
    for (const auto& c : cases) {
        auto list = MakeList(c.movement, [&](ZRListView& l) {
            l.cellWidth = 200;
            l.focusItem = c.focusItem;
        });
        list->ReloadData();
        // Hooked in after the first reload, and the count is cleared because it carries over from
        // the case before.
        CountReloads(*list);
        reloads = 0;
        list->Focus(2, 0, true);
        EXPECT_EQ(ContentAt(*list), c.at);
        EXPECT_EQ(reloads, c.reloads);
        EXPECT_EQ(list->FocusedItemIndex(), c.focused) << "only with focus on";
        EXPECT_EQ(Indexes(*list).front(), 1) << "row 1 ends on the leading edge";
        SceneObject::DestroyImmediate(list->ObjectPtr());
    }
}

TEST_F(Focus, VerticalTargetsSumTheHeights)
{
    height = [](int i) { return 50.f + 10.f * static_cast<float>(i); };
    auto list = MakeList(Movement::Vertical, {}, true);
    list->ReloadData();
    list->Focus(3, 0, true);
    EXPECT_EQ(ContentAt(*list).y, 50 + 60 + 70);
    EXPECT_EQ(Indexes(*list).front(), 2) << "row 2 ends on the top edge";
    // Row 3 follows row 2 in the visible rows and starts at -(50 + 60 + 70), as rows run down into
    // negative y.
    EXPECT_EQ(Ys(*list)[1], -180);
}

TEST_F(Focus, AnAnimatedFocusTweensLinearlyAndReportsItsEnd)
{
    auto list = MakeList(Movement::Vertical, [](ZRListView& l) { l.focusItem = true; });
    list->ReloadData();
    int finished = 0;
    list->onMoveFinished = [&] { ++finished; };
    list->Focus(3, 0.5f, false);
    EXPECT_TRUE(list->IsMoving());
    EXPECT_EQ(list->FocusedItemIndex(), 3);
    // The focused index changes when the tween starts, not when it ends, so it shows at once that
    // this call was dropped. The final 300 rather than 600 confirms it.
    list->Focus(6, 0.5f, false);
    EXPECT_EQ(list->FocusedItemIndex(), 3) << "a second animated focus is ignored";

    std::vector<float> steps;
    // The eight frames have to outlast the 0.5 s tween, as the last one must already stand at 3 *
    // 100 = 300. A shorter frame length would need more of them.
    for (int i = 0; i < 8; ++i) {
        app.Step();
        steps.push_back(ContentAt(*list).y);
    }
    EXPECT_EQ(steps.back(), 300);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_GE(steps[i], steps[i - 1]);
    EXPECT_GT(steps[1] - steps[0], 0) << "it moves step by step";
    EXPECT_FALSE(list->IsMoving());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Indexes(*list).front(), 2);
    EXPECT_EQ(Ys(*list)[1], -300);
}

TEST_F(Focus, AnInstantFocusWorksWhileAnAnimatedOneRuns)
{
    auto list = MakeList();
    list->ReloadData();
    list->Focus(3, 1, false);
    app.Step();
    list->Focus(1, 0, true);
    EXPECT_EQ(ContentAt(*list).y, 100);
    // The jump doesn't cancel the running tween, which still counts as moving.
    EXPECT_TRUE(list->IsMoving());
}

TEST_F(Focus, AFocusOfNoTimeStillEnds)
{
    // Zero and negative times must still reach the target and report the end exactly once, within
    // two frames.
    for (float time : { 0.f, -1.f }) {
        auto list = MakeList();
        list->ReloadData();
        int finished = 0;
        list->onMoveFinished = [&] { ++finished; };
        list->Focus(3, time, false);
        app.StepFrames(2);
        EXPECT_FALSE(list->IsMoving()) << time;
        EXPECT_EQ(finished, 1) << time;
        EXPECT_EQ(ContentAt(*list).y, 300) << time;
        SceneObject::DestroyImmediate(list->ObjectPtr());
    }
}

TEST_F(Focus, TheFocusPointSitsFocusOffsetFromTheLeadingEdge)
{
    // The sums below are half the clip, then focusOffset less half the clip, then half a row times
    // focusScale: 100 * 2 / 2 = 100 here and 200 * 2 / 2 = 200 for the horizontal list. The
    // content is moved by 30 to show that the result does not depend on scrolling; in content
    // space it would be -280 instead of -250.
    auto vertical = MakeList(Movement::Vertical, [](ZRListView& l) {
        l.focusOffset = 50;
        l.focusScale = 2;
    });
    vertical->ReloadData();
    Move(*vertical, 0, 30);
    // Clip centre (400, -230) in the content, content at (0, 30): -200 + (50 - 200) + 100.
    EXPECT_EQ(vertical->FocusCenter(), (Vector3 { 400, -250, 0 }));

    auto horizontal = MakeList(Movement::Horizontal, [](ZRListView& l) {
        l.cellWidth = 200;
        l.focusScale = 2;
    });
    horizontal->ReloadData();
    Move(*horizontal, -30, 0);
    // Clip centre (430, -200), content at (-30, 0): 400 + (200 - 400) - 200.
    EXPECT_EQ(horizontal->FocusCenter(), (Vector3 { 0, -200, 0 }));
}

// A carousel of 400-wide pages in an 800-wide clip: the focus point is the clip's left edge.
struct Carousel : Focus {
    std::shared_ptr<ZRListView> list;
    void SetUp() override
    {
        Focus::SetUp();
        rows = 10;
        list = MakeList(Movement::Horizontal, [](ZRListView& l) {
            l.cellWidth = 400;
            l.focusItem = true;
        });
        list->ReloadData();
    }
    float SnapFrom(float x)
    {
        // Move takes a distance, so the current position is subtracted to start the snap from
        // exactly x.
        Move(*list, x - ContentAt(*list).x, 0);
        list->Recenter();
        return Spring(*list)->Target.x;
    }
};

TEST_F(Carousel, ASmallDragOffTheFocusedPageMovesOnToTheNeighbour)
{
    // When the nearest page is the focused one, the neighbour wins if it is less than three times
    // as far away. With pages 400 apart that means any drag of more than 100.
    EXPECT_EQ(SnapFrom(-150), -400) << "150 off page 0, 250 from page 1: 250^2 < 9 * 150^2";
    EXPECT_EQ(list->FocusedItemIndex(), 1);
    app.StepFor(3);
    EXPECT_EQ(ContentAt(*list).x, -400) << "the spring lands on the page";

    EXPECT_EQ(SnapFrom(-370), -400) << "30 off the focused page, the neighbour 370 away is too far";
    EXPECT_EQ(list->FocusedItemIndex(), 1);
    EXPECT_EQ(SnapFrom(-150), 0) << "nearest page 0 is not the focused one: it wins";
    EXPECT_EQ(list->FocusedItemIndex(), 0);
}

TEST_F(Carousel, ATieKeepsTheEarlierPage)
{
    // Focus goes to page 5 so that neither tied page is the focused one. With page 0 focused, the
    // neighbour rule would apply and 200^2 < 9 * 200^2 would move on to page 1.
    list->Focus(5, 0, true);
    EXPECT_EQ(SnapFrom(-200), 0) << "pages 0 and 1 both 200 away";
    EXPECT_EQ(list->FocusedItemIndex(), 0);
}

TEST_F(Carousel, TheSpringHasTheListsStrengthAndStopsTheMomentum)
{
    // Both are set before the snap, which gives the spring its strength and clears the momentum
    // that would otherwise pull against it.
    list->springStrength = 3;
    list->dragPanel.Get()->SetCurrentMomentum({ 500, 0, 0 });
    SnapFrom(-150);
    EXPECT_EQ(Spring(*list)->Strength, 3);
    EXPECT_EQ(list->dragPanel.Get()->CurrentMomentum(), (Vector3 {}));
}

TEST_F(Focus, RecenterDoesNothingOnAnEmptyList)
{
    rows = 0;
    auto list = MakeList(Movement::Vertical, [](ZRListView& l) { l.focusItem = true; });
    list->ReloadData();
    list->Recenter();
    EXPECT_EQ(Spring(*list), nullptr);
}

TEST_F(Focus, AVerticalSnapMovesOnlyAlongTheList)
{
    auto list = MakeList(Movement::Vertical, [](ZRListView& l) { l.focusItem = true; });
    list->ReloadData();
    Move(*list, 0, 30);
    list->Recenter();
    // The focus point is 150 below the clip's top: row 1's middle, 30 off, snaps there.
    EXPECT_EQ(Spring(*list)->Target, (Vector3 { 0, 0, 0 }));
    // Row 0 was focused and is 130 off, so row 1 wins as the nearest and the neighbour rule plays
    // no part.
    EXPECT_EQ(list->FocusedItemIndex(), 1);
}

}
