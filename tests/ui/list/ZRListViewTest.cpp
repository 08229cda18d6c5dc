/*
 * Pins the recycling list view: which rows or columns exist at a scroll offset, where they lie,
 * how they are pooled and how the host's callbacks are used. A test builds a list with MakeList,
 * whose optional lambda runs before the list sets itself up, then calls ReloadData to build the
 * visible rows and Move to scroll. The first ReloadData fixes the zero of the offsets, so a Move
 * has to follow it to count. Rows hang downwards, so their y values are negative while OffsetY
 * grows; horizontal lists scroll forward on a negative x move.
 */
#include "engine/input/Collider.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/list/ListFixture.h"
#include "ui/list/ZRListViewContainer.h"
#include "ui/list/ZRListViewShadow.h"
#include <cmath>

using namespace listtest;
using engine::ClipRegion;

namespace {

struct ListView : ListFixture { };

TEST_F(ListView, StartsWithItsOwnScrollViewRelayAndDefaults)
{
    auto list = MakeList();
    EXPECT_EQ(list->Object()->Name(), "ListView");
    auto sv = list->dragPanel.Get();
    ASSERT_NE(sv, nullptr);
    EXPECT_EQ(sv->Object()->Name(), "scrollView");
    EXPECT_EQ(sv->Object()->Parent(), list->Object());
    auto panel = list->panel.Get();
    ASSERT_EQ(panel, sv->Panel());
    EXPECT_EQ(panel->GetClipping(), engine::UIPanel::Clipping::SoftClip);
    // A clip region is written as centre x, centre y, width, height, so this one spans x from 0 to
    // 800 and y from 0 down to -400. Its top left corner is the list's origin, which is why row 0
    // sits at y 0 in the tests below.
    EXPECT_EQ(panel->BaseClipRegion(), (ClipRegion { 400, -200, 800, 400 }));

    // The relay sits on the list's own object beside the box collider and points at the scroll
    // view. The box copies the centre and size of the clip region, so the touch area and the
    // visible area agree.
    auto relay = list->content.Get();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->Object(), list->Object());
    EXPECT_EQ(relay->ScrollView.Get(), sv);
    auto box = list->Object()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Center(), (Vector3 { 400, -200, 1 }));
    EXPECT_EQ(box->Size(), (Vector3 { 800, 400, 1 }));

    EXPECT_EQ(list->cellHeight, 100);
    EXPECT_EQ(list->cellWidth, 400);
    EXPECT_EQ(list->focusOffset, 200);
    EXPECT_EQ(list->focusScale, 1);
    EXPECT_FALSE(list->focusItem);
    EXPECT_EQ(list->smoothPara, 9);
    EXPECT_EQ(list->springStrength, 8);
    EXPECT_FALSE(list->bRefresh);
    // GetTotalHeight is a callable field, not a method, so it is tested for being set before it is
    // called.
    ASSERT_TRUE(list->GetTotalHeight);
    EXPECT_EQ(list->GetTotalHeight(), 100000) << "its own total height: 1000 rows of 100";
}

TEST_F(ListView, AnAssignedScrollViewKeepsItsPanelAndGetsItsBarPlaced)
{
    std::shared_ptr<ZRListViewShadow> shadow;
    std::shared_ptr<engine::UIWidget> background;
    std::shared_ptr<SceneObject> bar;
    // The lambda runs before the list's own set-up, so the list finds dragPanel already filled and
    // builds no scroll view. The shared pointers outside carry the parts out for the checks after
    // MakeList returns.
    auto list = MakeList(Movement::Vertical, [&](ZRListView& l) {
        auto o = SceneObject::Create("ownScroll", l.ObjectPtr());
        auto panel = o->AddComponent<engine::UIPanel>();
        // A region that differs from the default 800 by 400 shows whether the list overwrites it.
        panel->SetBaseClipRegion({ 150, -150, 300, 300 });
        auto sv = o->AddComponent<engine::UIScrollView>();
        bar = SceneObject::Create("bar", l.ObjectPtr());
        bar->SetLocalPosition({ 1, 2, 5 });
        auto progress = bar->AddComponent<engine::UIProgressBar>();
        auto fg = SceneObject::Create("fg", bar);
        // The bar's parts carry their thickness as x scale, 10 and 12. The bar ends up at x 300 -
        // 10 = 290, while the background becomes 12 wide and as high as the clip, 300.
        fg->SetLocalScale({ 10, 1, 1 });
        progress->Foreground = fg->AddComponent<engine::UIWidget>();
        auto bg = SceneObject::Create("bg", bar);
        bg->SetLocalScale({ 12, 1, 1 });
        background = bg->AddComponent<engine::UIWidget>();
        progress->Background = background;
        sv->VerticalScrollBar = progress;
        l.dragPanel = sv;
        auto shade = SceneObject::Create("shadow", l.ObjectPtr());
        shadow = shade->AddComponent<ZRListViewShadow>();
        shadow->topshadow = SceneObject::Create("top", shade)->AddComponent<engine::UISprite>();
        shadow->bottomshadow = SceneObject::Create("bottom", shade)->AddComponent<engine::UISprite>();
        l.shadow = shadow;
    });
    EXPECT_EQ(list->dragPanel.Get()->Object()->Name(), "ownScroll");
    EXPECT_EQ(list->Object()->Find("scrollView"), nullptr) << "no scroll view of its own";
    auto panel = list->panel.Get();
    EXPECT_EQ(panel->GetClipping(), engine::UIPanel::Clipping::None) << "an assigned scroll view keeps its panel";
    EXPECT_EQ(panel->BaseClipRegion(), (ClipRegion { 150, -150, 300, 300 }));
    EXPECT_EQ(list->Object()->GetComponent<engine::BoxCollider>()->Size(), (Vector3 { 300, 300, 1 }));
    EXPECT_EQ(bar->LocalPosition(), (Vector3 { 290, 0, 5 })) << "clip width - the foreground's x scale, z kept";
    EXPECT_EQ(background->Width(), 12);
    EXPECT_EQ(background->Height(), 300);
    EXPECT_FALSE(shadow->topshadow.Get()->Object()->ActiveSelf()) << "the shadows start hidden";
    EXPECT_FALSE(shadow->bottomshadow.Get()->Object()->ActiveSelf());
}

TEST_F(ListView, AScrollViewAmongTheChildrenIsTakenAndClipped)
{
    auto list = MakeList(Movement::Vertical, [](ZRListView& l) {
        // The scroll view sits two levels down, so the search has to go below the direct children.
        // Its panel does not clip, so the small 10 by 10 region gives way to the default one.
        auto holder = SceneObject::Create("holder", l.ObjectPtr());
        auto o = SceneObject::Create("found", holder);
        o->AddComponent<engine::UIPanel>()->SetBaseClipRegion({ 0, 0, 10, 10 });
        o->AddComponent<engine::UIScrollView>();
    });
    EXPECT_EQ(list->dragPanel.Get()->Object()->Name(), "found");
    EXPECT_EQ(list->panel.Get()->GetClipping(), engine::UIPanel::Clipping::SoftClip);
    EXPECT_EQ(list->panel.Get()->BaseClipRegion(), (ClipRegion { 400, -200, 800, 400 }));
}

// A template that clipped its scroll view before adding the list keeps that clip, and the
// list's own touch area covers it, not the default region.
TEST_F(ListView, AScrollViewAmongTheChildrenThatClipsKeepsItsRegion)
{
    auto list = MakeList(Movement::Horizontal, [](ZRListView& l) {
        auto o = SceneObject::Create("found", l.ObjectPtr());
        auto panel = o->AddComponent<engine::UIPanel>();
        // Clipping that is already on is what protects the region; without it the default would
        // replace the region, as in the test before.
        panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({ 300, -25, 600, 50 });
        o->AddComponent<engine::UIScrollView>();
    });
    EXPECT_EQ(list->panel.Get()->BaseClipRegion(), (ClipRegion { 300, -25, 600, 50 }));
    auto box = list->Object()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Center(), (Vector3 { 300, -25, 1 }));
    EXPECT_EQ(box->Size(), (Vector3 { 600, 50, 1 }));
}

// Rows of 100 in a clip region 400 high: which rows show at an offset, reached by the
// scroll passes from the start and by a reload at that offset alike.
TEST_F(ListView, OnlyTheRowsMeetingTheClipRegionAreBuilt)
{
    struct Case {
        float offset;
        int first, last;
        float firstY;
    };
    // For offset 250 the window is 250 to 650: row 2 covers 200 to 300 and row 6 covers 600 to
    // 700, so rows 2 to 6 meet it and the first y is -200. At offset 100 the window ends at 500,
    // exactly where row 5 begins, and row 5 is not built. In the last case 99600 + 400 = 100000 is
    // the full height.
    const Case cases[] = {
        { 0, 0, 3, 0 },
        { 50, 0, 4, 0 },
        { 250, 2, 6, -200 },
        { 100, 0, 4, 0 },       // row 0 ends on the top edge: still the start row
        { 99600, 995, 999, -99500 }, // the end, reached in one jump
    };
    for (const auto& c : cases) {
        // A fresh list per case makes the offset a single move from the top, so no case leans on
        // rows left by another.
        auto list = MakeList();
        list->ReloadData();
        EXPECT_EQ(Indexes(*list), Range(0, 3));
        Move(*list, 0, c.offset);
        EXPECT_EQ(list->OffsetY(), c.offset);
        EXPECT_EQ(Indexes(*list), Range(c.first, c.last)) << "scrolled to " << c.offset;
        EXPECT_EQ(Ys(*list).front(), c.firstY) << c.offset;
        for (size_t i = 1; i < list->VisibleItems().size(); ++i)
            EXPECT_EQ(Ys(*list)[i], Ys(*list)[i - 1] - 100) << "rows follow each other, " << c.offset;
        list->ReloadData();
        EXPECT_EQ(Indexes(*list), Range(c.first, c.last)) << "reloaded at " << c.offset;
        EXPECT_EQ(Ys(*list).front(), c.firstY) << c.offset;
        SceneObject::DestroyImmediate(list->ObjectPtr());
    }
}

TEST_F(ListView, RowsThatScrollOutArePooledAndHidden)
{
    auto list = MakeList();
    list->ReloadData();
    // Four rows cover offset 0, but the window 250 to 650 needs five, so one new object is made
    // after rows 0 and 1 are reused. That gives five objects in all, none idle.
    Move(*list, 0, 250);
    std::string dump = Dump(*list);
    EXPECT_NE(dump.find("row2 (0, -200, 0)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("row6 (0, -600, 0)"), std::string::npos) << dump;
    EXPECT_EQ(Count(dump, "[inactive]"), 0) << "rows 0 and 1 came back as rows 4 and 5: " << dump;

    // With two rows left, the reload pools the five objects as rows 6, 5, 4, 3, 2 and takes 2 and
    // 3 out again to serve as rows 0 and 1. Three stay hidden with row 4 on top, which gives the
    // order of the dequeues below.
    rows = 2;
    list->ReloadData();
    dump = Dump(*list);
    EXPECT_EQ(Indexes(*list), Range(0, 1));
    EXPECT_EQ(Count(dump, "[inactive]"), 3) << dump;

    // Pooled from the last row to the first, taken last in, first out, made visible again.
    auto a = list->DequeueReusableItem("TestRow");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(a->Object()->Name(), "row4");
    EXPECT_EQ(list->DequeueReusableItem("TestRow")->Object()->Name(), "row5");
    EXPECT_EQ(list->DequeueReusableItem("TestRow")->Object()->Name(), "row6");
    EXPECT_EQ(list->DequeueReusableItem("TestRow"), nullptr) << "an empty pool";
    EXPECT_EQ(list->DequeueReusableItem("Other"), nullptr) << "no pool of that type";
}

// Until ReloadData has run, a scroll neither asks the host for rows nor counts as an offset. The
// first reload takes the content's place at that moment as zero; a later one must not do so again,
// or the offset of 150 would drop to 0.
TEST_F(ListView, MovesBeforeTheFirstReloadChangeNothing)
{
    auto list = MakeList();
    Move(*list, 0, 300);
    EXPECT_EQ(fetches, 0);
    EXPECT_TRUE(list->VisibleItems().empty());
    EXPECT_EQ(list->OffsetY(), 0);
    list->ReloadData();
    EXPECT_EQ(list->OffsetY(), 0) << "the offsets count from the first reload";
    EXPECT_EQ(Indexes(*list), Range(0, 3));
    Move(*list, 0, 150);
    list->ReloadData();
    EXPECT_EQ(list->OffsetY(), 150) << "later reloads keep the zero";
}

TEST_F(ListView, AShrunkListJumpsBackInsideAtOnce)
{
    auto list = MakeList();
    list->ReloadData();
    // The window 5050 to 5450 lies far beyond the new height of 10 * 100 = 1000. The reload moves
    // the content to 1000 - 400 = 600 within the same call, with no frame step in between.
    Move(*list, 0, 5050);
    EXPECT_EQ(Indexes(*list), Range(50, 54));
    rows = 10;
    list->ReloadData();
    EXPECT_EQ(ContentAt(*list).y, 600) << "the last page of 1000";
    EXPECT_EQ(Indexes(*list), Range(5, 9)) << "row 5 ends on the top edge";
    EXPECT_EQ(Ys(*list), (std::vector<float> { -500, -600, -700, -800, -900 }));
    // The bounds span the whole content, not just the built rows: ten rows give a height of 1000
    // centred at y -500. The width is the clip's 800, which is larger than the default cellWidth
    // of 400.
    EXPECT_EQ(list->dragPanel.Get()->GetBounds(), engine::Bounds({ 400, -500, 0 }, { 800, 1000, 0 }));
}

TEST_F(ListView, NoRowsShowNothingAndTheBoundsAreTheClip)
{
    rows = 0;
    // A cellWidth above the clip's 800 shows in the width of the bounds, while the height falls
    // back to the clip's 400 because the rows add up to 0.
    auto list = MakeList(Movement::Vertical, [](ZRListView& l) { l.cellWidth = 1000; });
    list->ReloadData();
    EXPECT_TRUE(list->VisibleItems().empty());
    EXPECT_EQ(list->dragPanel.Get()->GetBounds(), engine::Bounds({ 500, -200, 0 }, { 1000, 400, 0 })) << "at least the clip, cellWidth wide";

    // Of the six rows four are built, as four fill the clip, so emptying the list leaves four
    // objects in the pool.
    rows = 6;
    list->ReloadData();
    rows = 0;
    list->ReloadData();
    EXPECT_TRUE(list->VisibleItems().empty());
    EXPECT_EQ(Count(Dump(*list), "[inactive]"), 4) << "every pooled row hidden";
}

TEST_F(ListView, VariableHeightsAboveHalfTheClipStillRecycle)
{
    // Three rows of 100 (300 in a clip of 400) fit a page. With a height callback the list
    // only counts them as fitting below half the clip height, so it recycles.
    rows = 3;
    struct Case {
        bool heights;
        std::vector<int> after;
    };
    // The total of 300 is under 400 but not under half of it, 200. So at offset 150 the list with
    // heights drops row 0, which ended at 100, while the uniform list keeps its three rows
    // although row 0 is out of view.
    for (const auto& c : { Case { true, { 1, 2 } }, Case { false, { 0, 1, 2 } } }) {
        auto list = MakeList(Movement::Vertical, {}, c.heights);
        list->ReloadData();
        Move(*list, 0, 150);
        EXPECT_EQ(Indexes(*list), c.after) << (c.heights ? "height callback" : "uniform");
        SceneObject::DestroyImmediate(list->ObjectPtr());
    }
}

TEST_F(ListView, VariableHeightsAreSummedFromTheFirstRow)
{
    height = [](int i) { return i % 2 == 0 ? 50.f : 150.f; }; // pairs of 200
    auto list = MakeList(Movement::Vertical, {}, true);
    list->ReloadData();
    // 1000 rows make 500 pairs of 50 + 150, so the sum equals that of uniform rows of 100, though
    // the single rows start elsewhere.
    EXPECT_EQ(list->GetTotalHeight(), 100000);
    Move(*list, 0, 420); // two pairs, then 20 into row 4
    EXPECT_EQ(list->StartIndex(), 4);
    // Row 4 starts at 2 * 200 = 400, so an offset of 420 hides its first 20, and ClippedItemSize
    // reports that hidden part.
    EXPECT_EQ(list->ClippedItemSize(), 20);
    EXPECT_EQ(Indexes(*list).front(), 4);
    EXPECT_EQ(Ys(*list).front(), -400);
    list->ReloadData();
    EXPECT_EQ(Indexes(*list), Range(4, 8)) << "-400 .. -850 covers -420 .. -820";
    EXPECT_EQ(Ys(*list), (std::vector<float> { -400, -450, -600, -650, -800 }));
}

TEST_F(ListView, BadHeightsCountAsZero)
{
    // A NaN would spread through a running sum and spoil the position of the rows after it. Taken
    // as 0, row 1 starts and ends at 100, so row 2 shares its y of -100, and it takes five rows to
    // fill the clip's 400.
    height = [](int i) { return i == 1 ? std::nanf("") : 100.f; };
    auto list = MakeList(Movement::Vertical, {}, true);
    list->ReloadData();
    EXPECT_EQ(Ys(*list), (std::vector<float> { 0, -100, -100, -200, -300 }));
}

TEST_F(ListView, AJumpOfManyPagesShowsTheRowsOfTheNewWindow)
{
    auto list = MakeList();
    list->ReloadData();
    // With true as its last argument Focus arrives within the call, so the rows can be checked
    // without stepping a frame. Row 500 goes to the top at offset 50000; the window ends at 50400,
    // where row 504 begins, so row 503 is the last one built.
    list->Focus(500, 0, true);
    EXPECT_EQ(Indexes(*list), Range(499, 503)) << "row 499 ends on the top edge";
    EXPECT_EQ(Ys(*list)[1], -50000);
    list->Focus(0, 0, true);
    EXPECT_EQ(Indexes(*list), Range(0, 3));
    EXPECT_EQ(Ys(*list).front(), 0);
}

TEST_F(ListView, ContentPulledPastTheTopKeepsTheFirstRowInPlace)
{
    auto list = MakeList();
    list->ReloadData();
    // At offset -500 the window lies wholly above row 0, yet that row stays built at y 0, and the
    // move back lays rows 1 to 3 out below it.
    Move(*list, 0, -500);
    EXPECT_EQ(Indexes(*list), std::vector<int> { 0 });
    EXPECT_EQ(Ys(*list), std::vector<float> { 0 });
    Move(*list, 0, 500);
    EXPECT_EQ(Indexes(*list), Range(0, 3));
    EXPECT_EQ(Ys(*list), (std::vector<float> { 0, -100, -200, -300 }));
}

TEST_F(ListView, HorizontalListsRecycleColumnsWithoutHidingThem)
{
    auto list = MakeList(Movement::Horizontal, [](ZRListView& l) { l.cellWidth = 200; });
    list->ReloadData();
    EXPECT_EQ(Indexes(*list), Range(0, 3));
    EXPECT_EQ(Xs(*list), (std::vector<float> { 0, 200, 400, 600 }));
    // The window now runs from 450 to 1250, which columns 2 (400 to 600) to 6 (1200 to 1400) meet.
    Move(*list, -450, 0);
    EXPECT_EQ(list->OffsetX(), 450);
    EXPECT_EQ(Indexes(*list), Range(2, 6));
    EXPECT_EQ(Xs(*list), (std::vector<float> { 400, 600, 800, 1000, 1200 }));
    EXPECT_EQ(Count(Dump(*list), "[inactive]"), 0) << "pooled columns wait outside the clip, shown";
    Move(*list, 450, 0);
    EXPECT_EQ(Indexes(*list), Range(0, 3));
    EXPECT_EQ(Xs(*list), (std::vector<float> { 0, 200, 400, 600 }));
    // From offset 0 straight to 20000: column 99 ends exactly on the left edge, at 100 * 200, and
    // still counts as the start column, just as a row on the top edge does.
    Move(*list, -20000, 0);
    EXPECT_EQ(Indexes(*list), Range(99, 103));
    EXPECT_EQ(Xs(*list).front(), 19800);
}

TEST_F(ListView, AFocusedCarouselLaysItsColumnsSideBySideBeforeEachPass)
{
    auto list = MakeList(Movement::Horizontal, [](ZRListView& l) {
        l.cellWidth = 200;
        l.focusItem = true;
        l.focusScale = 2;
    });
    list->ReloadData();
    auto second = list->VisibleItems()[1];
    // The column is put off its place on all three axes. A move of just 10 has to bring it back to
    // x 1 * 200, and the result shows that the focusScale of 2 does not widen the step.
    second->SetPosition({ 250, 30, 7 }); // a host drew the focused column wider
    Move(*list, -10, 0);
    EXPECT_EQ(second->Position(), (Vector3 { 200, 0, 0 }));
}

// A row fetched by a reload or a scroll is told the current mode without animation, as a reused
// row could otherwise keep the look of the mode it was last in. Switching the mode tells the rows
// on display, with animation.
TEST_F(ListView, RowsFetchedFollowTheEditMode)
{
    auto list = MakeList();
    list->ReloadData();
    EXPECT_EQ(*journal, (std::vector<std::string> { "quit 0", "quit 1", "quit 2", "quit 3" }));
    journal->clear();
    list->EnterEditMod();
    EXPECT_TRUE(list->IsEditMode());
    EXPECT_EQ(*journal, (std::vector<std::string> { "enter 0 animated", "enter 1 animated", "enter 2 animated", "enter 3 animated" }));
    journal->clear();
    // Offset 100 adds row 4 and keeps row 0, which ends on the top edge. So one entry is written
    // here, and five rows are told when the mode is quit.
    Move(*list, 0, 100);
    EXPECT_EQ(*journal, std::vector<std::string> { "enter 4" });
    journal->clear();
    list->QuitEditMod();
    EXPECT_FALSE(list->IsEditMode());
    EXPECT_EQ(journal->size(), 5u);
    EXPECT_EQ(journal->front(), "quit 0 animated");
}

TEST_F(ListView, NewRowsAreCopiesUnderTheContent)
{
    auto list = MakeList();
    // Unusual values show that the copy keeps the template's local position and scale after it is
    // put under the scroll view. The journal pointer is shared with the copy, so its entries land
    // in the fixture's journal.
    rowTemplate->Object()->SetLocalPosition({ 5, 6, 7 });
    rowTemplate->Object()->SetLocalScale({ 2, 2, 2 });
    auto row = list->CreateNewItem(rowTemplate);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row, rowTemplate);
    EXPECT_EQ(row->Object()->Parent(), list->dragPanel.Get()->Object());
    EXPECT_EQ(row->Object()->LocalPosition(), (Vector3 { 5, 6, 7 }));
    EXPECT_EQ(row->Object()->LocalScale(), (Vector3 { 2, 2, 2 }));
    EXPECT_EQ(row->ListView(), list);
    EXPECT_EQ(row->journal, journal);
}

// The copied list has to be bound to the copied scroll view, listeners included; otherwise
// scrolling or dragging one list would also drive the other. Host callbacks are not copied, so
// Wire must run on the copy before its first reload.
TEST_F(ListView, ACopiedListHearsOnlyItsOwnScrollView)
{
    auto list = MakeList();
    auto copy = SceneObject::Instantiate(*list->Object(), root)->GetComponent<ZRListView>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->dragPanel.Get(), list->dragPanel.Get());
    EXPECT_FALSE(copy->numOfRows) << "the host's callbacks stay with the original";
    Wire(*copy, false);
    list->ReloadData();
    copy->ReloadData();
    Move(*copy, 0, 250);
    EXPECT_EQ(Indexes(*copy), Range(2, 6));
    EXPECT_EQ(Indexes(*list), Range(0, 3));
    Move(*list, 0, 100);
    EXPECT_EQ(Indexes(*copy), Range(2, 6));
    EXPECT_EQ(Indexes(*list), Range(0, 4));
    int begun = 0;
    list->onListViewDragBegin = [&] { ++begun; };
    // The copy is dragged first, while the counter is still 0, so a listener tied to the wrong
    // list would show at once.
    copy->dragPanel.Get()->OnDragStarted();
    EXPECT_EQ(begun, 0);
    list->dragPanel.Get()->OnDragStarted();
    EXPECT_EQ(begun, 1);
}

TEST_F(ListView, ResetPositionAndRemoveAllStartOver)
{
    auto list = MakeList(Movement::Vertical, [](ZRListView& l) { l.focusItem = true; });
    list->ReloadData();
    // Focusing row 3 and then moving back by 50 leaves the content between two rows and the
    // focused index away from 0, so ResetPosition has both to undo.
    list->Focus(3, 0, true);
    EXPECT_EQ(list->FocusedItemIndex(), 3);
    Move(*list, 0, -50);
    list->ResetPosition();
    EXPECT_EQ(ContentAt(*list).y, 0);
    EXPECT_EQ(list->FocusedItemIndex(), 0);
    EXPECT_EQ(Indexes(*list).front(), 0);
    const auto ys = Ys(*list);
    for (size_t i = 0; i < ys.size(); ++i)
        EXPECT_EQ(ys[i], -100.f * static_cast<float>(i));

    Move(*list, 0, 250);
    // After RemoveAll(true) rows are on display again, beginning with row 0 at y 0. The front()
    // calls below rely on that, as front() on an empty vector is undefined.
    list->RemoveAll(true);
    EXPECT_EQ(ContentAt(*list).y, 0);
    EXPECT_EQ(Indexes(*list).front(), 0);
    EXPECT_EQ(Ys(*list).front(), 0);
}

// The next frame after bRefresh is set reloads once, fetching the four visible rows, and clears
// the flag. The second Step shows that the reload is not repeated.
TEST_F(ListView, ARefreshRequestReloadsOnTheNextFrame)
{
    auto list = MakeList();
    list->ReloadData();
    const int before = fetches;
    list->bRefresh = true;
    app.Step();
    EXPECT_FALSE(list->bRefresh);
    EXPECT_EQ(fetches, before + 4);
    app.Step();
    EXPECT_EQ(fetches, before + 4);
}

TEST_F(ListView, DragsReachTheHostAfterTheSnap)
{
    std::vector<std::string> calls;
    for (bool focus : { false, true }) {
        calls.clear();
        auto list = MakeList(Movement::Vertical, [&](ZRListView& l) { l.focusItem = focus; });
        list->ReloadData();
        auto content = list->dragPanel.Get()->ObjectPtr();
        list->onListViewDragBegin = [&] { calls.push_back("begin"); };
        // With focusItem on, the end of a drag starts a snap, seen as a SpringPanel on the scroll
        // view's object. Looking for it from inside the callback shows whether the snap was set up
        // before the host was called.
        list->onListViewDragFinished = [&] { calls.push_back(content->GetComponent<engine::SpringPanel>() ? "finished after a snap" : "finished"); };
        list->dragPanel.Get()->OnDragStarted();
        list->dragPanel.Get()->OnDragFinished();
        EXPECT_EQ(calls, (std::vector<std::string> { "begin", focus ? "finished after a snap" : "finished" }));
        // The callbacks hold references to calls and to this round's content, so the list is
        // destroyed while both still exist.
        SceneObject::DestroyImmediate(list->ObjectPtr());
    }
}

TEST_F(ListView, BadHostAnswersAreLoggedNeverFatal)
{
    LogCapture log;
    auto list = MakeList();
    list->numOfRows = nullptr;
    list->ReloadData();
    EXPECT_EQ(fetches, 0) << "no row count: no rows";

    // A negative count is treated like a missing one: the list is empty and the host is asked for
    // no row.
    list->numOfRows = [](ZRListView&) { return -5; };
    list->ReloadData();
    EXPECT_EQ(fetches, 0);

    // Wire puts back the callbacks replaced above. Row 3 would have an answer, but it is not built
    // because it comes after the null row 2.
    Wire(*list, false);
    nullRows = { 2 };
    list->ReloadData();
    EXPECT_EQ(Indexes(*list), Range(0, 1)) << "the reload stops at the null row";
    EXPECT_TRUE(log.Has(engine::LogType::Error, "no row for index 2"));
    // These moves have no check of their own: scrolling a list that was cut short simply has to
    // get through. They cancel out, so the content is back at offset 0 for the last part.
    Move(*list, 0, 30);
    Move(*list, 0, -30);

    list->itemForRowAtIndexPath = nullptr;
    list->ReloadData();
    EXPECT_TRUE(list->VisibleItems().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "no row callback"));

    // A row destroyed behind the list's back is dropped.
    Wire(*list, false);
    nullRows.clear();
    list->ReloadData();
    // Row 1 is destroyed while it is still among the visible items. Both the move and the reload
    // have to cope with the dead entry, after which the window 100 to 500 shows rows 0 to 4.
    SceneObject::DestroyImmediate(list->VisibleItems()[1]->ObjectPtr());
    Move(*list, 0, 100);
    list->ReloadData();
    EXPECT_EQ(Indexes(*list), Range(0, 4));
}

// The container passes a press on to its scroll view while its own object is active. It is
// released before it is deactivated, so the final false means that the last press did not arrive.
TEST_F(ListView, TheContainerRelaysDragsWhileActive)
{
    auto list = MakeList();
    list->ReloadData();
    auto sv = list->dragPanel.Get();
    auto container = SceneObject::Create("background", list->ObjectPtr())->AddComponent<ZRListViewContainer>();
    container->scrollView = sv;
    container->OnPress(true);
    EXPECT_TRUE(sv->IsPressed());
    container->OnPress(false);
    EXPECT_FALSE(sv->IsPressed());
    container->Object()->SetActive(false);
    container->OnPress(true);
    EXPECT_FALSE(sv->IsPressed()) << "an inactive relay forwards nothing";
}

}
