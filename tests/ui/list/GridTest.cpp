/*
 * Tests grid pages, which cut a flat list of records into rows of cells, along with the rows, the
 * cells and a coordinate link. The fixture keeps one cell template and one row template, and a
 * page built by MakeGrid points at them. Giving a page records measures the cell and list
 * colliders, works out how many cells fit across and cuts the records into rows. The list then
 * asks the page's callback for each row it shows, and that callback clones the cell template into
 * the row's grid. Pages write to the shared row template, and the item model and language manager
 * are global, so TearDown removes both.
 */
#include "core/mvc/Facade.h"
#include "core/mvc/Proxy.h"
#include "core/services/IItemDisplay.h"
#include "core/services/ILanguageManager.h"
#include "core/services/Service.h"
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/list/ListFixture.h"
#include "ui/list/GridItem.h"
#include "ui/list/GridItemListView.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ListGridItem.h"

using namespace listtest;
using Arrangement = ListGridItem::Arrangement;

namespace {

// The id ends up in the cell's object name, which lets a test look up one given cell, such as
// "cell5".
struct Record : ZRClientVO {
    explicit Record(int i) : id(i) { }
    int id;
};

// Ids run from 0 to n - 1 in order, so a record's id is also its place in the flat list. Zero
// gives an empty vector.
std::vector<std::shared_ptr<ZRClientVO>> Records(int n)
{
    std::vector<std::shared_ptr<ZRClientVO>> out;
    for (int i = 0; i < n; ++i)
        out.push_back(std::make_shared<Record>(i));
    return out;
}

// The item model as the grids reach it: descriptions and the disposal of old cells.
class FakeItems final : public ZR::MVC::Proxy, public IItemDisplay {
public:
    // Registered under the interface's own name, the same key that TearDown uses to remove it.
    FakeItems() : Proxy(IItemDisplay::NAME) { }
    ItemInfo getGdsItemVO(int32_t) override { return {}; }
    void setAddTextColor(engine::UILabel&) override { }
    void setSubTextColor(engine::UILabel&) override { }
    void loadItemIconTexture2D(const std::string&, std::function<void(std::shared_ptr<engine::Texture>)>, engine::Component*) override { }
    // The id is part of the text, so a test can tell that the cell asked for its own id and not
    // for some other.
    std::string itemDesc(int32_t id) override { return "desc of " + std::to_string(id); }
    std::optional<ItemFacts> itemFacts(const std::any&) override { return std::nullopt; }
    std::shared_ptr<engine::Texture> loadIcoBGTexture(const std::any&) override { return nullptr; }
    // Destroys the old cells at once instead of keeping them for later use, so a child count taken
    // straight afterwards sees the new cells only. The running total lets a test prove that
    // disposal took place at all.
    void cacheGridItem(int32_t, const std::vector<std::shared_ptr<engine::SceneObject>>& childList, const std::shared_ptr<engine::SceneObject>&) override
    {
        disposed += static_cast<int>(childList.size());
        for (const auto& c : childList)
            engine::SceneObject::DestroyImmediate(c);
    }
    int disposed { 0 };
};

// A grid page as the ten store and bag dialogs build it: its row callback adds one cell a
// record to the row's grid.
class TestGridView final : public GridItemListView {
public:
    // The base class wakes first, so the callback set here is the one that stays on the list.
    void Awake() override
    {
        GridItemListView::Awake();
        // The list stores the callback and the page refers to the list. A strong pointer in the
        // capture would let the list keep its page alive, so the callback locks a weak one on each
        // call and returns no row once the page is gone.
        std::weak_ptr<TestGridView> weak = std::static_pointer_cast<TestGridView>(shared_from_this());
        if (auto list = listView.Get())
            list->itemForRowAtIndexPath = [weak](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
                auto view = weak.lock();
                auto row = view ? view->initListViewCell(l, index) : nullptr;
                if (!row)
                    return nullptr;
                auto grid = row->uigrid.Get();
                // The index is used unchecked, so it must be below datas.size(). With 7 records at
                // 6 to a row, index 1 holds the single record 6 and the row gets one cell,
                // "cell6".
                for (const auto& record : view->datas[static_cast<size_t>(index)]) {
                    auto cell = SceneObject::Instantiate(*row->item.Get()->Object(), grid->ObjectPtr());
                    cell->SetName("cell" + std::to_string(std::static_pointer_cast<Record>(record)->id));
                }
                // Comes after the loop because the grid places the children it has at that moment;
                // cells added later would keep the position they were cloned with.
                grid->Reposition();
                return row;
            };
    }
    std::string_view TypeName() const override { return "TestGridView"; }
};

struct Grids : ListFixture {
    std::shared_ptr<ListGridItem> rowTemplateGrid;
    std::shared_ptr<GridItem> cellTemplate;
    std::shared_ptr<FakeItems> items;

    void SetUp() override
    {
        ListFixture::SetUp();
        auto cell = SceneObject::Create("cell", shelf);
        cellTemplate = cell->AddComponent<GridItem>();
        // The cell size that the expected numbers rest on: 100 plus a gap of 8 makes the 108 that
        // recurs in the tests below.
        cell->AddComponent<engine::BoxCollider>()->SetSize({ 100, 100, 0 });
        // The icon lies inside the body while the description is the body's sibling, so hiding the
        // body takes the icon away and leaves the description free to show.
        auto body = SceneObject::Create("body", cell);
        cellTemplate->body = body;
        SceneObject::Create("ico", body)->AddComponent<engine::UITexture>();
        auto desc = SceneObject::Create("desc", cell);
        SceneObject::Create("text", desc)->AddComponent<engine::UILabel>();

        auto row = SceneObject::Create("gridRow", shelf);
        row->AddComponent<engine::UIGrid>();
        rowTemplateGrid = row->AddComponent<ListGridItem>();
        rowTemplateGrid->item = cellTemplate;
    }
    void TearDown() override
    {
        // The facade and the service outlive a test. A model left behind would dispose of old
        // cells in WithoutTheItemModelOldCellsStay, and a right-to-left language would turn round
        // later link texts. This runs after tests that registered nothing as well.
        ZR::MVC::Facade::Instance().RemoveProxy(IItemDisplay::NAME);
        Service<ILanguageManager>::Install(nullptr);
    }
    // Called only by tests that need the model, since one test depends on its absence.
    void RegisterItems()
    {
        items = std::make_shared<FakeItems>();
        ZR::MVC::Facade::Instance().RegisterProxy(items);
    }

    // The list's own collider gives the grid's width (vertical) or height (horizontal).
    std::shared_ptr<TestGridView> MakeGrid(Movement movement, engine::Vector3 listSize, const std::function<void(TestGridView&)>& configure = {})
    {
        // The builder captures the arguments by reference, which holds because the template is
        // local and is instantiated before MakeGrid returns.
        engine::Template t { "grid", [&](const std::shared_ptr<SceneObject>& o) {
                                auto view = o->AddComponent<TestGridView>();
                                auto listObject = SceneObject::Create("list", o);
                                listObject->AddComponent<engine::BoxCollider>()->SetSize(listSize);
                                auto list = listObject->AddComponent<ZRListView>();
                                list->movement = movement;
                                list->content = listObject->AddComponent<engine::UIDragScrollView>();
                                view->listView = list;
                                view->listGridItem = rowTemplateGrid;
                                view->emptyWarning = SceneObject::Create("empty", o);
                                // Runs last, when the page is fully wired, so a test can set flags
                                // or take away a part that was just built.
                                if (configure)
                                    configure(*view);
                            } };
        return SceneObject::Instantiate(t, root)->GetComponent<TestGridView>();
    }
    static std::vector<size_t> RowSizes(const GridItemListView& view)
    {
        std::vector<size_t> out;
        for (const auto& r : view.datas)
            out.push_back(r.size());
        return out;
    }
};

// Creating the page is enough to set the direction; no records are given. It is written to the row
// template that both pages share, so the first result has to be checked before the second page
// overwrites it.
TEST_F(Grids, CellsRunAcrossTheList)
{
    auto vertical = MakeGrid(Movement::Vertical, { 620, 400, 0 });
    EXPECT_EQ(rowTemplateGrid->arrangement, Arrangement::Horizontal);
    EXPECT_FALSE(vertical->listView.Get()->dragPanel.Get()->DisableDragIfFits);
    EXPECT_EQ(vertical->listView.Get()->panel.Get()->ClipSoftness(), (engine::Vector2 {}));
    MakeGrid(Movement::Horizontal, { 800, 330, 0 });
    EXPECT_EQ(rowTemplateGrid->arrangement, Arrangement::Vertical);
}

TEST_F(Grids, AsManyCellsAsFitAcrossMakeARow)
{
    auto view = MakeGrid(Movement::Vertical, { 620, 400, 0 }, [](TestGridView& v) { v.isFocusItem = true; });
    // A selection left from earlier data, which initData must drop: it is -1 afterwards.
    view->currItem = 42;
    view->initData(Records(7));
    EXPECT_EQ(view->itemCount, 6) << "620 / 108 = 5.74";
    EXPECT_EQ(RowSizes(*view), (std::vector<size_t> { 6, 1 }));
    EXPECT_EQ(view->currItem, -1);
    auto list = view->listView.Get();
    EXPECT_EQ(list->cellWidth, 620);
    // The row is as wide as the list and as high as a cell with its gap, 100 + 8. The focus offset
    // is half of that, 54.
    EXPECT_EQ(list->cellHeight, 108);
    EXPECT_EQ(list->focusOffset, 54);
    EXPECT_TRUE(list->focusItem);
    EXPECT_FALSE(list->Object()->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_FALSE(view->emptyWarning.Get()->ActiveSelf());
    ASSERT_EQ(list->VisibleItems().size(), 2u);
    auto first = std::static_pointer_cast<ListGridItem>(list->VisibleItems()[0]);
    auto grid = first->uigrid.Get();
    EXPECT_EQ(grid->Arrange, engine::UIGrid::Arrangement::Horizontal);
    // The grid adds the gap only in the direction in which its cells run. The gap between rows
    // belongs to the list's cellHeight, so the grid's own cell stays 100 high.
    EXPECT_EQ(grid->CellWidth, 108);
    EXPECT_EQ(grid->CellHeight, 100);
    EXPECT_EQ(grid->MaxPerLine, 6);
    EXPECT_EQ(grid->Object()->ChildCount(), 6);
    auto sixth = grid->Object()->Find("cell5");
    ASSERT_NE(sixth, nullptr);
    // The first cell sits at 0, so the sixth is five steps of 108 along.
    EXPECT_EQ(sixth->LocalPosition().x, 540);
}

TEST_F(Grids, TheCountRoundsHalvesToEven)
{
    // The two flags follow the x and y axes, not the list's direction. A vertical list divides its
    // width by a cell with the horizontal gap, a horizontal list divides its height by one with
    // the vertical gap.
    struct Case {
        Movement movement;
        engine::Vector3 listSize;
        bool blankAcross, blankAlong;
        int count;
        float cellWidth, cellHeight;
    };
    // Without a gap, 250 / 100 = 2.5 goes down to 2 and 350 / 100 = 3.5 goes up to 4. Rounding
    // halves up would give 3 for the first, and cutting off the fraction would give 3 for the
    // second.
    const Case cases[] = {
        { Movement::Vertical, { 250, 400, 0 }, false, false, 2, 250, 100 }, // 2.5
        { Movement::Vertical, { 350, 400, 0 }, false, true, 4, 350, 108 },  // 3.5
        { Movement::Vertical, { 620, 400, 0 }, false, false, 6, 620, 100 },
        { Movement::Horizontal, { 800, 330, 0 }, true, true, 3, 108, 330 }, // 330 / 108
        { Movement::Horizontal, { 800, 250, 0 }, true, false, 2, 108, 250 },
    };
    for (const auto& c : cases) {
        auto view = MakeGrid(c.movement, c.listSize, [&](TestGridView& v) {
            v.isBlankHorizontal = c.blankAcross;
            v.isBlankVertical = c.blankAlong;
        });
        // Measuring needs no records, so the count and the row size can be read without filling
        // the page.
        view->initListView();
        EXPECT_EQ(view->itemCount, c.count) << c.listSize.x << " x " << c.listSize.y;
        EXPECT_EQ(view->listView.Get()->cellWidth, c.cellWidth) << c.listSize.x;
        EXPECT_EQ(view->listView.Get()->cellHeight, c.cellHeight) << c.listSize.y;
        SceneObject::DestroyImmediate(view->ObjectPtr());
    }
}

TEST_F(Grids, NoRecordsShowTheNotice)
{
    auto view = MakeGrid(Movement::Vertical, { 620, 400, 0 });
    view->initData({});
    EXPECT_TRUE(view->datas.empty());
    EXPECT_TRUE(view->emptyWarning.Get()->ActiveSelf());
    EXPECT_TRUE(view->listView.Get()->VisibleItems().empty());
}

TEST_F(Grids, MissingCollidersAreLoggedOnceAndTheGridCutsSingleCells)
{
    LogCapture log;
    // Taken from the shared template before the page exists, so both the page's measuring and the
    // rows' own layout find no collider.
    SceneObject::DestroyImmediate(cellTemplate->Object()->GetComponent<engine::BoxCollider>());
    auto view = MakeGrid(Movement::Vertical, { 620, 400, 0 });
    view->initData(Records(3));
    // The second call shows that a failed measurement still counts as done: the message is logged
    // once, not twice.
    view->initData(Records(3));
    EXPECT_EQ(log.Count("-----Collider of item is not exist!!"), 1) << "not retried";
    EXPECT_EQ(view->itemCount, 0);
    EXPECT_EQ(RowSizes(*view), (std::vector<size_t> { 1, 1, 1 })) << "never a division by zero";
    EXPECT_TRUE(log.Has(engine::LogType::Error, "0 cells to a row"));
    EXPECT_TRUE(log.Has(engine::LogType::Info, "-----Collider of child gameobject is not exist!!"));
    auto row = std::static_pointer_cast<ListGridItem>(view->listView.Get()->VisibleItems()[0]);
    EXPECT_EQ(row->uigrid.Get()->CellWidth, 108) << "100 x 100 cells without a collider";
    EXPECT_EQ(row->uigrid.Get()->CellHeight, 100);

    auto other = MakeGrid(Movement::Vertical, { 620, 400, 0 }, [](TestGridView& v) {
        SceneObject::DestroyImmediate(v.listView.Get()->Object()->GetComponent<engine::BoxCollider>());
    });
    // Puts the cell's collider back, so that for this page the list's collider is the only one
    // missing. The page still counts as initialised afterwards.
    cellTemplate->Object()->AddComponent<engine::BoxCollider>()->SetSize({ 100, 100, 0 });
    other->initListView();
    EXPECT_TRUE(log.Has(engine::LogType::Info, "-----Collider of ListView is not exist!!"));
    EXPECT_TRUE(other->isInitListView);
}

TEST_F(Grids, WithoutACellTemplateNothingIsMeasured)
{
    // Unlike a missing collider, a missing cell template leaves isInitListView false and the count
    // at 0.
    rowTemplateGrid->item.Reset();
    auto view = MakeGrid(Movement::Vertical, { 620, 400, 0 });
    view->initListView();
    EXPECT_FALSE(view->isInitListView);
    EXPECT_EQ(view->itemCount, 0);
}

TEST_F(Grids, AReusedRowLosesItsOldCellsFirst)
{
    RegisterItems();
    auto view = MakeGrid(Movement::Vertical, { 620, 400, 0 });
    // 242 records make 40 full rows and a last one of 2. The two moves go far enough for rows to
    // leave the clip and come back with other records.
    view->initData(Records(6 * 40 + 2));
    auto list = view->listView.Get();
    Move(*list, 0, 1000);
    Move(*list, 0, 3000);
    for (const auto& r : list->VisibleItems()) {
        auto row = std::static_pointer_cast<ListGridItem>(r);
        // The wanted count is taken from the row's current data, so the check also holds for a
        // short last row. A row that kept its old cells would have too many.
        const auto wanted = view->datas[static_cast<size_t>(row->ItemIndex())].size();
        EXPECT_EQ(static_cast<size_t>(row->uigrid.Get()->Object()->ChildCount()), wanted) << "row " << row->ItemIndex();
    }
    EXPECT_GT(items->disposed, 0);
    EXPECT_NE(cellTemplate->Object(), nullptr) << "the template is no cell";
}

TEST_F(Grids, WithoutTheItemModelOldCellsStay)
{
    auto view = MakeGrid(Movement::Vertical, { 620, 400, 0 });
    view->initData(Records(60));
    auto list = view->listView.Get();
    // 500 / 108 is about 4.6 rows, so the front row now shown is one that was filled before. With
    // no item model registered nothing removes its first six cells.
    Move(*list, 0, 500);
    auto reused = std::static_pointer_cast<ListGridItem>(list->VisibleItems().front());
    EXPECT_EQ(reused->uigrid.Get()->Object()->ChildCount(), 12) << "six old cells and six new";
}

TEST_F(Grids, ASelectedCellIsKeptByItsIdText)
{
    LogCapture log;
    auto view = MakeGrid(Movement::Vertical, { 620, 400, 0 });
    // The id is larger than 32 bits can hold, so currItem has to be a wider integer.
    view->clickItem("123456789012345");
    EXPECT_EQ(view->currItem, 123456789012345);
    // Leading digits are not enough: the text is refused as a whole, and currItem does not become
    // 12.
    view->clickItemDesc("12ab");
    EXPECT_EQ(view->currItem, 123456789012345) << "no number: unchanged";
    EXPECT_TRUE(log.Has(engine::LogType::Error, "\"12ab\" is no item id"));
    view->initData(Records(1));
    auto cell = view->listView.Get()->VisibleItems()[0]->Object()->GetChild(0);
    ASSERT_NE(cell, nullptr);
    // Sent from the cell itself, the message climbs through the row and the list to the page, so a
    // cell needs no pointer to its page. The record was loaded only to have such a cell.
    cell->SendMessageUpwards("clickItemDesc", std::string("77"));
    EXPECT_EQ(view->currItem, 77);
}

TEST_F(Grids, ARowLaysItsGridFromTheCellCollider)
{
    LogCapture log;
    // The fixture never assigns uigrid, so a row has to find the grid on its own object when it is
    // created.
    auto row = SceneObject::Instantiate(*rowTemplateGrid->Object(), root)->GetComponent<ListGridItem>();
    ASSERT_NE(row->uigrid.Get(), nullptr);
    EXPECT_EQ(row->Type(), "ListGridItem");
    EXPECT_EQ(row->count, 1);
    EXPECT_EQ(row->blank, 8);
    // A position and scale that are plainly off, to show that initUI puts the row back to the
    // origin at scale 1.
    row->Object()->SetLocalPosition({ 5, 5, 5 });
    row->Object()->SetLocalScale({ 2, 2, 2 });
    row->arrangement = Arrangement::Vertical;
    // Cells run downwards here, so the gap goes on the height, 100 + 8 = 108, and the width stays
    // 100 although both gap flags are set.
    row->initUI(3, true, true);
    auto grid = row->uigrid.Get();
    EXPECT_EQ(grid->Arrange, engine::UIGrid::Arrangement::Vertical);
    EXPECT_EQ(grid->CellWidth, 100);
    EXPECT_EQ(grid->CellHeight, 108);
    EXPECT_EQ(grid->MaxPerLine, 3);
    EXPECT_EQ(row->count, 3);
    EXPECT_EQ(row->Object()->LocalPosition(), (Vector3 {}));
    EXPECT_EQ(row->Object()->LocalScale(), (Vector3 { 1, 1, 1 }));

    // Without a cell template initUI logs and returns before it changes anything, so the count of
    // 3 from the call above remains.
    row->item.Reset();
    row->initUI(4, false, false);
    EXPECT_TRUE(log.Has(engine::LogType::Info, "-----Child gameobject is not exist!!"));
    EXPECT_EQ(row->count, 3);

    // The missing grid is logged as soon as the component is added, before any call to initUI.
    auto bare = SceneObject::Create("bare", root)->AddComponent<ListGridItem>();
    EXPECT_TRUE(log.Has(engine::LogType::Info, "-----UIGrid is not exist!!"));
    bare->initUI(4, false, false);
    EXPECT_EQ(bare->count, 1) << "nothing without a grid";
}

TEST_F(Grids, ACellShowsItsDescriptionInPlaceOfItsBody)
{
    RegisterItems();
    auto cell = SceneObject::Instantiate(*cellTemplate->Object(), root)->GetComponent<GridItem>();
    // Finds the icon, the description and its label among the children. The fixture assigned only
    // the body.
    cell->initUI(nullptr);
    ASSERT_NE(cell->_ico.Get(), nullptr);
    ASSERT_NE(cell->desc.Get(), nullptr);
    ASSERT_NE(cell->descText.Get(), nullptr);
    EXPECT_FALSE(cell->isDescShowed());
    std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture2D>(64, 64);
    cell->setIco(texture);
    EXPECT_EQ(cell->_ico.Get()->MainTexture(), texture);

    cell->SetId(40101);
    // Sent by name, which also proves that the cell answers to this message. The direct call
    // further down goes through the same switch and turns the description off again.
    cell->Object()->SendMessage("onItemDesc");
    EXPECT_TRUE(cell->isDescShowed());
    EXPECT_EQ(cell->descText.Get()->Text(), "desc of 40101");
    EXPECT_FALSE(cell->body.Get()->ActiveSelf());
    cell->onItemDesc();
    EXPECT_FALSE(cell->isDescShowed());
    EXPECT_TRUE(cell->body.Get()->ActiveSelf());
}

TEST_F(Grids, ACellWithoutItsPartsIsLoggedAndInert)
{
    LogCapture log;
    auto cell = SceneObject::Create("plain", root)->AddComponent<GridItem>();
    cell->initUI(nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Info, "-----Can't find child 'ico' in PlayerItem!"));
    // With no description object, neither the switch nor the direct call may report it as shown.
    // Setting an icon without an icon widget must simply return.
    cell->onItemDesc();
    cell->showDesc();
    EXPECT_FALSE(cell->isDescShowed());
    cell->setIco(nullptr);
}

// Reports a right-to-left language. Until it is installed the link finds no language manager and
// writes its parts from left to right.
class FixedLanguage final : public ILanguageManager {
public:
    bool isGameLangRTL() const override { return true; }
};

TEST_F(Grids, ACoordinateLinkIsUnderlinedAndBlue)
{
    auto o = SceneObject::Create("link", root);
    auto link = o->AddComponent<LinkButton>();
    auto label = o->AddComponent<engine::UILabel>();
    // Switched on beforehand so that the test can see SetLinkText switch it off.
    label->SetApplyGradient(true);
    link->lblText = label;
    o->AddComponent<engine::UIWidget>();
    o->AddComponent<engine::BoxCollider>();
    link->btn = o->AddComponent<engine::UIButton>();
    engine::Color blue, dark;
    ASSERT_TRUE(engine::TextMeasurer::ParseColor("52a4ff", blue));
    ASSERT_TRUE(engine::TextMeasurer::ParseColor("061b12", dark));

    // A third number of -1 leaves the K part out of the text.
    link->SetLinkText(12, 34, -1);
    EXPECT_EQ(label->Text(), "[u]X:12 Y:34[/u]");
    EXPECT_FALSE(label->ApplyGradient());
    EXPECT_EQ(label->EffectStyle(), engine::UILabel::Effect::Outline);
    EXPECT_EQ(label->EffectColor(), dark);
    EXPECT_EQ(label->GetColor(), blue);
    EXPECT_EQ(link->btn.Get()->DefaultColor(), blue);
    EXPECT_EQ(link->btn.Get()->HoverColor, blue);

    link->SetLinkText(12, 34, 5);
    EXPECT_EQ(label->Text(), "[u]K:5 X:12 Y:34[/u]");
    Service<ILanguageManager>::Install(std::make_shared<FixedLanguage>());
    link->SetLinkText(12, 34, 5);
    // Right to left, the parts come in reverse order, with a space after the opening tag and one
    // before the closing tag.
    EXPECT_EQ(label->Text(), "[u] Y:34 X:12 K:5 [/u]");
    link->SetLinkText(12, 34, -1);
    EXPECT_EQ(label->Text(), "[u] Y:34 X:12 [/u]");

    std::vector<std::string> went;
    const int id = link->OnLinkHandler.Add([&](int x, int y, int k) { went.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(k)); });
    // Sets new numbers after the handler was added: the handler gets the values of the latest
    // SetLinkText, 7, 8 and 9. The second OnLink comes after removal and must add no entry.
    link->SetLinkText(7, 8, 9);
    o->SendMessage("OnLink");
    link->OnLinkHandler.Remove(id);
    link->OnLink();
    EXPECT_EQ(went, std::vector<std::string> { "7,8,9" });
}

}
