/*
 * Drives coroutines frame by frame on a manual clock and checks when each kind of wait lets them
 * go on and what ends them. The routines write a step name and the frame number to the fixture's
 * log, which the tests read between calls to app.Step(). A frame lasts 0.1 s, and SetUp has
 * already run frame 1 when a test body begins. StartCoroutine runs a routine up to its first wait
 * before it returns, so some entries come before the next Step.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
class Host final : public Component { };

struct RoutineTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the application exists before
    // the object is created and outlives the pointers below.
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> o = SceneObject::Create("host");
    std::shared_ptr<Host> host = o->AddComponent<Host>();
    std::vector<std::pair<std::string, int64_t>> log; // step name, frame
    void SetUp() override { app.GetClock().SetFrameLength(0.1); app.Step(); }
    void Mark(const std::string& s) { log.push_back({ s, Time::FrameCount() }); }
};
}

TEST_F(RoutineTest, WaitsResumeOnTheRightFrames)
{
    bool flag = false;
    // The captures live in this closure and not in the coroutine's frame, so r must stay in scope
    // for as long as the routine can resume.
    auto r = [&]() -> Routine {
        Mark("start");
        co_await NextFrame();
        Mark("next");
        co_await WaitSeconds(0.3f);
        Mark("seconds");
        co_await WaitUntil([&] { return flag; });
        Mark("until");
        co_await EndOfFrame();
        Mark("end");
    };
    auto h = host->StartCoroutine(r());
    ASSERT_TRUE(h.Valid());
    EXPECT_EQ(log.back(), std::make_pair(std::string("start"), int64_t { 1 })) << "runs at once up to the first wait";
    app.Step(); // frame 2
    EXPECT_EQ(log.back().first, "next");
    app.StepFrames(2); // frames 3, 4: 0.2 s since frame 2
    EXPECT_EQ(log.back().first, "next");
    app.Step(); // frame 5: 0.3 s since frame 2
    EXPECT_EQ(log.back(), std::make_pair(std::string("seconds"), int64_t { 5 }));
    app.StepFrames(3);
    EXPECT_EQ(log.back().first, "seconds");
    flag = true;
    app.Step();
    EXPECT_EQ(log.back().first, "end") << "until and end of frame resume in the same frame";
    // Both entries carry frame 9: three idle frames after frame 5, then the one in which the flag
    // is seen.
    EXPECT_EQ(log[log.size() - 2].second, log.back().second);
    EXPECT_TRUE(h.Done());
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale)
{
    app.GetClock().SetTimeScale(0);
    auto r = [&]() -> Routine {
        co_await WaitRealSeconds(0.5f);
        Mark("real");
        co_await WaitSeconds(0.1f);
        Mark("scaled");
    };
    host->StartCoroutine(r());
    // Four frames make 0.4 s of the 0.5 s wait; the fifth completes it.
    app.StepFrames(4);
    EXPECT_TRUE(log.empty());
    app.Step();
    ASSERT_EQ(log.size(), 1u);
    app.StepFrames(20);
    EXPECT_EQ(log.size(), 1u) << "scaled time stands still";
}

TEST_F(RoutineTest, NestedRoutineFinishesBeforeTheOuterGoesOn)
{
    auto inner = [&]() -> Routine {
        Mark("inner");
        co_await NextFrame();
        co_await NextFrame();
        Mark("inner done");
    };
    auto outer = [&]() -> Routine {
        Mark("outer");
        co_await inner();
        Mark("outer done");
    };
    host->StartCoroutine(outer());
    app.StepFrames(4);
    std::vector<std::string> names;
    for (auto& [n, f] : log)
        names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string> { "outer", "inner", "inner done", "outer done" }));
}

TEST_F(RoutineTest, StopOneStopAllAndStopWithTheHost)
{
    // The name is taken by value, so it is kept in the coroutine's frame across the waits; a
    // reference to the temporary string would dangle.
    auto ticker = [&](std::string name) -> Routine {
        for (;;) {
            Mark(name);
            co_await NextFrame();
        }
    };
    auto a = host->StartCoroutine(ticker("a"));
    host->StartCoroutine(ticker("b"));
    app.Step();
    host->StopCoroutine(a);
    log.clear();
    app.Step();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first, "b");
    // Switching back on at once shows that a stopped routine is not restarted by activation.
    o->SetActive(false);
    o->SetActive(true);
    log.clear();
    app.StepFrames(2);
    EXPECT_TRUE(log.empty()) << "deactivating the object stops its routines";
    host->StartCoroutine(ticker("c"));
    host->StopAllCoroutines();
    // "c" was logged once inside StartCoroutine, so the log is emptied only after that.
    log.clear();
    app.StepFrames(2);
    EXPECT_TRUE(log.empty());
    host->StartCoroutine(ticker("d"));
    SceneObject::Destroy(o);
    app.StepFrames(3);
    EXPECT_EQ(app.RoutineCount(), 0u);
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveHost)
{
    LogCapture capture;
    o->SetActive(false);
    bool ran = false;
    auto r = [&]() -> Routine { ran = true; co_return; };
    auto h = host->StartCoroutine(r());
    EXPECT_FALSE(h.Valid());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(capture.Has(LogType::Error, "inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine)
{
    LogCapture capture;
    auto bad = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    };
    auto good = [&]() -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        Mark("good");
    };
    host->StartCoroutine(bad());
    host->StartCoroutine(good());
    // The bad routine throws in the first of these frames and the good one ends in the second, so
    // none is left to count.
    app.StepFrames(3);
    EXPECT_TRUE(capture.Has(LogType::Exception, "routine broke"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(app.RoutineCount(), 0u);
}
