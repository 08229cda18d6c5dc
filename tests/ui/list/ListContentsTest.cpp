/*
 * Tests list pages: the base page with its own records, the paged list with a "load more" footer
 * and several columns, and the mediator that listens to it. MakePage builds a page whose list
 * draws its rows from the fixture's row template. Items added to a page change its row count,
 * notice and clip length, and the list then asks the page for rows or the footer. Taps travel the
 * other way, from a row or footer through the page to the mediator. The row template is shared by
 * the pages of one test, so a test that alters it between pages has to restore it.
 */
#include "content/I18n.h"
#include "core/mvc/Facade.h"
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/list/ListFixture.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/SimpleListItemsRow.h"
#include "ui/list/SimpleListView.h"
#include "ui/list/SimpleListViewMediator.h"

using namespace listtest;

namespace {

// These tests depend only on how many records a page holds; the id is never read.
struct Record : ZRClientVO {
    explicit Record(int i) : id(i) { }
    int id;
};

// Consecutive numbers from first on, each in an std::any. Items(0, 2) followed by Items(2, 2) act
// as two successive server pages holding 0 to 3.
std::vector<std::any> Items(int first, int count)
{
    std::vector<std::any> out;
    for (int i = first; i < first + count; ++i)
        out.emplace_back(i);
    return out;
}

// Pages built from templates, as dialogs are: the page wakes before its list. Rows are
// 800 x 100 widgets with a collider of that size.
struct Pages : ListFixture {
    std::shared_ptr<ListViewItemMore> moreTemplate;

    void SetUp() override
    {
        ListFixture::SetUp();
        // The footer takes its caption from these texts, so they are loaded before any page is
        // built and reset in TearDown.
        ZR::I18N::I18n::Init({ { "common.loadmore", "Load more" }, { "common.loading", "Loading" } });
        auto widget = rowTemplate->Object()->AddComponent<engine::UIWidget>();
        widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
        widget->SetDimensions(800, 100);
        // The page reads its row size from this collider, not from the widget.
        rowTemplate->Object()->AddComponent<engine::BoxCollider>()->SetSize({ 800, 100, 0 });
        auto more = SceneObject::Create("more", shelf);
        moreTemplate = more->AddComponent<ListViewItemMore>();
        moreTemplate->loadMoreLabel = SceneObject::Create("label", more)->AddComponent<engine::UILabel>();
        auto moreWidget = more->AddComponent<engine::UIWidget>();
        moreWidget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
        // As long as an ordinary row, so in the 400 clip the footer takes the space of one record.
        moreWidget->SetDimensions(800, 100);
    }
    void TearDown() override { ZR::I18N::I18n::ResetForTests(); }

    // V needs the base page's fields: listView, listItem and the two notice references. They are
    // set while the template is being built, and configure comes last so that it can replace any
    // of them.
    template <typename V>
    std::shared_ptr<V> MakePage(Movement movement = Movement::Vertical, const std::function<void(V&)>& configure = {})
    {
        engine::Template t { "page", [&](const std::shared_ptr<SceneObject>& o) {
                                auto view = o->AddComponent<V>();
                                auto list = SceneObject::Create("list", o)->AddComponent<ZRListView>();
                                list->movement = movement;
                                view->listView = list;
                                view->listItem = std::static_pointer_cast<ViewListItem>(rowTemplate);
                                auto notice = SceneObject::Create("empty", o);
                                view->emptyWarning = notice;
                                view->lblEmptyWarning = SceneObject::Create("text", notice)->AddComponent<engine::UILabel>();
                                if (configure)
                                    configure(*view);
                            } };
        return SceneObject::Instantiate(t, root)->template GetComponent<V>();
    }
    // The label is a child of the notice but has an active flag of its own, so both have to be on
    // for the text to be seen.
    static bool NoticeShown(const BaseListView& view) { return view.emptyWarning.Get()->ActiveSelf() && view.lblEmptyWarning.Get()->Object()->ActiveSelf(); }
};

TEST_F(Pages, AListPageWiresItsListWhenCreated)
{
    auto view = MakePage<BaseListView>();
    auto list = view->listView.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->dragPanel.Get()->DisableDragIfFits) << "drags even when the content fits";
    EXPECT_EQ(list->panel.Get()->ClipSoftness(), (engine::Vector2 {}));
    EXPECT_FALSE(list->heightForRowAtIndexPath) << "uniform rows";
    // The row count is read from datas on each call: it goes from 0 to 6 although nobody told the
    // list about the new records.
    ASSERT_TRUE(list->numOfRows);
    EXPECT_EQ(list->numOfRows(*list), 0);
    for (int i = 0; i < 6; ++i)
        view->datas.push_back(std::make_shared<Record>(i));
    EXPECT_EQ(list->numOfRows(*list), 6);
    list->ReloadData();
    EXPECT_EQ(Indexes(*list), Range(0, 3));
    // Set-up runs on the clones only; the template itself must stay untouched.
    EXPECT_EQ(rowTemplate->inits, 0);
    for (const auto& row : list->VisibleItems())
        EXPECT_EQ(std::static_pointer_cast<TestRow>(row)->inits, 1) << "a new row is set up once";
    // 250 scrolls two whole rows of 100 out at the top, so rows are handed out again. The counter
    // would show 2 if a reused row were set up once more.
    Move(*list, 0, 250);
    for (const auto& row : list->VisibleItems())
        EXPECT_EQ(std::static_pointer_cast<TestRow>(row)->inits, 1) << "a reused row is not set up again";
}

TEST_F(Pages, TheRowSizeComesFromTheTemplatesCollider)
{
    struct Case {
        Movement movement;
        float focusOffset;
    };
    // Half of the 100 height for a vertical list, half of the 800 width for a horizontal one.
    for (const auto& c : { Case { Movement::Vertical, 50 }, Case { Movement::Horizontal, 400 } }) {
        auto view = MakePage<BaseListView>(c.movement, [](BaseListView& v) { v.isFocusItem = true; });
        auto list = view->listView.Get();
        // Some value other than 1, so that the reset in initUI is visible.
        list->focusScale = 3;
        view->initUI();
        EXPECT_EQ(list->cellWidth, 800);
        EXPECT_EQ(list->cellHeight, 100);
        EXPECT_EQ(list->focusOffset, c.focusOffset) << "half the row along the list";
        EXPECT_EQ(list->focusScale, 1);
        EXPECT_TRUE(list->focusItem);
        EXPECT_FALSE(list->Object()->GetComponent<engine::BoxCollider>()->Enabled());
        EXPECT_EQ(view->boxCollider.Get(), rowTemplate->Object()->GetComponent<engine::BoxCollider>());

        // If the second initUI measured again, the height would become 10. The size is put back
        // afterwards because the next case builds its page from the same template.
        rowTemplate->Object()->GetComponent<engine::BoxCollider>()->SetSize({ 10, 10, 0 });
        view->initUI();
        EXPECT_EQ(list->cellHeight, 100) << "measured once";
        rowTemplate->Object()->GetComponent<engine::BoxCollider>()->SetSize({ 800, 100, 0 });
        SceneObject::DestroyImmediate(view->ObjectPtr());
    }
}

TEST_F(Pages, AMissingTemplateColliderIsLoggedAndLeavesTheSize)
{
    // Removed before the page is built, so initUI finds nothing to measure and cellHeight keeps
    // the value it had.
    SceneObject::DestroyImmediate(rowTemplate->Object()->GetComponent<engine::BoxCollider>());
    LogCapture log;
    auto view = MakePage<BaseListView>();
    view->initUI();
    EXPECT_TRUE(log.Has(engine::LogType::Info, "-----BoxCollider is not exist!!"));
    auto list = view->listView.Get();
    EXPECT_EQ(list->cellHeight, 100);
    EXPECT_FALSE(list->Object()->GetComponent<engine::BoxCollider>()->Enabled()) << "the list's collider goes off either way";
}

TEST_F(Pages, TheEmptyNoticeShowsExactlyWithoutRecords)
{
    auto view = MakePage<BaseListView>();
    view->setEmptyWarning();
    EXPECT_TRUE(NoticeShown(*view));
    view->datas.push_back(std::make_shared<Record>(1));
    view->setEmptyWarning();
    EXPECT_FALSE(view->emptyWarning.Get()->ActiveSelf());
    EXPECT_FALSE(view->lblEmptyWarning.Get()->Object()->ActiveSelf());
    view->clearData();
    EXPECT_TRUE(view->datas.empty());
    // Adds a record again, so that destroying the page has something to clear. The extra pointer
    // keeps the component readable after its object is gone.
    view->datas.push_back(std::make_shared<Record>(1));
    auto keep = view;
    SceneObject::DestroyImmediate(view->ObjectPtr());
    EXPECT_TRUE(keep->datas.empty()) << "destroyed, it clears its data";
}

TEST_F(Pages, PagedListsCountAFooterWhileTheServerHasMore)
{
    struct Case {
        // There is a footer only when the total is greater than the number loaded: 20 of 45 gives
        // 20 + 1 = 21 rows. A total of -1 or 0 never exceeds what is loaded and adds none.
        int loaded, total, rows;
        bool footer;
    };
    const Case cases[] = {
        { 20, 45, 21, true },
        { 45, 45, 45, false },
        { 30, -1, 30, false }, // no total given
        { 5, 0, 5, false },
        { 0, 10, 1, true },
    };
    for (const auto& c : cases) {
        auto view = MakePage<SimpleListView>(Movement::Vertical, [&](SimpleListView& v) { v.ItemMoreTemplate = moreTemplate; });
        auto list = view->listView.Get();
        view->AddItemsPage(Items(0, c.loaded), c.total);
        EXPECT_EQ(list->numOfRows(*list), c.rows) << c.loaded << " of " << c.total;
        // The footer is always the last row, at the index just past the records. With 0 of 10
        // loaded it is the only row, at index 0.
        auto last = view->ItemForRowAtIndexPath(*list, c.rows - 1);
        EXPECT_EQ(std::dynamic_pointer_cast<ListViewItemMore>(last) != nullptr, c.footer) << c.loaded << " of " << c.total;
        SceneObject::DestroyImmediate(view->ObjectPtr());
    }
}

TEST_F(Pages, TheFooterAsksForTheNextPage)
{
    auto view = MakePage<SimpleListView>(Movement::Vertical, [&](SimpleListView& v) { v.ItemMoreTemplate = moreTemplate; });
    auto list = view->listView.Get();
    std::vector<int> asked;
    // The handler receives the number of pages loaded so far: 1 after the first page and 2 after
    // the second.
    view->OnLoadMore.Add([&](int pages) { asked.push_back(pages); });
    view->AddItemsPage(Items(0, 2), 5);
    EXPECT_EQ(view->NumLoadedPages(), 1);
    ASSERT_EQ(list->VisibleItems().size(), 3u);
    auto footer = std::dynamic_pointer_cast<ListViewItemMore>(list->VisibleItems()[2]);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->Type(), "ListViewItemMore");
    EXPECT_EQ(footer->state(), ListViewItemMore::State::Normal);
    EXPECT_EQ(footer->loadMoreLabel.Get()->Text(), "Load more");
    footer->OnClick();
    // The first tap has already put the footer into Loading, yet that state does not block a
    // second request. A handler must cope with being asked twice for the same page.
    footer->OnClick();
    EXPECT_EQ(asked, (std::vector<int> { 1, 1 })) << "every tap asks";
    EXPECT_EQ(footer->state(), ListViewItemMore::State::Loading);

    // Leaving the total out keeps the earlier 5. With 4 records loaded one is still to come, so
    // the list has 4 + 1 = 5 rows.
    view->AddItemsPage(Items(2, 2));
    EXPECT_EQ(view->TotalNumItemsOnServer, 5) << "kept";
    EXPECT_EQ(list->numOfRows(*list), 5);
    EXPECT_EQ(list->VisibleItems().size(), 4u) << "the footer is below the clip, in its pool";
    // Row 4 starts at 400, the lower edge of the clip, so the list does not show it and the test
    // asks for it directly. Getting the same object back proves that it was reused.
    auto again = std::dynamic_pointer_cast<ListViewItemMore>(view->ItemForRowAtIndexPath(*list, 4));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, footer) << "the footer's own pool";
    EXPECT_EQ(again->state(), ListViewItemMore::State::Normal) << "handed out again, it is Normal";
    again->OnClick();
    EXPECT_EQ(asked.back(), 2);

    // Clearing drops the items and the page count but keeps the server's total. The notice depends
    // on the items alone, so it shows even with a total of 5.
    view->ClearList();
    EXPECT_TRUE(view->ListData().empty());
    EXPECT_EQ(view->NumLoadedPages(), 0);
    EXPECT_EQ(view->TotalNumItemsOnServer, 5);
    EXPECT_TRUE(NoticeShown(*view));
}

TEST_F(Pages, MultiColumnRowsShowTheirItemsAndHideTheRest)
{
    auto rowObject = SceneObject::Create("pair", shelf);
    auto pair = rowObject->AddComponent<SimpleListItemsRow>();
    rowObject->AddComponent<engine::BoxCollider>()->SetSize({ 800, 100, 0 });
    // The order in Items is the order of the columns: the left cell takes the first item of a row.
    for (const char* name : { "left", "right" })
        pair->Items.push_back(SceneObject::Create(name, rowObject)->AddComponent<ViewListItem>());
    auto view = MakePage<SimpleListView>(Movement::Vertical, [&](SimpleListView& v) {
        v.listItem = std::static_pointer_cast<ViewListItem>(pair);
        v.NumColumns = 2;
    });
    auto list = view->listView.Get();
    // 5 items in 2 columns round up to 3 rows. The third row starts at item 2 * 2 = 4, which is
    // 14, and has nothing for its right cell, which is hidden. The total equals the number loaded,
    // so no footer is added.
    view->AddItemsPage(Items(10, 5), 5);
    EXPECT_EQ(view->NumItemsRows(), 3);
    ASSERT_EQ(list->VisibleItems().size(), 3u);
    auto third = std::dynamic_pointer_cast<SimpleListItemsRow>(list->VisibleItems()[2]);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->Items.size(), 2u);
    EXPECT_TRUE(third->Items[0].Get()->Visible());
    EXPECT_EQ(std::any_cast<int>(third->Items[0].Get()->Data()), 14);
    EXPECT_FALSE(third->Items[1].Get()->Visible());
    auto first = std::dynamic_pointer_cast<SimpleListItemsRow>(list->VisibleItems()[0]);
    EXPECT_EQ(std::any_cast<int>(first->Items[1].Get()->Data()), 11);
    EXPECT_EQ(std::any_cast<std::vector<std::any>>(first->Data()).size(), 2u) << "a copy of its items";
}

TEST_F(Pages, APlainRowInAMultiColumnListGetsOneItem)
{
    LogCapture log;
    // The fixture's row template is a plain row, not a SimpleListItemsRow, which is what sets off
    // the message.
    auto view = MakePage<SimpleListView>(Movement::Vertical, [](SimpleListView& v) { v.NumColumns = 2; });
    view->AddItemsPage(Items(0, 3), 3);
    EXPECT_TRUE(log.Has(engine::LogType::Info,
        "SimpleList is set up for more than one column but item instance is not a SimpleListItemsRow. Single column mode enforced."));
    auto list = view->listView.Get();
    ASSERT_EQ(list->VisibleItems().size(), 2u);
    // Rows are still counted by columns, so 3 items make 2 rows, and row 1 carries item 1 * 2 = 2.
    EXPECT_EQ(std::any_cast<int>(list->VisibleItems()[1]->Data()), 2);

    // Zero columns must not end up as a divisor; counted as one column, the 3 items take 3 rows.
    view->NumColumns = 0;
    EXPECT_EQ(view->NumItemsRows(), 3) << "fewer than one column counts as one";
}

TEST_F(Pages, AShortListShrinksItsClipAndStopsDragging)
{
    auto view = MakePage<SimpleListView>();
    auto list = view->listView.Get();
    auto panel = view->Panel();
    // The clip length at creation is remembered as the upper limit for later shrinking. Unlike the
    // base page, this one lets the list stop dragging when its content fits.
    EXPECT_EQ(view->originalSize, 400);
    EXPECT_TRUE(list->dragPanel.Get()->DisableDragIfFits);

    struct Step {
        int add;
        float length;
        bool drags;
    };
    // The steps add up to 2, 3 and 8 rows. The first two give 200 and 300; 8 rows would need 800,
    // so the clip stops at 400 and dragging comes on.
    const Step steps[] = { { 2, 200, false }, { 1, 300, false }, { 5, 400, true } };
    for (const auto& s : steps) {
        view->AddItemsPage(Items(0, s.add), -1);
        // The region is given by its centre, so a length of 200 puts y at -100 and keeps the top
        // edge at 0. The total of -1 keeps a footer from adding to the length.
        EXPECT_EQ(panel->BaseClipRegion(), (engine::ClipRegion { 400, -s.length / 2, 800, s.length })) << "top edge on the origin";
        EXPECT_EQ(list->dragPanel.Get()->Enabled(), s.drags) << s.length;
    }
    // With no rows at all the clip goes back to its full 400 instead of shrinking to nothing.
    view->ClearList();
    EXPECT_EQ(panel->BaseClipRegion().w, 400);
}

TEST_F(Pages, RowTapsReachTheControllerByUpwardMessage)
{
    // Writes both kinds of event into one list, so the test checks their order as well as their
    // values.
    struct Controller final : SimpleListViewMediator {
        explicit Controller(const std::shared_ptr<SimpleListView>& v) : SimpleListViewMediator("PagedController", v) { }
        void OnLoadMore(int pages) override { calls.push_back("more " + std::to_string(pages)); }
        void OnClickListItem(const std::any& data) override { calls.push_back("tap " + std::to_string(std::any_cast<int>(data))); }
        std::vector<std::string> calls;
    };
    auto view = MakePage<SimpleListView>(Movement::Vertical, [&](SimpleListView& v) { v.ItemMoreTemplate = moreTemplate; });
    auto controller = std::make_shared<Controller>(view);
    auto& facade = ZR::MVC::Facade::Instance();
    // Registering is what connects the controller to the page, so it comes before any tap.
    facade.RegisterMediator(controller);
    EXPECT_EQ(controller->ListView(), view);
    view->AddItemsPage(Items(0, 2), 9);
    auto list = view->listView.Get();
    // Sent from the row's own object, the message climbs to the page, which passes the data on to
    // the controller. The footer takes another way, through the page's OnLoadMore event, and
    // reports 1 loaded page.
    list->VisibleItems()[1]->Object()->SendMessageUpwards("OnClickListItemMessage", std::any(1));
    std::dynamic_pointer_cast<ListViewItemMore>(list->VisibleItems()[2])->OnClick();
    EXPECT_EQ(controller->calls, (std::vector<std::string> { "tap 1", "more 1" }));

    facade.RemoveMediator("PagedController");
    // Both ways are tried once more, straight on the page, which outlives its controller. The
    // count of 2 shows that removal cut the tap as well as the event.
    view->OnClickListItemMessage(std::any(0));
    view->OnLoadMore.Raise(1);
    EXPECT_EQ(controller->calls.size(), 2u) << "removed, it hears nothing";
}

}
