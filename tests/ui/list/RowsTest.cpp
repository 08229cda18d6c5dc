/*
 * Checks the row components on their own: what a ViewListItem stores and measures, and how a
 * ZRDraggableListItem relays a gesture. The relay sends each drag either to the row's swipe menu
 * or to the list's scroll view, and the first drag after a press settles which. SwipeRow and
 * RecordingRelay record both paths, so a test can tell which one a gesture took.
 */
#include "engine/ui/UIWidget.h"
#include "tests/ui/list/ListFixture.h"
#include "ui/list/BaseListItem.h"
#include "ui/list/ListContent.h"
#include "ui/list/ZRDraggableListItem.h"

using namespace listtest;
using Mode = ZRDraggableListItem::Mode;

namespace {

struct Rows : ListFixture { };

TEST_F(Rows, AViewListItemKeepsWhatTheListGivesIt)
{
    auto o = SceneObject::Create("row", root);
    auto row = o->AddComponent<ViewListItem>();
    EXPECT_EQ(ViewListItem::TYPE_NAME, "ViewListItem");
    EXPECT_EQ(row->Type(), "ViewListItem");
    // The explicit std::string matters: the data is held as std::any, and any_cast asks for
    // exactly the stored type, which a bare literal wouldn't have.
    row->SetData(std::string("record"));
    EXPECT_EQ(std::any_cast<std::string>(row->Data()), "record");
    row->SetItemIndex(7);
    EXPECT_EQ(row->ItemIndex(), 7);
    row->SetPosition({ 1, -2, 3 });
    EXPECT_EQ(o->LocalPosition(), (Vector3 { 1, -2, 3 }));
    EXPECT_FALSE(row->IsChecked());
    EXPECT_FALSE(row->UseSwipeMenu());
    auto holder = std::make_shared<ListContent>();
    row->setListContent(holder);
    EXPECT_EQ(row->listContent(), holder);

    row->SetVisible(false);
    EXPECT_FALSE(o->ActiveSelf()) << "the whole row object";
    EXPECT_FALSE(row->Visible());
    row->SetVisible(true);
    EXPECT_TRUE(row->Visible());
    // The row's own flag stays on here, so this separates Visible, which depends on the parents,
    // from SetVisible, which sets the row's own state.
    root->SetActive(false);
    EXPECT_FALSE(row->Visible()) << "visible means active in the hierarchy";
    root->SetActive(true);
}

// The first widget covers y from 0 to -80 and the second from -80 to -120, so the union is 300
// wide and 120 high. The row's position of 500, 500 must not enter into the size.
TEST_F(Rows, TheSizeIsTheBoundsOfEveryWidgetUnderTheRow)
{
    auto o = SceneObject::Create("row", root);
    o->SetLocalPosition({ 500, 500, 0 });
    auto row = o->AddComponent<ViewListItem>();
    auto bg = SceneObject::Create("bg", o)->AddComponent<engine::UIWidget>();
    bg->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    bg->SetDimensions(300, 80);
    auto hidden = SceneObject::Create("hidden", o);
    hidden->SetLocalPosition({ 0, -80, 0 });
    auto extra = hidden->AddComponent<engine::UIWidget>();
    extra->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    extra->SetDimensions(200, 40);
    hidden->SetActive(false);
    EXPECT_EQ(row->Width(), 300);
    EXPECT_EQ(row->Height(), 120) << "inactive widgets count";
}

TEST_F(Rows, EventArgumentsCountOneUnlessGiven)
{
    ItemEventArgs args;
    EXPECT_EQ(args.quantity, 1);
    EXPECT_FALSE(args.body.has_value());
    ViewListItem::ItemEventArgs other { std::string("gem"), 3 };
    EXPECT_EQ(other.quantity, 3);
}

TEST_F(Rows, ABaseListItemStoresTheIndexOfItsData)
{
    auto item = SceneObject::Create("troop", root)->AddComponent<BaseListItem>();
    // -1 marks an item that hasn't been given data yet, as 0 is a valid index.
    EXPECT_EQ(item->itemIndex, -1);
    item->OnSetItemData(4, std::string("troop"));
    EXPECT_EQ(item->itemIndex, 4);
    item->OnStopedList();
}

// A row with a swipe menu and a relay that records what it does with each drag.
class SwipeRow final : public engine::Cloneable<SwipeRow, ViewListItem> {
public:
    bool swipe { true };
    std::vector<engine::Vector2> swipes;
    bool UseSwipeMenu() const override { return swipe; }
    // Keeps each delta and moves nothing, so both the number and the values of the relayed drags
    // can be checked.
    void DragSwipMenu(engine::Vector2 delta) override { swipes.push_back(delta); }
};

class RecordingRelay final : public engine::Cloneable<RecordingRelay, ZRDraggableListItem> {
public:
    int tableDrags { 0 };
    // Counts the drag and then passes it on, so the real scrolling still happens.
    void DragTable() override
    {
        ++tableDrags;
        ZRDraggableListItem::DragTable();
    }
};

TEST_F(Rows, TheFirstDragAfterAPressDecidesBetweenSwipeAndScroll)
{
    struct Case {
        bool useSwipe, isDouble;
        engine::Vector2 first;
        Mode mode;
    };
    // The angle is taken from the vertical and compared with a threshold of 70 degrees: atan(10 /
    // 2) is about 78.7 and swipes, atan(10 / 5) is about 63.4 and scrolls. isDouble swaps the two
    // outcomes.
    const Case cases[] = {
        { true, false, { 10, 2 }, Mode::Swipe },  // about 79 degrees
        { true, false, { 10, 5 }, Mode::Table },  // about 63 degrees
        { true, false, { 0, 0 }, Mode::Table },
        { true, true, { 10, 2 }, Mode::Table },   // inverted: the steep drag swipes
        { true, true, { 10, 5 }, Mode::Swipe },
        { true, false, { -10, -2 }, Mode::Swipe }, // either way round
        { false, false, { 10, 2 }, Mode::Table }, // no swipe menu: always the list
        { false, true, { 10, 5 }, Mode::Table },
    };
    auto list = MakeList();
    list->ReloadData();
    for (const auto& c : cases) {
        auto o = SceneObject::Create("swipeRow", root);
        auto row = o->AddComponent<SwipeRow>();
        row->swipe = c.useSwipe;
        auto relay = o->AddComponent<RecordingRelay>();
        relay->item = std::static_pointer_cast<ViewListItem>(row);
        relay->scrollView = list->dragPanel;
        relay->isDouble = c.isDouble;

        relay->OnPress(true);
        // A row without a swipe menu leaves nothing to decide, so the press already sets Table;
        // otherwise the mode stays None until the first drag.
        EXPECT_EQ(relay->currentMode, c.useSwipe ? Mode::None : Mode::Table);
        EXPECT_TRUE(list->dragPanel.Get()->IsPressed()) << "the press reaches the scroll view";
        relay->OnDrag(c.first);
        relay->OnDrag({ 0, 30 }); // the decision holds for the gesture
        // Judged alone, the vertical drag above and this horizontal one would choose opposite
        // modes. Whichever mode the first drag set, one of them would overturn it if the relay
        // decided again.
        relay->OnDrag({ 40, 0 });
        EXPECT_EQ(relay->currentMode, c.mode) << c.first.x << "," << c.first.y << " double " << c.isDouble;
        const bool swiped = c.mode == Mode::Swipe;
        EXPECT_EQ(row->swipes.size(), swiped ? 3u : 0u);
        EXPECT_EQ(relay->tableDrags, swiped ? 0 : 3);
        if (swiped) {
            EXPECT_EQ(row->swipes.front(), c.first) << "each drag's own delta";
        }
        relay->OnPress(false);
        EXPECT_EQ(relay->totalDelta, (engine::Vector2 {})) << "a press starts over";
        SceneObject::DestroyImmediate(o);
    }
}

// With no row to ask for a swipe menu, the press settles on Table. The drag of 10, 2 would swipe
// on a row with a menu; here it is just added to totalDelta, and the missing scroll view is
// tolerated.
TEST_F(Rows, ARelayWithoutScrollViewOrRowStillDecides)
{
    auto relay = SceneObject::Create("relay", root)->AddComponent<ZRDraggableListItem>();
    EXPECT_EQ(relay->angleThreshold, 70);
    relay->OnPress(true);
    EXPECT_EQ(relay->currentMode, Mode::Table);
    relay->OnDrag({ 10, 2 });
    EXPECT_EQ(relay->currentMode, Mode::Table);
    EXPECT_EQ(relay->totalDelta, (engine::Vector2 { 10, 2 }));
}

}
