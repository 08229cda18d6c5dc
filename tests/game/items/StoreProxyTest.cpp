/*
 * Feeds StoreProxy small store tables and checks the catalogue, prices, hot ranks and tab names it
 * gives back. Table() registers a GDSManager holding the rows with the facade, storeMap() turns
 * them into offers by tab, and Catalogue() reduces those to item ids that can be compared. Once
 * built from data the catalogue is kept, so a table has to be registered before the storeMap()
 * call that should see it.
 */
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "content/tables/ItemConstants.h"
#include "content/tables/ItemTables.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "game/items/StoreProxy.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Listing = std::map<int32_t, std::vector<int32_t>>;

class StoreProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is one shared instance, so proxies left in it would be found by this test;
        // they go before the new store is registered.
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        // With no text service installed, getTabName() gives back the keys that TabNames compares.
        Service<II18n>::Install(nullptr);
        ZR::MVC::Facade::Instance().RegisterProxy(store);
    }
    void TearDown() override { ZR::MVC::Facade::Instance().RemoveAllProxy(); }

    std::shared_ptr<GDSManager> Table(const std::string& rows)
    {
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_store, "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n" + rows);
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        return gds;
    }
    Listing Catalogue()
    {
        Listing listing;
        for (const auto& [tab, offers] : store->storeMap())
            for (const auto& offer : offers)
                listing[tab].push_back(offer->storeGds()->ID);
        return listing;
    }

    std::shared_ptr<StoreProxy> store { std::make_shared<StoreProxy>() };
};

TEST_F(StoreProxyTest, CatalogueByTabWithTheHotItemsFirst)
{
    // In the first case D has hot rank 1 and C rank 2, so tab 0 lists D, C. In tab 1 B has order 1
    // and A order 2, so B comes first. Both hot items stay in their own tabs as well.
    constexpr int32_t A = 101, B = 102, C = 103, D = 104;
    struct Case {
        const char* name;
        std::string rows;
        Listing catalogue;
    } cases[] = {
        { "the hot items by rank, then each tab by order",
            "1,101,2,0,50,0\n"
            "1,102,1,0,60,0\n"
            "3,103,1,0,70,2\n"
            "2,104,5,0,80,1\n",
            { { 0, { D, C } }, { 1, { B, A } }, { 2, { D } }, { 3, { C } } } },
        { "no hot rank: no hot tab", "4,101,1,0,50,0\n2,102,1,0,60,-1\n", { { 2, { B } }, { 4, { A } } } },
        { "an empty table", "", {} },
        { "a tab-0 row beside hot items is left off", "0,105,1,0,10,0\n2,104,5,0,80,1\n", { { 0, { D } }, { 2, { D } } } },
        { "a tab-0 row without hot items lists as tab 0", "0,105,1,0,10,0\n", { { 0, { 105 } } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        // A new proxy for each case, since the one before it has already built and kept its
        // catalogue.
        store = std::make_shared<StoreProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(store);
        Table(c.rows);
        EXPECT_EQ(Catalogue(), c.catalogue);
    }
}

TEST_F(StoreProxyTest, AHotItemIsTwoRecordsAndTheTableStaysSorted)
{
    auto gds = Table("3,103,1,0,70,2\n1,101,2,0,50,0\n2,104,5,0,80,1\n1,102,1,0,60,0\n");
    const auto& catalogue = store->storeMap();
    ASSERT_EQ(catalogue.count(StoreProxy::HOT_TAB), 1u);
    const auto& hotD = catalogue.at(0).front();
    const auto& tabD = catalogue.at(2).front();
    EXPECT_NE(hotD, tabD);
    EXPECT_EQ(hotD->storeGds(), tabD->storeGds()) << "one shared row";
    EXPECT_EQ(hotD->storePrice(), 80);
    EXPECT_EQ(hotD->hotNum(), 1);

    std::vector<int32_t> order;
    for (const auto& row : gds->storeGDS())
        order.push_back(row->ID);
    // Sorted by tab, then by ORDER: 102 and 101 from tab 1, 104 from tab 2, 103 from tab 3.
    EXPECT_EQ(order, (std::vector<int32_t> { 102, 101, 104, 103 })) << "later readers see the sorted rows";
    EXPECT_EQ(&store->storeMap(), &catalogue) << "built once";
}

TEST_F(StoreProxyTest, PricesAndHotRanksOfTheFirstRowOfAnItem)
{
    // Item 101 is sold in tabs 1 and 5; the lookups take its first row, so 50 and rank 0, not 55
    // and 3. An unknown id gives 0 for both.
    Table("1,101,2,0,50,0\n5,101,1,0,55,3\n2,104,5,0,80,1\n");
    struct Case {
        int32_t id, price, hot;
    } cases[] = { { 101, 50, 0 }, { 104, 80, 1 }, { 999, 0, 0 } };
    for (const auto& c : cases) {
        EXPECT_EQ(StoreProxy::getStorePrice(c.id), c.price) << c.id;
        EXPECT_EQ(StoreProxy::getHotNum(c.id), c.hot) << c.id;
    }
    store->storeMap(); // sorts the table: tab 1 before tab 5 still
    EXPECT_EQ(StoreProxy::getStorePrice(101), 50);

    ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
    EXPECT_EQ(StoreProxy::getStorePrice(101), 0) << "no static data: not sold";
}

TEST_F(StoreProxyTest, TabNames)
{
    // Tabs 0 to 5 have words as keys; 6 and -1 fall back to the number itself.
    const std::pair<int32_t, const char*> cases[] = {
        { 0, "common.hot" }, { 1, "common.resource" }, { 2, "common.war" }, { 3, "common.buff" },
        { 4, "common.speedup" }, { 5, "common.other" }, { 6, "common.6" }, { -1, "common.-1" },
    };
    for (const auto& [tab, key] : cases)
        EXPECT_EQ(StoreProxy::getTabName(tab), key) << tab;
}

TEST_F(StoreProxyTest, WithoutStaticDataTheCatalogueIsEmptyAndBuiltOnceThereIsSome)
{
    // An empty result for want of data is not kept, or the table registered next would stay
    // unseen.
    EXPECT_TRUE(store->storeMap().empty());
    Table("1,101,1,0,50,0\n");
    EXPECT_EQ(Catalogue(), (Listing { { 1, { 101 } } }));
}

}
