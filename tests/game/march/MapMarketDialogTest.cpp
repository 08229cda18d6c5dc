// The travelling merchant's shop against the devserver: its tabs, the goods of a tab with
// their badges, limits, countdowns and prices, buying, and closing with the merchant.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/map/MapCellVO.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MapMarket.h"
#include "game/march/MapMarketDetailsView.h"
#include "game/march/MapMarketItemListView.h"
#include "game/march/MapMarketListItem.h"
#include "game/march/MapMarketNavigation.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MerchantTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <string>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;
// The merchant's start and end, and through them the table's sale and view dates, are measured
// from this second.
constexpr int32_t NOW = 1'767'000'000;
constexpr std::string_view SHOP = "map_market_dialog";

// Merchant type 41's shop 3: tab 2 listed first, tab 1, a tab of hidden goods and another shop.
constexpr const char* MERCHANT
    = "PID,ID,TYPE,TAB,ORDER,EXCHANGE_TYPE,REWARD_ID,OLD_PRICE,STORE_PRICE,LIMIT,PERSON_LIMIT,START_DATE_VIEW,START_DATE_SALE,PIC\n"
      "1,41,3,2,1,2,\"[{1,4001,2}]\",300,\"[{2,6,150}]\",0,5,0,0,1\n"              // gold, great value
      "2,41,3,1,1,1,\"[{1,4003,1}]\",0,\"[{1,4002,1},{1,4004,2}]\",0,3,0,0,0\n"    // two items in exchange
      "3,41,3,1,2,2,\"[{1,4001,1}]\",0,\"[{2,6,100}]\",0,2,0,0,2\n"               // count limit, 2 of 2 sold
      "4,41,3,1,3,2,\"[{1,4001,1}]\",0,\"[{2,6,100}]\",0,2,0,0,1\n"               // great value, 2 of 2 sold
      "5,41,3,1,4,3,\"[{1,4001,1}]\",0,\"[{3,2,500}]\",0,3,0,600,0\n"             // resources, on sale 500 s from now
      "6,41,3,4,1,2,\"[{1,4001,1}]\",0,\"[{2,6,1}]\",0,3,900,0,0\n"               // seen only 800 s from now
      "7,41,3,1,5,2,\"[{1,4001,1}]\",0,\"[{2,6,1}]\",0,3,0,0,0\n"                 // bought
      "8,41,5,1,1,2,\"[{1,4001,1}]\",0,\"[{2,6,1}]\",0,3,0,0,0\n";                // another shop

// Sold counts for three goods, where c is taken off the good's limit: good 7 has 3 - 1 = 2 left,
// goods 3 and 4 have 2 - 2 = 0. Good 7 with s at 0 reads as bought, the two with s at 1 do not.
// Goods absent from the list keep their full limit.
std::string Goods()
{
    return R"({"merchant_saled_list":[{"id":3,"c":2,"s":1},{"id":4,"c":2,"s":1},{"id":7,"c":1,"s":0}]})";
}

// Drives the real shop dialogs over a server with prepared replies: 13700 answers with the sold
// counts, 13701 with the result of a purchase. Open() is the usual way in and fills market and
// navigation, so tests must call it before using either.
class MapMarketDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    // Templates, library, table and proxies all have to be ready before a shop opens; the replies
    // are set last, before any test sends a request.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        MerchantTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        MerchantTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        // The table is put in place here but a test may still replace it, as long as it does so
        // before Open().
        gds->SetGDSText(GDS::GDS_merchant, MERCHANT);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(merchants);
        MakeFrame();
        Settle();
        // The clock reads one second more than the value set, which is why countdowns come out one
        // short: 3600 seconds to closing show as 00:59:59.
        Settings::SetServerTime(NOW);
        server.SetReply(13700, Goods());
        // Fits a purchase of good 1. A test that buys another good has to set its own reply first,
        // or the wrong good is marked as bought.
        server.SetReply(13701, R"({"rewards":{"inventory":{"4001":3}},"merchant_saled_list":[{"id":1,"c":1,"s":0}]})");
        app.Step();
    }
    // Scene objects go first, while the proxies and resources they use still exist. Clearing the
    // resources last drops the library registered in SetUp, so the next test starts without it.
    void TearDown() override
    {
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // A cell with a merchant whose coc_id 41 selects the table's rows with ID 41. The table's
    // dates count from startTime, which is 100 seconds ago: a sale date of 600 falls at NOW + 500
    // and a view date of 900 at NOW + 800.
    std::shared_ptr<ZRClient::MapCellVO> Cell(MapMerchantStatus status)
    {
        auto cell = std::make_shared<ZRClient::MapCellVO>(30, 40, 1);
        cell->obj_id = 777;
        cell->merchant = std::make_shared<MapMerchantVO>();
        cell->merchant->id = 9;
        cell->merchant->coc_id = 41;
        cell->merchant->obj_id = 777;
        cell->merchant->status = status;
        cell->merchant->buyRadius = 3;
        cell->merchant->startTime = NOW - 100;
        cell->merchant->endTime = NOW + 3600;
        return cell;
    }
    // The goods loaded as the tile menu loads them, then the shop opened.
    std::shared_ptr<MapMarketItemListView> Open(MapMerchantStatus status = MapMerchantStatus::OPEN)
    {
        // The count so far is the baseline, because a test may open the shop more than once. Two
        // further requests are expected: the load below and the list's own refresh.
        const int asked = Count(13700);
        // The dialog opens from the callback, that is, once the goods have been answered, so the
        // shop finds them loaded when it builds its tabs.
        merchants->GetMerchantItemList(Cell(status), [] { ZRFrameManager::Open("map_market_dialog", "map_market_content", std::any(), "popbigtabwindow"); });
        Settle();
        // The list asks for the sold counts again as soon as it shows: that request too has
        // gone out and been answered before a test looks at what is sent.
        EXPECT_TRUE(Pump([&] { return Count(13700) >= asked + 2; })) << "the list's first refresh";
        // Lets the effects of the second answer finish as well. Without it a late refresh could
        // slip into what a test counts as sent by its own action.
        Settle();
        market = Current<MapMarket>(SHOP);
        navigation = market ? market->marketNavigation.Get() : nullptr;
        return navigation ? navigation->mapMarketItems.Get() : nullptr;
    }
    // Reads the list's data and not its row widgets, so goods that have no visible row are
    // included and the order is the list's own.
    static Ids Listed(const MapMarketItemListView& list)
    {
        Ids ids;
        for (const auto& g : list.items)
            ids.push_back(g->id());
        return ids;
    }
    // Finds the widget bound to a good among the visible rows; null when the good has none. The
    // list view itself must be alive, since it is used unchecked.
    static std::shared_ptr<MapMarketListItem> Row(const MapMarketItemListView& list, int32_t id)
    {
        for (const auto& r : list.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<MapMarketListItem>(r); row && row->vo && row->vo->id() == id)
                return row;
        return nullptr;
    }
    int Count(int32_t code) const
    {
        int n = 0;
        for (int32_t c : Sent())
            n += c == code;
        return n;
    }

    // Created with the fixture and registered in SetUp. GoogleTest builds a new fixture for each
    // test, so no merchant or sold count carries over.
    std::shared_ptr<MapMerchantProxy> merchants { std::make_shared<MapMerchantProxy>() };
    // Held strongly after Open(), so the object outlives its dialog on screen. Whether the shop is
    // still open is a question for IsOpen, not for this pointer.
    std::shared_ptr<MapMarket> market;
    std::shared_ptr<MapMarketNavigation> navigation;
};

TEST_F(MapMarketDialogTest, TheShopOpensOnTabOneOfShopThreeWithTheFirstTabMarked)
{
    auto list = Open();
    ASSERT_TRUE(list);
    // The request names the merchant by the cell's obj_id 777, not by its id 9 or its coc_id 41.
    EXPECT_NE(Body(13700).find("\"monster_id\":777"), std::string::npos) << Body(13700);
    auto outer = market->tabPage.Get();
    ASSERT_EQ(outer->NumPages(), 2);
    EXPECT_EQ(*outer->GetPageAt(0)->title, "common.eliteshop");
    EXPECT_EQ(*outer->GetPageAt(1)->title, "common.personalshop");
    EXPECT_EQ(navigation->type, 3);
    auto inner = navigation->tabPage.Get();
    // The pages follow the table's row order, so tab 2 precedes tab 1. Tab 4 is left out because
    // its single good becomes visible only 800 seconds from now.
    ASSERT_EQ(inner->NumPages(), 2) << "the tab of hidden goods has none";
    EXPECT_EQ(*inner->GetPageAt(0)->id, "2");
    EXPECT_EQ(*inner->GetPageAt(0)->title, "merchant.type3.tab2.title");
    EXPECT_EQ(*inner->GetPageAt(1)->id, "1");
    EXPECT_TRUE(inner->tab.Get()->tabs[0]->toggle.Get()->Value()) << "the first tab is marked";
    EXPECT_FALSE(inner->tab.Get()->isHorizontal);
    EXPECT_EQ(list->type, 3);
    // The marked tab and the goods shown differ on opening: the mark sits on page 0, which is tab
    // 2, while the list starts with tab 1.
    EXPECT_EQ(list->tab, 1) << "while the goods shown are tab 1's";
    // All of shop 3's goods in tab 1 by their ORDER column. Good 8 is also in a tab 1 but belongs
    // to shop 5.
    EXPECT_EQ(Listed(*list), (Ids { 2, 3, 4, 5, 7 }));
    EXPECT_EQ(Text(list->lblMarketDesc), "common.merchant.shopdesc");
    EXPECT_EQ(Text(list->lblBusinessTime), "common.merchant.open time=00:59:59");

    // Page index 0 carries the id "2". The list must follow the id, since the index would not lead
    // to tab 2.
    navigation->Tab_ToggleSelected(0, std::string("2"));
    Settle();
    EXPECT_EQ(list->tab, 2);
    EXPECT_EQ(Listed(*list), (Ids { 1 }));
}

TEST_F(MapMarketDialogTest, ATabOneWithoutGoodsOpensEmpty)
{
    // Keeps just the tab 2 row. The list still starts on tab 1, so it has to cope with a tab that
    // no good belongs to.
    gds->SetGDSText(GDS::GDS_merchant, std::string("PID,ID,TYPE,TAB,ORDER,EXCHANGE_TYPE,REWARD_ID,OLD_PRICE,STORE_PRICE,LIMIT,PERSON_LIMIT,START_DATE_VIEW,"
                                                   "START_DATE_SALE,PIC\n")
                                           + "1,41,3,2,1,2,\"[{1,4001,2}]\",300,\"[{2,6,150}]\",0,5,0,0,1\n");
    auto list = Open();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tab, 1);
    EXPECT_TRUE(list->items.empty());
    EXPECT_EQ(navigation->tabPage.Get()->NumPages(), 1);
}

TEST_F(MapMarketDialogTest, ThePersonalShopIsComingSoonAndTheMerchantPageStaysSelected)
{
    ASSERT_TRUE(Open());
    journal->lines.clear();
    // Index 1 is the personal shop. The selection is refused, which means undoing it in three
    // places: the page index, the bar's current id and the two toggles.
    market->Tab_ToggleSelected(1, std::string("1"));
    EXPECT_EQ(market->currentIndex, 0);
    auto bar = market->tabPage.Get()->tab.Get();
    EXPECT_EQ(bar->currentId, 0);
    EXPECT_TRUE(bar->tabs[0]->toggle.Get()->Value());
    EXPECT_FALSE(bar->tabs[1]->toggle.Get()->Value());
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "common.comingsoon");
}

TEST_F(MapMarketDialogTest, RowsShowTheirBadgeLimitAndState)
{
    auto list = Open();
    ASSERT_TRUE(list);
    // Expected look of one row. An empty time means that the label's text is not checked for that
    // good.
    struct Case {
        int32_t id;
        bool badge;
        std::string promo, sprite, limit, time;
        bool enabled;
    };
    // Good 5 goes on sale at NOW + 500 and the clock reads NOW + 1, which leaves 499 seconds, or
    // 00:08:19. Its button is off until then.
    const std::vector<Case> cases {
        { 2, false, "", "", "[242217]common.limited.left num=3", "common.exchange", true },
        // Exhausted under a count limit: off; the same good under another badge stays on.
        { 3, true, "common.merchantcount", "merchant_count", "[242217]common.limited.left num=0", "", false },
        { 4, true, "common.merchantvalue", "merchant_value", "[242217]common.limited.left num=0", "", true },
        { 5, false, "", "", "[242217]common.limited.left num=3", "dialog.watchtower.arrivein\n00:08:19", false },
        { 7, false, "", "", "[242217]common.limited.left num=2", "common.havepurchase", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto row = Row(*list, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(Shown(row->promo), c.badge);
        // Promo text, sprite and effect are examined for badged goods alone; for the others it is
        // enough that the promo group is hidden.
        if (c.badge) {
            EXPECT_EQ(Text(row->lblPromo), c.promo);
            EXPECT_EQ(row->icoPromo.Get()->SpriteName(), c.sprite);
            // The badge is sized from its label, so a longer translation widens it and leaves 32
            // units around the text.
            EXPECT_EQ(row->icoPromo.Get()->Width(), row->lblPromo.Get()->Width() + 32);
            EXPECT_TRUE(row->IsInvoking("UpdateEffects"));
        }
        EXPECT_EQ(Text(row->lblLimit), c.limit);
        if (!c.time.empty()) {
            EXPECT_EQ(Text(row->lblLeftTime), c.time);
        }
        EXPECT_EQ(row->btnExchange.Get()->IsEnabled(), c.enabled);
    }
    EXPECT_EQ(Text(Row(*list, 2)->lblName), "[242217]item.c [9D1E0C]x[-] 1");
    // Good 7 is settled, so a ticking UpdateTime would have nothing left to change.
    EXPECT_FALSE(Row(*list, 7)->IsInvoking("UpdateTime")) << "a bought good counts nothing down";
}

TEST_F(MapMarketDialogTest, ACountdownTurnsIntoThePriceEnabledOnlyWhileOpen)
{
    for (auto status : { MapMerchantStatus::OPEN, MapMerchantStatus::PREPARE }) {
        SCOPED_TRACE(static_cast<int>(status));
        // The first pass leaves the clock at NOW + 500. Without this reset good 5 would already be
        // on sale in the second pass and show no countdown.
        Settings::SetServerTime(NOW);
        auto list = Open(status);
        ASSERT_TRUE(list);
        auto row = Row(*list, 5);
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->btnExchange.Get()->IsEnabled());
        EXPECT_TRUE(row->IsInvoking("UpdateTime"));
        // This is the moment the sale begins, since startTime + 600 is NOW - 100 + 600.
        Settings::SetServerTime(NOW + 500);
        // Called directly instead of waiting for the tick, which lets the test jump 500 seconds
        // without stepping frames.
        row->UpdateTime();
        EXPECT_FALSE(row->IsInvoking("UpdateTime"));
        EXPECT_FALSE(Shown(row->lblLeftTime));
        EXPECT_TRUE(Shown(row->btnExchangeGroup));
        // The 500 is the amount in good 5's STORE_PRICE entry.
        EXPECT_EQ(Text(row->lblResCount), "500");
        EXPECT_EQ(Text(row->lblExchange), "common.exchange");
        // Once on sale, the price shows in both states, but the button needs an open merchant as
        // well.
        EXPECT_EQ(row->btnExchange.Get()->IsEnabled(), status == MapMerchantStatus::OPEN);
        // The shop has to be gone before the next pass, so that Open() builds a new one for the
        // other status.
        ZRFrameManager::Instance()->Hide(std::string(SHOP));
        app.Step();
    }
}

TEST_F(MapMarketDialogTest, GoldIsBoughtOnTheFirstTapAndItemsThroughTheConfirmation)
{
    auto list = Open();
    ASSERT_TRUE(list);
    auto bought = Row(*list, 2);
    ASSERT_TRUE(bought);
    // Must be in place before the confirmation is tapped, as the reply is what marks good 2 as
    // bought.
    server.SetReply(13701, R"({"rewards":{"inventory":{"4003":1}},"merchant_saled_list":[{"id":2,"c":1,"s":0}]})");
    journal->lines.clear();
    // Good 2 is paid in items, so the first tap opens the details dialog and nothing goes to the
    // server yet.
    EXPECT_EQ(SentBy([&] { bought->OnClickExchange(); }), std::vector<int32_t> {}) << "items: asked first";
    EXPECT_EQ(journal->lines.front(), "show map_market_details_dialog map_market_content_details transformwindow");
    auto details = Current<MapMarketDetailsView>("map_market_details_dialog");
    ASSERT_TRUE(details);
    EXPECT_EQ(Text(details->lblTitle), "common.exchangetitle");
    EXPECT_EQ(Text(details->lblConfirm), "common.exchange");
    EXPECT_EQ(Text(details->lblDesc), "common.exchangeitem.desc");
    EXPECT_EQ(Text(details->lblItemName), "[242217]item.c [9D1E0C]x[-] 1");
    // One entry for each item of the price: one 4002 and two 4004.
    EXPECT_EQ(details->listView.Get()->VisibleItems().size(), 2u);
    EXPECT_EQ(SentBy([&] { details->OnConfirm(); }), std::vector<int32_t> { 13701 });
    EXPECT_EQ(Body(13701), R"({"monster_id":777,"merchant_item_id":2})");
    EXPECT_FALSE(IsOpen("map_market_details_dialog"));
    // The row fetched before the purchase is read again here, so the change reached the existing
    // widget without a new lookup.
    EXPECT_EQ(Text(bought->lblLeftTime), "common.havepurchase") << "the reply re-binds the rows";
    // Back to the reply for good 1, which is bought next.
    server.SetReply(13701, R"({"rewards":{"inventory":{"4001":3}},"merchant_saled_list":[{"id":1,"c":1,"s":0}]})");

    // The page's requests may ask for more once answered: wait for all of them.
    SentBy([&] { navigation->Tab_ToggleSelected(0, std::string("2")); });
    auto gold = Row(*list, 1);
    ASSERT_TRUE(gold);
    EXPECT_TRUE(Shown(gold->btnGoldGroup));
    // The current price comes from STORE_PRICE and the crossing one below from OLD_PRICE.
    EXPECT_EQ(Text(gold->lblPrice), "150");
    EXPECT_EQ(Text(gold->lblOriPrice), "300");
    // Gold needs no second dialog: the same tap sends the purchase.
    EXPECT_EQ(SentBy([&] { gold->OnClickExchange(); }), std::vector<int32_t> { 13701 });
    EXPECT_EQ(Body(13701), R"({"monster_id":777,"merchant_item_id":1})");
    EXPECT_EQ(Text(gold->lblLeftTime), "common.havepurchase");
}

TEST_F(MapMarketDialogTest, TheListAsksForTheSoldCountsEveryTenSeconds)
{
    auto list = Open();
    ASSERT_TRUE(list);
    // Drops the requests that opening the shop caused, so the count at the end covers just the ten
    // seconds below.
    server.ClearReceived();
    // A hundred frames of 0.1 seconds make ten seconds. Exactly one request is expected: none
    // would mean a slower refresh, two a faster one.
    for (int i = 0; i < 100; ++i) {
        app.GetClock().SetFrameLength(0.1);
        app.Step();
    }
    Settle();
    EXPECT_EQ(Count(13700), 1);
}

TEST_F(MapMarketDialogTest, AStatusChangeReopensTheShopUnlessTheMerchantClosed)
{
    ASSERT_TRUE(Open());
    // Keeps the first shop object alive. Its address can then not be reused by the second one,
    // which makes the pointer comparison below reliable.
    const auto first = market;
    // The notification carries a null cell, so the shop must take the status from the proxy's
    // current merchant and not from the message.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MARCHANT_STATUS, std::shared_ptr<ZRClient::MapCellVO> {}));
    Settle();
    ASSERT_TRUE(IsOpen(SHOP)) << "reopened";
    EXPECT_NE(Current<MapMarket>(SHOP), first);

    // The proxy's merchant is changed before the second notification, because the status is looked
    // up when that arrives.
    merchants->CurrentMerchant()->status = MapMerchantStatus::CLOSE;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MARCHANT_STATUS, std::shared_ptr<ZRClient::MapCellVO> {}));
    Settle();
    EXPECT_FALSE(IsOpen(SHOP));
}

TEST_F(MapMarketDialogTest, TheListsTickClosesTheShopOnceTheMerchantClosed)
{
    auto list = Open();
    ASSERT_TRUE(list);
    merchants->CurrentMerchant()->status = MapMerchantStatus::CLOSE;
    // No notification is sent here. The list's own tick has to notice the closed status, so the
    // shop also closes when no status message comes.
    list->UpdateTime();
    EXPECT_FALSE(IsOpen(SHOP));
}

TEST_F(MapMarketDialogTest, TheHeldItemsAndResourcesDecideWhetherAGoodIsAffordable)
{
    auto list = Open();
    ASSERT_TRUE(list);
    // Good 2 costs one 4002 and two 4004. The first item is covered and the second is one short,
    // so a check that stops at the first match would wrongly pass.
    items->SeedPlayerItems(ItemProxy::Counts { { "4002", 1 }, { "4004", 1 } });
    // Looks a good up in the open list, null when absent. The final return spells out its type so
    // that both returns deduce to the same one.
    const auto good = [&](int32_t id) {
        for (const auto& g : list->items)
            if (g->id() == id)
                return g;
        return std::shared_ptr<MapMerchantItemVO> {};
    };
    ASSERT_TRUE(good(2) && good(5));
    EXPECT_FALSE(MapMerchantProxy::HasEnoughBuyItems(*good(2))) << "one 4004 of two";
    // Now exactly the price is held, which tests that an equal count is enough.
    items->SeedPlayerItems(ItemProxy::Counts { { "4002", 1 }, { "4004", 2 } });
    EXPECT_TRUE(MapMerchantProxy::HasEnoughBuyItems(*good(2)));
    EXPECT_TRUE(MapMerchantProxy::HasEnoughBuyItems(*good(5))) << "nothing to hand over";
    // Good 5 costs 500 wood. The values 499 and 500 lie on either side of the limit, so an
    // off-by-one in the comparison would show.
    player->playerVO->wood = 499;
    EXPECT_FALSE(MapMerchantProxy::HasEnoughRes(*good(5)));
    player->playerVO->wood = 500;
    EXPECT_TRUE(MapMerchantProxy::HasEnoughRes(*good(5)));
}

}
