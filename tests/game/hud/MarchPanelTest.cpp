// The march panel on the map: its rows in table order, the header, the fold past 30 rows,
// and each bar's fill, icon, state line and taps.
#include "core/scene/SceneState.h"
#include "core/services/II18n.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/hud/HideWorkerBar.h"
#include "game/hud/HudRegionTemplates.h"
#include "game/hud/Left.h"
#include "game/hud/WorkerBar.h"
#include "game/march/MarchSubType.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/ui/FrameFixture.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The times written as digits in the JSON of the cases are offsets from this value: 1699999990 is
// NOW - 10 and 1700000010 is NOW + 10. They must be changed together with it.
constexpr int32_t NOW = 1'700'000'000;

// The server clock reads t (the clock counts the second of the reply as passed).
void ServerNow(int32_t t) { Settings::SetServerTime(t - 1); }

// A running march job. The sub type and the march_type in the content are separate inputs: the sub
// type picks the state line and button caption, while march_type can pick the icon. Most tests
// care only for the times and take the default content.
ZRServer::ApiJobVO March(int64_t id, int32_t sub, int32_t start, int32_t end, const std::string& content = R"({"end_x":10,"end_y":20,"march_type":1})")
{
    ZRServer::ApiJobVO job;
    job.id = id;
    job.type = static_cast<int32_t>(WorkerType::MARCH);
    job.sub_type = sub;
    job.start_time = start;
    job.end_time = end;
    job.status = 1;
    // An empty string leaves the job without content; parsing it would throw, since it is not a
    // JSON document.
    if (!content.empty())
        job.content = ZR::Json::SharedObject(boost::json::parse(content).as_object());
    return job;
}

class MarchPanelTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ServerNow(NOW);
        ZR::MVC::Facade::Instance().RegisterProxy(city);
        // The panel is tested as seen on the map; in the city its bars are hidden.
        CurrentScene::state = SceneState::MAP;
        hud = engine::SceneObject::Create("hud");
        left = HudRegionTemplates::BuildLeft(hud);
    }
    void TearDown() override
    {
        // The panel goes first, while the text service and the proxies it may use are still there.
        // The scene state is then put back, because it is static and would carry over to the next
        // test.
        engine::SceneObject::DestroyImmediate(hud);
        CurrentScene::state = SceneState::CITY;
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // The city's marches become these jobs; the panel is refreshed with them.
    void Refresh(const std::vector<ZRServer::ApiJobVO>& jobs)
    {
        // Each call gives the full list of marches, not a change to it: a job left out of the next
        // call is gone from the city, and so loses its bar.
        city->City.workers.clear();
        for (const auto& job : jobs)
            city->SeedWorker(job, false);
        left->UpdateMarch(city->GetMarchWorkers());
    }
    // Job ids in the order of the bar table, which is also the order on screen: the entry at index
    // i lies 55 * i below the top.
    std::vector<int64_t> Rows() const
    {
        std::vector<int64_t> ids;
        for (const auto& [uid, bar] : left->workerbarDic.Entries())
            ids.push_back(bar.Get()->worker->id);
        return ids;
    }
    // at() throws for a row that does not exist, so a wrong row number fails the test instead of
    // reading past the end.
    std::shared_ptr<WorkerBar> Bar(size_t row) const { return left->workerbarDic.Entries().at(row).second.Get(); }
    float BodyY() const { return left->workerBarTabel.Get()->Object()->LocalPosition().y; }
    float ButtonY() const { return left->hideWorkerButton.Get()->Object()->LocalPosition().y; }
    int BgHeight() const { return left->workerBarTabelBg.Get()->Height(); }
    std::string Number() const { return left->workerBarTabelNumber.Get()->Text(); }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<Left> left;
};

// Both ends are included: 1 to 31 gives 31 jobs. All share the same times, so only the ids tell
// them apart.
std::vector<ZRServer::ApiJobVO> Marches(int64_t from, int64_t to)
{
    std::vector<ZRServer::ApiJobVO> jobs;
    for (int64_t id = from; id <= to; ++id)
        jobs.push_back(March(id, 1, NOW - 10, NOW + 100));
    return jobs;
}

}

TEST_F(MarchPanelTest, RowsKeepTheirOrderAndTheHeaderRefreshesOnlyWhenTheCountChanges)
{
    EXPECT_EQ(left->workerBarTabelTitle.Get()->Text(), "common.total.marching");
    Refresh(Marches(1, 3));
    EXPECT_EQ(Rows(), (std::vector<int64_t> { 1, 2, 3 }));
    EXPECT_EQ(Number(), "3/0") << "no drill grounds: slots from a base of 0";
    // Each row is 55 high and the frame adds 48, so three rows give 213.
    EXPECT_EQ(BgHeight(), 55 * 3 + 48);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Bar(i)->Object()->LocalPosition(), (engine::Vector3 { 2, -55.0f * static_cast<float>(i), 0 }));

    // A text the panel would never write itself: if it is still there after a refresh, the header
    // was not rewritten.
    left->workerBarTabelNumber.Get()->SetText("marker");
    auto reversed = Marches(1, 3);
    // The jobs now arrive as 3, 2, 1, with the count unchanged.
    std::swap(reversed[0], reversed[2]);
    const auto first = Bar(0);
    Refresh(reversed);
    EXPECT_EQ(Rows(), (std::vector<int64_t> { 1, 2, 3 })) << "rows are never sorted or reordered";
    EXPECT_EQ(Number(), "marker") << "the same count: no header refresh";
    EXPECT_EQ(Bar(0), first) << "a known job keeps its bar";
    // Job 1 is now last in the city's list, so its new record is at index 2 while its bar stays in
    // row 0.
    EXPECT_EQ(Bar(0)->worker, city->GetMarchWorkers()[2]) << "and the bar takes the new record";

    // One fewer, then one more: the new one takes the freed place.
    Refresh({ March(1, 1, NOW - 10, NOW + 100), March(3, 1, NOW - 10, NOW + 100) });
    EXPECT_EQ(Rows(), (std::vector<int64_t> { 1, 3 }));
    EXPECT_EQ(Number(), "2/0");
    EXPECT_EQ(Bar(1)->Object()->LocalPosition().y, -55);
    Refresh({ March(1, 1, NOW - 10, NOW + 100), March(3, 1, NOW - 10, NOW + 100), March(4, 1, NOW - 10, NOW + 100) });
    // Dropping job 2 freed the middle place. Job 4 goes in there and not at the end, so the order
    // of the rows is not the order of arrival.
    EXPECT_EQ(Rows(), (std::vector<int64_t> { 1, 4, 3 })) << "the most recently freed place is reused";

    // A finished job loses its bar; a finished one without a bar gets none.
    auto done = March(4, 1, NOW - 10, NOW - 1);
    // Status 0 marks the job as finished, though it is still in the city's list.
    done.status = 0;
    auto doneNew = March(5, 1, NOW - 10, NOW - 1);
    doneNew.status = 0;
    // Job 4 has a bar and loses it, job 5 never had one. The finished jobs do not count as rows
    // although the list has four entries.
    Refresh({ March(1, 1, NOW - 10, NOW + 100), March(3, 1, NOW - 10, NOW + 100), done, doneNew });
    EXPECT_EQ(Rows(), (std::vector<int64_t> { 1, 3 }));
    left->workerBarTabelNumber.Get()->SetText("marker");
    // Removal goes by the uid of the worker, not by its row; index 0 here is job 1.
    left->RemoveMarch(city->GetMarchWorkers()[0]->uid());
    EXPECT_EQ(Rows(), (std::vector<int64_t> { 3 }));
    EXPECT_EQ(Number(), "marker") << "a removal alone does not refresh the header";
    EXPECT_EQ(Bar(0)->Object()->LocalPosition().y, 0) << "but lays out";
}

TEST_F(MarchPanelTest, ThirtyOneMarchesShowTheFoldButtonAndFoldingKeepsThirtyRows)
{
    // One more than the 30 rows that stay when folded, so the smallest count that needs the
    // button.
    Refresh(Marches(1, 31));
    auto button = left->hideWorkerButton.Get();
    EXPECT_TRUE(button->Object()->ActiveSelf());
    // The button lies right below the last row: 31 * 55 = 1705. Once folded, it moves up by one
    // row to 30 * 55 = 1650.
    EXPECT_EQ(ButtonY(), BodyY() - 1705);
    EXPECT_EQ(button->lblTitle.Get()->Text(), "common.folderworkbar");
    button->OnClick();
    EXPECT_TRUE(button->IsFolder());
    EXPECT_FALSE(Bar(30)->Object()->ActiveSelf()) << "row 31 hidden";
    EXPECT_TRUE(Bar(29)->Object()->ActiveSelf());
    // The height of 30 rows and the frame, 55 * 30 + 48, the same as for a list that really has
    // 30.
    EXPECT_EQ(BgHeight(), 1698);
    EXPECT_EQ(ButtonY(), BodyY() - 1650);
    // The negative y scale turns the arrow upside down, which shows the folded state; the other
    // arrow keeps its scale.
    EXPECT_EQ(button->up.Get()->Object()->LocalScale(), (engine::Vector3 { 1, -1, 1 }));
    EXPECT_EQ(button->down.Get()->Object()->LocalScale(), (engine::Vector3 { 1, 1, 1 }));
    EXPECT_EQ(button->lblTitle.Get()->Text(), "common.unfolderworkerbar");

    // The limit itself: at exactly 30 there is nothing to fold. The button was folded when it was
    // hidden, so this also checks that the state does not linger for the next long list.
    Refresh(Marches(1, 30));
    EXPECT_FALSE(button->Object()->ActiveSelf()) << "30 rows: no fold button";
    EXPECT_FALSE(button->IsFolder()) << "hiding it unfolds";
    EXPECT_EQ(BgHeight(), 55 * 30 + 48);
    EXPECT_EQ(ButtonY(), BodyY() - 55 * 30);
}

TEST_F(MarchPanelTest, AnEmptyPanelSlidesOutAndItsCountSlidesItInAndOut)
{
    auto slide = left->workerBarTabel.Get();
    auto* body = slide->Object();
    Refresh(Marches(1, 1));
    // Long enough for the slide to end, so the body can be compared with the exact end point of
    // the tween.
    app.StepFor(1);
    EXPECT_EQ(body->LocalPosition(), slide->To) << "slid in with a march";
    Refresh({});
    app.StepFor(1);
    // The empty panel has its own height; the formula for rows would give 48.
    EXPECT_EQ(BgHeight(), 42);
    EXPECT_EQ(Number(), "0/0");
    EXPECT_EQ(body->LocalPosition(), slide->From) << "slid out without marches";
    // A tap on the count turns the slide round each time, even with no marches to show.
    left->onClickWokerBarNumber();
    app.StepFor(1);
    EXPECT_EQ(body->LocalPosition(), slide->To);
    left->onClickWokerBarNumber();
    app.StepFor(1);
    EXPECT_EQ(body->LocalPosition(), slide->From);
}

TEST_F(MarchPanelTest, AMarchAddedInTheCityOrUnderTheKingdomListIsHidden)
{
    CurrentScene::state = SceneState::CITY;
    // Hides the bars' parent before the march is added, so the new bar must come up hidden.
    left->SetWorkerBar(false);
    Refresh(Marches(1, 1));
    // Asks for the whole chain of parents and not the bar's own flag, since a bar may be active
    // itself under a hidden parent.
    EXPECT_FALSE(Bar(0)->Object()->ActiveInHierarchy());
    CurrentScene::state = SceneState::MAP;
    left->SetWorkerBar(true);
    EXPECT_TRUE(Bar(0)->Object()->ActiveInHierarchy());
}

TEST_F(MarchPanelTest, AMissingBarTemplateAddsNoBarAndTheNextRefreshTriesAgain)
{
    // Drops the registered templates, so that the bar cannot be created from one.
    engine::Resources::Clear();
    Refresh(Marches(1, 1));
    // No empty entry may stay behind, or the job would count as known and never get its bar.
    EXPECT_EQ(left->workerbarDic.Count(), 0u);
    HudRegionTemplates::RegisterWorkerBar();
    // The same single job again: the bar must be added although the number of marches has not
    // changed.
    Refresh(Marches(1, 1));
    EXPECT_EQ(left->workerbarDic.Count(), 1u);
}

TEST_F(MarchPanelTest, EachBarStartsWithItsFillSpriteAndIcon)
{
    struct Case {
        const char* name;
        ZRServer::ApiJobVO job;
        float fill;
        const char* sprite;
        const char* icon;
    };
    // The plain march has run 25 of 100 seconds, so 0.25. The gathering one has 100 still to get
    // over 100 seconds, which is 1 per second: 50 after half the time, plus the 100 it had, over a
    // total of 200 gives 0.75. Where the length or the total is 0 the division has no meaning, and
    // the bar is shown full.
    const Case cases[] = {
        { "plain march a quarter through", March(1, 1, NOW - 25, NOW + 75), 0.25f, "lantiao", "ico_marching" },
        { "march type 10 keeps the icon", March(2, 1, NOW - 25, NOW + 75, R"({"march_type":10})"), 0.25f, "lantiao", "ico_marching" },
        { "gathering: rate x elapsed plus what was got over the total", March(3, 6, NOW - 50, NOW + 50, R"({"res_amount":100,"res_amount_got":100,"march_type":6})"),
            0.75f, "lvtiao", "ico_march_gathering" },
        { "no length: full, not NaN", March(4, 1, NOW, NOW, R"({"march_type":8})"), 1.0f, "lantiao", "ico_march_rallyside" },
        { "gathering with no total: full", March(5, 6, NOW - 50, NOW + 50, R"({"march_type":7})"), 1.0f, "lvtiao", "ico_march_reside" },
        { "alliance building without its row: full", March(6, 11, NOW - 50, NOW + 50,
            R"({"target_objtype":13,"building_typeid":99,"building_value":10,"building_job_to_value":100,"building_job_start_time":1699999950,"building_job_end_time":1700000050,"march_type":11})"),
            1.0f, "lvtiao", "ico_march_reinforce" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own job id, so the refresh builds a new bar; a repeated id would keep
        // the old one and its start values. No frame is run, so the values read are those set on
        // creation.
        Refresh({ c.job });
        auto bar = Bar(0);
        EXPECT_FLOAT_EQ(bar->slider.Get()->Value(), c.fill);
        EXPECT_FLOAT_EQ(bar->percent, c.fill);
        EXPECT_EQ(bar->sliderbg.Get()->SpriteName(), c.sprite);
        EXPECT_EQ(bar->icoType.Get()->SpriteName(), c.icon);
    }
}

TEST_F(MarchPanelTest, TheFillIsSmoothedBetweenServerSecondsAndFreezesOnceFull)
{
    Refresh({ March(1, 1, NOW - 50, NOW + 50) });
    auto bar = Bar(0);
    int finished = 0;
    bar->FinishHandler.Add([&](const ZRClient::WorkerPtr&) { ++finished; });
    // Half a second of frames. The percent counts whole server seconds and stays at 50 / 100,
    // while the slider adds the frame time and moves on to about 0.505.
    app.StepFor(0.5);
    EXPECT_NEAR(bar->slider.Get()->Value(), (50 + 0.5f) / 100, 0.02f) << "frame time added while the server second stays";
    EXPECT_FLOAT_EQ(bar->percent, 0.5f);
    EXPECT_EQ(bar->lblProgress.Get()->Text(), "To x:10 y:20\n00:00:50");
    EXPECT_EQ(bar->lblBtn.Get()->Text(), "common.speedup");
    ServerNow(NOW + 1);
    app.Step();
    // The expected value reads the clock again instead of assuming NOW + 1, since the frame just
    // run may have moved it.
    EXPECT_FLOAT_EQ(bar->percent, static_cast<float>(Settings::ServerTime() - (NOW - 50)) / 100) << "a new server second: the smoothing restarts";
    EXPECT_GT(bar->percent, 0.5f);
    // The frame time is dropped when the server second changes; kept, it would be counted twice.
    EXPECT_FLOAT_EQ(bar->passedTime, 0);
    // The end time exactly: 100 of 100 seconds have passed, so the bar is full, stops updating and
    // tells its listeners.
    ServerNow(NOW + 50);
    app.StepFor(0.1);
    EXPECT_FALSE(bar->isInit);
    EXPECT_EQ(finished, 1) << "raised once";
    // Later frames past the end must not raise the event again, or a listener would handle the
    // same march twice.
    ServerNow(NOW + 60);
    app.StepFor(0.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(MarchPanelTest, StateLinesAndCaptionsFollowTheSubType)
{
    // A piece of JSON without braces, so that it can be joined into different objects.
    const std::string at = R"("end_x":3,"end_y":4)";
    // Left without its closing brace: each row adds its own last fields and closes the object.
    const std::string building = R"({"target_objtype":13,"building_value":100,"building_job_start_time":1699999990,"building_job_end_time":1700000010,)" + at;
    struct Case {
        const char* name;
        ZRServer::ApiJobVO job;
        const char* caption;
        const char* progress;
        const char* icon;
    };
    // Sub type 11 has several readings. With no building target it is reinforcing and shows the
    // place instead of a time. With one, the sign of building_job_to_value decides: -50 is
    // destroying, 50 is building, and 50 with a building_create_done_time is repairing.
    const Case cases[] = {
        { "returning", March(1, 2, NOW - 10, NOW + 10), "common.speedup", "common.returning\n00:00:10", "ico_marching" },
        { "gathering", March(2, 6, NOW - 10, NOW + 10, R"({"res_amount":10,"march_type":6})"), "common.return", "common.gathering\n00:00:10", "ico_march_gathering" },
        { "camping", March(3, 7, NOW - 10, NOW + 10, "{" + at + "}"), "common.return", "common.camping\nx:3 y:4", "ico_marching" },
        { "rallying", March(4, 8, NOW - 10, NOW + 10), "common.view", "common.rallying\n00:00:10", "ico_marching" },
        { "reinforcing elsewhere", March(5, 11, NOW - 10, NOW + 10, "{" + at + "}"), "common.return", "common.reinforcing\nx:3 y:4", "ico_marching" },
        { "demolishing", March(6, 11, NOW - 10, NOW + 10, building + R"(,"building_job_to_value":-50})"), "common.return", "common.status.destroying\n00:00:10",
            "ico_worker_destroy" },
        { "building", March(7, 11, NOW - 10, NOW + 10, building + R"(,"building_job_to_value":50})"), "common.return", "common.status.building\n00:00:10",
            "ico_worker_building" },
        { "repairing", March(8, 11, NOW - 10, NOW + 10, building + R"(,"building_job_to_value":50,"building_create_done_time":5})"), "common.return",
            "common.status.repairing\n00:00:10", "ico_worker_repair" },
        { "rally join to a place", March(9, 13, NOW - 10, NOW + 10, R"({"end_x":7,"end_y":8,"rally_start_time":1699999990,"rally_end_time":1700000010})"),
            "common.speedup", "To x:7 y:8\n00:00:10", "ico_marching" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Refresh({ c.job });
        // Runs the bar's update once before its texts and icon are read.
        app.Step();
        auto bar = Bar(0);
        EXPECT_EQ(bar->lblBtn.Get()->Text(), c.caption);
        EXPECT_EQ(bar->lblProgress.Get()->Text(), c.progress);
        EXPECT_EQ(bar->icoType.Get()->SpriteName(), c.icon);
    }
}

TEST_F(MarchPanelTest, ADemolitionStartsEmptyAndGrowsByTheDemolishedShare)
{
    // 100 of a value of 200 over 100 s.
    Refresh({ March(1, 11, NOW, NOW + 100,
        R"({"target_objtype":13,"building_value":200,"building_job_to_value":-100,"building_job_start_time":1700000000,"building_job_end_time":1700000100})") });
    auto bar = Bar(0);
    app.Step();
    // No time has passed yet, so nothing is demolished and the bar is empty.
    EXPECT_FLOAT_EQ(bar->slider.Get()->Value(), 0);
    ServerNow(NOW + 10);
    app.Step();
    // The job takes 100 off in 100 seconds, 1 per second, so 10 after 10 seconds. The share is of
    // the whole value of 200, giving 0.05, and not of the 100 to be taken off, which would give
    // 0.1. The tolerance takes up the frame time added by smoothing.
    EXPECT_NEAR(bar->slider.Get()->Value(), 10.0f / 200, 1e-3f) << "|to| / span per second over the building value";
}
