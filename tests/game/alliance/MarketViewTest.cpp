// The market dialog's arithmetic over its rows: stock and caravan limits, the capacity
// shared between resources, the tax, the send button, the controls and the reset.
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/MarketNotification.h"
#include "game/alliance/MarketView.h"
#include "game/alliance/MarketViewItem.h"
#include "game/player/PlayerProxy.h"
#include "tests/support/TempFolder.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/toast/ToasterProxy.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Builds the dialog's content straight from its template, with no frame and no server. Stock is
// 5000 of each of four resources and the caravan figures are fixed, so the expected numbers follow
// from the typed amounts alone.
class MarketViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterProxy(std::make_shared<ToasterProxy>());
        auto& p = *player->playerVO;
        p.food = p.wood = p.stone = p.ore = 5000;
        AllianceTemplates::Register();
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(MarketView::CONTENT_ID)));
        view = root->GetComponent<MarketView>();
        // A failed assertion leaves SetUp here, before Figures would use the missing view.
        ASSERT_TRUE(view);
        Figures(1000, 0.25, 1);
    }
    void TearDown() override
    {
        // The view is destroyed while the proxies are still registered. The facade is a single
        // shared instance, so both proxies are taken out again for the next test.
        engine::SceneObject::DestroyImmediate(root);
        engine::Resources::Clear();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(PlayerProxy::NAME);
        facade.RemoveProxy(ToasterProxy::NAME);
    }
    // Replaces the three figures the view asks for, then resets it so that the row totals are
    // worked out again. Without the reset the rows would still show the limits of the old figures.
    void Figures(int64_t capacity, double tax, int32_t weight)
    {
        view->capacityOf = [capacity] { return capacity; };
        view->taxRateOf = [tax] { return tax; };
        view->weightOf = [weight](int32_t) { return weight; };
        view->ResetAll();
    }
    // Kinds count from 1 and the lists from 0, so kind 1 is element 0. A kind outside the list
    // throws from at() rather than reading past the end.
    std::shared_ptr<MarketViewItem> Row(int32_t kind) { return view->itemList.at(static_cast<size_t>(kind - 1)).Get(); }
    // Goes through the input's SetValue, so the row's limits act on the text as they do on an
    // entry: the count and the shown value may end up lower than what was typed.
    void Type(int32_t kind, const std::string& text) { Row(kind)->input.Get()->SetValue(text); }
    std::string After(int32_t kind) { return view->lblRes.at(static_cast<size_t>(kind - 1)).Get()->Text(); }
    bool SendOn() { return view->btnSend.Get()->IsEnabled(); }

    PlatformTempFolder folder;
    // Declared before root and view, so it is destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<MarketView> view;
};

TEST_F(MarketViewTest, TheCaravanIsSharedBetweenTheResourcesAndTaxed)
{
    Type(1, "1000");
    // Food already fills the caravan of 1000, so nothing is left for wood and its 500 is cut to 0.
    Type(2, "500");
    EXPECT_EQ(Row(1)->CurrentCount, 1000);
    EXPECT_EQ(Row(2)->CurrentCount, 0) << "the capacity is used up";
    EXPECT_EQ(After(1), "750");
    EXPECT_EQ(After(2), "0");
    EXPECT_EQ(view->lblCaravan.Get()->Text(), "1,000/1,000");
    // Lowering food to 600 frees 400, and wood's 500 is cut to that. After the tax of a quarter,
    // 600 leaves 450 and 400 leaves 300.
    Type(1, "600");
    Type(2, "500");
    EXPECT_EQ(Row(2)->CurrentCount, 400);
    EXPECT_EQ(After(1), "450");
    EXPECT_EQ(After(2), "300");
    EXPECT_EQ(Row(1)->input.Get()->Value(), "600");
}

TEST_F(MarketViewTest, AHeavyResourceTakesWhatTheCaravanHoldsInWholeUnits)
{
    Figures(10, 0, 4);
    // Three units of weight 4 load 12, more than the 10 the caravan holds. The rule answers with
    // the whole units that fit, 10 / 4 = 2, and the remaining 2 of capacity stay unused. Load
    // itself does not cut and reports the full 12.
    EXPECT_EQ(view->CapacityRule(1, 3), 2) << "12 over 10: (10 + 0 - 0) / 4";
    EXPECT_EQ(view->Load(1, 3), 12);
    // The rule divides by the weight, so a weight of 0 must not reach it as 0.
    Figures(10, 0, 0);
    EXPECT_EQ(view->WeightOf(1), 1) << "a weight of 0 is read as 1";
}

TEST_F(MarketViewTest, ARowWithoutStockShowsARedZeroAndItsPlusStopsAtZero)
{
    player->playerVO->wood = 0;
    // The row totals are taken from the stock during the reset, so the changed wood shows only
    // after it.
    view->ResetAll();
    auto wood = Row(2);
    EXPECT_EQ(wood->TotalCount, 0);
    EXPECT_EQ(wood->lblTotal.Get()->Text(), "/[FF0000]0");
    wood->OnPlus();
    EXPECT_EQ(wood->CurrentCount, 0);
    EXPECT_EQ(wood->slider.Get()->Value(), 0.f);
    // The total is the smaller of stock and what the caravan holds: 5000 in stock against 1000
    // gives 1,000.
    EXPECT_EQ(Row(1)->lblTotal.Get()->Text(), "/1,000") << "the caravan limits food below its stock";
    Figures(0, 0, 1);
    EXPECT_EQ(Row(1)->TotalCount, 0) << "no caravan, nothing to send";
}

TEST_F(MarketViewTest, TheControlsStayWithinTheRow)
{
    auto food = Row(1);
    food->OnMinus();
    EXPECT_EQ(food->CurrentCount, 0);
    food->OnPlus();
    EXPECT_EQ(food->CurrentCount, 1);
    Type(1, "abc");
    EXPECT_EQ(food->CurrentCount, 0) << "letters read as 0";
    EXPECT_EQ(food->input.Get()->Value(), "0");
    Type(1, "99999");
    EXPECT_EQ(food->CurrentCount, 1000) << "cut to the row's total";
    // The slider is a share of the row's total, so 0.25 of 1000 sets the count to 250. The count
    // then matches the slider, which stays where it was put.
    food->slider.Get()->SetValue(0.25f);
    EXPECT_EQ(food->CurrentCount, 250);
    EXPECT_FLOAT_EQ(food->slider.Get()->Value(), 0.25f);
}

TEST_F(MarketViewTest, TheSendButtonWaitsForSomethingLeftAfterTax)
{
    EXPECT_FALSE(SendOn());
    // At a tax of 0.9 a single unit leaves 0.1, which is cut to 0, so an amount above zero is not
    // enough to enable the button.
    Figures(1000, 0.9, 1);
    Type(1, "1");
    EXPECT_EQ(After(1), "0");
    EXPECT_FALSE(SendOn()) << "the tax cuts 1 to 0";
    // In a double, 1 - 0.9 is slightly less than 0.1, so 20 units leave just under 2 and the cut
    // gives 1. Rounding instead of cutting would show 2.
    Type(1, "20");
    EXPECT_EQ(After(1), "1") << "0.1 of 20 in floating point, cut";
    EXPECT_TRUE(SendOn());
}

TEST_F(MarketViewTest, TheRateShowsAsAPercentage)
{
    EXPECT_EQ(MarketView::RateText(0.25), "25%");
    EXPECT_EQ(MarketView::RateText(0.125), "12.5%");
    EXPECT_EQ(MarketView::RateText(0), "0%");
    // The rate is a fraction multiplied by 100 and is not limited to 100%, so 12.5 shows as 1250%.
    // Decimals appear only when there are some, as in 12.5%.
    EXPECT_EQ(MarketView::RateText(12.5), "1250%");
    view->RefreshRate();
    EXPECT_EQ(view->lblRate.Get()->Text(), "25%");
}

TEST_F(MarketViewTest, TheSuccessNoticeResetsEverything)
{
    Type(1, "300");
    Type(2, "200");
    // Sent through the facade rather than by calling the view, so the test also covers that the
    // view listens for this notice.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MarketNotification>(MarketNotification::RESOURCE_HELP_NOTICE, "Ally"));
    for (int32_t kind = 1; kind <= 4; ++kind) {
        EXPECT_EQ(view->ResourceDict[kind], 0);
        EXPECT_EQ(After(kind), "0");
        EXPECT_EQ(Row(kind)->CurrentCount, 0);
    }
    // The load goes back from 500 to 0 while the capacity of 1000 stays, as the reset clears the
    // amounts and not the figures.
    EXPECT_EQ(view->lblCaravan.Get()->Text(), "0/1,000");
    EXPECT_FALSE(SendOn());
}

}
