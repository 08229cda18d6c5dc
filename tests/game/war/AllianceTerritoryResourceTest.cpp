// The territory's resource tab against the devserver's world: its request, the funds, the
// tower's cell, the rows' cost and count in their colours, the place button's rules in their
// order, the go-to button, the info side kept over a reload, and a chosen count reaching the
// placement.
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/scene/SearchMapNotification.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceStoreBanner.h"
#include "game/war/AllianceResourceMultySiteWindow.h"
#include "game/war/AllianceTerritory.h"
#include "game/war/AllianceTerritoryResource.h"
#include "game/war/AllianceTerritoryResourceListItem.h"
#include "tests/game/war/TerritorySitesFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <string>
#include <vector>

namespace territorytest {
namespace {

using Codes = std::vector<int32_t>;

// Writes down the map moves.
class MapMoves final : public ZR::MVC::Mediator {
public:
    MapMoves() : Mediator("MapMoves") { }
    std::vector<std::string> seen;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        const auto move = [this](const ZR::MVC::NotificationPtr& n) {
            // The kingdom id is left out and the callback is not run, so a placement started in
            // these tests goes no further than its map move.
            if (auto search = std::dynamic_pointer_cast<SearchMapNotification>(n))
                seen.push_back(std::to_string(search->localX) + "," + std::to_string(search->localY) + (search->isShowMenu ? " menu" : ""));
        };
        return { { SearchMapNotification::SEARCH_MAP, move }, { SearchMapNotification::MAP_COMMAND, move } };
    }
};

class AllianceTerritoryResourceTest : public TerritorySitesTest {
protected:
    void SetUp() override
    {
        TerritorySitesTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterMediator(moves);
        // A dialog cell left in this static would replace the tower's cell as the start of a
        // placement.
        AllianceTerritory::vo = nullptr;
    }
    void TearDown() override
    {
        // One test switches to Arabic. Restoring the language here covers a test that stops early
        // at a failed ASSERT too.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        AllianceTerritory::vo = nullptr;
        TerritorySitesTest::TearDown();
    }
    // Opens the tab inside SentBy, which gathers the request codes into sent, then steps once
    // before the tab is looked up. Each call overwrites sent.
    std::shared_ptr<AllianceTerritoryResource> Open()
    {
        sent = SentBy([] {
            ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_TERRITORY_RESOURCE_CONTENT, std::any(), WindowStyle::POP_BIG_WINDOW);
        });
        app.Step();
        return Current<AllianceTerritoryResource>(WindowID::ALLIANCE_DIALOG);
    }
    // The rows shown, by index.
    static std::vector<std::shared_ptr<AllianceTerritoryResourceListItem>> Rows(const AllianceTerritoryResource& tab)
    {
        std::vector<std::shared_ptr<AllianceTerritoryResourceListItem>> rows;
        // Items that are inactive or of another class are left out, so the number of rows is what
        // the player would see.
        for (const auto& item : tab.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<AllianceTerritoryResourceListItem>(item); row && row->Object()->ActiveSelf())
                rows.push_back(row);
        // The order of VisibleItems is not relied on; the tests address rows by index, 0 being the
        // farm and 2 the quarry.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
    // Joins title, cost, count and button sprite, so one comparison covers a row. The colour codes
    // are part of the label texts and are compared with them.
    static std::string Figures(const AllianceTerritoryResourceListItem& row)
    {
        return Text(row.lblTitle) + " " + Text(row.lblCost) + " " + Text(row.lblCount) + " " + row.btnPlace.Get()->NormalSprite();
    }
    // A tower reply (placed and finished or not) with one site kind of the count.
    static std::string Reply(bool towerBuilt, int32_t count)
    {
        // The place time is set in both variants, so the finishing time alone tells a built tower
        // from an unfinished one.
        const std::string done = towerBuilt ? "1766900000" : "0";
        return R"({"unlocked":1,"buildings":[{"building_id":303,"alliance_id":77,"building_type":13,"building_typeid":3,"x":160,"y":260,)"
               R"("level":1,"building_value":30000,"place_time":1766800000,"create_done_time":)"
            + done + R"(},{"building_type":-1,"building_typeid":4,"resource_site_count":)" + std::to_string(count) + "}]}";
    }

    std::shared_ptr<MapMoves> moves { std::make_shared<MapMoves>() };
    Codes sent;
};

TEST_F(AllianceTerritoryResourceTest, TheTabAsksForTowerAndSitesAndShowsTheWorldsFiguresInTheirColours)
{
    auto tab = Open();
    ASSERT_TRUE(tab);
    // One request brings both kinds: the body asks for type 3, the tower, together with -1, the
    // resource sites.
    EXPECT_EQ(sent, Codes { 16201 });
    EXPECT_EQ(Body(16201), R"({"building_type":[3,-1]})");
    EXPECT_EQ(Text(tab->lblTowerTitle), ZR::Translate("common.allianceresourcetower.name"));
    EXPECT_EQ(Text(tab->lblCoord), "X: 160 Y: 260");
    EXPECT_EQ(Text(tab->banner.Get()->lblNumber), "95,000");
    EXPECT_EQ(tab->banner.Get()->icoSign.Get()->SpriteName(), "common_gold");
    const auto rows = Rows(*tab);
    ASSERT_EQ(rows.size(), 4u);
    // Below the limit in the count's colour; at the limit the limit over itself.
    const std::vector<std::string> expected {
        ZR::Translate("building.allianceresource.farm") + " [D38D12]30,000 [242217]2/10 greenbtn",
        ZR::Translate("building.allianceresource.sawmill") + " [D38D12]30,000 [242217]0/10 greenbtn",
        ZR::Translate("building.allianceresource.quarry") + " [D38D12]30,000 [9D1E00]10/10 greenbtn",
        ZR::Translate("building.allianceresource.mine") + " [D38D12]30,000 [242217]1/10 greenbtn",
    };
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(Figures(*rows[i]), expected[i]) << i;
    // A row starts on its info side; OnClickInfo turns it to the description.
    EXPECT_TRUE(Shown(rows[0]->infoGroup));
    EXPECT_FALSE(Shown(rows[0]->descGroup));
    EXPECT_EQ(Text(rows[0]->lblDesc), ZR::Translate("common.allianceresource.desc"));
}

TEST_F(AllianceTerritoryResourceTest, TheCostTurnsRedBelowTheFundsAndTheCountShowsTheLimitTwiceAtOrAboveIt)
{
    struct Case {
        int32_t cost, count, upper;
        int64_t funds;
        const char* costText;
        const char* countText;
    };
    // Funds of 29,999 turn a cost of 30,000 red, while funds equal to the cost do not. A count of
    // 9 is still below the limit, 10 turns red, and 12 reads "10/10" because the limit is shown in
    // place of the count.
    for (const Case c : {
             Case { 30000, 2, 10, 29999, "[9D1E00]30,000", "[242217]2/10" },
             Case { 30000, 9, 10, 30000, "[D38D12]30,000", "[242217]9/10" },
             Case { 30000, 10, 10, 95000, "[D38D12]30,000", "[9D1E00]10/10" },
             Case { 1000, 12, 10, 0, "[9D1E00]1,000", "[9D1E00]10/10" },
         }) {
        EXPECT_EQ(AllianceTerritoryResourceListItem::CostText(c.cost, c.funds), c.costText);
        EXPECT_EQ(AllianceTerritoryResourceListItem::CountText(c.count, c.upper), c.countText);
    }
}

TEST_F(AllianceTerritoryResourceTest, RightToLeftTheFiguresAreShapedOnceWithTheLabelsOwnShapingOff)
{
    // Set before Open, so the rows are filled with the language already in force.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    auto tab = Open();
    ASSERT_TRUE(tab);
    const auto rows = Rows(*tab);
    ASSERT_EQ(rows.size(), 4u);
    // The text handed to the label is already converted. With the label's own conversion left on,
    // it would be converted a second time.
    EXPECT_FALSE(rows[0]->lblCost.Get()->RtlConvert());
    EXPECT_FALSE(rows[0]->lblCount.Get()->RtlConvert());
    // The conversion takes the whole text, colour code included, so the expected value is built
    // the same way.
    EXPECT_EQ(Text(rows[0]->lblCost), ZRRTL::Convert("[D38D12]30,000"));
    EXPECT_EQ(Text(rows[0]->lblCount), ZRRTL::Convert("[242217]2/10"));
}

TEST_F(AllianceTerritoryResourceTest, ThePlaceButtonChecksRankThenTowerThenLimitBeforeTheWindowOpens)
{
    auto tab = Open();
    ASSERT_TRUE(tab);
    auto rows = Rows(*tab);
    ASSERT_EQ(rows.size(), 4u);

    // Row 0 has a finished tower and room left, so the rank alone can stop this click.
    player->setAlliancePos(3);
    rows[0]->OnClickButton();
    auto alert = Alert();
    ASSERT_TRUE(alert) << "R3";
    EXPECT_EQ(alert->desc, ZR::Translate("alert.notice.server.21011"));
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(alert->flag, ZRClient::AlertVO::CONFIRM_BIT);
    EXPECT_FALSE(Quick<AllianceResourceMultySiteWindow>());
    // Forgets the alert and drains the toasts, so that the next checks see just what their own
    // click causes.
    journal->lastShown = {};
    Toasts();

    player->setAlliancePos(4);
    // Rank and tower are now in order, and the quarry at 10/10 fails on the limit alone.
    rows[2]->OnClickButton();
    EXPECT_EQ(Toasts(), std::vector<std::string> { "toast " + ZR::Translate("common.reachmaxcount") + " | common_tanhao" }) << "at the limit";
    EXPECT_FALSE(Quick<AllianceResourceMultySiteWindow>());

    rows[0]->OnClickButton();
    app.Step();
    auto window = Quick<AllianceResourceMultySiteWindow>();
    ASSERT_TRUE(window) << "R4 with a tower and room";
    // The window holds the row's own entry, not a copy, which is how a chosen count gets back to
    // the list.
    EXPECT_EQ(window->siteVO->buildingvo, rows[0]->vo);
    quick->Hide();
    app.Step();

    // The tower placed but unfinished: not built.
    server.SetReply(16201, Reply(false, 2));
    // Replies are merged into the records held. Without clearing them, the four site kinds of the
    // first reply would stay and the single row expected below would not come out.
    territory->territory.buildings.clear();
    SentBy([&] { ZRFrameManager::Instance()->Hide(std::string(WindowID::ALLIANCE_DIALOG)); });
    tab = Open();
    ASSERT_TRUE(tab);
    // The earlier rows belong to the window just closed, so they are fetched again.
    rows = Rows(*tab);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->btnPlace.Get()->NormalSprite(), "graybtn");
    Toasts();
    // Rank 4 and 2 of 10 sites would allow it; the unfinished tower is what stops the click.
    rows[0]->OnClickButton();
    EXPECT_EQ(Toasts(), std::vector<std::string> { "toast " + ZR::Translate("toaster.require.allianceresourcetower") + " | common_tanhao" });
    EXPECT_FALSE(Quick<AllianceResourceMultySiteWindow>());
}

TEST_F(AllianceTerritoryResourceTest, GoToOpensTheTowersCellWithItsMenuOrToastsWithoutATower)
{
    auto tab = Open();
    ASSERT_TRUE(tab);
    tab->OnClickGoto();
    // Going to the tower asks for its menu, unlike the move that starts a placement, which is
    // written down without the suffix.
    EXPECT_EQ(moves->seen, std::vector<std::string> { "160,260 menu" });

    server.SetReply(16201, R"({"unlocked":1,"buildings":[]})");
    // An empty reply does not take away records already held, so the tower has to be removed by
    // hand for the tab to find none.
    territory->territory.buildings.clear();
    SentBy([&] { ZRFrameManager::Instance()->Hide(std::string(WindowID::ALLIANCE_DIALOG)); });
    tab = Open();
    ASSERT_TRUE(tab);
    // The tower placeholder's cell is not printed; both coordinates show as #.
    EXPECT_EQ(Text(tab->lblCoord), "X: # Y: #");
    // The first half's move is still in the list and would hide whether this click sends one.
    moves->seen.clear();
    Toasts();
    tab->OnClickGoto();
    EXPECT_TRUE(moves->seen.empty());
    EXPECT_EQ(Toasts(), std::vector<std::string> { "toast " + ZR::Translate("toaster.require.allianceresourcetower") + " | common_tanhao" });
}

TEST_F(AllianceTerritoryResourceTest, ARowsDescriptionSideIsKeptOnItsEntryOverAReload)
{
    auto tab = Open();
    ASSERT_TRUE(tab);
    auto rows = Rows(*tab);
    ASSERT_EQ(rows.size(), 4u);
    // The side shown is stored on the entry, not just in the row, so it survives when the list is
    // filled again.
    rows[1]->OnClickInfo();
    EXPECT_TRUE(rows[1]->vo->IsInfoStatus);
    EXPECT_TRUE(Shown(rows[1]->descGroup));
    EXPECT_FALSE(Shown(rows[1]->infoGroup));
    // Sends the tab's own request again. Seeding finds a site record by its kind and updates it in
    // place, so the flag on the entry is kept.
    SentBy([] { AllianceTerritoryProxy::Instance()->GetAllianceBuildingInfo(std::vector<int32_t> { 3, -1 }); });
    app.Step();
    // Fetched again after the reload, since the list may have handed its items out anew.
    rows = Rows(*tab);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(Shown(rows[1]->descGroup)) << "the same entry, re-seeded";
    // The flag belongs to one entry; the other rows stay on their info side.
    EXPECT_FALSE(Shown(rows[0]->descGroup));
    rows[1]->HideInfo();
    EXPECT_FALSE(rows[1]->vo->IsInfoStatus);
    EXPECT_TRUE(Shown(rows[1]->infoGroup));
}

TEST_F(AllianceTerritoryResourceTest, AChosenCountIsStoredOnTheEntryAndStartsThePlacementWhichClosesTheWindow)
{
    auto tab = Open();
    ASSERT_TRUE(tab);
    auto rows = Rows(*tab);
    ASSERT_EQ(rows.size(), 4u);
    rows[0]->OnClickButton();
    app.Step();
    auto window = Quick<AllianceResourceMultySiteWindow>();
    ASSERT_TRUE(window);
    // Two clicks take the count from 1 to 3, which is also the most that funds of 95,000 pay for
    // at 30,000 a site.
    window->OnClickPlus();
    window->OnClickPlus();
    // Held here because placing closes the window along with its rows, while the checks below
    // still need the entry.
    const auto entry = rows[0]->vo;
    window->OnClickPlace();
    app.Step();
    // The count travels through the window's callback onto the entry before the placement uses it.
    EXPECT_EQ(entry->apply_resource_site_count, 3);
    // A pointer comparison: the proxy places the very entry the row showed.
    EXPECT_EQ(territory->placingBuilding, entry);
    EXPECT_EQ(moves->seen, std::vector<std::string> { "160,260" }) << "placement starts at the tower";
    // Starting the placement closes the alliance dialog as well as the quick window.
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCE_DIALOG));
    EXPECT_FALSE(quick->IsShowUI());
}

}
}
