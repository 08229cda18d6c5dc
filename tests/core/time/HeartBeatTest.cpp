#include "tests/support/MvcFixture.h"
#include "core/time/HeartBeatProxy.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mvctest {

namespace {

// 2024-01-01 00:00:00 UTC.
constexpr int32_t kMidnight = 1'704'067'200;

class HeartBeatTest : public MvcTest {
protected:
    void SetUp() override
    {
        MvcTest::SetUp();
        ResetDataSystem::instance().ForgetDays();
        m_savedStep = HeartBeatProxy::CheckNetSignal;
        HeartBeatProxy::CheckNetSignal = [this] { tickTimes.push_back(engine::Time::TimeSinceStart()); };
    }
    void TearDown() override
    {
        HeartBeatProxy::CheckNetSignal = m_savedStep;
        MvcTest::TearDown();
    }
    // Server time s now, on a whole second of the wall clock.
    void SetServerTime(int32_t s)
    {
        app.GetClock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
        Settings::SetServerTime(s - 1); // the clock keeps one second more
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::vector<float> tickTimes;

private:
    std::function<void()> m_savedStep;
};

}

TEST_F(HeartBeatTest, TicksWhenMoreThanASecondOfEngineTimePassed)
{
    struct Case {
        double frame;
        int frames;
        std::vector<float> ticks; // engine times of the ticks
    };
    const Case cases[] = {
        // Every third call: exactly 1.0 s after a tick is not enough.
        { 0.5, 11, { 1.5f, 3.0f, 4.5f } },
        { 1.0, 6, { 2.0f, 4.0f } },
        // One frame later than each whole second, so the ticks drift.
        { 0.25, 17, { 1.25f, 2.5f, 3.75f } },
    };
    for (const auto& c : cases) {
        engine::Application local { engine::Clock::Mode::Manual };
        local.GetClock().SetFrameLength(c.frame);
        tickTimes.clear();
        auto proxy = std::make_shared<HeartBeatProxy>();
        F().RegisterProxy(proxy);
        local.StepFrames(c.frames); // the first frame is at time 0
        F().RemoveProxy(HeartBeatProxy::NAME);
        EXPECT_EQ(tickTimes, c.ticks) << c.frame;
        EXPECT_EQ(proxy->_lastHeartBeat, c.ticks.back()) << c.frame;
    }
}

TEST_F(HeartBeatTest, TicksOnlyWhileRegistered)
{
    app.GetClock().SetFrameLength(1.5);
    app.StepFrames(3);
    EXPECT_TRUE(tickTimes.empty());

    F().RegisterProxy(std::make_shared<HeartBeatProxy>());
    EXPECT_EQ(HeartBeatProxy::Instance()->ProxyName(), "HeartBeatProxy");
    app.Step(); // the engine has run for more than a second: the first frame ticks
    EXPECT_EQ(tickTimes, (std::vector<float> { 4.5f }));

    F().RemoveProxy(HeartBeatProxy::NAME);
    app.StepFrames(3);
    EXPECT_EQ(tickTimes.size(), 1u);
    EXPECT_EQ(app.Heartbeat().Count(), 0u);
}

TEST_F(HeartBeatTest, DailyReloadRunsOnlyInTheLastSecondOfTheUtcDay)
{
    struct Case {
        int32_t at; // seconds after a UTC midnight
        int reloads;
    };
    const Case cases[] = { { -2, 0 }, { -1, 1 }, { 0, 0 }, { 1, 0 }, { 43200, 0 } };
    auto& reset = ResetDataSystem::instance();
    for (const auto& c : cases) {
        SetServerTime(kMidnight + c.at);
        const int before = reset.reloads;
        reset.CheckDataReload();
        EXPECT_EQ(reset.reloads - before, c.reloads) << c.at;
    }
    EXPECT_EQ(&ResetDataSystem::instance(), &reset);
}

// Every hook of the tick and of the reload, recording its name while the test runs.
class RecordingHooks {
public:
    explicit RecordingHooks(std::vector<std::string>& record)
    {
        for (auto& [name, hook, saved] : m_hooks) {
            saved = *hook;
            *hook = [&record, name = name] { record.push_back(name); };
        }
    }
    ~RecordingHooks()
    {
        for (auto& [name, hook, saved] : m_hooks)
            *hook = saved;
    }
    RecordingHooks(const RecordingHooks&) = delete;
    RecordingHooks& operator=(const RecordingHooks&) = delete;

private:
    struct Hook {
        const char* name;
        std::function<void()>* hook;
        std::function<void()> saved;
    };
    std::vector<Hook> m_hooks {
        { "CheckResources", &HeartBeatProxy::CheckResources, {} },
        { "CheckWorkers", &HeartBeatProxy::CheckWorkers, {} },
        { "CheckDefense", &HeartBeatProxy::CheckDefense, {} },
        { "CheckNetSignal", &HeartBeatProxy::CheckNetSignal, {} },
        { "UpdatePoint", &HeartBeatProxy::UpdatePoint, {} },
        { "CheckViewPointsExpiration", &HeartBeatProxy::CheckViewPointsExpiration, {} },
        { "CheckResetTime", &ResetDataSystem::CheckResetTime, {} },
        { "OnGetWishInfo", &ResetDataSystem::OnGetWishInfo, {} },
        { "GetCaveMonsterInfo", &ResetDataSystem::GetCaveMonsterInfo, {} },
        { "OnDailyIapList", &ResetDataSystem::OnDailyIapList, {} },
        { "GetDragonInfo", &ResetDataSystem::GetDragonInfo, {} },
    };
};

TEST_F(HeartBeatTest, ATickRunsItsStepsInOrderAndTheReloadOnlyAt235959)
{
    const std::vector<std::string> steps { "CheckResources", "CheckWorkers", "CheckDefense", "CheckNetSignal", "UpdatePoint",
        "CheckViewPointsExpiration" };
    const std::vector<std::string> reloads { "CheckResetTime", "OnGetWishInfo", "GetCaveMonsterInfo", "OnDailyIapList", "GetDragonInfo" };
    struct Case {
        int32_t at; // seconds after a UTC midnight
        bool reloads;
    };
    const Case cases[] = { { -2, false }, { -1, true }, { 0, false } };
    app.GetClock().SetFrameLength(1.1);
    app.Step(); // engine time 0: too early for a tick
    F().RegisterProxy(std::make_shared<HeartBeatProxy>());
    for (const auto& c : cases) {
        std::vector<std::string> record;
        const RecordingHooks hooks(record);
        // The frame moves the clock on 1.1 s before the tick reads it.
        SetServerTime(kMidnight + c.at - 1);
        app.Step();
        auto expected = steps;
        if (c.reloads)
            expected.insert(expected.end(), reloads.begin(), reloads.end());
        EXPECT_EQ(record, expected) << c.at;
    }
}

TEST_F(HeartBeatTest, AStepThatThrowsLeavesTheOthersToRun)
{
    std::vector<std::string> record;
    const RecordingHooks hooks(record);
    HeartBeatProxy::CheckWorkers = [] { throw std::runtime_error("broken"); };
    HeartBeatProxy::UpdatePoint = nullptr;
    app.GetClock().SetFrameLength(1.1);
    app.Step();
    F().RegisterProxy(std::make_shared<HeartBeatProxy>());
    SetServerTime(kMidnight + 5);
    app.Step();
    EXPECT_EQ(record, (std::vector<std::string> { "CheckResources", "CheckDefense", "CheckNetSignal", "CheckViewPointsExpiration" }))
        << "an empty step is skipped";
}

TEST_F(HeartBeatTest, TheDailyReloadRunsOnceADay)
{
    app.GetClock().SetFrameLength(0.4);
    app.StepFrames(4); // engine time 1.2
    F().RegisterProxy(std::make_shared<HeartBeatProxy>());
    auto& reset = ResetDataSystem::instance();
    const int before = reset.reloads;
    // Each frame moves the engine clock on before the tick reads the server time.
    SetServerTime(kMidnight - 2);
    app.Step(); // tick at 23:59:58.4
    EXPECT_EQ(reset.reloads, before);
    // Two ticks within 23:59:59 (the server clock put back between them): one reload.
    app.GetClock().SetFrameLength(1.1);
    SetServerTime(kMidnight - 2);
    app.Step();
    SetServerTime(kMidnight - 2);
    app.Step();
    EXPECT_EQ(tickTimes.size(), 3u);
    EXPECT_EQ(reset.reloads - before, 1);
    // The first ticks of the next day do not reload that day again.
    app.StepFrames(3);
    EXPECT_EQ(reset.reloads - before, 1);
    // The next day's last second reloads again.
    SetServerTime(kMidnight + 86400 - 2);
    app.Step();
    EXPECT_EQ(reset.reloads - before, 2);
}

TEST_F(HeartBeatTest, TicksThatJumpOverTheLastSecondStillReloadOnce)
{
    auto& reset = ResetDataSystem::instance();
    const int before = reset.reloads;
    SetServerTime(kMidnight - 3);
    reset.CheckDataReload(); // 23:59:57
    EXPECT_EQ(reset.reloads, before);
    app.GetClock().AdvanceReal(4); // a stalled frame: 00:00:01
    reset.CheckDataReload();
    EXPECT_EQ(reset.reloads - before, 1);
    app.GetClock().AdvanceReal(1);
    reset.CheckDataReload();
    EXPECT_EQ(reset.reloads - before, 1);
}

}
