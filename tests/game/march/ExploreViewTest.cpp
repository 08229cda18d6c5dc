// The explore dialog on a fogged cell: the cost of its distance, the visible time, the
// explore points with their recovery, the add button's pulse when points are short, and
// the request, sent at once from the menu before the first-time tutorial ends.
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include "game/march/ExploreView.h"
#include "game/march/ExploreViewMediator.h"
#include "game/march/FogTemplates.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "tests/game/map/TileMenuFixture.h"
#include <algorithm>

namespace tilemenutest {
namespace {

using Lines = std::vector<std::string>;

// Shows the explore page for a fogged cell and follows the points from the player's record to the
// label, the bar and the choice between sending a request and pulsing the add button. SetUp fixes
// the price and recovery rate in the config table and starts the player at 5 points. Most tests
// open the page and call its handlers directly, while the last goes through the cell menu and
// leaves the page unopened. Sent requests and journal lines tell whether the server was asked and
// the dialog closed.
class ExploreViewTest : public TileMenuTest {
protected:
    void SetUp() override
    {
        TileMenuTest::SetUp();
        FogTemplates::Register();
        // These three values drive the arithmetic of the tests: at most 100 points, 0.5 recovered
        // per second, and 2 points for each cell of distance.
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n103001,max,100\n103002,per,0.5\n103003,cost,2\n");
        gds->SetGDSText(GDS::GDS_view_config, std::string(maptest::VIEWS) + "3,Explore,1,e,0,,3,3600,0\n");
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<cataloguetest::MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, cataloguetest::MoreJournal::Line>> { { HideFrameNotication::NAME, [](const ZR::MVC::NotificationPtr& n) {
                auto h = std::dynamic_pointer_cast<HideFrameNotication>(n);
                return "hide " + (h ? h->ID : std::string("?"));
            } } }));
        window = engine::SceneObject::Create("exploreviewdialog");
        auto frame = window->AddComponent<ZRWindow>();
        auto head = engine::SceneObject::Create("head", window)->AddComponent<ZRHead>();
        head->lblTitle = engine::SceneObject::Create("lblTitle", head->ObjectPtr())->AddComponent<engine::UILabel>();
        frame->head = head;
        title = head->lblTitle;
        auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ContentID::EXPLORE_VIEW));
        ASSERT_TRUE(tmpl);
        page = engine::SceneObject::Instantiate(*tmpl, window)->GetComponent<ExploreView>();
        ASSERT_TRUE(page);
        page->window = frame;
        player->playerVO->currentViewPoint = 5;
        // Dating the last update to the current server time means no recovery has built up yet, so
        // the count starts at exactly 5. Both fields are set before the fog's points are updated
        // from them.
        player->playerVO->last_view_update_time = static_cast<int32_t>(Settings::ServerTime());
        fog->UpdateExploerPoint();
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
    // The page receives the cell object itself, not a pair of coordinates.
    void Open(int32_t x, int32_t y) { page->Show(std::any(Cell(x, y, MapTypeConstants::NONE)), false); }

    std::shared_ptr<engine::SceneObject> window;
    engine::Weak<engine::UILabel> title;
    std::shared_ptr<ExploreView> page;
};

TEST_F(ExploreViewTest, TheDialogShowsTheCostOfTheDistanceTheDurationAndThePoints)
{
    Open(107, 200); // 7 cells from the castle
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(ExploreViewMediator::NAME));
    EXPECT_EQ(title.Get()->Text(), "common.explore");
    // 7 cells at 2 points each make 14, which the cost label shows as a negative number.
    EXPECT_EQ(page->needPoint, 14);
    EXPECT_EQ(Text(page->lblCost), "[242217]common.expoint.cost: [9D1E00]-14");
    // The view row's 3600 seconds, written as hours, minutes and seconds.
    EXPECT_EQ(Text(page->lblTime), "[242217]common.duration: [00519D]01:00:00");
    EXPECT_EQ(Text(page->lblDesc), "exploremap.view.desc");
    EXPECT_EQ(Text(page->lblExplore), "common.explore");
    // The time is the wait until the points are full: 95 are lacking, and 95 / 0.5 = 190 seconds,
    // or 00:03:10.
    EXPECT_EQ(Text(page->lblPoints), "common.expoint: 5/100    00:03:10") << "at once";
    EXPECT_FLOAT_EQ(page->barPoints.Get()->Value(), 0.05f);
    // The label is filled on opening and the repeating call keeps it current afterwards, so the
    // first text does not wait for a tick.
    EXPECT_TRUE(page->IsInvoking("UpdatePoints"));
}

TEST_F(ExploreViewTest, FullPointsShowNoTimeAndTheBarStopsAtOne)
{
    // Set after SetUp's update, so Open has to pick up the new value itself. A count above the
    // maximum is shown as it is, while the bar is held at 1 instead of 1.5.
    player->playerVO->currentViewPoint = 150;
    Open(107, 200);
    EXPECT_EQ(Text(page->lblPoints), "common.expoint: 150/100");
    EXPECT_FLOAT_EQ(page->barPoints.Get()->Value(), 1.0f);
}

// With 5 points against a cost of 14, the handler sends nothing and draws attention to the add
// button instead.
TEST_F(ExploreViewTest, ShortOfPointsTheExploreButtonOnlyPulsesTheAddButtonAndDoesNotRestartIt)
{
    Open(107, 200);
    auto tween = page->btnAdd.Get()->ObjectPtr()->GetComponent<engine::TweenScale>();
    EXPECT_EQ(SentBy([&] { page->OnExplore(); }), std::vector<int32_t> {});
    EXPECT_TRUE(page->isAnimationPlaying);
    EXPECT_TRUE(tween->Enabled());
    Advance(0.1, 0.05);
    // Taken partway through the pulse. No time passes before the next press, so a restart would
    // show as a factor back at its beginning.
    const auto midway = tween->TweenFactor();
    EXPECT_GT(midway, 0.0f);
    page->OnExplore();
    EXPECT_FLOAT_EQ(tween->TweenFactor(), midway) << "not restarted while it plays";
    Advance(0.6, 0.05);
    EXPECT_FALSE(page->isAnimationPlaying) << "the end clears the flag";

    // The points are still short here; only the hidden add button differs. The same press now
    // sends the request and closes the dialog.
    page->btnAdd.Get()->ObjectPtr()->SetActive(false);
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { page->OnExplore(); }), std::vector<int32_t> { 13401 }) << "without the add button the server decides";
    EXPECT_EQ(Body(13401), R"({"x":107,"y":200})");
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "hide exploreviewdialog"), journal->lines.end());
}

TEST_F(ExploreViewTest, TheAddButtonOffersTheExploreItemsAndRefreshesThePointsAfterAnItemIsUsed)
{
    Open(107, 200);
    page->OnAddPoints();
    ASSERT_EQ(quick->contents, Lines { "getanduse_item_content" });
    ASSERT_TRUE(quick->data[0]);
    // Changing the points before running the callback by hand imitates an item having been used;
    // the label must then follow without the page being reopened.
    player->playerVO->currentViewPoint = 60;
    ASSERT_TRUE(quick->data[0]->callback);
    quick->data[0]->callback();
    // Compares the first 21 characters only, which leaves out the recovery time and so keeps the
    // check independent of it.
    EXPECT_EQ(Text(page->lblPoints).substr(0, 21), "common.expoint: 60/10");
}

TEST_F(ExploreViewTest, BeforeTheTutorialEndsTheMenuExploresWithoutTheDialog)
{
    player->playerVO->fte_step = 3;
    // 200 cells from the castle would cost 400 points against the 5 available, so the request also
    // shows that this path does not stop at the price.
    const auto far = Cell(300, 200, MapTypeConstants::NONE);
    Tap(far);
    journal->lines.clear();
    // A fatal assertion leaves only the lambda, so the comparison of the sent requests still runs
    // if the menu entry is not found.
    EXPECT_EQ(SentBy([&] { ASSERT_TRUE(Choose("common.explore")); }), std::vector<int32_t> { 13401 });
    EXPECT_TRUE(Dialogs().empty());
}

}
}
