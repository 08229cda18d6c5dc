// The store page of the item dialog: its tabs by catalogue, the hot-sale label, the jump to
// a tab, the unlocked offers and their cells, and the refill on a castle change.
#include "tests/game/items/ItemDialogFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ZRWindowParts.h"
#include "game/items/ItemNavigation.h"
#include "game/items/StoreItem.h"
#include "game/items/StoreItemListView.h"
#include "game/items/StoreListGridItem.h"
#include "game/items/StoreNavigation.h"
#include "ui/list/ZRListView.h"

namespace {

using itemdialogtest::ItemDialogTest;

// 3004 unlocks at castle 4.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "3001,1,0,item.a,icon_a,,,,,0,1,0,,0,0\n"
                              "3002,1,0,item.b,icon_b,,,,,0,1,0,,0,0\n"
                              "3003,1,0,item.c,icon_c,,,,,0,1,0,,0,0\n"
                              "3004,1,0,item.d,icon_d,,,,,4,1,0,,0,0\n";
// Tabs 1, 2, 3 and 5; 3004 and 3003 are hot.
constexpr const char* HOT_STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n"
                                  "1,3002,2,10,1200,0\n1,3001,1,10,20,0\n2,3004,1,10,30,1\n3,3003,1,10,40,2\n5,3001,1,10,20,0\n";
// The same offers as the hot catalogue but with no hot number, so the two differ by the hot page
// alone. Tab 1 is written with ORDER 2 before ORDER 1; the expected { 3001, 3002 } therefore shows
// sorting by ORDER, not by row.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n"
                              "1,3002,2,10,1200,0\n1,3001,1,10,20,0\n2,3004,1,10,30,0\n3,3003,1,10,40,0\n5,3001,1,10,20,0\n";

class StoreDialogTest : public ItemDialogTest {
protected:
    void SetUp() override
    {
        ItemDialogTest::SetUp();
        // The store table is left to each test, since the catalogue is what they vary; it is set
        // before the dialog opens.
        Table(GDS::GDS_items, ITEMS);
    }
    // Opens the whole item dialog with data naming the store tab to jump to, runs a frame, and
    // walks down to the store page. Null comes back if the dialog or its page is not there.
    std::shared_ptr<StoreNavigation> OpenStore(std::any data)
    {
        Show("itemnavigationdialog", "item_navigation", std::move(data), "popbigtabwindow");
        app.Step();
        auto dialog = Content<ItemNavigation>("itemnavigationdialog");
        auto page = dialog ? dialog->storNavigation.Get() : nullptr;
        return page ? page->GetComponent<StoreNavigation>() : nullptr;
    }
    // A page without an id shows as "-", so it would stand out in the comparison instead of being
    // skipped.
    static std::vector<std::string> Pages(const StoreNavigation& store)
    {
        std::vector<std::string> ids;
        auto panel = store.tabPage.Get();
        for (int i = 0; i < panel->NumPages(); ++i)
            ids.push_back(panel->GetPageAt(i)->id.value_or("-"));
        return ids;
    }
    // Each row of the list holds a group of offers, so the rows are flattened in reading order.
    // This reads the data, not the screen, and counts offers scrolled out of view as well.
    static std::vector<int32_t> Shown(const StoreItemListView& list)
    {
        std::vector<int32_t> ids;
        for (const auto& row : list.datas)
            for (const auto& r : row)
                ids.push_back(std::static_pointer_cast<ZRClient::StoreVO>(r)->storeGds()->ID);
        return ids;
    }
    // Looks in the rows on screen, and gives null for an offer that is not among them.
    static std::shared_ptr<StoreItem> Cell(const StoreItemListView& view, int32_t id)
    {
        for (const auto& visible : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<StoreListGridItem>(visible))
                if (auto cell = row->getItem(id))
                    return cell;
        return nullptr;
    }
};

TEST_F(StoreDialogTest, PagesFollowTheCatalogueAndAJumpSelectsThePageOfItsTab)
{
    // The field currentIndex is the page's position, tab its catalogue number. They part where a
    // number is unused: tab 5 is at position 4 with the hot page in front and at 3 without it.
    struct Case {
        const char* name;
        const char* table;
        std::any data;
        std::vector<std::string> pages;
        bool hotLabel;
        int currentIndex;
        int32_t tab;
        std::vector<int32_t> shown;
    };
    // The hot page is tab 0. It would hold 3004 and 3003, but 3004 is locked below castle 4, which
    // leaves 3003. A jump to tab 4, which has no page, leaves currentIndex at -1 and the list on
    // tab 1.
    const Case cases[] = {
        { "with a hot tab, opened on it", HOT_STORE, int32_t { 0 }, { "0", "1", "2", "3", "5" }, true, 0, 0, { 3003 } },
        { "with a hot tab, a jump to 5", HOT_STORE, int32_t { 5 }, { "0", "1", "2", "3", "5" }, true, 4, 5, { 3001 } },
        { "without a hot tab, a jump to 5", STORE, int32_t { 5 }, { "1", "2", "3", "5" }, false, 3, 5, { 3001 } },
        { "a jump to a tab without a page", STORE, int32_t { 4 }, { "1", "2", "3", "5" }, false, -1, 1, { 3001, 3002 } },
        { "without a hot tab, a jump to tab 1", STORE, int32_t { 1 }, { "1", "2", "3", "5" }, false, 0, 1, { 3001, 3002 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own catalogue, so the table manager and the store proxy are both
        // replaced. The tables are filled before the new proxy is made, so it cannot carry offers
        // over from the case before.
        ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
        gds = std::make_shared<GDSManager>();
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        Table(GDS::GDS_items, ITEMS);
        Table(GDS::GDS_store, c.table);
        ZR::MVC::Facade::Instance().RemoveProxy(StoreProxy::NAME);
        store = std::make_shared<StoreProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(store);
        auto storePage = OpenStore(c.data);
        ASSERT_TRUE(storePage);
        EXPECT_EQ(Pages(*storePage), c.pages);
        EXPECT_EQ(storePage->labelHotsale.Get()->Object()->ActiveSelf(), c.hotLabel);
        EXPECT_EQ(storePage->labelHotsale.Get()->Text(), "common.hot_sale");
        EXPECT_EQ(storePage->currentIndex, c.currentIndex);
        auto list = storePage->List();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->tab, c.tab);
        EXPECT_TRUE(list->Object()->ActiveInHierarchy());
        EXPECT_EQ(Shown(*list), c.shown) << "locked 3004 is left out";
        ZRFrameManager::Instance()->Hide("itemnavigationdialog");
        // A second of frames lets the dialog go before the next case opens it again under the same
        // name.
        app.StepFor(1);
    }
}

TEST_F(StoreDialogTest, TabsSwitchTheSharedListAndTheCellsShowTheOffer)
{
    Table(GDS::GDS_store, STORE);
    auto storePage = OpenStore(int32_t { 1 });
    ASSERT_TRUE(storePage);
    auto list = storePage->List();
    auto bar = storePage->tabPage.Get()->tab.Get();
    EXPECT_FALSE(bar->isHorizontal);
    EXPECT_EQ(bar->tabs.front()->Height(), 78);
    EXPECT_EQ(bar->tabs.front()->toggle.Get()->Group, 2);

    auto cell = Cell(*list, 3002);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->number.Get()->Text(), "0") << "an offer carries no count";
    EXPECT_EQ(cell->price.Get()->Text(), "1,200");
    EXPECT_EQ(cell->name.Get()->Text(), ItemProxy::getItemName(3002));
    EXPECT_EQ(cell->Object()->Name(), "3002");
    EXPECT_EQ(list->getItem(3002)->storeGds()->ID, 3002);
    // 3003 is sold, but on tab 3; the lookup covers the tab on show.
    EXPECT_EQ(list->getItem(3003), nullptr);

    // A tab without a page selects nothing.
    storePage->jumpStoreTargetPoint(int32_t { 4 });
    // On an open page a jump without a target keeps the selection at 0, where the same jump at
    // opening gives -1.
    EXPECT_EQ(storePage->currentIndex, 0);
    EXPECT_EQ(list->tab, 1);

    // Tab "3" by the bar, then the same tab again: nothing more happens.
    bar->ToggleSelected(2, std::string("3"));
    EXPECT_EQ(storePage->currentIndex, 2);
    EXPECT_EQ(Shown(*list), (std::vector<int32_t> { 3003 }));
    // The list is emptied by hand as a marker: a refill for the same tab would bring 3003 back.
    list->datas.clear();
    bar->ToggleSelected(2, std::string("3"));
    EXPECT_TRUE(list->datas.empty());

    // Tab 2 holds only the locked offer until the castle reaches level 4.
    bar->ToggleSelected(1, std::string("2"));
    EXPECT_TRUE(Shown(*list).empty());
    EXPECT_TRUE(list->emptyWarning.Get()->ActiveSelf());
    // The level equals the unlock value, which is enough. The list refills on the castle change
    // without another tap on the bar.
    Castle(4);
    EXPECT_EQ(Shown(*list), (std::vector<int32_t> { 3004 }));

    // Either tap opens the buy window of the item.
    Click(*Cell(*list, 3004)->Object()->GetComponent<engine::UIButton>());
    app.Step();
    EXPECT_TRUE(quick->IsShowUI());
}

}

namespace {

TEST_F(StoreDialogTest, ThePaperNarrowsWhileTheStoreShowsAndCellsLogTheirMissingParts)
{
    Table(GDS::GDS_store, STORE);
    Show("itemnavigationdialog", "item_navigation", {}, "popbigtabwindow");
    app.Step();
    auto dialog = Content<ItemNavigation>("itemnavigationdialog");
    ASSERT_TRUE(dialog);
    auto window = frame->GetWindow("itemnavigationdialog");
    auto paper = engine::SceneObject::Create("paper", window->bg.Get()->ObjectPtr())->AddComponent<engine::UITexture>();
    paper->SetDimensions(1000, 556);
    window->bg.Get()->paper = paper;
    auto bar = dialog->tabPage.Get()->tab.Get();
    EXPECT_EQ(bar->colorType, 2);
    EXPECT_TRUE(bar->isCenter);
    bar->ToggleSelected(1, std::string("1"));
    EXPECT_EQ(dialog->currentIndex, 1);
    EXPECT_EQ(paper->Width(), 865);
    bar->ToggleSelected(0, std::string("0"));
    // Leaving the store gives back the full 1000, so the narrowing lasts while it shows.
    EXPECT_EQ(paper->Width(), 1000);
    bar->ToggleSelected(1, std::string("1"));
    EXPECT_EQ(paper->Width(), 865) << "on every showing";

    LogCapture log;
    // The object has none of the children that initUI looks for, so each lookup fails and is
    // reported by name instead of stopping the setup.
    engine::SceneObject::Create("bare")->AddComponent<StoreItem>()->initUI(nullptr);
    for (const char* part : { "number", "name", "ZR-ValueButton" })
        EXPECT_TRUE(log.Has(engine::LogType::Info, std::string("-----Can't find child '") + part + "' in StoreItem!")) << part;
}

}

namespace {

TEST_F(StoreDialogTest, AnEmptyCatalogueGivesNoPageAndTheStoreIsBuiltOnce)
{
    Table(GDS::GDS_store, "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n");
    auto storePage = OpenStore(int32_t { 1 });
    ASSERT_TRUE(storePage);
    EXPECT_EQ(storePage->tabPage.Get()->NumPages(), 0);
    EXPECT_FALSE(storePage->labelHotsale.Get()->Object()->ActiveSelf());
    // The list exists although there is no page to show it on, so it does not depend on a page
    // being selected.
    auto list = storePage->storeItems.Get();
    ASSERT_TRUE(list);
    auto bar = Content<ItemNavigation>("itemnavigationdialog")->tabPage.Get()->tab.Get();
    bar->ToggleSelected(0, std::string("0"));
    bar->ToggleSelected(1, std::string("1"));
    // Going to the first page and back must find the same object, so pointers are compared.
    EXPECT_EQ(storePage->storeItems.Get(), list) << "one list for the dialog's life";
}

}
