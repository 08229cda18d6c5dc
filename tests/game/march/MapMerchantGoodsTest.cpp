// The merchant's goods from its table rows and the server's sale states: limits, the
// visibility of goods by phase, the order of a first load and of a refresh.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "net/records/LoginChestRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The default start and end that Table() gives the merchant are counted from this time, in
// seconds.
constexpr int32_t NOW = 1'767'000'000;
// A row must give 14 cells in this order. The list cells are quoted because they hold commas
// themselves, and the closing newline lets Table() append the rows directly.
constexpr const char* HEADER = "PID,ID,TYPE,TAB,ORDER,EXCHANGE_TYPE,REWARD_ID,OLD_PRICE,STORE_PRICE,LIMIT,PERSON_LIMIT,START_DATE_VIEW,START_DATE_SALE,PIC\n";

class MapMerchantGoodsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is shared by the whole process, so it is emptied before a test as well as
        // after it. Otherwise a table or a merchant proxy registered earlier could still answer
        // here.
        testsupport::EmptyFacade();
        Settings::SetServerTime(NOW);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
    }
    // The table, and merchant 41 in a phase since start.
    void Table(const std::string& rows, MapMerchantStatus status = MapMerchantStatus::OPEN, int32_t start = NOW - 100)
    {
        // The table must be in the facade before SeedMerchant() runs, because the goods are built
        // from its rows. The rows' ID column has to match coc_id 41. Table() leaves the merchant
        // unseeded, so each test hands it to the proxy itself.
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_merchant, HEADER + rows);
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        ZR::MVC::Facade::Instance().RegisterProxy(proxy);
        merchant->coc_id = 41;
        merchant->status = status;
        merchant->startTime = start;
        merchant->endTime = NOW + 3600;
    }
    // A missing shop or tab and an existing but empty one both give an empty result here. A test
    // that needs the difference asks GetItemsByTypeAndTab() directly, which returns null for a
    // missing one.
    std::vector<int32_t> Ids(int32_t type = 5, int32_t tab = 0) const
    {
        std::vector<int32_t> ids;
        if (const auto* goods = proxy->CurrentMerchant()->GetItemsByTypeAndTab(type, tab))
            for (const auto& g : *goods)
                ids.push_back(g->id());
        return ids;
    }

    // Declared first, so it is built before the proxy and the merchant and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<MapMerchantProxy> proxy = std::make_shared<MapMerchantProxy>();
    std::shared_ptr<MapMerchantVO> merchant = std::make_shared<MapMerchantVO>();
};

// A LIMIT above zero wins over PERSON_LIMIT: good 1 has 5 and 9, and its personal count reads
// UNLIMITED. With LIMIT 0, as for goods 2 and 3, the personal limit counts instead.
TEST_F(MapMerchantGoodsTest, OneLimitAppliesAndTheOtherReadsUnlimited)
{
    Table("1,41,5,0,1,1,\"[{1,4001,2}]\",0,\"[{1,4002,1},{1,4004,5}]\",5,9,0,0,0\n"
          "2,41,5,0,2,2,\"[{1,4001,1}]\",0,\"[{2,6,150},{2,6,999}]\",0,3,0,0,0\n"
          "3,41,5,0,3,3,\"[{1,4001,1}]\",0,\"[{3,2,500}]\",0,3,0,0,0\n");
    // A state starts with the good's PID and the count sold. For good 1, 5 - 7 would be -2, so the
    // remainder stops at 0. State 99 has no table row and adds no good.
    proxy->SeedMerchant(merchant, { { 1, 7, 1 }, { 2, 1, 0 }, { 99, 5, 0 } });
    const auto* goods = proxy->CurrentMerchant()->GetItemsByTypeAndTab(5, 0);
    ASSERT_TRUE(goods);
    ASSERT_EQ(goods->size(), 3u);
    // Sorted: the bought good (2) after the others, the sold-out one (1) after those in stock.
    EXPECT_EQ(Ids(), (std::vector<int32_t> { 3, 1, 2 }));
    const auto byId = [&](int32_t id) {
        for (const auto& g : *goods)
            if (g->id() == id)
                return g;
        return std::shared_ptr<MapMerchantItemVO> {};
    };
    EXPECT_EQ(byId(1)->limitCount(), 0) << "LIMIT 5 with 7 sold";
    EXPECT_EQ(byId(1)->personlimitCount(), MapMerchantItemVO::UNLIMITED);
    // EXCHANGE_TYPE decides how STORE_PRICE is read. Type 1 keeps both item triples in buyItems,
    // type 2 takes the price 150 from {2,6,150}, and type 3 turns {3,2,500} into resource 2 with
    // amount 500.
    EXPECT_EQ(byId(1)->buyItems.size(), 2u);
    EXPECT_EQ(byId(1)->itemId(), 4001);
    EXPECT_EQ(byId(1)->count(), 2);
    EXPECT_EQ(byId(2)->limitCount(), MapMerchantItemVO::UNLIMITED);
    EXPECT_EQ(byId(2)->personlimitCount(), 2) << "PERSON_LIMIT 3 with 1 sold";
    EXPECT_TRUE(byId(2)->HasPurchase);
    EXPECT_EQ(byId(2)->_price, 150) << "a gold price reads its first triple only";
    EXPECT_TRUE(byId(2)->buyItems.empty());
    EXPECT_EQ(byId(3)->resType, 2);
    EXPECT_EQ(byId(3)->resCount, 500);
    EXPECT_EQ(byId(3)->personlimitCount(), 3) << "missing from the server list: nothing sold";
    EXPECT_FALSE(byId(3)->HasPurchase);
}

TEST_F(MapMerchantGoodsTest, GoodsShowByPhaseAndARefreshAppendsWithoutSorting)
{
    // The ORDER cells 9, 1 and 5 would list the goods as 2, 3, 1. Good 2 has a view delay of 200
    // s, so its absence shows the phase rule and the order of the rest shows the sort.
    const std::string rows = "1,41,5,0,9,1,\"[{1,4001,1}]\",0,\"[{1,4002,1}]\",0,3,0,0,0\n"
                             "2,41,5,0,1,1,\"[{1,4001,1}]\",0,\"[{1,4002,1}]\",0,3,200,0,0\n"
                             "3,41,5,0,5,1,\"[{1,4001,1}]\",0,\"[{1,4002,1}]\",0,3,0,0,0\n";
    struct Case {
        MapMerchantStatus status;
        std::vector<int32_t> listed;
    };
    const std::vector<Case> cases {
        { MapMerchantStatus::PREPARE, { 3, 1 } },  // a positive view delay hides the good
        { MapMerchantStatus::CLOSE, { 2, 3, 1 } }, // nothing is hidden once closed
        { MapMerchantStatus::OPEN, { 3, 1 } },     // visible 200 s after a start 100 s ago
    };
    // Each pass needs a fresh proxy and merchant; goods seeded in the pass before would otherwise
    // turn the first load into a refresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        testsupport::EmptyFacade();
        proxy = std::make_shared<MapMerchantProxy>();
        merchant = std::make_shared<MapMerchantVO>();
        Table(rows, c.status);
        proxy->SeedMerchant(merchant, {});
        EXPECT_EQ(Ids(), c.listed);
    }
    // This continues from the last case, so that one must stay OPEN. Good 2 becomes visible at NOW
    // - 100 + 200 = NOW + 100, which has now passed. A refresh that sorted would put it first and
    // the bought good 3 last.
    Settings::SetServerTime(NOW + 150);
    proxy->SeedMerchantItems({ { 3, 1, 0 } }, true);
    EXPECT_EQ(Ids(), (std::vector<int32_t> { 3, 1, 2 })) << "a good now visible comes last; the bought one stays where it was";
    EXPECT_FALSE(proxy->CurrentMerchant()->GetItemTabsByType(4));
    EXPECT_FALSE(proxy->CurrentMerchant()->GetItemsByTypeAndTab(5, 7));
}

// Row 1 starts its sale 5000 s after the merchant's start, and row 2 has list cells that cannot be
// read as an item or a price.
TEST_F(MapMerchantGoodsTest, TimesFromTheServerStayInRange)
{
    Table("1,41,5,0,1,1,\"[{1,4001,1}]\",0,\"[{1,4002,1}]\",0,3,0,5000,0\n"
          "2,41,5,0,2,1,\"nonsense\",0,\"[{1}]\",0,3,0,0,0\n");
    proxy->SeedMerchant(merchant, {});
    auto current = proxy->CurrentMerchant();
    // The server clock reads NOW + 1 once set.
    EXPECT_EQ(current->LeftTime(), 3599);
    // The duration is 100 s before NOW plus 3600 s after it, 3700 in all, of which 3599 are left.
    EXPECT_NEAR(current->progress(), 3599.f / 3700.f, 1e-6f);
    const auto* goods = current->GetItemsByTypeAndTab(5, 0);
    ASSERT_TRUE(goods);
    ASSERT_EQ(goods->size(), 2u);
    // With the clock at NOW + 1 this is -100 + 0 + 5000 - 1 = 4899.
    EXPECT_EQ((*goods)[0]->LeftTime(), 4899) << "start + view + sale - now";
    EXPECT_FALSE((*goods)[1]->item) << "unreadable cells leave the good empty";
    EXPECT_TRUE((*goods)[1]->buyItems.empty());
    // The distance between these two ends is 4294967295, which does not fit in 32 signed bits. The
    // duration must still come out as at least 1, since progress() gives a share of it.
    current->startTime = INT32_MIN;
    current->endTime = INT32_MAX;
    EXPECT_GT(current->LeftTime(), 0);
    EXPECT_GE(current->duration(), 1);
}

// Sorted keys would give shops 2, 10 and tabs 1, 3, so the expected 10, 2 and 3, 1 can come only
// from the table's order. Good 4 becomes visible at NOW + 800 and is therefore hidden.
TEST_F(MapMerchantGoodsTest, ShopsAndTabsKeepTheOrderTheyFirstAppearInTheTable)
{
    Table("1,41,10,3,1,2,\"[{1,4001,1}]\",0,\"[{2,6,1}]\",0,3,0,0,0\n"
          "2,41,2,1,1,2,\"[{1,4001,1}]\",0,\"[{2,6,1}]\",0,3,0,0,0\n"
          "3,41,10,1,1,2,\"[{1,4001,1}]\",0,\"[{2,6,1}]\",0,3,0,0,0\n"
          "4,41,10,3,2,2,\"[{1,4001,1}]\",0,\"[{2,6,1}]\",0,3,900,0,0\n");
    proxy->SeedMerchant(merchant, {});
    std::vector<int32_t> shops, tabs;
    for (const auto& [type, byTab] : proxy->CurrentMerchant()->itemDic)
        shops.push_back(type);
    for (const auto& [tab, goods] : *proxy->CurrentMerchant()->GetItemTabsByType(10))
        tabs.push_back(tab);
    EXPECT_EQ(shops, (std::vector<int32_t> { 10, 2 }));
    EXPECT_EQ(tabs, (std::vector<int32_t> { 3, 1 }));
    EXPECT_EQ(Ids(10, 3), (std::vector<int32_t> { 1 })) << "the hidden good left, its tab stays";
    EXPECT_EQ(MapMerchantProxy::GetTabNames(10, 3), "merchant.type10.tab3.title");
}

TEST_F(MapMerchantGoodsTest, AGoodReadsItsRowAndAGoodWithoutAnItemShowsNothing)
{
    // The reward of row 1 is a {2,...} triple and not an item triple {1,...}, so the good exists
    // without an item. Its price and limit must still read normally.
    Table("1,41,5,0,1,2,\"[{2,6,100}]\",40,\"[{2,6,30}]\",0,3,0,0,2\n"
          "2,41,5,0,2,1,\"[{1,4001,1}]\",0,\"[{1,4002,3},{1,4004,1}]\",4,0,0,0,1\n");
    proxy->SeedMerchant(merchant, {});
    const auto* goods = proxy->CurrentMerchant()->GetItemsByTypeAndTab(5, 0);
    ASSERT_TRUE(goods);
    ASSERT_EQ(goods->size(), 2u);
    const auto& noItem = *(*goods)[0];
    EXPECT_FALSE(noItem.item);
    EXPECT_EQ(noItem.itemId(), 0);
    EXPECT_EQ(noItem.count(), 0);
    EXPECT_EQ(noItem.itemName(), "");
    EXPECT_EQ(noItem.buyType(), MapMerchantBuyType::COUNT_LIMIT);
    EXPECT_EQ(noItem.coinType(), MapMerchantItemVO::CoinType::GOLD);
    EXPECT_EQ(noItem.price(), 30);
    EXPECT_EQ(noItem.oriPrice(), 40);
    EXPECT_TRUE(noItem.HasPersonLimit());
    const auto& exchange = *(*goods)[1];
    EXPECT_FALSE(exchange.HasPersonLimit());
    EXPECT_EQ(exchange.buyType(), MapMerchantBuyType::GREAT_VALUE);
    // The count comes from the first triple, {1,4002,3}; the second one holds 1.
    EXPECT_EQ(exchange.exchangeItemCount(), 3);
    // Both delays are zero, so the sale starts with the merchant itself.
    EXPECT_EQ(exchange.startSaleTime(), NOW - 100);
    EXPECT_FALSE(proxy->CurrentMerchant()->GetItemsByTypeAndTab(5, 1));
}

TEST_F(MapMerchantGoodsTest, TheCityMerchantDescribesItsShopApart)
{
    // An obj_id of -1 marks the city merchant and picks its own text key; 0 gets the common one.
    MapMerchantVO city;
    city.obj_id = -1;
    EXPECT_EQ(city.desc(), "common.city.merchant.shopdesc");
    city.obj_id = 0;
    EXPECT_EQ(city.desc(), "common.merchant.shopdesc");
    // Nothing was seeded in this test, so callers may use CurrentMerchant() before the first
    // server reply without a null check.
    ASSERT_TRUE(proxy->CurrentMerchant()) << "an empty merchant from the start";
    EXPECT_EQ(proxy->CurrentMerchant()->obj_id, 0);
    EXPECT_TRUE(proxy->CurrentMerchant()->itemDic.empty());
}

}
