// The fog tower build dialog on an empty cell: the towers owned against the maximum, the
// march time, the tower's numbers with bonuses, the cost, and the build march it sends.
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "game/city/BuildCost.h"
#include "game/city/BuildInfoEffect.h"
#include "game/map/MapTowerObj.h"
#include "game/map/MapTowerVO.h"
#include "game/march/BuildFogTower.h"
#include "game/march/BuildFogTowerMediator.h"
#include "game/march/FogTemplates.h"
#include "game/property/PropertySourceConstants.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/widgets/ViewEvents.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "tests/game/map/TileMenuFixture.h"
#include <algorithm>

namespace tilemenutest {
namespace {

using Lines = std::vector<std::string>;

// Instantiates the dialog page from its template inside a window put together by hand, then checks
// what it shows and sends. SetUp loads the tower and view rows; a test that needs bonuses or owned
// towers sets them before Open, because the page takes its figures from that shared player and fog
// state when shown. Button handlers are called directly instead of through clicks. Results are
// read from the page's fields and labels, from the sent requests, and from the journal, where a
// hide notification becomes a line of text.
class BuildFogTowerTest : public TileMenuTest {
protected:
    void SetUp() override
    {
        TileMenuTest::SetUp();
        FogTemplates::Register();
        // Appended to the fixture's monsters so that those stay loaded. The row gives the tower
        // before bonuses: 50000 hit points, a lifetime of 7200, and a price of 500, 600 and 700
        // for resources 1, 2 and 3. Resource 4 has no entry, so the tests can see it come out as
        // 0.
        gds->SetGDSText(GDS::GDS_monster, maptest::MONSTERS + "19001,2,1,20,fogtower,3,50000,7200,500,10,0,0,0,0,\"[[2,1,500],[2,2,600],[2,3,700]]\",,,,,0,0,0,0,0,\n");
        gds->SetGDSText(GDS::GDS_view_config, std::string(maptest::VIEWS) + "5,Tower,1,t,19001,,6,0,1\n");
        // Adds hide notifications to the same list of lines the fixture's journal uses, as "hide"
        // and the window's ID. The closing checks below count or search for exactly that text.
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<cataloguetest::MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, cataloguetest::MoreJournal::Line>> { { HideFrameNotication::NAME, [](const ZR::MVC::NotificationPtr& n) {
                auto h = std::dynamic_pointer_cast<HideFrameNotication>(n);
                return "hide " + (h ? h->ID : std::string("?"));
            } } }));
        window = engine::SceneObject::Create("build_fog_tower_dialog");
        auto frame = window->AddComponent<ZRWindow>();
        auto head = engine::SceneObject::Create("head", window)->AddComponent<ZRHead>();
        head->lblTitle = engine::SceneObject::Create("lblTitle", head->ObjectPtr())->AddComponent<engine::UILabel>();
        frame->head = head;
        title = head->lblTitle;
        // Needs the templates registered above. If the load fails, the fatal assertion ends SetUp
        // and the test body is skipped, but TearDown still runs, which is why the window is
        // created before this point.
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ContentID::BUILD_FOG_TOWER_CONTENT));
        ASSERT_TRUE(tmpl);
        page = engine::SceneObject::Instantiate(*tmpl, window)->GetComponent<BuildFogTower>();
        ASSERT_TRUE(page);
        // The page is attached by hand, so its link to the window has to be set by hand too,
        // before any Show.
        page->window = frame;
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(window);
        TileMenuTest::TearDown();
    }
    static std::string Text(const engine::Weak<engine::UILabel>& label)
    {
        auto l = label.Get();
        return l ? l->Text() : "gone";
    }
    // Property bonuses as absolute values.
    void Bonus(PropertyConstants property, float value)
    {
        // Assigning to the same slot replaces the earlier bonus instead of adding to it, so a test
        // can call this again with another value for the same property.
        properties->effectDic[static_cast<int32_t>(property)][static_cast<int32_t>(PropertySourceConstants::RESEARCH)][1] = {
            1, static_cast<float>(static_cast<int32_t>(property) * 10 + 1), value };
    }
    // Appends to the points already there and gives each tower its own x, from 10 upwards, so no
    // two share a cell. Calling it twice adds up.
    void OwnTowers(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            auto p = std::make_shared<MapViewPoint>();
            p->type = MapViewPointType::TOWER;
            p->playerId = ME;
            p->x = 10 + i;
            fog->viewpoints.push_back(p);
        }
    }
    // std::any gives its value back only under the exact type stored, so the coordinates must stay
    // a pair of int32_t.
    void Open(int32_t x, int32_t y) { page->Show(std::any(std::make_pair(x, y)), false); }

    std::shared_ptr<engine::SceneObject> window;
    engine::Weak<engine::UILabel> title;
    std::shared_ptr<BuildFogTower> page;
};

// One owned tower and a bonus of 3 to the number give "1/3"; the other bonuses are chosen so that
// each sum differs from its base value.
TEST_F(BuildFogTowerTest, TheDialogShowsTheCountTheTowersNumbersWithBonusesAndTheCost)
{
    Bonus(PropertyConstants::FOG_TOWER_NUMBER, 3);
    Bonus(PropertyConstants::FOG_TOWER_VIEWRANGE, 2);
    Bonus(PropertyConstants::FOG_TOWER_HP, 100);
    OwnTowers(1);
    Open(110, 200);
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(BuildFogTowerMediator::NAME));
    EXPECT_EQ(title.Get()->Text(), "dialogs.createmaptower.title");
    ASSERT_TRUE(page->towerVO);
    EXPECT_EQ(page->towerVO->id, 19001);
    // The view row's 6 plus the bonus of 2 makes 8, and likewise 50000 + 100 makes 50100 below. No
    // lifetime bonus is set, so 7200 comes through unchanged.
    EXPECT_EQ(page->towerVO->towerRange, 8);
    EXPECT_EQ(page->towerVO->hp, 50100);
    EXPECT_EQ(page->towerVO->lifeTime, 7200);
    EXPECT_EQ(page->towerVO->GetResource(CostConstants::COST_WOOD), 600);
    EXPECT_EQ(page->towerVO->GetResource(CostConstants::COST_ORE), 0);
    EXPECT_EQ(Text(page->lblCount), "common.youown: 1/3");
    EXPECT_TRUE(page->btnMarch.Get()->IsEnabled());
    EXPECT_EQ(Text(page->lblTowerList), "common.towerlist");
    EXPECT_EQ(Text(page->lblMarch), "common.march");
    EXPECT_NE(Text(page->lblTime), "");
    // Compares identity, not contents: the info panel must hold the page's own tower object, so
    // both show the same boosted numbers.
    EXPECT_EQ(page->towerInfo.Get()->towerVO, page->towerVO);
    EXPECT_NE(Text(page->cost.Get()->lblWood).find("600"), std::string::npos);
}

// Covers a maximum that has been reached and a maximum of zero, where owning nothing is already
// the limit.
TEST_F(BuildFogTowerTest, AtTheMaximumTheMarchIsDisabledAndShowsTheTwoEqualNumbers)
{
    struct Case {
        float max;
        int32_t owned;
        const char* count;
    };
    const Case cases[] = { { 2, 2, "common.youown: 2/2" }, { 0, 0, "common.youown: 0/0" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Drops the towers of the previous pass and keeps the fixture's single point, which does
        // not count as an owned tower. Without this the second case would read 2/0.
        fog->viewpoints.resize(1);
        Bonus(PropertyConstants::FOG_TOWER_NUMBER, c.max);
        OwnTowers(c.owned);
        // Puts text in the label first, so that finding it empty afterwards proves that Show
        // cleared it.
        ViewEvents::SetText(page->lblMax, "max");
        Open(110, 200);
        EXPECT_EQ(Text(page->lblCount), c.count);
        EXPECT_FALSE(page->btnMarch.Get()->IsEnabled());
        EXPECT_EQ(Text(page->lblMax), "");
    }
}

// The dialog stays open after the request and closes only on the success notification, so a march
// that has merely been sent does not dismiss it.
TEST_F(BuildFogTowerTest, TheMarchCarriesAllFourResourcesAndTheDialogWaitsForTheTower)
{
    Bonus(PropertyConstants::FOG_TOWER_NUMBER, 3);
    Open(110, 200);
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { page->OnMarch(); }), std::vector<int32_t> { 13031 });
    const std::string body = Body(13031);
    EXPECT_NE(body.find(R"("march_type":15)"), std::string::npos) << body;
    // The fourth resource is sent as an explicit 0 although the tower's price has no entry for it.
    EXPECT_NE(body.find(R"("resources":{"1":500,"2":600,"3":700,"4":0})"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("tower_id":19001)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("troops":{})"), std::string::npos) << body;
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "hide build_fog_tower_dialog"), 0);
    journal->lines.clear();
    DefaultNotication::Send(DefaultNotication::BUILD_TOWER_SUCCESSSED);
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "hide build_fog_tower_dialog"), 1);
}

TEST_F(BuildFogTowerTest, TheTowerListButtonOpensTheListAndClosesTheDialog)
{
    Open(110, 200);
    journal->lines.clear();
    page->OnTowerList();
    EXPECT_EQ(Dialogs(), Lines { "maptower_navigation_dialog maptower_navigation_content popwindow" });
    // The pointer form of any_cast yields null on a wrong type, which the assertion below reports;
    // the value form used for the entry would throw instead.
    const auto* data = std::any_cast<std::map<std::string, std::any>>(&journal->lastShown);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::any_cast<int32_t>(data->at("mainType")), 3);
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "hide build_fog_tower_dialog"), journal->lines.end());
}

}
}
