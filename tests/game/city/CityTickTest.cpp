// The city's checks of the game tick, and the city states a push replaces.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "net/records/CityRecords.h"
#include "net/records/ServerResponseVO.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Server time in Unix seconds. The end times of the jobs are given relative to it, and SetUp
// starts one second before it.
constexpr int32_t NOW = 1'700'000'000;

// "name id" of each job notification, the plain ones by name.
class JobWatch final : public ZR::MVC::Mediator {
public:
    JobWatch() : Mediator("JobWatch") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // The names are views of string literals, which last as long as the program, so the
        // interests can be kept after this method returns.
        for (std::string_view name : { std::string_view("finishworker"), std::string_view("reachendtime") })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) {
                                     // A notification of another class, or one without a worker,
                                     // is written with id -1, so it shows up as a wrong line in
                                     // the comparison and not as a crash.
                                     auto w = std::dynamic_pointer_cast<WorkerNotication>(n);
                                     lines.push_back(std::string(n->Name()) + " " + std::to_string(w && w->worker ? w->worker->id : -1));
                                 } });
        for (std::string_view name : { std::string_view("worker_doing"), std::string_view("cityStateUpdate") })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { lines.emplace_back(n->Name()); } });
        return interests;
    }
};

class CityTickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // The device clock runs 100 million seconds ahead of the server time set next. A check
        // that read the device clock would take the jobs ending at NOW + 10, + 60 or + 90 for
        // overdue.
        app.GetClock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
        Settings::SetServerTime(NOW - 1);
        ZR::MVC::Facade::Instance().RegisterProxy(city);
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
    }
    // Seeds a job of one fixed type. A second call with the same id updates that job, so Job(4, 1,
    // ...) followed by Job(4, 0, ...) is a busy job that has ended since the last check.
    void Job(int64_t id, int32_t status, int32_t end)
    {
        ZRServer::ApiJobVO job;
        job.id = id;
        job.type = 20;
        job.status = status;
        job.end_time = end;
        city->SeedWorker(job, false);
    }

    // Declared first, so the clock exists before the proxy and the mediator are made and is
    // released after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<JobWatch> watch { std::make_shared<JobWatch>() };
};

}

TEST_F(CityTickTest, TheJobCheckTellsFinishedOverdueAndRunningJobs)
{
    city->CheckWorkers();
    EXPECT_TRUE(watch->lines.empty()) << "no jobs, nothing";
    Job(1, 1, NOW + 60);  // running
    Job(2, 1, NOW - 5);   // past its end
    Job(3, 1, NOW + 90);  // running too: one "worker_doing" a check
    Job(4, 1, NOW + 10);
    Job(4, 0, NOW + 10);  // has just finished
    // Drops whatever the seeding sent, so the comparison covers the check alone.
    watch->lines.clear();
    city->CheckWorkers();
    EXPECT_EQ(watch->lines, (std::vector<std::string> { "worker_doing", "reachendtime 2", "finishworker 4" }));
    watch->lines.clear();
    // Nothing was seeded in between. The overdue job 2 is reported again at each check, whereas
    // the end of job 4 was used up by the first one.
    city->CheckWorkers();
    EXPECT_EQ(watch->lines, (std::vector<std::string> { "worker_doing", "reachendtime 2" })) << "a finished job is told once";
}

TEST_F(CityTickTest, PushedCityStatesReplaceTheOldOnes)
{
    // Null stands for a push without states: nothing is announced. The push below replaces both
    // lists and is announced once.
    city->SeedCityStates(nullptr);
    EXPECT_TRUE(watch->lines.empty());
    ZRServer::ApiCityState states;
    states.states = { 3, 25 };
    states.filtered_states = { 3 };
    city->SeedCityStates(&states);
    EXPECT_EQ(city->City.states, (std::vector<int32_t> { 3, 25 }));
    EXPECT_EQ(city->City.filtered_states, (std::vector<int32_t> { 3 }));
    EXPECT_EQ(watch->lines, (std::vector<std::string> { "cityStateUpdate" }));
}

TEST_F(CityTickTest, AFinishedJobIsToldOnceAndIdledAndOnlyABusyJobWithAnEndIsOverdue)
{
    // Over two checks: the first tells each change, the second only what still runs.
    ZRServer::ApiJobVO craft;
    craft.id = 7;
    craft.type = 90;
    craft.status = 1;
    craft.start_time = NOW - 100;
    craft.end_time = NOW + 10;
    craft.content = { { "equip_type", 3 } };
    city->SeedWorker(craft, false);
    craft.status = 0;
    // The update that ends the job arrives without content. The equip_type of the first update
    // must survive it, as checked below.
    craft.content = {};
    city->SeedWorker(craft, false); // the server says it has ended
    Job(8, 1, 0);                   // busy without an end: running, never overdue
    Job(9, 2, NOW - 5);             // waiting: nothing
    Job(10, 1, NOW + 30);           // busy too: still one "worker_doing"
    watch->lines.clear();
    city->CheckWorkers();
    // The lines follow the order of the jobs: 7 has ended, 8 is the first to be running, 9 only
    // waits, and 10 runs too but adds no second "worker_doing".
    EXPECT_EQ(watch->lines, (std::vector<std::string> { "finishworker 7", "worker_doing" }));
    const auto idled = city->City.FindWorker(7, WorkerType::EQUIPMENT);
    ASSERT_TRUE(idled);
    EXPECT_EQ(idled->end_time, 0);
    EXPECT_EQ(idled->start_time, 0);
    // The check has brought the previous status up to the current one, so the next check sees no
    // change and does not tell the end again.
    EXPECT_EQ(idled->previousStatus(), WorkerStatus::IDLE);
    ASSERT_TRUE(idled->equipWorker) << "the equipment views read it after the end";
    EXPECT_EQ(idled->equipWorker->equip_type, 3);

    watch->lines.clear();
    // Server time moves from NOW - 1 to NOW + 39, past the end of job 10 at NOW + 30. Job 8 has no
    // end and is now the only source of "worker_doing".
    app.GetClock().AdvanceReal(40); // job 10 is now past its end
    city->CheckWorkers();
    EXPECT_EQ(watch->lines, (std::vector<std::string> { "worker_doing", "reachendtime 10" }));
}

// Two jobs run through three checks, which gives three notifications and not six. The addresses
// are compared for identity only, to show that a check sends the same object again and does not
// build a new one.
TEST_F(CityTickTest, TheRunningJobsNotificationIsOneObjectSentAgainEachCheck)
{
    struct Objects final : ZR::MVC::Mediator {
        Objects() : Mediator("Objects") { }
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            return { { "worker_doing", [this](const ZR::MVC::NotificationPtr& n) { seen.push_back(n.get()); } } };
        }
        std::vector<const void*> seen;
    };
    auto objects = std::make_shared<Objects>();
    ZR::MVC::Facade::Instance().RegisterMediator(objects);
    Job(1, 1, NOW + 60);
    Job(2, 1, NOW + 90);
    for (int check = 0; check < 3; ++check)
        city->CheckWorkers();
    ASSERT_EQ(objects->seen.size(), 3u) << "one a check however many jobs run";
    EXPECT_EQ(objects->seen[0], objects->seen[1]);
    EXPECT_EQ(objects->seen[1], objects->seen[2]);
}
