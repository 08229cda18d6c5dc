// The builder buttons: a running job's time and free tag, a finished job, the rented
// builder's label and its end.
#include "core/services/II18n.h"
#include "core/time/Settings.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "game/city/WorkerNotication.h"
#include "game/hud/BuildingWorkerBar.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/HudTemplates.h"
#include "game/hud/LeftButtonList.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/ui/FrameFixture.h"
#include <gtest/gtest.h>

namespace {

// Exercises the two builder buttons against a real city proxy with a server time set by hand. Jobs
// are seeded into the city and reach the buttons in three ways: read when the list is built,
// passed in directly, or delivered by the HUD mediator on a notification. Channel 0 belongs to the
// free button and channel 1 to the rented one. The buttons refresh on a timer, so a test that
// changes the server time must also step the clock before looking.
constexpr int32_t NOW = 1'700'000'000;

// A positive left gives a running job, status 1, ending at NOW + left; zero gives an idle record
// with status 0 and no end time. lifeTime is the moment the rental ends, not a duration, so an
// hour's rental is NOW + 3600.
ZRServer::ApiJobVO Job(int64_t id, int32_t channel, int32_t left, int32_t lifeTime = 0)
{
    ZRServer::ApiJobVO job;
    job.id = id;
    job.type = static_cast<int32_t>(WorkerType::BUILDING);
    job.jw_channel = channel;
    job.start_time = NOW - 100;
    job.end_time = left > 0 ? NOW + left : 0;
    job.status = left > 0 ? 1 : 0;
    job.life_time = lifeTime;
    return job;
}

class BuilderButtonsTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The echo service returns text keys as they are, so the tests can compare labels with
        // keys such as "COMMON.FREE".
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(NOW);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(city);
        facade.RegisterProxy(player);
        hud = engine::SceneObject::Create("hud");
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(hud);
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // The buttons take up a rented record already in the city when they are created, so a test
    // that needs one from the start must call Seed() first.
    std::shared_ptr<LeftButtonList> Build()
    {
        list = HudTemplates::BuildLeftButtonList(hud);
        free = list->freeBuildingWorker.Get();
        paid = list->payBuildingWorker.Get();
        return list;
    }
    // Returns the city's own shared object rather than a copy. Tests can therefore compare it by
    // pointer with a button's worker, and a change to its fields is seen by the city too. Null
    // means that no worker with this id was stored.
    ZRClient::WorkerPtr Seed(const ZRServer::ApiJobVO& job)
    {
        city->SeedWorker(job, false);
        for (const auto& w : city->City.workers)
            if (w->id == job.id)
                return w;
        return nullptr;
    }
    void Tick(double seconds)
    {
        app.StepFor(seconds);
    }
    // Reads the object's own active flag only; a hidden parent does not make this false.
    static bool Shown(const engine::Weak<engine::SceneObject>& o) { return o.Get()->ActiveSelf(); }
    static bool Shown(const engine::Weak<engine::UILabel>& l) { return l.Get()->Object()->ActiveSelf(); }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<LeftButtonList> list;
    std::shared_ptr<BuildingWorkerBar> free, paid;
};

TEST_F(BuilderButtonsTest, ABuildingJobShowsItsTimeThenTheFreeTagOnceWithinTheAllowance)
{
    Build();
    EXPECT_EQ(free->free.Get()->Text(), "COMMON.FREE");
    EXPECT_FALSE(free->animator.Get()->Enabled()) << "created still";
    // One second more than the allowance keeps the free tag hidden. Moving the server time on by
    // one second brings the job down to the allowance, and the tag must appear at the next
    // refresh.
    const auto job = Seed(Job(7, 0, CityProxy::getBuildingFreeTime() + 1));
    ASSERT_TRUE(job);
    list->UpdateBuildingWorker(job);
    EXPECT_EQ(free->worker, job);
    EXPECT_TRUE(free->animator.Get()->Enabled());
    EXPECT_FALSE(Shown(free->sleepingAnimation));
    EXPECT_FALSE(Shown(free->free)) << "one second above the allowance";
    Settings::SetServerTime(NOW + 1);
    // Slightly more than a second, so that the button's repeating refresh has run at least once.
    Tick(1.05);
    EXPECT_TRUE(Shown(free->free));
    EXPECT_FALSE(free->animator.Get()->Object()->ActiveSelf());
    EXPECT_EQ(paid->worker, nullptr) << "a free-queue job stays off the paid button";

    const auto other = Seed(Job(8, 0, 50));
    // Removal compares the job with the one on the button. Without that check, the end of job 8
    // would clear job 7.
    list->RemoveBuilderWorker(other);
    EXPECT_EQ(free->worker, job) << "another job's end leaves the button";
    list->RemoveBuilderWorker(job);
    EXPECT_EQ(free->worker, nullptr);
    EXPECT_TRUE(Shown(free->sleepingAnimation));
    EXPECT_EQ(free->lblTime.Get()->Text(), "");
    EXPECT_FALSE(Shown(free->free));
    EXPECT_FALSE(free->animator.Get()->Enabled());
    // The refresh timer must stop along with the job, or it would keep running for a button that
    // has no worker.
    EXPECT_FALSE(free->IsInvoking("refreshBuildingWork"));
}

TEST_F(BuilderButtonsTest, TheRentalLabelShowsOnATapAndReplaysOnlyWhenTheRentalGrows)
{
    // Idle but rented for another hour, and seeded before Build() so that the button finds it at
    // creation.
    const auto record = Seed(Job(9, 1, 0, NOW + 3600));
    Build();
    EXPECT_EQ(paid->worker, record) << "the rented record at creation";
    EXPECT_FALSE(Shown(paid->activie_effect));
    EXPECT_TRUE(Shown(paid->sleepingAnimation));
    EXPECT_FALSE(paid->isClickPayBuilder) << "no rental label at creation";

    paid->OnJob();
    auto label = paid->lblLifeTime.Get();
    // Searching backwards from position 0 can match only at the start, so this is a prefix check;
    // the text after the line break depends on the time and is left open.
    EXPECT_EQ(label->Text().rfind("event.active.time\n", 0), 0u);
    // The background follows the size of the text, with 12 units added in width and 6 in height.
    EXPECT_EQ(paid->lblLifeTimeBg.Get()->Width(), label->Width() + 12);
    EXPECT_EQ(paid->lblLifeTimeBg.Get()->Height(), label->Height() + 6);
    EXPECT_TRUE(paid->isClickPayBuilder);
    Tick(0.5);
    EXPECT_FALSE(paid->isClickPayBuilder) << "the fade has ended";

    paid->ActivePayWorker(record, true);
    EXPECT_FALSE(paid->isClickPayBuilder) << "the same rental end: no label";
    // The button's worker is this same object, so the old end cannot be read from it any more. The
    // growth is noticed only if the last rental end is remembered separately.
    record->life_time += 1;
    paid->ActivePayWorker(record, true);
    EXPECT_TRUE(paid->isClickPayBuilder) << "extended by a second: the label again";
}

TEST_F(BuilderButtonsTest, TheRentalEndingWhileIdleDropsTheRecordAndInvitesToRentAgain)
{
    const auto record = Seed(Job(9, 1, 0, NOW + 2));
    Build();
    // One second past the rental end of NOW + 2; the check that drops the record runs on a timer,
    // hence the step after it.
    Settings::SetServerTime(NOW + 3);
    Tick(1.05);
    EXPECT_EQ(paid->worker, nullptr);
    EXPECT_TRUE(Shown(paid->activie_effect));
    EXPECT_FALSE(paid->IsInvoking("checkPayTime"));
    EXPECT_EQ(city->GetPayBuildingWorker(), nullptr) << "the record has left the city";
}

TEST_F(BuilderButtonsTest, WithoutARentalThePaidButtonInvitesAndATapRaisesNoJob)
{
    Build();
    EXPECT_TRUE(Shown(paid->activie_effect));
    EXPECT_FALSE(Shown(paid->sleepingAnimation));
    int raised = 0;
    // Starts as a non-null worker, so a null afterwards proves that the handler ran and was given
    // null.
    ZRClient::WorkerPtr seen = std::make_shared<ZRClient::Worker>();
    paid->OnJobHandler.Add([&](const ZRClient::WorkerPtr& w) {
        ++raised;
        seen = w;
    });
    paid->OnJob();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, nullptr);
}

TEST_F(BuilderButtonsTest, TheHudMediatorHandsBusyBuildJobsToTheirQueuesAndTheirEndsBack)
{
    auto chrome = hud->AddComponent<Chrome>();
    chrome->leftLayout = Build();
    ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<ChromeMediator>(chrome));
    // Both jobs are seeded after Build(), so the buttons did not pick them up at creation.
    const auto job = Seed(Job(7, 0, 600));
    const auto rented = Seed(Job(9, 1, 900, NOW + 3600));
    DefaultNotication::Send(DefaultNotication::WORKER_DOING);
    EXPECT_EQ(free->worker, job);
    EXPECT_EQ(paid->worker, rented);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_FINISH, rented));
    // A finished job clears the free button, but the rented builder outlasts its job: the record
    // stays on the button, which only goes back to sleep.
    EXPECT_EQ(paid->worker, rented) << "the rented builder waits idle";
    EXPECT_TRUE(Shown(paid->sleepingAnimation));
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_FINISH, job));
    EXPECT_EQ(free->worker, nullptr);
    // The facade outlives the test, and the mediator must be gone before TearDown destroys the HUD
    // it works on.
    ZR::MVC::Facade::Instance().RemoveMediator(ChromeMediator::NAME);
}

}
