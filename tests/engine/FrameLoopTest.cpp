/*
 * Fixes the order in which a frame runs its callbacks, and what happens when a callback adds,
 * disables or destroys things while a pass is running. Recorder components, a coroutine and other
 * hooks write lines through Trace into a list owned by the FrameTest fixture, and the tests
 * compare that list with the expected one. The tests after these use their own application to
 * check the manual clock, work posted from other threads and the delivery of log lines.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/SceneObject.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <thread>

using namespace engine;

namespace {
// Borrowed from the running FrameTest and null outside one, where Trace does nothing.
std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& s) { if (g_trace) g_trace->push_back(s); }

class Recorder final : public Component {
public:
    // Awake and OnEnable run inside AddComponent when the object is active, before a test can set
    // the tag, so those lines carry "r".
    std::string tag { "r" };
    void Awake() override { Trace(tag + ".Awake"); }
    void OnEnable() override { Trace(tag + ".OnEnable"); }
    void Start() override { Trace(tag + ".Start"); }
    // The line is written before the hook runs, so it appears even if the hook throws or destroys
    // something.
    void Update() override { Trace(tag + ".Update"); if (onUpdate) onUpdate(); }
    void LateUpdate() override { Trace(tag + ".LateUpdate"); }
    void OnDisable() override { Trace(tag + ".OnDisable"); }
    void OnDestroy() override { Trace(tag + ".OnDestroy"); }
    void Fire() { Trace(tag + ".Fire"); }
    const MethodTable& Methods() const override
    {
        static const MethodTable t = MethodTable::Of<Recorder>(Component::Methods(), { { "Fire", &Recorder::Fire } });
        return t;
    }
    // A hook that clears itself does so in its last statement, because clearing destroys the
    // lambda together with its captures.
    std::function<void()> onUpdate;
};

// Each round writes two lines in the same frame, one after the updates and one at the frame's end.
// The count is passed by value, so the coroutine keeps its own copy between frames.
Routine Phases(int frames)
{
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        Trace("routine");
        co_await EndOfFrame();
        Trace("endOfFrame");
    }
}

struct FrameTest : ::testing::Test {
    Application app { Clock::Mode::Manual };
    std::vector<std::string> trace;
    void SetUp() override { g_trace = &trace; app.GetClock().SetFrameLength(0.1); }
    // The list is declared after the application and so is destroyed first. Clearing the pointer
    // keeps a callback that runs while the application goes down from writing to a dead list.
    void TearDown() override { g_trace = nullptr; }
};
}

TEST_F(FrameTest, OneFrameRunsThePhasesInOrder)
{
    auto o = SceneObject::Create("o");
    auto r = o->AddComponent<Recorder>();
    // Gets Start out of the way, so the frame compared below holds only the recurring phases.
    app.Step(); // Start and first Update
    r->StartCoroutine(Phases(1));
    r->Invoke("Fire", 0);
    app.Heartbeat().Subscribe([](float) { Trace("heartbeat"); });
    app.AddTweenPass([] { Trace("tweens"); });
    // The join makes sure the work is queued before the frame begins. It then runs first, ahead of
    // the heartbeat.
    std::thread([] { MainQueue().Post([] { Trace("posted"); }); }).join();
    trace.clear();
    // Destroy only marks the object: the call by name, the coroutine and LateUpdate still run in
    // this frame, and OnDisable and OnDestroy come after its end-of-frame step.
    r->onUpdate = [&] { SceneObject::Destroy(o); r->onUpdate = nullptr; };
    app.Step();
    std::vector<std::string> expected { "posted", "heartbeat", "r.Update", "r.Fire", "routine", "tweens", "r.LateUpdate", "endOfFrame", "r.OnDisable", "r.OnDestroy" };
    EXPECT_EQ(trace, expected);
}

TEST_F(FrameTest, LifecycleOrderAndInactiveObjects)
{
    auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    auto child = SceneObject::Create("child", parent);
    auto r = child->AddComponent<Recorder>();
    EXPECT_TRUE(trace.empty()) << "nothing wakes under an inactive parent";
    // Awake and OnEnable run right here, while Start waits for the next step. Turning the parent
    // off and on again later repeats only OnDisable and OnEnable, never Awake or Start.
    parent->SetActive(true);
    app.Step();
    app.Step();
    parent->SetActive(false);
    parent->SetActive(true);
    SceneObject::DestroyImmediate(parent);
    std::vector<std::string> expected { "r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate",
                                        "r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy" };
    EXPECT_EQ(trace, expected);
    // The test's handle keeps the component alive, but it no longer leads to an object.
    EXPECT_EQ(r->Object(), nullptr);
}

TEST_F(FrameTest, DisabledComponentAwakesButNeverEnablesOrUpdates)
{
    auto o = SceneObject::Create("o");
    auto r = std::make_shared<Recorder>();
    // Has to come before Attach, since a component is enabled by default and would get OnEnable on
    // being attached.
    r->SetEnabled(false);
    o->Attach(r);
    app.StepFrames(2);
    EXPECT_EQ(trace, std::vector<std::string> { "r.Awake" });
    r->SetEnabled(true);
    app.Step();
    EXPECT_EQ(trace, (std::vector<std::string> { "r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate" }));
}

TEST_F(FrameTest, ComponentsRemovedDuringAPassAreSkippedAndAddedOnesWaitAFrame)
{
    auto a = SceneObject::Create("a")->AddComponent<Recorder>();
    auto b = SceneObject::Create("b")->AddComponent<Recorder>();
    a->tag = "a";
    b->tag = "b";
    app.Step();
    std::shared_ptr<Recorder> c;
    a->onUpdate = [&] {
        // Takes effect at once, unlike Destroy: b is gone before its turn in this pass, so it gets
        // neither Update nor LateUpdate.
        SceneObject::DestroyImmediate(b->ObjectPtr());
        c = SceneObject::Create("c")->AddComponent<Recorder>();
        c->tag = "c";
        a->onUpdate = nullptr;
    };
    trace.clear();
    app.Step();
    // c is tagged after its Awake and OnEnable ran
    std::vector<std::string> firstFrame { "a.Update", "b.OnDisable", "b.OnDestroy", "r.Awake", "r.OnEnable", "a.LateUpdate" };
    EXPECT_EQ(trace, firstFrame);
    trace.clear();
    app.Step();
    // The component added during the last frame gets Start before any Update of this one, even
    // that of a, which is older.
    EXPECT_EQ(trace, (std::vector<std::string> { "c.Start", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate" }));
}

TEST_F(FrameTest, ComponentsUpdateInTheOrderTheyWereAddedWhateverTurnsThemOnAndOff)
{
    std::vector<std::shared_ptr<Recorder>> r;
    for (const char* tag : { "a", "b", "c" }) {
        r.push_back(SceneObject::Create(tag)->AddComponent<Recorder>());
        r.back()->tag = tag;
    }
    app.Step();
    // Turning a off and on must not move it to the end of the order.
    r[0]->SetEnabled(false);
    r[0]->SetEnabled(true);
    r[1]->ObjectPtr()->SetActive(false);
    r[2]->ObjectPtr()->SetActive(false);
    // One turned on later in the order runs in the same pass, one earlier from the next.
    r[0]->onUpdate = [&] {
        r[2]->ObjectPtr()->SetActive(true);
        r[0]->onUpdate = nullptr;
    };
    r[2]->onUpdate = [&] {
        r[1]->ObjectPtr()->SetActive(true);
        r[2]->onUpdate = nullptr;
    };
    trace.clear();
    app.Step();
    // Once a has run, c is turned on and its turn is still to come, so it updates. Then c turns b
    // on, whose turn has passed: b misses this Update but takes part in LateUpdate, which is a
    // separate pass.
    EXPECT_EQ(trace, (std::vector<std::string> { "a.Update", "c.OnEnable", "c.Update", "b.OnEnable", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate" }));
    trace.clear();
    app.Step();
    EXPECT_EQ(trace, (std::vector<std::string> { "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate" }));
}

TEST_F(FrameTest, AComponentWhoseObjectIsDroppedIsNoLongerUpdated)
{
    auto keep = SceneObject::Create("keep")->AddComponent<Recorder>();
    keep->tag = "keep";
    // Watches the component without keeping it alive, so it expires only if the loop holds no
    // strong handle either.
    std::weak_ptr<Recorder> dropped;
    {
        // An object of no scene: dropped with its last handle, never destroyed.
        auto loose = std::make_shared<SceneObject>(SceneObject::Key {}, "loose");
        auto r = loose->AddComponent<Recorder>();
        r->tag = "loose";
        dropped = r;
        app.Step();
        EXPECT_NE(std::find(trace.begin(), trace.end(), "loose.Update"), trace.end());
    }
    EXPECT_TRUE(dropped.expired()) << "the loop holds no component of a dropped object";
    trace.clear();
    app.Step();
    EXPECT_EQ(trace, (std::vector<std::string> { "keep.Update", "keep.LateUpdate" }));
}

TEST_F(FrameTest, HeartbeatSubscribersChangedDuringAPass)
{
    std::vector<int> calls;
    // Captured by reference, because the id is known only after the first subscriber has been
    // added.
    HeartbeatManager::Id second = 0;
    app.Heartbeat().Subscribe([&](float) {
        calls.push_back(1);
        app.Heartbeat().Unsubscribe(second);
        app.Heartbeat().Subscribe([&](float) { calls.push_back(3); });
    });
    second = app.Heartbeat().Subscribe([&](float) { calls.push_back(2); });
    app.Step();
    // The second subscriber is removed before its turn, and the one added during the pass has to
    // wait.
    EXPECT_EQ(calls, std::vector<int> { 1 });
    calls.clear();
    app.Step();
    // The first subscriber adds another 3 in this pass too, which again waits, so the result is
    // not 1, 3, 3. It also repeats the Unsubscribe with an id that is already gone, which has to
    // do nothing.
    EXPECT_EQ(calls, (std::vector<int> { 1, 3 }));
}

TEST_F(FrameTest, HeartbeatGetsTheElapsedTime)
{
    // Starts at -1 so that a heartbeat that never came cannot be taken for the 0 of the first
    // frame.
    float elapsed = -1;
    app.Heartbeat().Subscribe([&](float e) { elapsed = e; });
    app.Step();
    EXPECT_FLOAT_EQ(elapsed, 0.f) << "the first frame has no elapsed time";
    app.Step();
    EXPECT_FLOAT_EQ(elapsed, 0.1f);
}

TEST_F(FrameTest, AnExceptionInACallbackIsReportedAndTheFrameGoesOn)
{
    LogCapture log;
    auto a = SceneObject::Create("thrower")->AddComponent<Recorder>();
    // Added after the thrower, so its Update comes later in the same pass and shows that the pass
    // went on.
    auto b = SceneObject::Create("b")->AddComponent<Recorder>();
    b->tag = "b";
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    app.Heartbeat().Subscribe([](float) { throw std::logic_error("beat"); });
    app.Step();
    ASSERT_TRUE(log.Has(LogType::Exception, "boom"));
    ASSERT_TRUE(log.Has(LogType::Exception, "beat"));
    auto it = std::find_if(log.lines.begin(), log.lines.end(), [](auto& l) { return l.message == "boom"; });
    // The stack text names the object whose callback threw, so a log line can be traced to it.
    EXPECT_NE(it->stack.find("thrower"), std::string::npos) << it->stack;
    EXPECT_NE(std::find(trace.begin(), trace.end(), "b.Update"), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "b.LateUpdate"), trace.end());
}

TEST(ManualClock, FramesScaledTimeAndWallTime)
{
    Application app(Clock::Mode::Manual);
    Clock& clock = app.GetClock();
    clock.SetFrameLength(0.25);
    auto t0 = std::chrono::sys_days { std::chrono::year { 2026 } / 12 / 27 };
    clock.SetUtcNow(t0);
    clock.SetLocalOffset(std::chrono::hours { 8 });
    // Five frames give four lengths of 0.25, which is 1 second. The wall clock moves on by the
    // same amount.
    app.StepFrames(5); // the first frame is 0 long
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_EQ(clock.UtcNow(), t0 + std::chrono::seconds { 1 });
    EXPECT_EQ(clock.LocalNow(), t0 + std::chrono::hours { 8 } + std::chrono::seconds { 1 });
    // Halves the game time only: the next frame adds 0.125 to the scaled time (1.125) and the full
    // 0.25 to the unscaled time (1.25).
    clock.SetTimeScale(0.5f);
    app.Step();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 1.125f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.25f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.25);
    // Counts unscaled time: 1 second is 4 frames of 0.25, which takes the count from 6 to 10. In
    // scaled time it would take 8.
    app.StepFor(1.0);
    EXPECT_EQ(Time::FrameCount(), 10);
}

TEST(MainThread, PostedWorkRunsOnTheMainThreadNextFrame)
{
    Application app(Clock::Mode::Manual);
    std::thread::id ranOn;
    std::thread([&] { MainQueue().Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    // A default id means no thread, so posting alone has not run the work.
    EXPECT_EQ(ranOn, std::thread::id {});
    app.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(LogDelivery, LinesFromOtherThreadsArriveOnTheMainThread)
{
    Application app(Clock::Mode::Manual);
    LogCapture log;
    std::thread([] { Log::Warning("from a worker"); }).join();
    // The line waits in a queue until the main thread's next step, so a log listener is not called
    // from the worker.
    EXPECT_TRUE(log.lines.empty());
    app.Step();
    EXPECT_TRUE(log.Has(LogType::Warning, "from a worker"));
}

TEST(LogDelivery, TheSwitchSilencesOnlyTheEnginesInformationalLines)
{
    Application app(Clock::Mode::Manual);
    LogCapture log;
    Log::SetEnabled(false);
    Log::EngineInfo("engine chatter");
    Log::Info("client line");
    Log::Warning("warn");
    Log::Error("err");
    Log::Exception("exc", "stack");
    // The switch is static and outlives this test, so it has to be turned on again for the tests
    // that follow.
    Log::SetEnabled(true);
    EXPECT_FALSE(log.Has(LogType::Info, "engine chatter"));
    EXPECT_TRUE(log.Has(LogType::Info, "client line"));
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error) + log.Count(LogType::Exception), 3u);
}
