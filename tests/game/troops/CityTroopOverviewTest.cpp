// The drill grounds' overview: its two pages under the tab bar, the troop figures, the
// status popup's lists with their dismiss buttons, and the trap page.
#include "core/mvc/DefaultNotication.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UISprite.h"
#include "game/troops/CityTrapInfoItem.h"
#include "game/troops/CityTrapInfoView.h"
#include "game/troops/CityTroopInfoItem.h"
#include "game/troops/CityTroopInfoNavigation.h"
#include "game/troops/CityTroopInfoView.h"
#include "tests/game/troops/WallDialogFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/popup/QuickWindow.h"
#include <string>
#include <vector>

namespace {

using walltest::NOW;

// Troops 10001 (upkeep 2.5) and 10002; trap 20001.
constexpr const char* UNITS = "ID,TYPE,LEVEL,UPKEEP\n10001,1,1,2.5\n10002,1,2,0\n20001,10,1,0\n";

// Seeds a city with troops, marches, wounded and traps, opens the overview window and reads the
// labels and rows of its two pages. The base fixture has to be set up before the unit table, wall
// and troops are added, and a test adds its own marches or wounded before Open, because the pages
// take their figures when shown. Later changes are followed by a notice or a direct redraw.
class CityTroopOverviewTest : public walltest::WallDialogTest {
protected:
    void SetUp() override
    {
        WallDialogTest::SetUp();
        Tables({ { GDS::GDS_units_levels, UNITS } });
        Wall(1, 500);
        city->SeedTroops({ { "10001", 5 } });
    }
    std::shared_ptr<CityTroopInfoNavigation> Open()
    {
        auto nav = WallDialogTest::Open<CityTroopInfoNavigation>(CityTroopInfoNavigation::WINDOW_ID, CityTroopInfoNavigation::CONTENT_ID);
        Frame(0.4f);
        return nav;
    }
    void March(int64_t id, const std::string& troops)
    {
        // The march is a worker job ending 600 after NOW, so it is still under way while the test
        // reads the page. Its troops are a JSON object of unit id to count.
        city->SeedWorker(Job(id, WorkerType::MARCH, NOW + 600, { { "troops", boost::json::parse(troops) } }), false);
    }
    static std::vector<std::shared_ptr<CityTroopInfoItem>> TroopRows(const std::shared_ptr<CityTroopInfoView>& page)
    {
        std::vector<std::shared_ptr<CityTroopInfoItem>> rows;
        // Only the rows on display are collected, and the cast skips list items of another class.
        for (const auto& item : page->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<CityTroopInfoItem>(item))
                rows.push_back(row);
        return rows;
    }
};

TEST_F(CityTroopOverviewTest, TheTroopPageAddsTheMarchesAndShowsTheWoundedAndTheUpkeep)
{
    // Seeding again replaces the five troops from SetUp and does not add to them: the total
    // expected below is 5 + 995 + 300 = 1,300. The 200 wounded are left out of it and have their
    // own label.
    city->SeedTroops({ { "10001", 5 }, { "10002", 995 } });
    March(7001, R"({"10001":300})");
    hospital->SeedHospital({ { "10001", 200 } });
    auto nav = Open();
    ASSERT_TRUE(nav);
    EXPECT_EQ(Title(CityTroopInfoNavigation::WINDOW_ID), "common.troopinfo");
    auto page = nav->troopInfo.Get();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tab, 1);
    EXPECT_EQ(nav->trapInfo.Get()->tab, 2);
    EXPECT_FALSE(nav->trapInfo.Get()->Object()->ActiveSelf());
    // No tab has been tapped yet, so the index is still -1 although the troop page is already
    // showing.
    EXPECT_EQ(nav->currentIndex, -1);
    EXPECT_EQ(Text(page->total_troops), "1,300");
    EXPECT_EQ(Text(page->wounded), "200");
    // One march is out, while this city has only its wall and so no march limit to show.
    EXPECT_EQ(Text(page->max_marches), "[242217]1/0");
    EXPECT_EQ(Text(page->total_upkeep), "762.50/h") << "2.5 x (5 + 300) in the city and on the march";
    EXPECT_EQ(Text(page->totalTroopsLabel), "common.totaltroops");
    EXPECT_EQ(Text(page->troopStatusTitleLabel), "troop.status: ");
    EXPECT_EQ(Text(page->troopStatusLabel), "in.the.city");
    EXPECT_EQ(page->troopStatusSprite.Get()->Width(), page->troopStatusLabel.Get()->Width() + 42);
    auto box = page->troopStatus.Get()->Object()->GetComponent<engine::BoxCollider>();
    // The touch box has to cover the label's background plus 56 to its right. With a background
    // 100 wide, w is 156 and the centre -22, so the box runs from -100 to 56; a centre left at 0
    // would shift it off the label.
    const float w = static_cast<float>(page->troopStatusSprite.Get()->Width()) + 56;
    EXPECT_FLOAT_EQ(box->Size().x, w);
    EXPECT_FLOAT_EQ(box->Center().x, -0.5f * w + 56);
}

TEST_F(CityTroopOverviewTest, EachStatusListsItsTroopsAndOnlyTheOutsideOnesCannotBeDismissed)
{
    // Both marches carry the same unit so that merging would be noticed: the list must give 300
    // and 20 as two rows, not 320 as one.
    March(7001, R"({"10001":300})");
    March(7002, R"({"10001":20})");
    hospital->SeedHospital({ { "10002", 200 } });
    auto nav = Open();
    ASSERT_TRUE(nav);
    auto page = nav->troopInfo.Get();
    struct Case {
        int index;
        std::vector<int32_t> counts;
        bool dismiss;
    } cases[] = { { 0, { 5 }, true }, { 1, { 300, 20 }, false }, { 2, { 200 }, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        page->troopStatus.Get()->Select(c.index);
        auto rows = TroopRows(page);
        ASSERT_EQ(rows.size(), c.counts.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->troopVO->count, c.counts[i]);
            // Troops on the march are outside the city and show no dismiss button, while those in
            // the city and the wounded do.
            EXPECT_EQ(Shown(rows[i]->dismiss), c.dismiss);
        }
    }
    page->troopStatus.Get()->Select(0);
    auto row = TroopRows(page).at(0);
    EXPECT_EQ(Text(row->own), "common.owner: 5");
    EXPECT_EQ(Text(row->lblDismiss), "common.dismiss");
    EXPECT_EQ(row->lblLevelBg.Get()->Width(), row->lblLevel.Get()->Width() + 24);
    // The dismiss content is another dialog's: here its missing template shows the id asked for.
    LogCapture log;
    row->OnClickDismiss();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "\"dismisstroop_content\""));
}

TEST_F(CityTroopOverviewTest, TheTrapPageListsHeldTrapsOrItsNoticeAndFollowsUpdates)
{
    AddBuff(302);
    auto nav = Open();
    ASSERT_TRUE(nav);
    // Index 1 is the second tab, and the string is the tab number that the trap page carries.
    nav->tabPage.Get()->tab.Get()->ToggleSelected(1, std::string("2"));
    Frame(0.01f);
    EXPECT_EQ(nav->currentIndex, 1);
    auto traps = nav->trapInfo.Get();
    ASSERT_TRUE(traps->Object()->ActiveSelf());
    EXPECT_EQ(Text(traps->trap_capacity), "1,234");
    EXPECT_EQ(Text(traps->total_traps), "0");
    EXPECT_TRUE(Shown(traps->emptyWarning));
    EXPECT_EQ(Text(traps->lblEmptyWarning), "dialog.empty.traps");

    auto trap = std::make_shared<ZRClient::TroopVO>();
    trap->type_id = 20001;
    trap->count = 12;
    // The trap points at the fixture's own city object, which outlives it within the test.
    trap->city = &city->City;
    city->City.AddTraps(trap);
    // Adding to the city does not redraw the page by itself in this test; the notice does, so it
    // has to come after AddTraps. The list then holds one entry for the twelve traps, as rows go
    // by type and not by count.
    DefaultNotication::Send(DefaultNotication::UPDATE_TRAPS);
    EXPECT_EQ(traps->datas.size(), 1u);
    EXPECT_FALSE(Shown(traps->emptyWarning));
    // The same tab again changes nothing.
    nav->tabPage.Get()->tab.Get()->ToggleSelected(1, std::string("2"));
    EXPECT_EQ(nav->currentIndex, 1);
}

TEST_F(CityTroopOverviewTest, TheMarchFiguresShowTheirBonusInTheSecondColour)
{
    // Replaces the bare wall with buildings that give the city march figures, so that the limit is
    // no longer 0.
    city->SeedBuildings({ Building(1, 1001, 5, 0), Building(3, walltest::WALLS, 1, 2), Building(4, 13, 1, 3) });
    March(7001, R"({"10001":1})");
    March(7002, R"({"10001":1})");
    auto nav = Open();
    ASSERT_TRUE(nav);
    auto page = nav->troopInfo.Get();
    EXPECT_EQ(Text(page->max_marches), "[242217]2/3");
    EXPECT_EQ(Text(page->maxtroops_permarch), "[242217]1,000");
    AddBuff(303);
    // The buff arrives with the page already open, so the figures are redrawn by hand. The bonus
    // is then appended in its own colour, and the base 2/3 stays as it was and does not become
    // 2/4.
    page->setOverview();
    EXPECT_EQ(Text(page->max_marches), "[242217]2/3[2A5E2F] +1");
}

}
