// The peddler page against the devserver: the offer on every opening, prices and badges,
// sold-out goods, buying, early renewal and the countdown's refresh.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityTemplates.h"
#include "game/city/CityWhiteMarket.h"
#include "game/city/CityWhiteMarketItem.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRWindow.h"
#include "ui/screen/ZRScreen.h"
#include <string>
#include <vector>

namespace {

// The second that offers are timed from. Renewal times are written as offsets from it, and even
// NOW + 7200, which is 1,767,007,200, stays within 32 bits.
constexpr int32_t NOW = 1'767'000'000;
constexpr std::string_view MARKET = "city_market_dialog";

// A good as the server writes it.
std::string Good(int iid, int bought, int limit, const std::string& reward, const std::string& price, int oldPrice = 0, int discount = 0)
{
    // Reward and price travel as quoted text inside the JSON, with braces of their own, and
    // nothing is escaped. The last number in the braces is the amount a cell shows: 5 for
    // {{1,4001,5}} and 1,200 for {{2,6,1200}}.
    return "{\"iid\":" + std::to_string(iid) + ",\"buy_count\":" + std::to_string(bought) + ",\"limit\":" + std::to_string(limit) + ",\"item_reward\":\""
        + reward + "\",\"old_price\":" + std::to_string(oldPrice) + ",\"price\":\"" + price + "\",\"discount\":" + std::to_string(discount) + "}";
}

std::string Shop(int next, int count, const std::vector<std::string>& goods)
{
    // A comma goes before a good once the list has text, so one good gets none and an empty vector
    // gives an empty array.
    std::string list;
    for (const auto& g : goods)
        list += (list.empty() ? "" : ",") + g;
    return "{\"next_refresh_time\":" + std::to_string(next) + ",\"gold_refresh_count\":" + std::to_string(count) + ",\"item_list\":[" + list + "]}";
}

// The first three goods differ on purpose: a gold price with a discount, a resource price already
// bought 1 of 1, and a limit of 2 with an old price but no discount. Goods 4 to 8 are plain
// fillers that complete the eight cells.
std::vector<std::string> EightGoods()
{
    std::vector<std::string> goods {
        Good(1, 0, 1, "{{1,4001,5}}", "{{2,6,1200}}", 2400, 50),
        Good(2, 1, 1, "{{1,4002,1}}", "{{2,3,5000}}"),
        Good(3, 0, 2, "{{1,4001,1}}", "{{2,6,80}}", 100, 0),
    };
    for (int i = 4; i <= 8; ++i)
        goods.push_back(Good(i, 0, 1, "{{1,4001,1}}", "{{2,1,10}}"));
    return goods;
}

// Opens the real dialog on a real frame, with the offer coming from the devserver's prepared
// replies.
class CityWhiteMarketTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        CityTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        CityTemplates::AddTo(*lib);
        // The library is filled before it is put under the path, and the frame is made after the
        // prefab proxy is registered.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        MakeFrame();
        Settle();
        Settings::SetServerTime(NOW);
        // The default offer renews an hour ahead, so its countdown stays away from zero. A test
        // that needs another offer replaces this reply before opening the page.
        Reply13043(Shop(NOW + 3600, 0, EightGoods()));
        app.Step();
    }
    // The scene objects go first, then the base fixture, and the registered resources last.
    void TearDown() override
    {
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // The reply stays in force for later requests until it is replaced, which the countdown tests
    // use to repeat a renewal that has already passed.
    void Reply13043(const std::string& shop) { server.SetReply(13043, "{\"time_limit_shop\":" + shop + "}"); }
    // Settles before returning, so the opening request is answered and the cells are filled by
    // then. The result may be null, so the tests assert it.
    std::shared_ptr<CityWhiteMarket> Open()
    {
        // The market dialog's first page.
        ZRFrameManager::Instance()->Show(std::string(MARKET), std::string(CityWhiteMarket::CONTENT_ID), {}, "popbigtabwindow");
        Settle();
        return Current<CityWhiteMarket>(MARKET);
    }
    // Moves the clock on by whole seconds; each request a frame sends is answered before
    // the next frame, however busy the machine.
    void Wait(int seconds)
    {
        for (int s = 0; s < seconds; ++s) {
            // Ten frames of 0.1 s make one second.
            for (int i = 0; i < 10; ++i) {
                app.GetClock().SetFrameLength(0.1);
                app.Step();
                Settle();
            }
        }
    }
    // Counts the requests with this code among those Sent() lists; ClearReceived in a test starts
    // the count again from zero.
    int Count(int32_t code) const
    {
        int n = 0;
        for (int32_t c : Sent())
            n += c == code;
        return n;
    }

};

TEST_F(CityWhiteMarketTest, TheRenewalCostsTwentyFiveMoreEachTime)
{
    // The price is 25 times one more than the renewals already made, so a count of 3 gives 4 * 25
    // = 100.
    for (const auto& [count, price] : std::vector<std::pair<int32_t, int64_t>> { { 0, 25 }, { 1, 50 }, { 3, 100 } })
        EXPECT_EQ(CityWhiteMarket::RefreshPrice(count), price);
}

TEST_F(CityWhiteMarketTest, OpeningAsksForTheOfferAndFillsTheEightCells)
{
    Reply13043(Shop(NOW + 3600, 3, EightGoods()));
    auto page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(Count(13043), 1);
    ASSERT_TRUE(page->grid.Get());
    EXPECT_EQ(page->grid.Get()->Object()->ChildCount(), 8);
    // Cells are named from zero, so the eighth is "7".
    EXPECT_EQ(page->grid.Get()->Object()->GetChild(7)->Name(), "7");
    EXPECT_FALSE(Shown(page->empty));
    EXPECT_TRUE(page->grid.Get()->Object()->ActiveSelf());
    // Follows from the count of 3 in the offer set above.
    EXPECT_EQ(Text(page->lblRefreshGold), "100");
    EXPECT_EQ(Text(page->lblRefresh), "common.refresh_now");

    auto gold = page->itmes[0].Get();
    ASSERT_TRUE(gold);
    EXPECT_TRUE(Shown(gold->btnGoldGroup));
    EXPECT_FALSE(Shown(gold->btnExchangeGroup));
    EXPECT_EQ(Text(gold->lblPrice), "1,200");
    EXPECT_EQ(Text(gold->lblResPrice), "2,400");
    EXPECT_TRUE(Shown(gold->promo)) << "a discount";
    EXPECT_TRUE(Shown(gold->number));
    EXPECT_EQ(Text(gold->lblNumber), "5");
    // The background is the measured label plus a fixed margin, so the expectation is built from
    // the label's width and holds for whatever font is used.
    EXPECT_EQ(gold->spNumberBG.Get()->Width(), gold->lblNumber.Get()->Width() + 18);
    EXPECT_EQ(Text(gold->lblPromo), "common.merchantvalue");
    EXPECT_EQ(gold->icoPromo.Get()->Width(), gold->lblPromo.Get()->Width() + 28);
    // The halving is done on integers before the conversion: a label 41 wide gives 20, and so x =
    // 75, not 75.5.
    EXPECT_FLOAT_EQ(gold->promo.Get()->LocalPosition().x, static_cast<float>(gold->lblPromo.Get()->Width() / 2) + 55);
    EXPECT_TRUE(gold->btnExchange.Get()->IsEnabled());
    EXPECT_FALSE(Shown(gold->goSold));

    // The price {{2,3,5000}} selects the resource button, where {{2,6,1200}} selected the gold
    // one.
    auto stone = page->itmes[1].Get();
    EXPECT_FALSE(Shown(stone->btnGoldGroup));
    EXPECT_TRUE(Shown(stone->btnExchangeGroup));
    EXPECT_EQ(Text(stone->lblResCount), "5,000");
    EXPECT_FALSE(Shown(stone->number)) << "a count of 1";
    EXPECT_FALSE(Shown(stone->promo));
    // Bought 1 with a limit of 1, so the sign shows and the button is off from the first drawing
    // on.
    EXPECT_TRUE(Shown(stone->goSold)) << "bought up to its limit";
    EXPECT_EQ(Text(stone->lblSold), "common.eliteshop.soldout");
    EXPECT_FALSE(stone->btnExchange.Get()->IsEnabled());
}

TEST_F(CityWhiteMarketTest, BuyingRedrawsEveryCellFromTheNewOffer)
{
    auto page = Open();
    ASSERT_TRUE(page);
    auto goods = EightGoods();
    goods[0] = Good(1, 1, 1, "{{1,4001,5}}", "{{2,6,1200}}", 2400, 50);
    // The eighth good was not bought, yet its price type and amount change in the answer, which
    // shows whether the redraw goes beyond the clicked cell.
    goods[7] = Good(8, 0, 1, "{{1,4001,3}}", "{{2,6,30}}");
    server.SetReply(13044, "{\"time_limit_shop\":" + Shop(NOW + 3600, 0, goods) + ",\"rewards\":{\"inventory\":{\"4001\":7}}}");
    auto cell = page->itmes[0].Get();
    cell->OnClickExchange();
    // Checked before Settle, while the reply has not been handled yet.
    EXPECT_FALSE(cell->btnExchange.Get()->IsEnabled()) << "while the request runs";
    Settle();
    EXPECT_NE(Body(13044).find("\"item_id\":1"), std::string::npos) << Body(13044);
    EXPECT_TRUE(Shown(cell->goSold));
    // Still off after the answer, now because the good has reached its limit and no longer because
    // a request is running.
    EXPECT_FALSE(cell->btnExchange.Get()->IsEnabled());
    EXPECT_EQ(Text(page->itmes[7].Get()->lblPrice), "30");
    EXPECT_TRUE(Shown(page->itmes[7].Get()->btnGoldGroup));
    EXPECT_EQ(page->vo->time_limit_shop->item_list[0].buy_count, 1) << "the kept offer takes the new goods";
}

TEST_F(CityWhiteMarketTest, TheEarlyRenewalSpinsTheCellsUntilTheAnswer)
{
    auto page = Open();
    ASSERT_TRUE(page);
    auto goods = EightGoods();
    // A changed price in a cell nobody clicked shows that the new offer was drawn.
    goods[2] = Good(3, 0, 2, "{{1,4001,1}}", "{{2,6,999}}");
    server.SetReply(13045, "{\"time_limit_shop\":" + Shop(NOW + 7200, 1, goods)
                               + ",\"player_resource\":{\"id\":1001,\"food\":1,\"wood\":2,\"stone\":3,\"ore\":4,\"silver\":5,\"gold\":475}}");
    page->OnClickRefreshButton();
    EXPECT_FALSE(page->refreshButton.Get()->IsEnabled());
    // Taken while the request runs and kept, so the later check looks at the same tween and sees
    // its style change from Loop to Once.
    auto spin = page->itmes[0].Get()->rotation.Get();
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->TweenStyle, engine::UITweener::Style::Loop);
    Settle();
    EXPECT_EQ(Count(13045), 1);
    EXPECT_TRUE(page->refreshButton.Get()->IsEnabled());
    EXPECT_EQ(spin->TweenStyle, engine::UITweener::Style::Once);
    // One renewal has been made, so the next costs 2 * 25.
    EXPECT_EQ(Text(page->lblRefreshGold), "50");
    EXPECT_EQ(Text(page->itmes[2].Get()->lblPrice), "999");
    // The gold comes from the answer's player_resource and is not worked out on the client.
    EXPECT_EQ(player->playerVO->gold, 475);
}

TEST_F(CityWhiteMarketTest, TheCountdownAsksAgainAfterItReachesZeroBackingOffUntilTheRenewalIsAhead)
{
    // The server clock reads NOW + 1 once set.
    Reply13043(Shop(NOW + 3, 0, EightGoods()));
    auto page = Open();
    ASSERT_TRUE(page);
    // Drops the opening request, so the counts below contain just what the countdown sent.
    server.ClearReceived();
    // The clock goes from NOW + 1 to NOW + 2, which leaves 1 second until the renewal at NOW + 3.
    Wait(1);
    EXPECT_EQ(Text(page->lblBusinessTime), "common.system.refresh 00:00:01");
    Wait(1);
    EXPECT_EQ(Text(page->lblBusinessTime), "common.system.refresh 00:00:00");
    Wait(1);
    EXPECT_EQ(Count(13043), 0) << "1.5 s after 0";
    // Taken together, the waits place the requests: the first in the 4th second, the second
    // between the 5th and the 8th, the third between the 13th and the 16th.
    Wait(1);
    EXPECT_EQ(Count(13043), 1);
    // The server still answers with the past renewal: it is asked again, each time later.
    Wait(1);
    EXPECT_EQ(Count(13043), 1) << "asked again at once";
    Wait(3);
    EXPECT_EQ(Count(13043), 2);
    Wait(5);
    EXPECT_EQ(Count(13043), 2) << "the second wait is twice the first";
    Wait(3);
    EXPECT_EQ(Count(13043), 3);
    // From here the server has a future renewal, but the page learns of it with its next request.
    Reply13043(Shop(NOW + 3600, 0, EightGoods()));
    // These 15 seconds leave room for the next, longer wait to run out and fetch the new offer.
    Wait(12);
    Wait(3);
    // The count is compared with itself three seconds later, since the point is that it stops
    // growing and not how high it got.
    const int asked = Count(13043);
    Wait(3);
    EXPECT_EQ(Count(13043), asked) << "a renewal ahead stops the asking";
    // rfind with position 0 tests the start of the text and leaves the seconds open. After 34
    // seconds of waiting the clock is near NOW + 35, so about 59:25 remains.
    EXPECT_EQ(Text(page->lblBusinessTime).rfind("common.system.refresh 00:59:", 0), 0u) << Text(page->lblBusinessTime);
}

TEST_F(CityWhiteMarketTest, AServerSlowToAnswerAtZeroGetsOneRequestNotOneASecond)
{
    Reply13043(Shop(NOW + 3, 0, EightGoods()));
    auto page = Open();
    ASSERT_TRUE(page);
    server.ClearReceived();
    // Held after the page has opened, so the opening request still gets its answer.
    server.HoldReplies(13043);
    // Zero comes after 2 seconds and the request in the 4th, so the reply is then held for about
    // ten more.
    Wait(14);
    EXPECT_EQ(Count(13043), 1) << "ten seconds of a held reply";
    server.ReleaseHeld();
    Settle();
    // The released answer carries the same past renewal, and one second is not enough for the
    // longer wait to end.
    Wait(1);
    EXPECT_EQ(Count(13043), 1) << "the answer said 0 again: the next waits longer";
}

TEST_F(CityWhiteMarketTest, TheEmptyViewShowsUntilTheOfferArrives)
{
    // A valid answer without time_limit_shop leaves the page with no offer to draw, so the grid
    // and the renewal button stay hidden.
    server.SetReply(13043, "{}");
    auto page = Open();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Shown(page->empty));
    EXPECT_FALSE(page->grid.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(page->refreshButton.Get()->Object()->ActiveSelf());
}

}
