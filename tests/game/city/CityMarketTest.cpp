// The city market against the devserver: the two tabs, and the elite shop's goods with
// their filters, limits, prices, sale times, countdown texts, refreshes and exchanges.
#include "content/resources/PrefabLib.h"
#include "game/city/CollectionFlag.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/__RegisterMediator.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/city/City.h"
#include "game/city/CityBlackMarket.h"
#include "game/city/CityBlackMarketItem.h"
#include "game/city/CityMarket.h"
#include "game/city/CityTemplates.h"
#include "game/city/CityWhiteMarket.h"
#include "game/mainscene/MainGame.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowMapping.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/RewardListItem.h"
#include <string>
#include <vector>

namespace {

// A fixed server time, so that countdowns come out the same on every run. Goods places the
// merchant's start 100 seconds before it and the end 3600 seconds after it, a span of 3700
// seconds.
constexpr int32_t NOW = 1'767'000'000;
constexpr std::string_view MARKET = "city_market_dialog";

// Merchant type 41's goods of the elite shop (type 5), and rows that must never show.
constexpr const char* MERCHANT
    = "PID,ID,TYPE,TAB,ORDER,EXCHANGE_TYPE,REWARD_ID,OLD_PRICE,STORE_PRICE,LIMIT,PERSON_LIMIT,START_DATE_VIEW,START_DATE_SALE,PIC\n"
      "1,41,5,0,1,1,\"[{1,4001,2}]\",0,\"[{1,4002,1}]\",0,3,0,0,0\n"              // personal limit 3, affordable
      "2,41,5,0,2,1,\"[{1,4003,1}]\",0,\"[{1,4002,1},{1,4004,5}]\",5,9,0,0,0\n"  // global 5, short of 4004
      "3,41,5,0,3,1,\"[{1,4001,1}]\",0,\"[]\",0,3,0,0,0\n"                       // no price: never listed
      "4,41,5,-1,1,1,\"[{1,4001,1}]\",0,\"[{1,4002,1}]\",0,3,0,0,0\n"            // a negative tab: never listed
      "5,41,5,1,1,1,\"[{1,4001,1}]\",0,\"[{1,4004,99}]\",2,9,0,0,0\n"            // sold out and short
      "6,41,5,1,2,1,\"[{1,4001,1}]\",0,\"[{1,4002,1}]\",0,3,0,5000,0\n"          // not yet on sale
      "7,41,3,0,1,1,\"[{1,4001,1}]\",0,\"[{1,4002,1}]\",0,3,0,0,0\n"             // another shop
      "8,99,5,0,1,1,\"[{1,4001,1}]\",0,\"[{1,4002,1}]\",0,3,0,0,0\n";            // another merchant

// One entry of the sale list. The count c is taken off the good's limit: good 2, with a limit of 5
// and c at 4, has one left.
std::string Sold(int id, int c, int s = 1) { return "{\"id\":" + std::to_string(id) + ",\"c\":" + std::to_string(c) + ",\"s\":" + std::to_string(s) + "}"; }

// Builds the whole answer to the goods request. The coc_id 41 picks the rows of the table that
// belong to this merchant, and gen_id 7 comes back as the merchant's id. An empty list of sold
// goods gives a valid empty array.
std::string Goods(int status, const std::vector<std::string>& sold)
{
    std::string list;
    for (const auto& g : sold)
        list += (list.empty() ? "" : ",") + g;
    return "{\"merchant_status_in_city\":{\"coc_id\":41,\"gen_id\":7,\"status\":" + std::to_string(status) + ",\"start_time\":" + std::to_string(NOW - 100)
        + ",\"end_time\":" + std::to_string(NOW + 3600) + "},\"merchant_saled_list\":[" + list + "]}";
}

// Runs the real dialog from its templates against a test server with canned answers. Open shows
// the window on the peddler, and OpenShop goes on to the elite shop and returns its page. Time
// moves only as the tests step frames, so timers can be checked by counting the requests received.
// The player's items, the table of goods and the sale list set here together decide which rows
// appear and which buttons are on.
class CityMarketTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        CityTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        CityTemplates::AddTo(*lib);
        // The library has to hold both the frame's and the market's prefabs and lie under the path
        // the manager knows, or the window has nothing to be built from.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        gds->SetGDSText(GDS::GDS_merchant, MERCHANT);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        merchants = std::make_shared<MapMerchantProxy>();
        facade.RegisterProxy(merchants);
        // One of 4002 covers the price of goods 1 and 6. Two of 4004 fall short of the 5 that good
        // 2 asks for and of the 99 for good 5.
        items->SeedPlayerItems(ItemProxy::Counts { { "4002", 1 }, { "4004", 2 } });
        MakeFrame();
        Settle();
        Settings::SetServerTime(NOW);
        server.SetReply(13043, "{}");
        // Goods 3 and 4 get sale entries although they must not be listed, so their absence is
        // owed to the table and not to missing sale data. Good 6 has no entry and must count as
        // unsold.
        server.SetReply(13700, Goods(1, { Sold(1, 0), Sold(2, 4), Sold(5, 2), Sold(3, 0), Sold(4, 0) }));
        app.Step();
    }
    void TearDown() override
    {
        DestroyObjects();
        CatalogueTest::TearDown();
        // The registered library is held statically and would otherwise be found by the next test.
        engine::Resources::Clear();
    }
    std::shared_ptr<CityMarket> Open()
    {
        ZRFrameManager::Instance()->Show(std::string(MARKET), std::string(CityMarket::CONTENT_ID), {}, "popbigtabwindow");
        Settle();
        return Current<CityMarket>(MARKET);
    }
    // The market open on its elite shop, the goods answered.
    std::shared_ptr<CityBlackMarket> OpenShop()
    {
        market = Open();
        if (!market)
            return nullptr;
        // Forgets what opening the window sent, so that later counts begin with the change of tab.
        server.ClearReceived();
        // The tab is named twice: by its index, which starts at 0, and by its page id, which
        // starts at "1". Index 1 and id "2" are the same tab.
        market->Tab_ToggleSelected(1, std::string("2"));
        Settle();
        Frames(2);
        return market->blackMarket.Get();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            app.Step();
            Settle();
        }
    }
    // Moves the clock on by whole seconds, answering each frame's requests before the next.
    void Wait(int seconds)
    {
        for (int s = 0; s < seconds; ++s)
            for (int i = 0; i < 10; ++i) {
                // Ten frames of 0.1 seconds make up one second. Steps this short keep a timer of
                // one second from being jumped over.
                app.GetClock().SetFrameLength(0.1);
                Frames(1);
            }
    }
    int Count(int32_t code) const
    {
        int n = 0;
        // The comparison adds 1 for each message with this code and 0 for the others.
        for (int32_t c : Sent())
            n += c == code;
        return n;
    }
    // Covers the rows the list has on display, not all goods of the page. A row of another kind
    // becomes a null entry, which Row checks for.
    std::vector<std::shared_ptr<CityBlackMarketItem>> Rows(const CityBlackMarket& page) const
    {
        std::vector<std::shared_ptr<CityBlackMarketItem>> rows;
        for (const auto& r : page.listView.Get()->VisibleItems())
            rows.push_back(std::dynamic_pointer_cast<CityBlackMarketItem>(r));
        return rows;
    }
    std::shared_ptr<CityBlackMarketItem> Row(const CityBlackMarket& page, int32_t goodId) const
    {
        for (const auto& row : Rows(page))
            if (row && row->vo && row->vo->id() == goodId)
                return row;
        return nullptr;
    }

    std::shared_ptr<MapMerchantProxy> merchants;
    std::shared_ptr<CityMarket> market;
};

TEST_F(CityMarketTest, TheWindowTableListsTheMarketsThreeContents)
{
    const auto* contents = WindowMapping::Find(MARKET);
    ASSERT_TRUE(contents);
    EXPECT_EQ(*contents, (std::vector<std::string> { "city_market_content", "city_white_market_content", "city_black_market_content" }));
}

TEST_F(CityMarketTest, OpeningMakesThePeddlerAndTheHiddenEliteShopUnderTwoTabs)
{
    // The main scene's city with the merchant's flag up; held inactive, so that neither
    // runs its start-up.
    auto main = engine::SceneObject::Create("MainGame");
    objects.push_back(main);
    auto game = main->AddComponent<MainGame>();
    // Deactivated after the component is added but before the city is linked to it, so the main
    // game serves just as the way to reach the city and its overlay.
    main->SetActive(false);
    auto cityObject = engine::SceneObject::Create("City");
    objects.push_back(cityObject);
    cityObject->SetActive(false);
    auto city = cityObject->AddComponent<City>();
    auto overlay = engine::SceneObject::Create("InCityUI", cityObject)->AddComponent<InCityUI>();
    city->cityUI = overlay;
    game->city = city;
    auto shownFlag = engine::SceneObject::Create("MerchantPeddler", cityObject)->AddComponent<CollectionFlag>();
    overlay->merchantPeddlerFlag = shownFlag;

    auto opened = Open();
    ASSERT_TRUE(opened);
    // The test still holds the component through shownFlag, so an empty reference here means that
    // the flag was taken down and not merely forgotten.
    EXPECT_FALSE(overlay->merchantPeddlerFlag.Get()) << "the flag over the city comes down";
    EXPECT_EQ(opened->currentIndex, 0);
    auto panel = opened->tabPage.Get();
    auto bar = panel->tab.Get();
    EXPECT_FALSE(bar->isOverlay);
    EXPECT_FALSE(bar->isScale);
    EXPECT_TRUE(bar->isCenter);
    EXPECT_EQ(bar->colorType, 2);
    EXPECT_EQ(bar->Width, 1000) << "the content's layout width";
    ASSERT_EQ(panel->NumPages(), 2);
    EXPECT_EQ(panel->GetPageAt(0)->id, std::optional<std::string>("1"));
    EXPECT_EQ(panel->GetPageAt(0)->title, std::optional<std::string>("common.peddler"));
    EXPECT_EQ(panel->GetPageAt(1)->id, std::optional<std::string>("2"));
    EXPECT_EQ(panel->GetPageAt(1)->title, std::optional<std::string>("common.eliteshop"));
    auto white = opened->whiteMarket.Get();
    auto black = opened->blackMarket.Get();
    ASSERT_TRUE(white && black);
    EXPECT_EQ(white->tab, 1);
    EXPECT_EQ(black->type, 5);
    EXPECT_EQ(black->tab, 2);
    EXPECT_FALSE(black->Object()->ActiveSelf()) << "the elite shop waits hidden";
    EXPECT_EQ(Count(13043), 1) << "the peddler asked for its offer";
    // The hidden shop must not ask for its goods before its tab is opened.
    EXPECT_EQ(Count(13700), 0);
    EXPECT_EQ(Text(black->lblMarketDesc), "common.eliteshop.shopdesc");
    EXPECT_EQ(Text(black->lblEmpty), "alert.notice.eliteshop.none");
    EXPECT_TRUE(black->items.empty());
}

TEST_F(CityMarketTest, TheEliteShopAsksForTheCityMerchantAndThenEveryTenSeconds)
{
    auto page = OpenShop();
    ASSERT_TRUE(page);
    EXPECT_NE(Body(13700).find("\"monster_id\":-1"), std::string::npos) << Body(13700);
    EXPECT_EQ(Count(13700), 2) << "the goods, then the first refresh at once";
    EXPECT_FALSE(Shown(page->empty));
    EXPECT_TRUE(Shown(page->slider));
    ASSERT_TRUE(page->merchantVO);
    EXPECT_EQ(page->merchantVO->id, 7);
    // The city's merchant has no object on the map and goes by -1. The same value is sent as
    // monster_id in the requests.
    EXPECT_EQ(page->merchantVO->obj_id, -1);
    std::vector<int32_t> listed;
    for (const auto& good : page->items)
        listed.push_back(good->id());
    // Tab 0, then tab 1 with the sold-out good last; none without price, under a negative
    // tab, of another shop or of another merchant.
    EXPECT_EQ(listed, (std::vector<int32_t> { 1, 2, 6, 5 }));
    server.ClearReceived();
    // Nine seconds must pass without a request, and two more must bring exactly one. Checking on
    // both sides of the tenth second leaves room for the frames already spent while opening.
    Wait(9);
    EXPECT_EQ(Count(13700), 0);
    Wait(2);
    EXPECT_EQ(Count(13700), 1);
    EXPECT_NE(Body(13700).find("\"monster_id\":-1"), std::string::npos) << "the current merchant's object id";

    server.ClearReceived();
    market->Tab_ToggleSelected(1, std::string("2"));
    Settle();
    EXPECT_EQ(Count(13700), 0) << "the open tab again does nothing";
}

TEST_F(CityMarketTest, EachRowShowsItsPricesLimitsAndButton)
{
    auto page = OpenShop();
    ASSERT_TRUE(page);
    // An empty left means that the label must be hidden, not that it shows an empty text.
    struct Case {
        int32_t id;
        bool secondPrice;
        std::string firstPrice;
        std::string left;
        std::string caption;
        bool enabled;
        bool bg;
    };
    // Prices read as held/needed, and the first colour changes when too little is held. Good 1 has
    // a LIMIT of 0, which sets no bound, so its personal limit of 3 is shown. Good 2 is off
    // because one of its two prices is not covered, while good 6 could be paid for but is not on
    // sale yet.
    const std::vector<Case> cases {
        { 1, false, "[242217]1[242217]/1", "common.limited.left num=3", "common.exchange", true, true },
        // A global limit of 5 with 4 sold shows 1 though the personal limit is 9.
        { 2, true, "[242217]1[242217]/1", "common.limited.left num=1", "common.exchange", false, false },
        { 6, false, "[242217]1[242217]/1", "common.limited.left num=3", "common.exchange", false, true },
        { 5, false, "[9D1E00]2[242217]/99", "", "common.eliteshop.soldout", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto row = Row(*page, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(Shown(row->resItem2), c.secondPrice);
        EXPECT_EQ(Text(row->resItem1.Get()->lblNumber), c.firstPrice);
        EXPECT_EQ(Shown(row->lblLeftCount), !c.left.empty());
        if (!c.left.empty()) {
            EXPECT_EQ(Text(row->lblLeftCount), c.left);
        }
        EXPECT_EQ(Text(row->lblStatus), c.caption);
        EXPECT_EQ(row->ExchangeButton()->IsEnabled(), c.enabled);
        // The rows stand in the order 1, 2, 6, 5, so goods 1 and 6 are at positions 0 and 2 and
        // get the background.
        EXPECT_EQ(Shown(row->bg), c.bg) << "on even rows";
    }
    auto two = Row(*page, 2);
    EXPECT_EQ(Text(two->resItem2.Get()->lblNumber), "[9D1E00]2[242217]/5");
    EXPECT_TRUE(Shown(Row(*page, 1)->desItem.Get()->lblNumber)) << "a count of 2";
    EXPECT_FALSE(Shown(two->desItem.Get()->lblNumber)) << "a count of 1";
}

TEST_F(CityMarketTest, TheTimeTextFollowsTheMerchantsPhase)
{
    // Both rounds use the same start and end times, so the text key and the button can differ only
    // through the status.
    for (int status : { 0, 1 }) {
        SCOPED_TRACE(status);
        server.SetReply(13700, Goods(status, { Sold(1, 0) }));
        auto page = OpenShop();
        ASSERT_TRUE(page);
        Wait(1);
        const std::string key = status == 1 ? "common.merchant.open" : "common.merchant.close";
        // Asking rfind to look at position 0 alone makes it a test for a prefix. The seconds are
        // left open because opening the shop takes a few frames.
        EXPECT_EQ(Text(page->lblBusinessTime).rfind(key + " time=00:59:", 0), 0u) << Text(page->lblBusinessTime);
        // The bar shows the time left over the whole span: about 3599 of 3700 seconds, or 0.973.
        EXPECT_NEAR(page->slider.Get()->Value(), 3599.f / 3700.f, 0.01f);
        if (status == 0) {
            EXPECT_FALSE(Row(*page, 1)->ExchangeButton()->IsEnabled()) << "nothing is sold before the merchant opens";
        }
        // Closes the window, so that the next round opens the shop afresh and asks for the goods
        // with the new status.
        ZRFrameManager::Instance()->Hide(std::string(MARKET));
        Frames(2);
    }
}

TEST_F(CityMarketTest, ADoubleTapSendsOneExchangeAndItsAnswersRedrawTheRows)
{
    auto page = OpenShop();
    ASSERT_TRUE(page);
    auto row = Row(*page, 1);
    // The answer carries both the new item counts and the new sale entry, so a redraw needs no
    // further request. Item 4002 falls to 0 and good 1 now counts one sale.
    server.SetReply(13701, "{\"rewards\":{\"inventory\":{\"4001\":2,\"4002\":0}},\"merchant_saled_list\":[" + Sold(1, 1, 0) + "]}");
    server.ClearReceived();
    row->ExchangeButton()->HandleClick();
    EXPECT_FALSE(row->ExchangeButton()->IsEnabled()) << "off at once";
    // The second tap comes before the answer. The button was switched off by the first, and that
    // alone must keep a second exchange from being sent.
    row->ExchangeButton()->HandleClick();
    Settle();
    Frames(1);
    EXPECT_EQ(Count(13701), 1);
    EXPECT_NE(Body(13701).find("\"monster_id\":-1"), std::string::npos) << Body(13701);
    EXPECT_NE(Body(13701).find("\"merchant_item_id\":1"), std::string::npos) << Body(13701);
    EXPECT_EQ(Text(row->lblStatus), "common.havepurchase") << "redrawn on update_merchant_items";
    // The only 4002 is spent, so the price turns to the colour for too little. The line below it
    // follows from the limit: 3 less 1 sold leaves 2.
    EXPECT_EQ(Text(row->resItem1.Get()->lblNumber), "[9D1E00]0[242217]/1");
    EXPECT_EQ(Text(row->lblLeftCount), "common.limited.left num=2");

    server.SetError(13701, 1234, "no");
    server.ClearReceived();
    // The button of good 6 is off, so the row's handler is called directly to get a request to the
    // server that can fail.
    Row(*page, 6)->OnClickExchange();
    Settle();
    Frames(2);
    EXPECT_EQ(Count(13700), 1) << "a failed exchange asks for the goods again";
}

TEST_F(CityMarketTest, AFailedFirstRequestLeavesTheEmptyTextAndNoAlert)
{
    // Replaces the answer from SetUp before the shop asks for the first time, so the page never
    // receives a merchant.
    server.SetError(13700, 999, "busy");
    auto page = OpenShop();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Shown(page->empty));
    EXPECT_TRUE(Shown(page->lblEmpty));
    EXPECT_FALSE(Shown(page->slider));
    EXPECT_FALSE(Alert()) << "the city merchant's refusal shows no alert";
    // Without a merchant neither the countdown nor the ten-second refresh may be started.
    EXPECT_FALSE(page->IsInvoking());
}

TEST_F(CityMarketTest, GoodsAnsweredAfterTheShopsMediatorWentDoNothing)
{
    // Holding the answer back leaves the request open while the mediator is taken away below.
    server.HoldReplies(13700);
    market = Open();
    ASSERT_TRUE(market);
    market->Tab_ToggleSelected(1, std::string("2"));
    Settle();
    auto page = market->blackMarket.Get();
    ASSERT_TRUE(page);
    ASSERT_GE(Count(13700), 1);
    // The page stays while its mediator goes.
    std::shared_ptr<__RegisterMediator> registration;
    // The object may carry registrations for several targets, so the one belonging to this page is
    // picked by its target.
    for (const auto& r : page->Object()->GetComponents<__RegisterMediator>())
        if (r->Target() == page)
            registration = r;
    ASSERT_TRUE(registration);
    engine::SceneObject::DestroyImmediate(registration);
    ASSERT_FALSE(ZR::MVC::Facade::Instance().HasMediator(CityBlackMarketMediator::NAME));
    server.ReleaseHeld();
    Frames(2);
    EXPECT_TRUE(page->items.empty());
    // The late answer must neither fill the page nor connect its exchange handler, since no
    // mediator is left to serve a tap.
    EXPECT_TRUE(page->ExchangeHandler.Empty());
}

TEST_F(CityMarketTest, AMerchantClosingEmptiesThePageAtTheNextSecond)
{
    auto page = OpenShop();
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->items.empty());
    auto closed = std::make_shared<MapMerchantVO>();
    closed->status = MapMerchantStatus::CLOSE;
    ASSERT_TRUE(merchants->currentMerchant);
    // The closed record takes over the current merchant's object id, so that it replaces that
    // merchant and is not stored as a different one.
    closed->obj_id = merchants->currentMerchant->obj_id;
    merchants->SeedMerchantVO(closed);
    // Seeding alone does not redraw the page; the change is noticed when the countdown ticks next.
    Wait(1);
    EXPECT_TRUE(page->items.empty());
    EXPECT_TRUE(Shown(page->empty));
    EXPECT_TRUE(Shown(page->lblEmpty));
    page->ReloadData(); // rows may still show: nothing to draw them from
    // With the goods gone, an update of the items must also pass without touching rows that have
    // nothing behind them.
    DefaultNotication::Send(MapMerchantProxy::UPDATE_MARCHANT_ITEMS);
}

TEST_F(CityMarketTest, ThePeddlerComesBackAndClosingStopsEverything)
{
    auto page = OpenShop();
    ASSERT_TRUE(page);
    // The switch is made from code and not by a tap, so the market, the tab bar and the panel have
    // to be brought to index 0 together. The checks below read all three.
    market->switchToWhiteMarket();
    Settle();
    EXPECT_EQ(market->currentIndex, 0);
    auto bar = market->tabPage.Get()->tab.Get();
    EXPECT_EQ(bar->currentId, 0);
    EXPECT_EQ(market->tabPage.Get()->CurrentPageIndex(), 0);
    EXPECT_TRUE(page->IsInvoking()) << "the hidden shop keeps its clocks until destroyed";

    // A refresh in flight when the dialog goes.
    server.HoldReplies(13700);
    page->RefreshItemList();
    Settle();
    server.ClearReceived();
    engine::Weak<CityBlackMarket> weakPage(page);
    engine::Weak<CityWhiteMarket> weakWhite(market->whiteMarket.Get());
    // Lets go of the test's own reference, so that it does not keep the page alive when the held
    // answer comes in.
    page.reset();
    ZRFrameManager::Instance()->Hide(std::string(MARKET));
    engine::SceneObject::DestroyImmediate(market->ObjectPtr());
    Frames(2);
    EXPECT_FALSE(weakPage.Get());
    EXPECT_FALSE(weakWhite.Get());
    // The answer arrives after the page that asked for it is destroyed and must find nothing to
    // act on.
    server.ReleaseHeld();
    Frames(2);
    DefaultNotication::Send(MapMerchantProxy::REFRESH_MARCHANT_DATA);
    // Eleven seconds reach past a full refresh period, so a timer left running would show up as a
    // request.
    Wait(11);
    EXPECT_EQ(Count(13700), 0) << "no clock runs on, no late answer or notification asks again";
}

}
