// The flag purchase window shown directly in the quick window, as nothing opens it yet: the
// next flag's two prices from the cost table, the points button by rank and points, and the
// placement request paid in points or in gold.
#include "content/tables/GDS.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/map/MapCellVO.h"
#include "game/war/AllianceFlagVO.h"
#include "game/war/AllianceTerritoryFlagBuyWindow.h"
#include "net/records/WarRecords.h"
#include "tests/game/war/TerritorySitesFixture.h"
#include "ui/frame/ContentID.h"
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace territorytest {
namespace {

using Codes = std::vector<int32_t>;
using Data = std::map<std::string, std::any>;

// A row is keyed by the number of the flag to be bought, not by the flags already placed: with 2
// placed the window reads row 3, 3000 points or 1000 gold. Row 6 is the last one.
constexpr const char* COSTS = "ALLIANCE_FLAG_NUM,COST_ALLIANCE_LOYALTY,COST_GOLD\n"
                              "1,1000,0\n"
                              "2,2000,500\n"
                              "3,3000,1000\n"
                              "4,4000,1500\n"
                              "5,5000,2000\n"
                              "6,6000,2500\n";

// Shows the window with hand-made entries and records in seen which of its two callbacks ran, so
// tests can check both the request and the order of the steps around it.
class AllianceTerritoryFlagBuyWindowTest : public TerritorySitesTest {
protected:
    void SetUp() override
    {
        TerritorySitesTest::SetUp();
        // The cost table is set after the base SetUp. A test may set the same table again before
        // it shows the window, and the later text is the one read.
        gds->SetGDSText(GDS::GDS_alliance_flag_cost, COSTS);
        // A placed flag comes back from the placement.
        server.SetReply(16200, R"({"unlocked":1,"buildings":[{"building_id":351,"alliance_id":77,"building_type":13,"building_typeid":2,)"
                               R"("x":120,"y":220,"level":1,"place_time":1767000000}],"player_resource":{"gold":400}})");
    }
    // Flags of the alliance, the first placed ones at 10 + i, 20 + i.
    void PlaceFlags(int placed)
    {
        // The reply is built as a record and seeded straight into the proxy, so placing flags
        // sends no request. With placed at 0 the building list stays empty and the slots remain
        // unplaced.
        ZRServer::AllianceBuildingResponseVO reply;
        reply.unlocked = 1;
        for (int i = 0; i < placed; ++i) {
            ZRServer::AllianceBuildingResultVO b;
            b.building_id = 340 + i;
            b.alliance_id = 77;
            b.building_type = 13;
            b.building_typeid = 2;
            b.x = 10 + i;
            b.y = 20 + i;
            b.place_time = 5;
            reply.buildings.push_back(b);
        }
        // The 2 is the flags' type id, the same as in building_typeid above.
        territory->SeedTerritoryInfo(reply, 2);
    }
    // Bypasses the usual way of opening a dialog: content id and entries go directly to the quick
    // window. The step has to come before the content is fetched, as the window is ready for
    // reading only after it.
    std::shared_ptr<AllianceTerritoryFlagBuyWindow> Show(Data data)
    {
        quick->TopWindow::Show(std::string(ContentID::ALLIANCE_TERRITORY_FLAG_BUY_WINDOW_CONTENT), std::any(std::move(data)));
        app.Step();
        return Quick<AllianceTerritoryFlagBuyWindow>();
    }
    // Builds the complete set of entries and remembers the chosen flag in the fixture, since tests
    // compare its id with the request later. It takes the last flag, so flags() must not be empty.
    // Seed the flags before calling this, or the entry refers to the earlier state.
    Data Full()
    {
        auto flags = territory->territory.flags();
        flag = flags.back();
        return Data { { "callback", std::function<void()>([this] { seen.push_back("sent"); }) },
            { "buyok", std::function<void()>([this] { seen.push_back("bought"); }) }, { "vo", flag },
            { "place", std::make_shared<ZRClient::MapCellVO>(123, 234, 1) } };
    }
    // Joins the label texts, which have thousands separators, with the plain number in needGold,
    // so a mismatch between what is displayed and what is charged shows up: "3,000 points, 1,000
    // gold (1000)".
    static std::string Prices(const AllianceTerritoryFlagBuyWindow& w)
    {
        return Text(w.lblPointNumber) + " points, " + Text(w.lblGoldNumber) + " gold (" + std::to_string(w.needGold) + ")";
    }

    // Set by Full, so it is null until that has run.
    ZRClient::AllianceBuildingPtr flag;
    // Callback marks in the order they came: "sent" from callback, "bought" from buyok.
    std::vector<std::string> seen;
};

// The row read is the placed count plus one, held at the last row. With 5 placed it is row 6; with
// 6 placed there is no row 7, and row 6 prices it again.
TEST_F(AllianceTerritoryFlagBuyWindowTest, TheNextFlagsRowPricesItAndWithEverySlotPlacedTheLastOneAgain)
{
    struct Case {
        int placed;
        const char* prices;
    };
    for (const Case c : { Case { 0, "1,000 points, 0 gold (0)" }, Case { 2, "3,000 points, 1,000 gold (1000)" },
             Case { 5, "6,000 points, 2,500 gold (2500)" }, Case { 6, "6,000 points, 2,500 gold (2500)" } }) {
        // Flags of the previous case would otherwise still be counted, so the slots are reset
        // before seeding.
        territory->territory.InitFlag();
        PlaceFlags(c.placed);
        auto window = Show(Full());
        ASSERT_TRUE(window);
        EXPECT_EQ(Prices(*window), c.prices) << c.placed << " placed";
        EXPECT_EQ(Text(window->lblPointDesc), ZR::Translate("common.usealliancepoint.buy"));
        EXPECT_EQ(Text(window->lblGoldDesc), ZR::Translate("common.usegold.buy"));
        // The window is hidden and the frame stepped so that the next case shows it afresh.
        quick->Hide();
        app.Step();
    }
}

// The sentence takes the prices as plain digits, 3000 and 1000, while the labels above the buttons
// group them as 3,000 and 1,000.
TEST_F(AllianceTerritoryFlagBuyWindowTest, TheDescriptionNamesTheFlagAndBothPrices)
{
    PlaceFlags(2);
    auto window = Show(Full());
    ASSERT_TRUE(window);
    EXPECT_EQ(Text(window->lblDesc), ZR::Translate("common.placeflagbuilding.desc", { { "flag", "3" }, { "point", "3000" }, { "gold", "1000" } }));
}

TEST_F(AllianceTerritoryFlagBuyWindowTest, WithoutACostRowBothPricesAreNone)
{
    // The sole row is for flag 9, while the window looks for flag 1. The prices must come out as 0
    // and not as that row's 1 and 1.
    gds->SetGDSText(GDS::GDS_alliance_flag_cost, "ALLIANCE_FLAG_NUM,COST_ALLIANCE_LOYALTY,COST_GOLD\n9,1,1\n");
    auto window = Show(Full());
    ASSERT_TRUE(window);
    EXPECT_EQ(Prices(*window), "0 points, 0 gold (0)");
}

// Two flags placed make the price 3000 points. Rank 4 with 2999 falls one short and with 3000 just
// passes, while rank 3 stays disabled even with 9000.
TEST_F(AllianceTerritoryFlagBuyWindowTest, ThePointsButtonIsOnlyForR4AndR5WithEnoughPoints)
{
    PlaceFlags(2);
    struct Case {
        int32_t rank, loyalty;
        bool enabled;
    };
    for (const Case c : { Case { 3, 9000, false }, Case { 4, 2999, false }, Case { 4, 3000, true }, Case { 5, 9000, true }, Case { 1, 0, false } }) {
        player->setAlliancePos(c.rank);
        player->playerVO->loyalty = c.loyalty;
        auto window = Show(Full());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->btnPoint.Get()->IsEnabled(), c.enabled) << "R" << c.rank << " with " << c.loyalty;
        quick->Hide();
        app.Step();
    }
}

// One flag placed means row 2: 2000 points or 500 gold. Both handlers are called directly through
// a member pointer, so the same checks cover them and the enabled state of the buttons plays no
// part.
TEST_F(AllianceTerritoryFlagBuyWindowTest, PointsAndGoldSendThePlacementOnTheCellAndTheReplyHidesTheWindow)
{
    PlaceFlags(1);
    player->playerVO->loyalty = 5000;
    struct Case {
        const char* what;
        void (AllianceTerritoryFlagBuyWindow::*press)();
        const char* body;
    };
    for (const Case c : { Case { "points", &AllianceTerritoryFlagBuyWindow::OnClickPoint, "0" },
             Case { "gold", &AllianceTerritoryFlagBuyWindow::OnClickGold, "1" } }) {
        SCOPED_TRACE(c.what);
        // Exactly the price, so gold equal to the cost has to be enough. It is set again in each
        // pass because the placement reply carries a gold amount of its own, 400.
        player->playerVO->gold = 500;
        // The reply to the previous pass brings back a placed flag, which would move the price on
        // to another row.
        territory->territory.InitFlag();
        PlaceFlags(1);
        seen.clear();
        auto window = Show(Full());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->needGold, 500);
        // Read before the press, so the expected body holds the id the request was built with,
        // whatever the reply does to the records.
        const int64_t id = flag->id;
        // The check inside the lambda shows that callback runs during the press itself, before a
        // reply has been handled.
        EXPECT_EQ(SentBy([&] {
            ((*window).*c.press)();
            EXPECT_EQ(seen, std::vector<std::string> { "sent" }) << "at once";
        }),
            Codes { 16200 });
        // The bodies differ in use_gold alone: 0 pays in points, 1 in gold. The coordinates are
        // those of the cell in the place entry.
        EXPECT_EQ(Body(16200),
            std::string(R"({"x":123,"y":234,"building_typeid":2,"building_objid":)") + std::to_string(id) + R"(,"use_gold":)" + c.body + "}");
        // The step lets the reply through; buyok runs and the window hides as a result of it, not
        // of the press.
        app.Step();
        EXPECT_EQ(seen, (std::vector<std::string> { "sent", "bought" }));
        EXPECT_FALSE(quick->IsShowUI());
    }
}

// Three placed flags make the fourth cost 1500 gold against a balance of 100. Neither callback
// runs, yet the window still closes.
TEST_F(AllianceTerritoryFlagBuyWindowTest, ShortOfGoldNothingIsSentAndTheWindowHides)
{
    PlaceFlags(3);
    player->playerVO->gold = 100;
    auto window = Show(Full());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->needGold, 1500);
    EXPECT_EQ(SentBy([&] { window->OnClickGold(); }), Codes {});
    app.Step();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(quick->IsShowUI());
}

TEST_F(AllianceTerritoryFlagBuyWindowTest, EntriesOfAnotherTypeCountAsAbsentAndNothingIsSentWithoutFlagOrCell)
{
    // The entries are std::any values, so a string under vo and a number under callback are
    // present but of the wrong type. They have to be ignored without an exception.
    Data data = Full();
    data["vo"] = std::string("flag");
    data["callback"] = 7;
    // Enough for the first flag's 1000 points, so it is the unusable flag entry that stops the
    // request and not the balance.
    player->playerVO->loyalty = 5000;
    auto window = Show(data);
    ASSERT_TRUE(window);
    EXPECT_EQ(SentBy([&] { window->OnClickPoint(); }), Codes {});
    EXPECT_TRUE(seen.empty());
    // The flag record keeps its constructor only.
    const ZRClient::AllianceFlagVO record("North", "flag_north");
    EXPECT_EQ(record.name + " " + record.imgIco, "North flag_north");
}

}
}
