// The alliance store's pages through their scene trees: the sections and cells of both
// sides, the clicks by rank, the banner, the history rows and the request window.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/GDS.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceStoreBanner.h"
#include "game/alliance/AllianceStoreGridItem.h"
#include "game/alliance/AllianceStoreHistoryItem.h"
#include "game/alliance/AllianceStoreHistoryPage.h"
#include "game/alliance/AllianceStoreList.h"
#include "game/alliance/AllianceStoreListItem.h"
#include "game/alliance/AllianceStoreProxy.h"
#include "game/alliance/AllianceStoreRequestWindow.h"
#include "game/alliance/AllianceStoreTemplates.h"
#include "game/city/CityProxy.h"
#include "game/items/BuyItemWindow.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "net/records/CityRecords.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <string>
#include <vector>

namespace {

using ZRServer::ApiShopItemVO;

// Both items unlock at level 1, below the castle's 5, so none is hidden and the tests can count
// cells directly.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n"
                              "4002,401,1,item.b,icon_b,,,,,1,1,0,,0,0\n";
// The prices differ between the columns, so a cell showing the wrong currency is noticed: 4002
// costs 300 loyalty but 1500 funds. It is also the one item outside tab 10, so the catalogue has
// one section with one cell.
constexpr const char* STORE = "ID,ORDER,LOYALTY_PRICE,FUNDS_PRICE,CATALOG_TAB\n"
                              "4001,1,1200,500,10\n"
                              "4002,2,300,1500,20\n";
constexpr const char* BUILDINGS = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1001,Castle,0,1,1,40\n";

// Builds the store's views from their templates and fills them by hand through SetData, with no
// server behind them. What a test reads back is the text, sprite, size and active state of the
// widgets, or the content that a click opened in the quick window.
class AllianceStoreViewsTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The item dialogs and the store's windows are added to the shared prefab library, from
        // which a click in these tests gets its window.
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        AllianceStoreTemplates::Register();
        AllianceStoreTemplates::AddTo(*lib);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_alliance_store, STORE);
        gds->SetGDSText(GDS::GDS_buildings, BUILDINGS);
        auto& facade = ZR::MVC::Facade::Instance();
        // The list's type is spelled out because its elements are pointers to different proxy
        // classes, from which no common type could be deduced.
        for (ZR::MVC::ProxyPtr p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, std::make_shared<ItemProxy>(), player, alliance, city, store })
            facade.RegisterProxy(p);
        ZRServer::ApiBuildingVO castle;
        castle.building_id = 1;
        castle.type_id = static_cast<int32_t>(BuildingConstants::CASTLE);
        // The castle's level decides which items are unlocked, so it is seeded before any test
        // builds a catalogue.
        castle.level = 5;
        city->SeedBuilding(castle, false);
        // The loyalty and the funds differ, so a window that took the wrong balance would offer
        // another amount.
        player->playerVO->loyalty = 2500;
        alliance->alliance->allianceFunds = 3000;
        // The quick window is made after the templates are in place, and the step lets it start
        // before a test clicks anything.
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    // The language is global state, so it is set back to English for the tests that follow. The
    // root is empty if no view was opened. The scene objects go before the base fixture is torn
    // down.
    void TearDown() override
    {
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        if (root)
            engine::SceneObject::DestroyImmediate(root);
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        FrameFixture::TearDown();
    }
    // Keeps the new tree in root, which TearDown destroys, so a test opens one view. The step runs
    // before the view is looked up. The result is null if the root object itself doesn't carry a
    // View.
    template <typename View>
    std::shared_ptr<View> Open(std::string_view contentId)
    {
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(contentId)));
        app.Step();
        return root->GetComponent<View>();
    }
    // The visible rows of the list.
    std::vector<std::shared_ptr<AllianceStoreListItem>> Rows(const AllianceStoreList& list) const
    {
        // A row of another class would stay in the list as null, so the count still matches what
        // is visible.
        std::vector<std::shared_ptr<AllianceStoreListItem>> rows;
        for (const auto& row : list.listView.Get()->VisibleItems())
            rows.push_back(std::dynamic_pointer_cast<AllianceStoreListItem>(row));
        return rows;
    }
    // Rows keep cells they don't need at the moment as inactive objects, so the ones that are gone
    // or switched off are skipped. The size of itemList counts these too and can be larger than
    // the result.
    static std::vector<std::shared_ptr<AllianceStoreGridItem>> Cells(const AllianceStoreListItem& row)
    {
        std::vector<std::shared_ptr<AllianceStoreGridItem>> cells;
        for (const auto& weak : row.itemList)
            if (auto cell = weak.Get(); cell && cell->Object()->ActiveSelf())
                cells.push_back(cell);
        return cells;
    }
    // Looks at the object's own flag and not at its parents. A null widget counts as not shown.
    static bool Shown(const engine::Component* widget) { return widget && widget->Object()->ActiveSelf(); }

    PlatformTempFolder folder;
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<AllianceProxy> alliance { std::make_shared<AllianceProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<AllianceStoreProxy> store { std::make_shared<AllianceStoreProxy>() };
    std::shared_ptr<QuickWindow> quick;
    std::shared_ptr<engine::SceneObject> root;
};

TEST_F(AllianceStoreViewsTest, AnEmptyStoreSideIsOneSectionOf259WithItsTitle)
{
    auto view = Open<AllianceStoreList>(AllianceStoreList::CONTENT_ID);
    ASSERT_TRUE(view);
    // The arguments are the side, the balance for the banner and the sections to list. This
    // section has no items but is still listed.
    view->SetData(0, 2500, { std::make_shared<AllianceStoreVO>(AllianceStoreProxy::ALWAYS_ON_SALE) });
    const auto rows = Rows(*view);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->lblTitle.Get()->Text(), "alliancestore.10.name");
    EXPECT_TRUE(Cells(*rows[0]).empty());
    // An empty section keeps the height of one line of cells, the same 259 the section's own
    // height gives.
    EXPECT_EQ(rows[0]->Object()->GetComponent<engine::UIWidget>()->Height(), 259);
    EXPECT_EQ(rows[0]->Object()->GetComponent<engine::UIWidget>()->Width(), 1060);
    EXPECT_EQ(view->banner.Get()->lblNumber.Get()->Text(), "2,500");
    EXPECT_EQ(view->banner.Get()->icoSign.Get()->SpriteName(), "common_sliver");
}

TEST_F(AllianceStoreViewsTest, StoreCellsShowTheStockOrTheAlwaysOnSaleMark)
{
    auto view = Open<AllianceStoreList>(AllianceStoreList::CONTENT_ID);
    auto always = std::make_shared<AllianceStoreVO>(AllianceStoreProxy::ALWAYS_ON_SALE);
    // The row's values follow the table's columns: item, order, loyalty price, funds price and
    // tab. No number is set on this item, and its cell shows the mark with an empty number.
    always->storeItems.push_back(std::make_shared<AllianceStoreItemVO>(AllianceStoreGDS { {}, 4001, 1, 1200, 500, 10 }, 10));
    auto stocked = std::make_shared<AllianceStoreVO>(AllianceStoreProxy::STOCKED);
    auto item = std::make_shared<AllianceStoreItemVO>(AllianceStoreGDS { {}, 4002, 2, 300, 1500, 20 }, 0);
    // Above a thousand, so that the separator in "1,234" is checked along with the number.
    item->number = 1234;
    stocked->storeItems.push_back(item);
    view->SetData(0, 2500, { always, stocked });
    const auto rows = Rows(*view);
    ASSERT_EQ(rows.size(), 2u);
    const auto first = Cells(*rows[0]);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->lblNumber.Get()->Text(), "");
    EXPECT_TRUE(Shown(first[0]->iconIfinite.Get().get()));
    EXPECT_EQ(first[0]->lblPrice.Get()->Text(), "1,200");
    EXPECT_EQ(first[0]->icoSign.Get()->SpriteName(), "common_sliver");
    EXPECT_EQ(first[0]->lblName.Get()->Text(), "item.a");
    const auto second = Cells(*rows[1]);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->lblNumber.Get()->Text(), "1,234");
    EXPECT_FALSE(Shown(second[0]->iconIfinite.Get().get()));

    // The catalogue shows no number and prices in funds.
    const std::vector<ApiShopItemVO> none;
    // The same view is filled again with the other side, so whatever the store side had switched
    // on must be switched off. An empty stock still lists the catalogue's item.
    view->SetData(1, 3000, AllianceStoreProxy::GetCataLogList(&none));
    const auto catalogue = Cells(*Rows(*view).at(0));
    ASSERT_EQ(catalogue.size(), 1u);
    // Here the label itself is hidden, while an always on sale cell keeps it and empties its text.
    EXPECT_FALSE(Shown(catalogue[0]->lblNumber.Get().get()));
    EXPECT_FALSE(Shown(catalogue[0]->iconIfinite.Get().get()));
    EXPECT_EQ(catalogue[0]->lblPrice.Get()->Text(), "1,500");
    EXPECT_EQ(catalogue[0]->icoSign.Get()->SpriteName(), "common_gold");
    EXPECT_EQ(view->banner.Get()->icoSign.Get()->SpriteName(), "common_gold");
    EXPECT_EQ(view->banner.Get()->lblTitle.Get()->Text(), "common.alliancefunds");
}

TEST_F(AllianceStoreViewsTest, ACatalogueItemAsksTheLeadersBelowR4AndBuysFromR4)
{
    auto view = Open<AllianceStoreList>(AllianceStoreList::CONTENT_ID);
    auto mediator = std::dynamic_pointer_cast<AllianceStoreListMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(AllianceStoreListMediator::NAME));
    ASSERT_TRUE(mediator);
    const std::vector<ApiShopItemVO> none;
    struct Case {
        int32_t rank;
        std::string_view content;
    };
    // Ranks 3 and 4 lie on either side of the limit: the same tap opens the request at 3 and the
    // buy window at 4.
    for (const Case c : { Case { 3, AllianceStoreRequestWindow::CONTENT_ID }, Case { 4, "buyitem_window_content" } }) {
        SCOPED_TRACE(c.rank);
        // The window of the round before is hidden first, so the content checked below was opened
        // by this round's tap.
        quick->forceHide();
        app.Step();
        // The rank is set before the list is filled and tapped, so the test holds whether it is
        // read while filling or on the tap.
        player->setAlliancePos(c.rank);
        view->SetData(1, 3000, AllianceStoreProxy::GetCataLogList(&none));
        auto cell = Cells(*Rows(*view).at(0)).at(0);
        cell->OnClickItem();
        app.Step();
        ASSERT_TRUE(quick->subContent);
        if (c.rank == 3) {
            // The cast tells the two windows apart: a buy window opened for rank 3 would give null
            // here.
            auto request = std::dynamic_pointer_cast<AllianceStoreRequestWindow>(quick->subContent);
            ASSERT_TRUE(request);
            // The request carries the item's stock in its warning, and with an empty stock list
            // that is 0.
            EXPECT_EQ(request->lblWarning.Get()->Text(), "common.alliancestoreitemown: 0") << "no stock";
            EXPECT_EQ(request->lblRequest.Get()->Text(), "common.request");
        } else {
            auto buy = std::dynamic_pointer_cast<BuyItemWindow>(quick->subContent);
            ASSERT_TRUE(buy);
            ASSERT_TRUE(buy->vo);
            EXPECT_EQ(buy->vo->price, 1500);
            // The alliance's funds of 3000 pay for two at 1500 each. The empty stock doesn't lower
            // this, since the catalogue is limited by the funds alone.
            EXPECT_EQ(buy->vo->total, 2);
            EXPECT_EQ(buy->vo->icoSign, "common_gold");
        }
    }
}

TEST_F(AllianceStoreViewsTest, RefilledRowsReuseTheirCellsAndATapOpensOneDialog)
{
    auto view = Open<AllianceStoreList>(AllianceStoreList::CONTENT_ID);
    int clicks = 0;
    // Replaces the view's own reaction to a tap, so no window opens and the calls can be counted.
    view->OnClickItemHandler = [&](const AllianceStoreItemPtr&, int32_t) { ++clicks; };
    const std::vector<ApiShopItemVO> none;
    // Filling three times would leave three cells in the row if each fill made a new one, and
    // three calls for one tap if each fill added its handler again.
    for (int i = 0; i < 3; ++i)
        view->SetData(1, 3000, AllianceStoreProxy::GetCataLogList(&none));
    auto row = Rows(*view).at(0);
    // Counts itemList itself and not the active cells, so leftover cells that were merely switched
    // off would be found too.
    EXPECT_EQ(row->itemList.size(), 1u);
    Cells(*row).at(0)->OnClickItem();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AllianceStoreViewsTest, RightToLeftMirrorsTheIconsAndShiftsTheBannerNumber)
{
    auto view = Open<AllianceStoreList>(AllianceStoreList::CONTENT_ID);
    const std::vector<ApiShopItemVO> none;
    auto banner = view->banner.Get();
    // A long number is used so that its width matters in the right to left case below.
    banner->SetData(0, 1234567);
    const auto signAt = banner->icoSign.Get()->ObjectPtr()->LocalPosition();
    const auto titleAt = banner->lblTitle.Get()->ObjectPtr()->LocalPosition();
    // The banner runs title, sign, number: each starts where the one before it ends, plus a gap of
    // 10.
    EXPECT_FLOAT_EQ(signAt.x, titleAt.x + static_cast<float>(banner->lblTitle.Get()->Width()) + 10);
    const float leftToRight = banner->lblNumber.Get()->ObjectPtr()->LocalPosition().x;
    EXPECT_FLOAT_EQ(leftToRight, signAt.x + static_cast<float>(banner->icoSign.Get()->Width()) + 10);

    // The banner is laid out when its data is set, so the same data is set again after the
    // language changes.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    banner->SetData(0, 1234567);
    // In a right to left language the number moves on by half its own width. The half is a whole
    // number, so an odd width such as 101 shifts it by 50.
    const int width = banner->lblNumber.Get()->Width();
    EXPECT_FLOAT_EQ(banner->lblNumber.Get()->ObjectPtr()->LocalPosition().x,
        banner->icoSign.Get()->ObjectPtr()->LocalPosition().x + static_cast<float>(banner->icoSign.Get()->Width()) + 10 + static_cast<float>(width / 2));
    view->SetData(1, 3000, AllianceStoreProxy::GetCataLogList(&none));
    auto cell = Cells(*Rows(*view).at(0)).at(0);
    // A scale of -1 in x mirrors the icon.
    EXPECT_EQ(cell->icoItem.Get()->ObjectPtr()->LocalScale().x, -1);
}

TEST_F(AllianceStoreViewsTest, HistoryRowsAlternateLightAndDarkAndAnEmptyPageShowsItsSprite)
{
    root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath("alliance_store_history_content")));
    app.Step();
    // The page sits on a child of the window's content and not on its root, so it is searched for
    // below the root instead of being fetched through Open.
    auto page = root->GetComponentInChildren<AllianceStoreHistoryPage>(true);
    ASSERT_TRUE(page);
    page->UpdateData({ { "a", "1", "2" }, { "b", "3", "4" }, { "c", "5", "6" } });
    std::vector<std::string> backs;
    for (const auto& row : page->listView.Get()->VisibleItems()) {
        auto item = std::dynamic_pointer_cast<AllianceStoreHistoryItem>(row);
        // Name and background are joined, so the check covers which row got which colour and not
        // just that the colours take turns. The first row is light, the second dark, the third
        // light again.
        backs.push_back(item->lblTitle0.Get()->Text() + ":" + item->bg.Get()->SpriteName());
    }
    EXPECT_EQ(backs, (std::vector<std::string> { "a:common_table_light", "b:common_table_dark", "c:common_table_light" }));
    EXPECT_FALSE(Shown(page->empty.Get().get()));
    // Filling the page with nothing after it had rows must swap the two: the empty sprite appears
    // and the list is hidden, so no old rows stay on screen.
    page->UpdateData({});
    EXPECT_TRUE(Shown(page->empty.Get().get()));
    EXPECT_FALSE(Shown(page->listView.Get().get()));
}

TEST_F(AllianceStoreViewsTest, TheRequestWindowBuildsTheChatLineOfTheItem)
{
    auto window = Open<AllianceStoreRequestWindow>(AllianceStoreRequestWindow::CONTENT_ID);
    ASSERT_TRUE(window);
    // Just the item is set, so the warning is empty, unlike in the request opened by a tap, where
    // it tells the stock.
    auto vo = std::make_shared<BuyItemVO>();
    vo->itemId = 4002;
    window->SetData(vo);
    EXPECT_EQ(window->askText.Get()->Text(), "alliancestore.buyitem.warning");
    EXPECT_EQ(window->lblWarning.Get()->Text(), "");
    std::string sent;
    // Catches the line in place of whatever would send it to the chat.
    window->HandlerSendApplyStoreRequest = [&](const std::string& text) { sent = text; };
    window->SendRequest();
    // The line holds a text key and, after the @, the item's number 4002, not the item's name in
    // the sender's language.
    EXPECT_EQ(sent, "{#&i18&#}system.chat.request.alliance.item@4002");
}

}
