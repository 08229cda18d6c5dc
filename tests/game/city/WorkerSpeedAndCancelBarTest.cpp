// The job bar of the job dialogs on the manual clock: its caption, its description by job
// kind, the countdown and the end of the job, the speed-up window; and the worker proxy's
// job id.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/city/WorkerBarTemplate.h"
#include "game/city/WorkerProxy.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/items/SpeedupItemWindow.h"
#include "game/march/MarchWorker.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/popup/QuickWindow.h"
#include <boost/json.hpp>

namespace {

// Binds jobs to the bar and reads its labels, its progress and the windows round it while the app
// is stepped frame by frame. UpdateWorker sets the caption and description and runs a first
// refresh at once; UpdateLeftTime then repeats until the job ends, when an auto-closing dialog is
// closed. Texts are compared as keys, because the installed i18n echoes them with their arguments.
// The speed-up button either asks the alliance for help or opens the item window inside the quick
// window, which must receive the same job object. The last test covers the id that WorkerProxy
// gives a job.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "4001,400,5,item.g5,icon,,,,,0,1,0,,0,0\n";
// 1002 is the type of the barracks that SetUp puts into the city as building 2, and the
// description test expects its name.
constexpr const char* BUILDINGS = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                                  "1002,Barracks,0,5,1,40\n";

class WorkerBarTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_buildings, BUILDINGS);
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { gds, player, city, help, jobs, items })
            facade.RegisterProxy(model);
        player->playerVO->setAllianceID(77);
        ZRServer::ApiBuildingVO barracks;
        barracks.building_id = 2;
        barracks.type_id = 1002;
        barracks.level = 3;
        barracks.slot = 1;
        city->SeedBuildings({ barracks });
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        holder = engine::SceneObject::Create("dialog");
        bar = WorkerBarTemplate::Build(holder);
        app.Step();
    }
    // The scene objects go before the base fixture is torn down. The i18n service is taken out
    // because it is installed globally and would reach into later tests.
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(holder);
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // start_time and resDuration agree here: the job has run for duration - secondsLeft, so 50
    // left of 100 is half done. A test that needs them to differ changes resDuration afterwards.
    static ZRClient::WorkerPtr Job(WorkerType type, int32_t secondsLeft, int32_t duration = 100, int64_t id = 5)
    {
        auto job = std::make_shared<ZRClient::Worker>();
        job->id = id;
        job->type = type;
        job->setStatus(WorkerStatus::BUSY);
        job->end_time = Settings::ServerTime() + secondsLeft;
        job->start_time = job->end_time - duration;
        job->resDuration = duration;
        return job;
    }
    // A dialog of the frame for the bar to close.
    std::shared_ptr<ZRWindow> Dialog(const std::string& id)
    {
        Show(id, "buildinginfo");
        app.Step();
        return frame->GetWindow(id);
    }
    std::string Text(const engine::Weak<engine::UILabel>& label) const { return label.Get()->Text(); }
    // The bar's own object is the first child of the holder, and it stays the first when a test
    // adds a copy beside it.
    bool Shown() const { return holder->GetChild(0)->ActiveSelf(); }

    PlatformTempFolder folder;
    // The proxies are made anew with the fixture object of each test and then registered, so an
    // alliance or a building set by one test does not reach the next.
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<AllianceHelpProxy> help { std::make_shared<AllianceHelpProxy>() };
    std::shared_ptr<WorkerProxy> jobs { std::make_shared<WorkerProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<QuickWindow> quick;
    std::shared_ptr<engine::SceneObject> holder;
    std::shared_ptr<WorkerSpeedAndCancelBar> bar;
};

TEST_F(WorkerBarTest, ResearchAndHealingOfferTheAlliancesHelpUntilAskedElseTheSpeedUpWindowOpens)
{
    struct Case {
        const char* name;
        WorkerType type;
        int64_t alliance;
        int32_t forHelp;
        const char* caption;
    };
    const Case cases[] = {
        { "research in an alliance, not yet helped", WorkerType::RESEARCH, 77, 0, "common.alliancehelp" },
        { "healing in an alliance, not yet helped", WorkerType::HOSPITAL, 77, 0, "common.alliancehelp" },
        { "research once help was asked", WorkerType::RESEARCH, 77, 1, "common.speedup" },
        { "healing once help was asked", WorkerType::HOSPITAL, 77, 1, "common.speedup" },
        { "research without an alliance", WorkerType::RESEARCH, 0, 0, "common.speedup" },
        { "healing after leaving the alliance", WorkerType::HOSPITAL, -1, 0, "common.speedup" },
        { "building in an alliance", WorkerType::BUILDING, 77, 0, "common.speedup" },
        { "training in an alliance", WorkerType::BARRACKS, 77, 0, "common.speedup" },
        { "crafting in an alliance", WorkerType::EQUIPMENT, 77, 0, "common.speedup" },
        { "dragon stage in an alliance", WorkerType::DRAGON_STAGE, 77, 0, "common.speedup" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window of the case before has to be gone first, or a case that asks for help would
        // find it still showing and count as opened.
        quick->forceHide();
        app.Step();
        player->playerVO->setAllianceID(c.alliance);
        auto job = Job(c.type, 50);
        // Set before UpdateWorker, which settles the caption. Help needs a positive alliance id,
        // so 0 and -1 both give the speed-up caption.
        job->forHelp = c.forHelp;
        bar->UpdateWorker(job, {}, false);
        EXPECT_EQ(Text(bar->lblSpeedup), c.caption);

        bar->OnSpeedUp();
        app.Step();
        auto speedup = std::dynamic_pointer_cast<SpeedupItemWindow>(quick->subContent);
        const bool opened = quick->IsShowUI() && speedup;
        // Asking for help goes to the alliance, never to the item window.
        EXPECT_EQ(opened, std::string(c.caption) == "common.speedup");
        if (opened) {
            // any_cast on a pointer gives null for another type instead of throwing, so a wrong
            // payload ends in the ASSERT. The job is wrapped twice, in the window's data and there
            // in obj. The last comparison is of pointers: the window must hold this very job, not
            // an equal one.
            const auto* data = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&speedup->Data());
            ASSERT_TRUE(data && *data);
            const auto* target = std::any_cast<ZRClient::WorkerPtr>(&(*data)->obj);
            ASSERT_TRUE(target);
            EXPECT_EQ(*target, job);
        }
    }
}

TEST_F(WorkerBarTest, TheDescriptionSaysWhatTheJobMakes)
{
    using Content = ZRClient::Worker::Content;
    struct Case {
        const char* name;
        WorkerType type;
        ZRClient::Worker::Content payload;
        const char* desc;
    };
    const Case cases[] = {
        { "building of the city", WorkerType::BUILDING, Content { { "b_id", 2 }, { "b_type", 1002 }, { "to_level", 4 }, { "slot", 1 } },
            "building.barracks.name common.lv4" },
        { "building not in the city", WorkerType::BUILDING, Content { { "b_id", 9 }, { "b_type", 1002 }, { "to_level", 4 }, { "slot", 1 } }, "" },
        { "building without its payload", WorkerType::BUILDING, {}, "" },
        { "barracks", WorkerType::BARRACKS, Content { { "t_type", 10001 }, { "t_count", 25 } }, "troops.10001.name x25" },
        { "traps", WorkerType::TRAP, Content { { "t_type", 20003 }, { "t_count", 4 } }, "troops.20003.name x4" },
        { "training without its payload", WorkerType::STABLES, {}, "" },
        { "healing sums its troops", WorkerType::HOSPITAL, Content { { "troop_list", boost::json::object { { "10001", 7 }, { "10002", 5 } } } },
            "common.hospital.healing_troops_number num=12" },
        { "healing without a troop list", WorkerType::HOSPITAL, {}, "common.hospital.healing_troops_number num=0" },
        { "research", WorkerType::RESEARCH, {}, "" },
        { "crafting", WorkerType::EQUIPMENT, {}, "" },
        { "dragon stage", WorkerType::DRAGON_STAGE, {}, "" },
        { "a buff", WorkerType::PEACE_SHIELD, {}, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto job = Job(c.type, 50);
        // An empty payload is not parsed, so the job has its type but none of the data that goes
        // with it: building and training then give an empty text, while healing counts 0 troops.
        // With a list the counts are added, 7 + 5 = 12.
        if (!c.payload.empty())
            job->Parse(c.payload);
        // Tells a label that was emptied from one that was not touched: the rows that expect an
        // empty text pass only if it is written.
        bar->lblDesc.Get()->SetText("stale");
        bar->UpdateWorker(job, {}, false);
        EXPECT_EQ(Text(bar->lblDesc), c.desc);
    }
}

TEST_F(WorkerBarTest, AStageJobsDescriptionWritesTheEvolvingTimeThatTheRefreshThenReplaces)
{
    // Binding the worker by hand lets UpdateDesc run alone. It writes into lblTime as well, so
    // within UpdateWorker the refresh has to come after it, or the evolving text would stay in
    // place of the plain 00:00:50.
    bar->worker = Job(WorkerType::DRAGON_STAGE, 50);
    bar->UpdateDesc();
    EXPECT_EQ(Text(bar->lblTime), "common.evolving: 00:00:50");
    EXPECT_EQ(Text(bar->lblDesc), "");
    bar->UpdateWorker(Job(WorkerType::DRAGON_STAGE, 50), {}, false);
    EXPECT_EQ(Text(bar->lblTime), "00:00:50");
}

TEST_F(WorkerBarTest, TheBarCountsDownEachSecondAndAtTheEndClosesOnlyAnAutoClosingDialog)
{
    auto dialog = Dialog("buildingInfo");
    ASSERT_TRUE(dialog);
    app.GetClock().SetFrameLength(1.0);
    // The job is 4 seconds long with 3 left, so each frame of one second adds a quarter: 0.25,
    // 0.5, 0.75. At the fourth check nothing is left and the last values stay, so the bar ends at
    // 0.75 and not at 1.
    bar->UpdateWorker(Job(WorkerType::BUILDING, 3, 4), dialog, true);
    struct Step {
        const char* time;
        float progress;
        bool running;
    };
    const Step steps[] = { { "00:00:03", 0.25f, true }, { "00:00:02", 0.5f, true }, { "00:00:01", 0.75f, true },
        // The end: the last texts stay, the refresh stops and the dialog closes.
        { "00:00:01", 0.75f, false } };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // The binding has refreshed the bar already, so the first row is checked before a step.
        if (i > 0)
            app.Step();
        EXPECT_EQ(Text(bar->lblTime), steps[i].time);
        EXPECT_FLOAT_EQ(bar->progressBar.Get()->Value(), steps[i].progress);
        EXPECT_EQ(bar->IsInvoking("UpdateLeftTime"), steps[i].running);
        if (steps[i].running) {
            EXPECT_TRUE(closed.empty());
        }
    }
    // One more step lets the close go through the frame before the list is checked.
    app.Step();
    EXPECT_EQ(closed, std::vector<std::string> { "buildingInfo" });
    EXPECT_FALSE(frame->HasWindow("buildingInfo"));
    EXPECT_TRUE(Shown());

    // Rebinding restarts the refresh; a dialog that stays open is left alone.
    auto research = Dialog("researchInfo");
    app.GetClock().SetFrameLength(1.0);
    bar->UpdateWorker(Job(WorkerType::RESEARCH, 2, 10), research, false);
    EXPECT_TRUE(bar->IsInvoking("UpdateLeftTime"));
    for (int i = 0; i < 3; ++i)
        app.Step();
    EXPECT_FALSE(bar->IsInvoking("UpdateLeftTime"));
    EXPECT_EQ(closed, std::vector<std::string> { "buildingInfo" });
    EXPECT_TRUE(frame->HasWindow("researchInfo"));
}

TEST_F(WorkerBarTest, AJobBoundWithNothingLeftIsSettledByTheFirstRefresh)
{
    struct Case {
        const char* name;
        const char* dialog;
        WorkerType type;
        bool autoClose;
        bool closes;
        bool shown;
    };
    const Case cases[] = {
        { "auto-closing: the dialog closes", "buildingInfo", WorkerType::BUILDING, true, true, true },
        { "not auto-closing: the dialog stays", "hospital", WorkerType::HOSPITAL, false, false, true },
        { "dragon stage: the bar hides, the dialog stays", "dragonProp", WorkerType::DRAGON_STAGE, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closed.clear();
        // The cases share one bar and the dragon stage job hides it, so it is shown again before
        // each binding.
        holder->GetChild(0)->SetActive(true);
        auto dialog = Dialog(c.dialog);
        ASSERT_TRUE(dialog);
        app.GetClock().SetFrameLength(1.0);
        bar->lblTime.Get()->SetText("before");
        bar->UpdateWorker(Job(c.type, 0), dialog, c.autoClose);
        app.Step();
        app.Step();
        EXPECT_FALSE(bar->IsInvoking("UpdateLeftTime"));
        EXPECT_EQ(closed, c.closes ? std::vector<std::string> { c.dialog } : std::vector<std::string> {});
        EXPECT_EQ(frame->HasWindow(c.dialog), !c.closes);
        EXPECT_EQ(Shown(), c.shown);
        // A refresh that finds nothing left writes no time. For the stage job this also means that
        // no evolving text was written, as UpdateDesc does while time is left.
        EXPECT_EQ(Text(bar->lblTime), "before");
    }
}

TEST_F(WorkerBarTest, AJobWithoutAReferenceDurationShowsAnEmptyBar)
{
    struct Case {
        const char* name;
        int32_t resDuration;
        float value;
    };
    const Case cases[] = {
        { "no reference duration: progress 1, shown empty", 0, 0.f },
        { "a speed-up moved the end: the first duration stays the reference", 200, 0.75f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto job = Job(WorkerType::BUILDING, 50, 100);
        // Start and end still lie 100 seconds apart, which would give 0.5. The expected 0.75 is
        // (200 - 50) / 200, so the bar counts by resDuration; with 0 there is nothing to divide by
        // and it stays empty.
        job->resDuration = c.resDuration;
        bar->UpdateWorker(job, {}, false);
        EXPECT_FLOAT_EQ(bar->progressBar.Get()->Value(), c.value);
    }
}

TEST_F(WorkerBarTest, ACopyOfTheBarRefreshesItsOwnPartsAndItsButtonsRunItsHandlers)
{
    // The references inside the bar have to be turned to the copy's own children. Were they left
    // as they are, the copy would write into the original, whose time label is checked further
    // down to be still empty.
    auto copyObject = engine::SceneObject::Instantiate(*holder->GetChild(0), holder);
    auto copy = copyObject->GetComponent<WorkerSpeedAndCancelBar>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->lblTime.Get()->Object(), copyObject->Find("lblTime").get());
    EXPECT_EQ(copy->lblSpeedup.Get()->Object(), copyObject->Find("btnSpeedup/lblSpeedup").get());
    EXPECT_EQ(copy->progressBar.Get()->Object(), copyObject->Find("progressBar").get());

    auto job = Job(WorkerType::BARRACKS, 30);
    job->Parse({ { "t_type", 10001 }, { "t_count", 2 } });
    copy->UpdateWorker(job, {}, false);
    EXPECT_EQ(copy->lblTime.Get()->Text(), "00:00:30");
    EXPECT_EQ(copy->lblDesc.Get()->Text(), "troops.10001.name x2");
    EXPECT_EQ(bar->lblTime.Get()->Text(), "");

    const auto& cancel = copy->btnCancel.Get()->OnClick;
    // There must be one handler and it must be the copy's, or a click would run the original bar's
    // cancel as well.
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(cancel.front().Target(), copy);
    EXPECT_EQ(cancel.front().MethodName(), "OnCancel");
    // The copy's speed-up button opens the job's speed-ups.
    engine::EventDelegate::Execute(copy->btnSpeedup.Get()->OnClick);
    app.Step();
    EXPECT_TRUE(quick->IsShowUI());
    EXPECT_TRUE(std::dynamic_pointer_cast<SpeedupItemWindow>(quick->subContent));
}

TEST_F(WorkerBarTest, AJoinedMarchIsNamedByItsRallysJob)
{
    struct Case {
        const char* name;
        int32_t subType;
        bool march;
        int64_t id;
    };
    const Case cases[] = {
        { "joined a rally", 13, true, 900 },
        { "joined a rally, no march payload", 13, false, 5 },
        { "the rally's own march", 10, true, 5 },
        { "a plain job", 0, false, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto job = Job(WorkerType::MARCH, 50);
        job->sub_type = c.subType;
        if (c.march) {
            // Both rows with a payload carry the rally id 900, so the 5 expected for subtype 10
            // shows that the subtype decides. 13 without the payload has no rally id to take, and
            // the job's own id stands.
            job->marchWorker = std::make_shared<ZRClient::MarchWorker>();
            job->marchWorker->rally_job_id = 900;
        }
        EXPECT_EQ(WorkerProxy::Instance()->getWorkerID(job), c.id);
    }
    // Without a job the id is 0, so a caller may pass null.
    EXPECT_EQ(WorkerProxy::getWorkerID(nullptr), 0);
}

}
