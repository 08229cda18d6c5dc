// The speed-up window in the quick window: the picked item, free against instant finish with
// the time text, the bars, the optimal use, the scroll to the picked row and the closing.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "content/text/ZRRTL.h"
#include "core/mvc/DefaultNotication.h"
#include "core/reward/GoldPrice.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/city/Worker.h"
#include "game/city/WorkerNotication.h"
#include "game/items/GetAndUseItem.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/items/SpeedupItemWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/game/items/ItemWindowFixture.h"
#include "tests/ui/FrameFixture.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/ExtProgressbar.h"

namespace {

// Building speed-ups of 15, 60 and 120 minutes, general ones of 5, 30, 60, 180, 480 minutes.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4101,4001,15,item.b15,icon,,,,,0,1,0,,0,0\n"
                              "4102,4001,60,item.b60,icon,,,,,0,1,0,,0,0\n"
                              "4103,4001,120,item.b120,icon,,,,,0,1,0,,0,0\n"
                              "4001,400,5,item.g5,icon,,,,,0,1,0,,0,0\n"
                              "4002,400,30,item.g30,icon,,,,,0,1,0,,0,0\n"
                              "4003,400,60,item.g60,icon,,,,,0,1,0,,0,0\n"
                              "4004,400,180,item.g180,icon,,,,,0,1,0,,0,0\n"
                              "4005,400,480,item.g480,icon,,,,,0,1,0,,0,0\n";
// All eight items are sold, so a building job lists eight rows with nothing held, and the pick by
// nearest time has the full range to choose from.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n"
                              "1,4101,1,10,10,0\n1,4102,2,20,20,0\n1,4103,3,30,30,0\n1,4001,4,5,5,0\n1,4002,5,6,6,0\n"
                              "1,4003,6,7,7,0\n1,4004,7,8,8,0\n1,4005,8,9,9,0\n";

// Opens the window inside the quick window with jobs made to measure. Tests reach the window's job
// through Job() and change its end time in place, which stands for time passing.
class SpeedupItemWindowTest : public itemdialogtest::ItemWindowTest {
protected:
    SpeedupItemWindowTest() : ItemWindowTest(ITEMS, STORE) { }
    // Counts from the server's clock: the end lies secondsLeft ahead and the start a full duration
    // before the end. With 3600 left of 7200 the job began an hour ago. The default id 5 means
    // that two calls make two records of one job.
    static ZRClient::WorkerPtr Job(WorkerType type, int32_t secondsLeft, int32_t duration = 7200, int64_t id = 5)
    {
        auto job = std::make_shared<ZRClient::Worker>();
        job->id = id;
        job->type = type;
        job->end_time = Settings::ServerTime() + secondsLeft;
        job->start_time = job->end_time - duration;
        job->resDuration = duration;
        return job;
    }
    std::shared_ptr<SpeedupItemWindow> Open(const ZRClient::WorkerPtr& job)
    {
        // Hides what an earlier case left open and gives that a frame before showing the next, so
        // subContent is the new window. The cast yields null for other content, which the callers
        // assert on.
        quick->forceHide();
        app.Step();
        quick->Show("speedup_item_content", items->getSpeedupItem(job));
        app.Step();
        return std::dynamic_pointer_cast<SpeedupItemWindow>(quick->subContent);
    }

};

}

TEST_F(SpeedupItemWindowTest, FreeFinishWithinTheFreeTimeElseInstantForTheWholeTime)
{
    struct Case {
        WorkerType type;
        int32_t left;
        bool free;
        const char* text;
    };
    // The free time is 300 seconds and its end is included: 299 and 300 are free, 301 is not. It
    // applies to the building jobs here; research with 100 seconds left must pay, and its text has
    // no free-time part.
    const Case cases[] = {
        { WorkerType::BUILDING, 299, true, "00:04:59 (common.free_time 00:05:00)" },
        { WorkerType::BUILDING, 300, true, "00:05:00 (common.free_time 00:05:00)" },
        { WorkerType::BUILDING, 301, false, "00:05:01 (common.free_time 00:05:00)" },
        { WorkerType::RESEARCH, 100, false, "00:01:40" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        auto window = Open(Job(c.type, c.left));
        ASSERT_TRUE(window);
        EXPECT_EQ(Shown(window->free.Get().get()), c.free);
        EXPECT_EQ(Shown(window->instantFinish.Get().get()), !c.free);
        if (!c.free) {
            // The gold is worked out from the whole time left, without taking off the free time:
            // 301 seconds are priced as 301, not as 1. The result is rounded down before the
            // commas go in.
            EXPECT_EQ(window->instantFinishGold.Get()->Text(), ExtraMethods::FormatWithComma(Utils::floorToInt(Utils::res2Gold("Time", c.left))));
        }
        EXPECT_EQ(window->speedupTimeText.Get()->Text(), c.text);
        // The label must not convert its text itself. In the Arabic case below the expected string
        // has the phrase already converted, with the times around it left as they are.
        EXPECT_FALSE(window->speedupTimeText.Get()->RtlConvert());
        EXPECT_EQ(window->instantFinishText.Get()->Text(), "common.instant_finish");
        EXPECT_EQ(window->freeText.Get()->Text(), "common.free");
        EXPECT_FALSE(window->freeTimeText.Get()->Object()->ActiveSelf());
        EXPECT_FALSE(Shown(window->btnOptimizeUse.Get().get()));
        EXPECT_EQ(window->titleText.Get()->Width(), 666);
    }
    // Right to left: the free time first, the time last.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    auto window = Open(Job(WorkerType::BUILDING, 299));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->speedupTimeText.Get()->Text(), "(00:05:00 " + ZRRTL::Convert("common.free_time") + ") 00:04:59");
}

TEST_F(SpeedupItemWindowTest, TheHeldItemIsPickedFirstElseTheNearestToTheTimeLeft)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> held;
        WorkerType type;
        int32_t left;
        int32_t picked;
        const char* title;
    };
    // Held items win over nearness, and among them building ones over general ones. With none held
    // the nearest duration counts: 20 minutes of research are 10 away from the 30-minute item and
    // 15 from the 5-minute one. The 15-minute building item would be closer, but does not serve
    // research. For 115 minutes of building, the 120-minute item is 5 away and the 60-minute one
    // 55.
    const Case cases[] = {
        { "a held building item first", { { 4003, 1 }, { 4102, 2 } }, WorkerType::BUILDING, 7200, 4102, "item.b60" },
        { "a held general item", { { 4003, 1 } }, WorkerType::BUILDING, 7200, 4003, "item.g60" },
        // 2 h less the 5 free minutes: 1 h 55 min, nearest is the 2-hour item.
        { "none held: nearest to the time less the free time", {}, WorkerType::BUILDING, 7200, 4103, "item.b120" },
        // 20 minutes less 5: 15 minutes.
        { "the free time counts for building jobs", {}, WorkerType::BUILDING, 1200, 4101, "item.b15" },
        { "research has no free time", {}, WorkerType::RESEARCH, 1200, 4002, "item.g30" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [id, count] : c.held)
            items->SeedPlayerItem(id, count);
        auto window = Open(Job(c.type, c.left));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->currentItemID, c.picked);
        EXPECT_EQ(window->titleText.Get()->Text(), c.title) << "the item's name, not its description";
        // The proxy lives through all cases, so held counts go back to zero; otherwise the next
        // case would find them and pick a held item.
        for (const auto& [id, count] : c.held)
            items->SeedPlayerItem(id, 0);
    }
}

TEST_F(SpeedupItemWindowTest, TheBarsShowTheJobAndWhatThePickedItemWouldAdd)
{
    items->SeedPlayerItem(4101, 1);
    // An hour of two done; 15 more minutes make 1.25 of 2 hours.
    auto window = Open(Job(WorkerType::BUILDING, 3600));
    ASSERT_TRUE(window);
    auto bar = window->timeProgress.Get();
    // Both values are shares of the job's duration. Done: (7200 - 3600) / 7200 = 0.5. With the 900
    // seconds of the picked item added: 4500 / 7200 = 0.625.
    EXPECT_FLOAT_EQ(bar->slider.Get()->Value(), 0.5f);
    EXPECT_FLOAT_EQ(bar->fixSlider.Get()->Value(), 0.625f);
    // An item longer than the time left fills the fixed part, no further.
    engine::UICamera::Notify(window->VisibleRow(4103)->Object(), "OnClick");
    // The two-hour item would give (3600 + 7200) / 7200 = 1.5, which is held at 1.
    EXPECT_FLOAT_EQ(bar->fixSlider.Get()->Value(), 1.f);
    // A job without a duration: both full.
    window = Open(Job(WorkerType::BUILDING, 3600, 0));
    ASSERT_TRUE(window);
    // With a duration of 0 there is nothing to divide by, and the bar is expected full.
    EXPECT_FLOAT_EQ(window->timeProgress.Get()->fixSlider.Get()->Value(), 1.f);
}

TEST_F(SpeedupItemWindowTest, OptimalUseTakesTheItemsThatCoverTheTimeLeft)
{
    struct Case {
        int32_t left;
        int32_t held;
        const char* shown; // empty: hidden
    };
    // Each item covers 15 minutes, 900 seconds. The count is the time left over 900, rounded up
    // and limited to what is held: 1000 needs 2, 1801 needs 3, 9000 would need 10 but 5 are held.
    // The free time is not taken off first: 1000 less 300 would need just 1. With no time left the
    // button hides.
    const Case cases[] = {
        { 1000, 5, "2" },
        { 1800, 5, "2" }, // an exact multiple takes no extra item
        { 1801, 5, "3" },
        { 600, 5, "1" },
        { 1000, 1, "1" },
        { 9000, 5, "5" },
        { 0, 5, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s left, " + std::to_string(c.held) + " held");
        items->SeedPlayerItem(4101, c.held);
        auto window = Open(Job(WorkerType::BUILDING, 3600));
        ASSERT_TRUE(window);
        ASSERT_EQ(window->currentItemID, 4101);
        // The reply of a single use has updated the job: now the time left is c.left.
        auto job = window->Job();
        job->end_time = Settings::ServerTime() + c.left;
        // Called directly, as the end time was changed without a notification.
        window->setOptimizeUse();
        EXPECT_EQ(Shown(window->btnOptimizeUse.Get().get()), *c.shown != 0);
        if (*c.shown) {
            EXPECT_EQ(window->lblOptimizeUse.Get()->Text(), c.shown);
        }
    }
}

TEST_F(SpeedupItemWindowTest, TheButtonsAskTheProxyAndTheFinishesClose)
{
    items->SeedPlayerItem(4101, 2);
    auto window = Open(Job(WorkerType::BUILDING, 3600));
    ASSERT_TRUE(window);
    engine::UICamera::Notify(window->use.Get()->Object(), "OnClick");
    EXPECT_EQ(items->currentItemID(), 4101);
    EXPECT_EQ(items->currCount(), 1);
    EXPECT_FALSE(items->isBuy());
    EXPECT_TRUE(window->use.Get()->IsEnabled()) << "no request catalogue here: refused at once, the button comes back";
    EXPECT_TRUE(window->sandGlassRotation.Get()->IsRunning());
    EXPECT_TRUE(quick->IsShowUI()) << "the window stays";

    // The optimal use sends its count.
    window->lblOptimizeUse.Get()->SetText("2");
    window->onClickOptimizeUse();
    EXPECT_EQ(items->currCount(), 2);

    for (const char* finish : { "free", "instantFinish" }) {
        SCOPED_TRACE(finish);
        // Just one of the two finishing buttons is shown at a time, so the time left has to suit
        // it: 100 seconds fall within the free time, 1000 do not. The window is opened anew in
        // each round because the finish closes it.
        window = Open(Job(WorkerType::BUILDING, std::string(finish) == "free" ? 100 : 1000));
        ASSERT_TRUE(window);
        engine::UICamera::Notify(window->Object()->Find(finish).get(), "OnClick");
        app.Step();
        EXPECT_FALSE(quick->IsShowUI());
    }
}

TEST_F(SpeedupItemWindowTest, TheJobsEndClosesTheWindow)
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto window = Open(Job(WorkerType::RESEARCH, 2));
    ASSERT_TRUE(window);
    // The window's own job is changed in place, and the window looks at it again on WORKER_DOING.
    // One second left keeps it open; zero closes it.
    window->Job()->end_time = Settings::ServerTime() + 1;
    DefaultNotication::Send(DefaultNotication::WORKER_DOING);
    app.Step();
    EXPECT_TRUE(quick->IsShowUI());
    EXPECT_EQ(window->speedupTimeText.Get()->Text(), "00:00:01");
    window->Job()->end_time = Settings::ServerTime();
    DefaultNotication::Send(DefaultNotication::WORKER_DOING);
    app.Step();
    EXPECT_FALSE(quick->IsShowUI()) << "no time left";

    for (const char* name : { "finishworker", "reachendtime" }) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Open(Job(WorkerType::RESEARCH, 100)));
        // The id 6 differs from the open job's 5, so the news must be ignored although type and
        // duration match.
        facade.SendNotification(std::make_shared<WorkerNotication>(name, Job(WorkerType::RESEARCH, 100, 7200, 6)));
        app.Step();
        EXPECT_TRUE(quick->IsShowUI()) << "another job";
        // The list's own record of the same job.
        facade.SendNotification(std::make_shared<WorkerNotication>(name, Job(WorkerType::RESEARCH, 100)));
        app.Step();
        // A separate Worker object with id 5 closes the window, so the match is by id and not by
        // pointer.
        EXPECT_FALSE(quick->IsShowUI());
    }
}

TEST_F(SpeedupItemWindowTest, ThePickedRowIsScrolledIntoViewFromSevenRows)
{
    // Eight rows of 160 in an 800-wide view: the last pages at 8 * 160 - 800 - 8.
    items->SeedPlayerItem(4005, 1);
    auto window = Open(Job(WorkerType::BUILDING, 36000));
    ASSERT_TRUE(window);
    ASSERT_EQ(window->datas.size(), 8u);
    EXPECT_EQ(window->currentItemID, 4005);
    EXPECT_TRUE(window->VisibleRow(4005));
    auto panel = window->listView.Get()->panel.Get();
    EXPECT_GT(panel->ClipOffset().x, 0.f);
    // Row 7 starts at 7 * 160 = 1120, beyond the last page, so the offset stops at 1280 - 800 - 8
    // = 472. The panel itself moves by the same amount the other way.
    window->setListPosition(7, 8);
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 8 * 160 - 800 - 8);
    EXPECT_FLOAT_EQ(panel->Object()->LocalPosition().x, -(8 * 160 - 800 - 8));
    // Row 2 starts at 320, short of 472, and so can stand at the left edge.
    window->setListPosition(2, 8);
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 320);
    EXPECT_EQ(panel->ClipSoftness(), (engine::Vector2 { 16, 0 }));
}
