// The alliance store's sections from its table and the stock, the buy window's limits,
// and the purchases through the devserver.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "content/tables/BuildingConstants.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceStoreHistory.h"
#include "game/alliance/AllianceStoreHistoryItem.h"
#include "game/alliance/AllianceStoreHistoryPage.h"
#include "game/alliance/AllianceStoreProxy.h"
#include "game/alliance/AllianceStoreTemplates.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include "game/items/BuyItemVO.h"
#include "net/records/AllianceServiceRecords.h"
#include "tests/support/OutsideTexts.h"
#include <boost/json.hpp>
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

using ZRServer::ApiShopItemVO;
using Sections = AllianceStoreProxy::Sections;

// 4001 and 4002 always on sale, 4003 too but unlocked at castle level 9; 4004 in
// catalogue section 30 listed before section 20's 4001 and 4002; 4013 in section 40,
// locked; 4003 also in section 20. The castle is at level 5.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n"
                              "4002,401,1,item.b,icon_b,,,,,1,1,0,,0,0\n"
                              "4003,401,1,item.c,icon_c,,,,,9,1,0,,0,0\n"
                              "4004,401,1,item.d,icon_d,,,,,1,1,0,,0,0\n"
                              "4013,13,1,item.box,icon_box,,,,,9,1,0,,0,0\n";
// The same item may stand in several tabs, so 4001 is in both 10 and 20. Tab 10 feeds the always
// on sale section, and the other tabs make up the catalogue. Tab 30 comes before tab 20, so a list
// kept in table order would fail the sorting test.
constexpr const char* STORE = "ID,ORDER,LOYALTY_PRICE,FUNDS_PRICE,CATALOG_TAB\n"
                              "4001,1,300,500,10\n"
                              "4002,2,100,1000,10\n"
                              "4003,3,100,1000,10\n"
                              "4004,4,100,1000,30\n"
                              "4001,5,300,500,20\n"
                              "4002,6,300,500,20\n"
                              "4013,7,300,500,40\n"
                              "4003,8,300,500,20\n";

// Runs the store proxy on small tables and a devserver. Most checks compare a whole section list
// as one line of text, so an extra, missing or misplaced item shows up at once.
class AllianceStoreProxyTest : public AllianceCatalogueTest {
public:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_alliance_store, STORE);
        ZR::MVC::Facade::Instance().RegisterProxy(store);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        // Level 5 lies between the unlock levels 1 and 9, so the tables hold both listed and
        // locked items. Tests seed the castle again to move this limit.
        city->SeedBuildings({ Building(1, CASTLE, 5, 0) });
        player->playerVO->setAllianceID(77);
    }
    // The history window's content as the frame makes it, its mediator and its page.
    struct History {
        std::shared_ptr<engine::SceneObject> root;
        std::shared_ptr<AllianceStoreHistoryMediator> mediator;
        std::shared_ptr<AllianceStoreHistoryPage> page;
    };
    // The templates must be registered before the content is loaded, and the mediator is looked up
    // once the content exists. Either cast or search may give null, so callers assert both before
    // use. The caller keeps the root and destroys it.
    static History OpenHistory()
    {
        AllianceStoreTemplates::Register();
        auto root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(AllianceStoreHistory::CONTENT_ID)));
        auto mediator = std::dynamic_pointer_cast<AllianceStoreHistoryMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(AllianceStoreHistoryMediator::NAME));
        auto page = root->GetComponentInChildren<AllianceStoreHistoryPage>(true);
        return { root, mediator, page };
    }
    // Sets just the two fields the section builders are tested on, the item and its count.
    static ApiShopItemVO Stock(int32_t id, int32_t count)
    {
        ApiShopItemVO s;
        s.item_id = id;
        s.count = count;
        return s;
    }
    // "section: id*number ..." per section.
    static std::string Text(const Sections& sections)
    {
        // A section of catalogue 0 with 4 of item 4001 prints as "0: 4001*4". A section without
        // items prints its number and colon alone, as "40:" does, which tells an empty section
        // from a missing one.
        std::string text;
        for (const auto& s : sections) {
            text += (text.empty() ? "" : " | ") + std::to_string(s->catalog) + ":";
            for (const auto& item : s->storeItems)
                text += " " + std::to_string(item->id()) + "*" + std::to_string(item->number);
        }
        return text;
    }
    static constexpr int32_t CASTLE = static_cast<int32_t>(BuildingConstants::CASTLE);
    std::shared_ptr<AllianceStoreProxy> store { std::make_shared<AllianceStoreProxy>() };
};

TEST_F(AllianceStoreProxyTest, TheStoreListsTheUnlockedAlwaysOnSaleItemsThenTheStockedOnes)
{
    Sections got;
    // The list arrives through the callback once the reply is handled, so got may be read only
    // after Handled has returned.
    ASSERT_TRUE(Handled(16080, [&] { store->GetStoreList([&](const Sections& s) { got = s; }); }));
    EXPECT_EQ(Body(16080), R"({"alliance_id":77})");
    // The world's stock: 4 of 4001 and 1 of 4002.
    EXPECT_EQ(Text(got), "10: 4001*-1 4002*-1 | 0: 4001*4 4002*1");
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->storeItems[0]->loyalty_price, 300);
    EXPECT_EQ(got[0]->storeItems[0]->Name(), "item.a");
    EXPECT_EQ(got[0]->CatalogType(), "alliancestore.10.name");

    // Built again after the castle's upgrade, the locked item is listed.
    city->SeedBuildings({ Building(1, CASTLE, 9, 0) });
    ASSERT_TRUE(Handled(16080, [&] { store->GetStoreList([&](const Sections& s) { got = s; }); }));
    EXPECT_EQ(Text(got), "10: 4001*-1 4002*-1 4003*-1 | 0: 4001*4 4002*1");

    // Counts of 0, an item without a row and a locked one give no stocked section.
    city->SeedBuildings({ Building(1, CASTLE, 5, 0) });
    // Each entry is dropped for its own reason: 4001 has a count of 0, 4999 has no row in the item
    // table, and 4003 needs level 9 while the castle is at 5. With none left, the stocked section
    // is left out instead of being shown empty.
    server.SetReply(16080, R"({"list":[{"id":1,"item_id":4001,"count":0},{"id":2,"item_id":4999,"count":3},{"id":3,"item_id":4003,"count":2}]})");
    ASSERT_TRUE(Handled(16080, [&] { store->GetStoreList([&](const Sections& s) { got = s; }); }));
    EXPECT_EQ(Text(got), "10: 4001*-1 4002*-1");
}

TEST_F(AllianceStoreProxyTest, TheCatalogueSectionsComeSortedWithTheirStockAndLockedOnesEmpty)
{
    // 4002 comes twice, and the first count wins: the result is 7, neither 9 nor the sum of 16.
    // 4001 isn't in the stock and counts as 0, the same as 4004, which is there with 0.
    const std::vector<ApiShopItemVO> stock { Stock(4002, 7), Stock(4002, 9), Stock(4004, 0) };
    const auto sections = AllianceStoreProxy::GetCataLogList(&stock);
    // The locked 4003 is left out of section 20. Section 40 loses its only item, 4013, but keeps
    // its place as an empty section.
    EXPECT_EQ(Text(sections), "20: 4001*0 4002*7 | 30: 4004*0 | 40:");
    EXPECT_EQ(sections.back()->height(), 259);
    // A null stock is accepted and gives every listed item a number of 0, with the same sections.
    EXPECT_EQ(Text(AllianceStoreProxy::GetCataLogList(nullptr)), "20: 4001*0 4002*0 | 30: 4004*0 | 40:");
}

TEST_F(AllianceStoreProxyTest, ASectionIsOneLineOf259AndEachFurtherLineOfFourAdds192)
{
    // The sizes stand on both sides of each line break. Four items still fit one line at 259, five
    // need a second at 259 + 192 = 451, and nine need a third at 259 + 2 * 192 = 643. No items
    // count as one line.
    for (const auto& [items, height] : std::vector<std::pair<int, int>> { { 0, 259 }, { 1, 259 }, { 4, 259 }, { 5, 451 }, { 8, 451 }, { 9, 643 }, { 12, 643 } }) {
        AllianceStoreVO section(20);
        // Resizing fills the section with null items, which is enough because the height depends
        // on their number alone.
        section.storeItems.resize(static_cast<size_t>(items));
        EXPECT_EQ(section.height(), height) << items;
    }
}

TEST_F(AllianceStoreProxyTest, TheBuyWindowOffersWhatTheBalanceAndTheStockAllow)
{
    // Side 0 is the store, paid in loyalty with the silver sign. Side 1 is the catalogue, paid in
    // funds with the gold sign. A number of -1 means always on sale, without a stock limit or a
    // warning.
    struct Case {
        const char* name;
        int32_t side, price, number, loyalty, funds;
        int32_t total, coin;
        const char* sign;
        const char* warning;
    };
    // The total is the balance divided by the price, rounded down, and on side 0 also limited by
    // the stock. So 1000 / 300 gives 3, a stock of 2 lowers it to 2, and 200 / 300 gives 0. On
    // side 1, 1600 / 500 gives 3 although the number is 1. A price of 0 gives a total of 0.
    const Case cases[] = {
        { "always on sale", 0, 300, -1, 1000, 0, 3, 1000, "common_sliver", "" },
        { "stocked: the stock", 0, 300, 2, 1000, 0, 2, 1000, "common_sliver", "common.alliancestoreitemown: 2" },
        { "stocked: the loyalty", 0, 300, 2, 200, 0, 0, 200, "common_sliver", "common.alliancestoreitemown: 2" },
        { "catalogue: the funds alone", 1, 500, 1, 0, 1600, 3, 1600, "common_gold", "common.alliancestoreitemown: 1" },
        { "a price of 0", 0, 0, -1, 1000, 0, 0, 1000, "common_sliver", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both balances are set for each case, so a record that read the wrong one would show it:
        // the catalogue case has a loyalty of 0.
        player->playerVO->loyalty = c.loyalty;
        alliance->alliance->allianceFunds = c.funds;
        const auto vo = AllianceStoreProxy::BuyItemRecord(4001, c.side, c.price, c.number, {});
        EXPECT_EQ(vo->itemId, 4001);
        EXPECT_EQ(vo->use, 0);
        EXPECT_EQ(vo->price, c.price);
        EXPECT_EQ(vo->total, c.total);
        EXPECT_EQ(vo->totalCoin, c.coin);
        EXPECT_EQ(vo->icoSign, c.sign);
        EXPECT_EQ(vo->warning, c.warning);
    }
}

TEST_F(AllianceStoreProxyTest, APurchaseSendsCountAndPriceThenCallsBackThenToasts)
{
    // Side 1 buys with request 16082. The callback writes into the same journal as the toasts, so
    // one list shows the order of the two.
    const auto catalogue = AllianceStoreProxy::BuyItemRecord(4001, 1, 500, 0, [&] { journal->lines.push_back("callback"); });
    ASSERT_TRUE(Handled(16082, [&] { catalogue->BuyItemHandler(4001, 3); }));
    // The point sent is the whole price, 3 * 500 = 1500, not the price of one.
    EXPECT_EQ(Body(16082), R"({"alliance_id":77,"item":4001,"count":3,"point":1500})");
    // The funds are taken over from the reply and not worked out here by subtracting the price.
    EXPECT_EQ(alliance->AllianceFunds(), 900) << "the reply's alliance";
    // Guards the index of size - 2 below, which would wrap around on a list with fewer than two
    // lines.
    ASSERT_GE(journal->lines.size(), 2u);
    EXPECT_EQ(journal->lines[journal->lines.size() - 2], "callback");
    // A search that may match only at position 0 is a test of the prefix, so the rest of the
    // toast's text is left open.
    EXPECT_EQ(journal->lines.back().rfind("toast toaster.item.purchase.successfully", 0), 0u) << journal->lines.back();

    // Side 0 buys with request 16081, and 2 * 100 = 200 is sent. The purchase is made without a
    // callback, which must not stop it.
    const auto shop = AllianceStoreProxy::BuyItemRecord(4002, 0, 100, -1, {});
    ASSERT_TRUE(Handled(16081, [&] { shop->BuyItemHandler(4002, 2); }));
    EXPECT_EQ(Body(16081), R"({"alliance_id":77,"item":4002,"count":2,"point":200})");
}

TEST_F(AllianceStoreProxyTest, TheTotalsGiveNothingOnAFailureAndThePurchasesTheirList)
{
    // The totals come as a pointer, which is null when the request failed. 99 stands for null, so
    // a failure can't be mistaken for an empty list of size 0.
    size_t members = 0;
    ASSERT_TRUE(Handled(16083, [&] { store->GetTotalHistory([&](const auto* list) { members = list ? list->size() : 99; }); }));
    EXPECT_EQ(members, 1u);
    size_t bought = 0;
    ASSERT_TRUE(Handled(16084, [&] { store->GetBuyHistory([&](const auto& list) { bought = list.size(); }); }));
    EXPECT_EQ(bought, 1u);

    bool heard = false;
    // With the error set, the test waits for the callback itself: it must still be called, or a
    // view waiting for the totals would never hear of the failure.
    server.SetError(16083, 9, "no", 1);
    store->GetTotalHistory([&](const auto* list) {
        heard = true;
        members = list ? list->size() : 99;
    });
    ASSERT_TRUE(Pump([&] { return heard; }));
    EXPECT_EQ(members, 99u) << "no list";
}

TEST_F(AllianceStoreProxyTest, TheHistoryListsPurchasesInReplyOrderAndMembersByFundsEarned)
{
    // The member with fewer funds comes first in the reply, so the page has to sort to put High on
    // top.
    server.SetReply(16083, R"({"list":[{"player_name":"Low","alliance_point":5,"clan_point":1200},{"player_name":"High","alliance_point":3000,"clan_point":7}]})");
    // Both purchases have the same time, and the names run against their order, so sorting by name
    // would be noticed.
    server.SetReply(16084, R"({"list":[{"player_name":"Second","item_id":4002,"item_count":1500,"time":1},{"player_name":"First","item_id":4001,"item_count":2,"time":1}]})");
    const auto history = OpenHistory();
    const auto root = history.root;
    const auto mediator = history.mediator;
    const auto page = history.page;
    ASSERT_TRUE(mediator && page);
    auto rows = [&] {
        std::vector<std::string> out;
        for (const auto& row : page->titles)
            out.push_back(row[0] + "|" + row[1] + "|" + row[2]);
        return out;
    };
    ASSERT_TRUE(Handled(16083, [&] { mediator->OpenPageHandler(0); }));
    // The middle column is alliance_point, the value sorted by, and the last one is clan_point.
    // Numbers from a thousand on are printed with separators.
    EXPECT_EQ(rows(), (std::vector<std::string> { "High|3,000|7", "Low|5|1,200" }));
    EXPECT_EQ(page->lblTitle1.Get()->Text(), "alliancestore.history.fundsearned");
    // The same page is filled again for the other tab, and its column titles change along with its
    // rows.
    ASSERT_TRUE(Handled(16084, [&] { mediator->OpenPageHandler(1); }));
    ASSERT_EQ(page->titles.size(), 2u);
    EXPECT_EQ(page->titles[0][0], "Second");
    EXPECT_EQ(page->titles[0][1], "item.b x 1,500");
    EXPECT_EQ(page->titles[1][1], "item.a x 2");
    EXPECT_EQ(page->lblTitle2.Get()->Text(), "alliancestore.history.time");

    // A reply after the view closed changes nothing.
    ASSERT_TRUE(Handled(16083, [&] {
        // The request is started and the view destroyed in one go, so the reply finds the view
        // gone. The local pointers still hold the objects, and the handler has to notice that the
        // view was closed.
        mediator->OpenPageHandler(0);
        engine::SceneObject::DestroyImmediate(root);
    }));
}

TEST_F(AllianceStoreProxyTest, MembersNamesPrintAsTypedOnBothHistoryPages)
{
    const auto history = OpenHistory();
    const auto root = history.root;
    const auto mediator = history.mediator;
    const auto page = history.page;
    ASSERT_TRUE(mediator && page);
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // Serializing adds the quotes and escapes, so a name with quotes or backslashes still
        // makes a valid reply. That is why the name is put into the text below without quotes of
        // its own.
        const std::string name = boost::json::serialize(boost::json::value(typed));
        server.SetReply(16083, R"({"list":[{"player_name":)" + name + R"(,"alliance_point":5,"clan_point":1}]})");
        server.SetReply(16084, R"({"list":[{"player_name":)" + name + R"(,"item_id":4001,"item_count":2,"time":1}]})");
        // Page 0 shows the totals and page 1 the purchases. The index is copied into the lambda by
        // name because a structured binding can't be captured by a plain [&] before C++20.
        for (const auto& [code, index] : { std::pair { 16083, 0 }, std::pair { 16084, 1 } }) {
            ASSERT_TRUE(Handled(code, [&, index = index] { mediator->OpenPageHandler(index); }));
            app.Step();
            std::shared_ptr<AllianceStoreHistoryItem> first;
            // The row is found by its item index, so the check doesn't depend on the order in
            // which the list hands out its visible rows.
            for (const auto& row : page->listView.Get()->VisibleItems())
                if (auto item = std::dynamic_pointer_cast<AllianceStoreHistoryItem>(row); item && item->ItemIndex() == 0)
                    first = item;
            ASSERT_TRUE(first) << code;
            EXPECT_TRUE(testsupport::PrintsAsTyped(*first->lblTitle0.Get(), typed)) << code << ": " << first->lblTitle0.Get()->Text();
        }
    }
    // The root was made by this test, so it is destroyed here, once for all the names.
    engine::SceneObject::DestroyImmediate(root);
}
}
}
