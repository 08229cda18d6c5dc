/*
 * Runs queued callbacks through the timer proxy on a manually stepped application and checks when
 * and in what order they fire. The fixture registers the proxy and uses up the zero-length first
 * frame, so that each later 1.5 s frame is one tick. Callbacks read the shared frame member to
 * record when they ran. Further tests cover tasks queued during a pass, callbacks that throw, and
 * proxies that leave the heartbeat.
 */
#include "tests/support/MvcFixture.h"
#include "core/time/SimpleTimerInvokeProxy.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace mvctest {

namespace {
class TimerTest : public MvcTest {
protected:
    void SetUp() override
    {
        MvcTest::SetUp();
        app.GetClock().SetFrameLength(1.5); // every frame is a tick
        proxy = std::make_shared<SimpleTimerInvokeProxy>();
        F().RegisterProxy(proxy);
        // Without this step frame 1 of a test would fall at engine time 0, too early for a tick,
        // and the expected frames would shift by one.
        app.Step(); // the first frame has no length
    }
    // The frame (1-based) in which each task ran, 0 when it did not.
    std::vector<int> RunFrames(const std::vector<int32_t>& times, int frames)
    {
        std::vector<int> ranAt(times.size(), 0);
        // The callback copies i but reads frame when it runs. It writes into the local ranAt, so
        // no frame may be stepped after the return while a task is still pending.
        for (size_t i = 0; i < times.size(); ++i)
            proxy->AddTimerTask(times[i], [&, i] { ranAt[i] = frame; });
        for (frame = 1; frame <= frames; ++frame)
            app.Step();
        return ranAt;
    }
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<SimpleTimerInvokeProxy> proxy;
    int frame { 0 };
};
}

TEST_F(TimerTest, TaskRunsOnTheTickAfterItsCountReachesZero)
{
    EXPECT_EQ(SimpleTimerInvokeProxy::Instance(), proxy);
    // The tick that brings a count to zero does not run the task, so 5 runs in frame 6 and 1 in
    // frame 2. A negative count acts like 0.
    EXPECT_EQ(RunFrames({ 5, 0, -3, 1 }, 8), (std::vector<int> { 6, 1, 1, 2 }));
    EXPECT_EQ(proxy->PendingCount(), 0u);
}

TEST_F(TimerTest, TasksDueOnOneTickRunInTheOrderAdded)
{
    std::vector<std::string> log;
    proxy->AddTimerTask(1, [&] { log.push_back("a"); });
    proxy->AddTimerTask(1, [&] { log.push_back("b"); });
    app.Step();
    proxy->AddTimerTask(0, [&] { log.push_back("c"); });
    EXPECT_TRUE(log.empty());
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b", "c" }));
}

TEST_F(TimerTest, HeartbeatsLessThanASecondApartDoNotCountDown)
{
    // Engine time 0.4, 0.8, 1.2, ...: ticks at 1.2 and 2.4, more than a second apart.
    app.GetClock().SetFrameLength(0.4);
    // The third tick would come at 3.6 s, in frame 9, so the task with count 2 still reports 0.
    EXPECT_EQ(RunFrames({ 0, 1, 2 }, 8), (std::vector<int> { 3, 6, 0 }));
}

TEST_F(TimerTest, ProxyThatRemovesItselfFinishesThePassAndStops)
{
    std::vector<std::string> log;
    proxy->AddTimerTask(0, [&] {
        log.push_back("dispose");
        // This unregisters the proxy in the middle of its own pass, which must keep the object
        // alive until the remaining due tasks have run.
        proxy->OnDispose();
        proxy.reset(); // the facade held the last other reference
    });
    proxy->AddTimerTask(0, [&] { log.push_back("same pass"); });
    auto weak = std::weak_ptr<SimpleTimerInvokeProxy>(SimpleTimerInvokeProxy::Instance());
    weak.lock()->AddTimerTask(1, [&] { log.push_back("never"); });
    const size_t before = app.Heartbeat().Count();
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string> { "dispose", "same pass" }));
    EXPECT_FALSE(F().HasProxy(SimpleTimerInvokeProxy::NAME));
    EXPECT_EQ(app.Heartbeat().Count(), before - 1);
    app.StepFrames(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(weak.expired());
}

TEST_F(TimerTest, TaskAddedByACallbackWaitsForTheNextTick)
{
    std::vector<int> log;
    proxy->AddTimerTask(0, [&] {
        log.push_back(frame);
        proxy->AddTimerTask(0, [&] { log.push_back(frame * 10); });
    });
    for (frame = 1; frame <= 3; ++frame)
        app.Step();
    // The inner task logs 20 in frame 2; run within the same pass it would have logged 10.
    EXPECT_EQ(log, (std::vector<int> { 1, 20 }));
}

TEST_F(TimerTest, ThrowingCallbackIsReportedOnceAndTheOthersRun)
{
    int exceptions = 0;
    auto id = engine::Log::OnMessage([&](const std::string&, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Exception)
            ++exceptions;
    });
    bool other = false;
    proxy->AddTimerTask(0, [] { throw std::runtime_error("close failed"); });
    proxy->AddTimerTask(0, [&] { other = true; });
    app.StepFrames(3);
    // The handler refers to a local variable, so it has to go before the test returns.
    engine::Log::Remove(id);
    EXPECT_EQ(exceptions, 1);
    EXPECT_TRUE(other);
    EXPECT_EQ(proxy->PendingCount(), 0u);
}

TEST_F(TimerTest, RemovedProxyLeavesTheHeartbeat)
{
    const size_t before = app.Heartbeat().Count();
    F().RemoveProxy(SimpleTimerInvokeProxy::NAME);
    EXPECT_EQ(app.Heartbeat().Count(), before - 1);
    F().RegisterProxy(std::make_shared<SimpleTimerInvokeProxy>());
    EXPECT_EQ(app.Heartbeat().Count(), before);
}

}
