// The multi-site window in the quick window: the most sites the funds and the room allow
// (a cost of 0 giving the room), the slider, the typed count and the two buttons with the
// cost they show, and the count handed on.
#include "content/tables/GDS.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/war/AllianceResourceMultySiteWindow.h"
#include "game/war/AllianceTerritoryResourceSiteVO.h"
#include "tests/game/war/TerritorySitesFixture.h"
#include "ui/frame/ContentID.h"
#include <limits>
#include <string>
#include <vector>

namespace territorytest {
namespace {

class AllianceTerritoryResourceSiteWindowTest : public TerritorySitesTest {
protected:
    // A farm entry with placed sites and what the window hands on.
    std::shared_ptr<AllianceResourceMultySiteWindow> Show(int32_t placed, int64_t funds)
    {
        // The funds are narrowed to 32 bits here; the amounts the tests pass, 5,000,000 at most,
        // fit.
        alliance->alliance->allianceFunds = static_cast<int32_t>(funds);
        entry = std::make_shared<ZRClient::AllianceBuildingVO>();
        entry->type = -1;
        entry->typeId = 4;
        // These count against the limit of 10, so 2 placed leave room for 8.
        entry->resource_site_count = placed;
        auto site = std::make_shared<AllianceTerritoryResourceSiteVO>();
        site->buildingvo = entry;
        // The callback just writes the count down, so these tests stop at the window and start no
        // placement. It captures the fixture, which has to outlive the window's use of it.
        site->callback = [this](int32_t count) { handed.push_back(count); };
        // The any must hold exactly this shared pointer type. Other content leaves the window
        // without a siteVO, as the last test shows.
        quick->TopWindow::Show(std::string(ContentID::ALLIANCE_TERRITORY_RESOURCE_SITE_WINDOW_CONTENT), std::any(site));
        app.Step();
        return Quick<AllianceResourceMultySiteWindow>();
    }
    // Puts count, most, input, slider and cost into one text, so a control that falls out of step
    // with the others shows up. The slider is printed with six decimals: 1 of 3 reads 0.333333.
    static std::string State(const AllianceResourceMultySiteWindow& w)
    {
        return std::to_string(w.cur_count) + " of " + std::to_string(w.total_count) + ", input " + w.input.Get()->Value() + ", slider "
            + std::to_string(w.slider.Get()->Value()) + ", cost " + w.lblCost.Get()->Text();
    }
    // Setting the text stands for typing; the count is taken from it on submit, which is called by
    // hand here.
    static void Type(AllianceResourceMultySiteWindow& w, const std::string& text)
    {
        w.input.Get()->SetValue(text);
        w.OnInputSubmit();
    }

    ZRClient::AllianceBuildingPtr entry;
    std::vector<int32_t> handed;
};

TEST_F(AllianceTerritoryResourceSiteWindowTest, TheMostIsWhatTheFundsPayForWithinTheRoomLeft)
{
    struct Case {
        int32_t placed;
        int64_t funds;
        int32_t total;
    };
    // With a cost of 30,000: 95,000 pays for 3, fewer than the room of 8. 5,000,000 would pay for
    // 166, so the room of 8 decides. 29,999 pays for none. 10 placed leave no room, and 12 placed
    // give 0 too, not -2.
    for (const Case c : { Case { 2, 95000, 3 }, Case { 2, 5000000, 8 }, Case { 0, 29999, 0 }, Case { 10, 5000000, 0 }, Case { 12, 5000000, 0 } }) {
        auto window = Show(c.placed, c.funds);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->total_count, c.total) << c.placed << " placed, funds " << c.funds;
        EXPECT_EQ(Text(window->lblDesc), ZR::Translate("common.placeresourcebuilding.desc"));
        // Hidden after each case so that the next Show opens the window afresh with its own entry
        // and funds.
        quick->Hide();
        app.Step();
    }
    // The arguments are funds, cost, limit and placed count. A cost of zero or below must not be
    // divided by, and gives the room 10 - 2; funds below zero give 0.
    EXPECT_EQ(AllianceResourceMultySiteWindow::TotalCount(5000000, 0, 10, 2), 8) << "no cost: the room";
    EXPECT_EQ(AllianceResourceMultySiteWindow::TotalCount(5000000, -5, 10, 2), 8);
    EXPECT_EQ(AllianceResourceMultySiteWindow::TotalCount(-100, 30000, 10, 2), 0);
}

TEST_F(AllianceTerritoryResourceSiteWindowTest, ACostOfNoneFromTheConfigurationGivesTheRoomLeft)
{
    // Set before Show, because the most is worked out when the window opens. With no cost, funds
    // of 0 do not hold the count down.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n120013,ALLIANCE_RESOURCE_LOYALTY,\"[{0,0,0,0}]\"\n");
    auto window = Show(2, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->total_count, 8);
    window->OnClickPlus();
    EXPECT_EQ(State(*window), "2 of 8, input 2, slider 0.250000, cost 0");
}

TEST_F(AllianceTerritoryResourceSiteWindowTest, TheWindowOpensOnOneSiteAndTheControlsKeepTheCountWithinOneAndTheMost)
{
    auto window = Show(2, 95000);
    ASSERT_TRUE(window);
    // One of three: the slider stands at 1/3 and the cost is 1 x 30,000.
    EXPECT_EQ(State(*window), "1 of 3, input 1, slider 0.333333, cost 30,000") << "the slider's start reported";
    window->OnClickPlus();
    window->OnClickPlus();
    // The third click finds the count already at the most and leaves it at 3.
    window->OnClickPlus();
    EXPECT_EQ(State(*window), "3 of 3, input 3, slider 1.000000, cost 90,000");
    window->OnClickMinus();
    EXPECT_EQ(State(*window), "2 of 3, input 2, slider 0.666667, cost 60,000");
    // 0.5 x 3 is 1.5, which gives 2. The count is within range, so the slider stays where it was
    // dragged and does not jump to 0.666667.
    window->slider.Get()->SetValue(0.5f);
    EXPECT_EQ(State(*window), "2 of 3, input 2, slider 0.500000, cost 60,000") << "1.5 rounds to the even 2";
    // 0.1 x 3 rounds to 0, which is raised to 1; after such a correction the slider is set to
    // match the count.
    window->slider.Get()->SetValue(0.1f);
    EXPECT_EQ(State(*window), "1 of 3, input 1, slider 0.333333, cost 30,000") << "below one: one, the slider moved to it";
    window->OnClickMinus();
    EXPECT_EQ(window->cur_count, 1);
}

TEST_F(AllianceTerritoryResourceSiteWindowTest, ATypedCountIsKeptWithinOneAndTheMostAndRewrittenWhenItWasNot)
{
    auto window = Show(2, 95000);
    ASSERT_TRUE(window);
    struct Case {
        const char* typed;
        const char* state;
    };
    // The cases run on one window, each starting from the state the last one left. 0 and -4 become
    // 1, and 50 becomes 3. " 2 " is read as 2 with its spaces left in the input, since nothing had
    // to be corrected. The twenty-digit number does not fit 64 bits and still ends at the most.
    // The last case leaves the count at 3, which the loop below relies on.
    for (const Case c : {
             Case { "2", "2 of 3, input 2, slider 0.666667, cost 60,000" },
             Case { "0", "1 of 3, input 1, slider 0.333333, cost 30,000" },
             Case { "50", "3 of 3, input 3, slider 1.000000, cost 90,000" },
             Case { "-4", "1 of 3, input 1, slider 0.333333, cost 30,000" },
             Case { " 2 ", "2 of 3, input  2 , slider 0.666667, cost 60,000" },
             Case { "99999999999999999999", "3 of 3, input 3, slider 1.000000, cost 90,000" },
         }) {
        Type(*window, c.typed);
        EXPECT_EQ(State(*window), c.state) << "typed \"" << c.typed << "\"";
    }
    // Nothing that is no number changes the count.
    for (const char* ignored : { "", "abc", "1,2", "2x", "+" }) {
        // The whole text has to be a number: "1,2" and "2x" are not read as 1 or 2. The input
        // keeps what was typed.
        Type(*window, ignored);
        EXPECT_EQ(window->cur_count, 3) << "typed \"" << ignored << "\"";
        EXPECT_EQ(window->input.Get()->Value(), ignored);
    }
}

TEST_F(AllianceTerritoryResourceSiteWindowTest, WithFundsBelowOneSiteSliderAndMinusGiveOneAndPlusAndTypingGiveNone)
{
    auto window = Show(2, 20000);
    ASSERT_TRUE(window);
    // 20,000 does not pay for one site, yet the window opens on 1. One of none has no quotient, so
    // the slider is put at its end.
    EXPECT_EQ(State(*window), "1 of 0, input 1, slider 1.000000, cost 30,000") << "one of none reads as the slider's end";
    // Plus holds the count to the most, here 0, so it lowers the count from 1 to 0.
    window->OnClickPlus();
    EXPECT_EQ(State(*window), "0 of 0, input 0, slider 0.000000, cost 0");
    // Minus holds the count to at least 1, so it raises 0 to 1.
    window->OnClickMinus();
    EXPECT_EQ(window->cur_count, 1);
    // With a most of 0 any slider position works out at 0, which is then raised to 1.
    window->slider.Get()->SetValue(0.0f);
    window->slider.Get()->SetValue(0.7f);
    EXPECT_EQ(window->cur_count, 1);
    // 5 is above the most and becomes 0, while the 0 typed next is below one and becomes 1. The
    // bound that is broken decides, even though the two contradict each other here.
    Type(*window, "5");
    EXPECT_EQ(State(*window), "0 of 0, input 0, slider 0.000000, cost 0");
    Type(*window, "0");
    EXPECT_EQ(window->cur_count, 1);
    EXPECT_EQ(AllianceResourceMultySiteWindow::SliderValue(1, 0), 1.0f);
    EXPECT_EQ(AllianceResourceMultySiteWindow::SliderValue(0, 0), 0.0f);
}

TEST_F(AllianceTerritoryResourceSiteWindowTest, PlaceHidesTheQuickWindowAndHandsOnTheCount)
{
    auto window = Show(2, 5000000);
    ASSERT_TRUE(window);
    Type(*window, "6");
    window->OnClickPlace();
    app.Step();
    // One element means the callback ran once, with the typed 6 and not the opening count.
    EXPECT_EQ(handed, std::vector<int32_t> { 6 });
    EXPECT_FALSE(quick->IsShowUI());
}

TEST_F(AllianceTerritoryResourceSiteWindowTest, WithNoSiteAffordablePlaceHandsNothingOn)
{
    auto window = Show(2, 20000);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->total_count, 0);
    ASSERT_EQ(window->cur_count, 1) << "the count shown never falls below one";
    // The count is 1 here and the most is 0, so Place cannot go by the count alone. Plus then
    // brings the count to 0, and the second click covers that case as well.
    window->OnClickPlace();
    window->OnClickPlus();
    window->OnClickPlace();
    app.Step();
    EXPECT_TRUE(handed.empty()) << "nothing to pay for a site with";
}

TEST_F(AllianceTerritoryResourceSiteWindowTest, DataThatIsNoSiteEntryLeavesTheWindowEmpty)
{
    // The any holds a string where the window expects its site data.
    quick->TopWindow::Show(std::string(ContentID::ALLIANCE_TERRITORY_RESOURCE_SITE_WINDOW_CONTENT), std::any(std::string("farm")));
    app.Step();
    auto window = Quick<AllianceResourceMultySiteWindow>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->siteVO);
    // With no siteVO the handlers have neither an entry nor a callback, and must return without
    // touching them.
    window->OnClickPlus();
    window->OnClickPlace();
    EXPECT_TRUE(handed.empty());
}

}
}
