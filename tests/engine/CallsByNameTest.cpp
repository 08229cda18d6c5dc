/*
 * Checks the calls that reach a component's methods by their name: delayed and repeating ones
 * through Invoke and InvokeRepeating, and immediate ones through SendMessage and
 * SendMessageUpwards. A Caller component lists its methods in a table and writes down the name and
 * time of its calls. The tests step a manual clock frame by frame and compare that record with the
 * frames on which the calls were due.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
class Caller final : public Component {
public:
    std::vector<std::pair<std::string, float>> calls;
    void Tick() { calls.push_back({ "Tick", Time::TimeSinceStart() }); }
    void Once() { calls.push_back({ "Once", Time::TimeSinceStart() }); }
    // Records its argument in place of its own name, so a test can see what was passed.
    void Named(std::string s) { calls.push_back({ s, Time::TimeSinceStart() }); }
    // Leaves no record; its effect shows only in the ticks that stop.
    void Stop() { CancelInvoke("Tick"); }
    const MethodTable& Methods() const override
    {
        static const MethodTable t = MethodTable::Of<Caller>(Component::Methods(),
            { { "Tick", &Caller::Tick }, { "Once", &Caller::Once }, { "Named", &Caller::Named }, { "Stop", &Caller::Stop } });
        return t;
    }
};

struct CallsTest : ::testing::Test {
    // Declared first, so it is built before the object and component and destroyed after the
    // fixture's handles to them.
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> o = SceneObject::Create("o");
    std::shared_ptr<Caller> c = o->AddComponent<Caller>();
    std::vector<float> TimesOf(const std::string& name) const
    {
        std::vector<float> t;
        for (auto& [n, at] : c->calls)
            if (n == name)
                t.push_back(at);
        return t;
    }
};
}

TEST_F(CallsTest, InvokeRunsOnceOnTheFirstFrameAtOrAfterItsDelay)
{
    app.GetClock().SetFrameLength(0.1);
    // The first frame has no length, so the delay counts from time 0. Four more frames reach 0.4
    // and call nothing; the fifth reaches 0.5.
    app.Step();
    c->Invoke("Once", 0.5f);
    EXPECT_TRUE(c->IsInvoking("Once"));
    app.StepFrames(4);
    EXPECT_TRUE(c->calls.empty());
    app.Step();
    ASSERT_EQ(TimesOf("Once").size(), 1u);
    EXPECT_NEAR(TimesOf("Once")[0], 0.5f, 1e-5);
    EXPECT_FALSE(c->IsInvoking());
    app.StepFrames(10);
    EXPECT_EQ(c->calls.size(), 1u);
}

TEST_F(CallsTest, RepeatingInvokeFirstDelayThenEveryPeriod)
{
    app.GetClock().SetFrameLength(0.025);
    app.Step();
    c->InvokeRepeating("Tick", 0.1f, 0.025f);
    app.StepFor(0.2);
    auto t = TimesOf("Tick");
    ASSERT_EQ(t.size(), 5u); // 0.1, 0.125, 0.15, 0.175, 0.2
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(t[i], 0.1f + 0.025f * static_cast<float>(i), 1e-4) << i;
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking("Tick"));
    app.StepFor(0.2);
    EXPECT_EQ(TimesOf("Tick").size(), 5u);
}

TEST_F(CallsTest, CancelFromInsideACallAndCancelAll)
{
    app.GetClock().SetFrameLength(0.1);
    app.Step();
    c->InvokeRepeating("Tick", 0, 0.1f);
    // No frame falls on 0.25, so this runs on the one at 0.3, after that frame's tick.
    c->Invoke("Stop", 0.25f);
    c->Invoke("Once", 5);
    app.StepFor(1);
    EXPECT_EQ(TimesOf("Tick").size(), 3u); // 0.1, 0.2, 0.3; stopped at 0.3 after its tick
    EXPECT_TRUE(c->IsInvoking());
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(CallsTest, UnknownMethodAndBadPeriodAreLoggedNotCalled)
{
    LogCapture log;
    c->Invoke("Missing", 0);
    c->InvokeRepeating("Tick", 0, 0);
    // Two frames give a wrongly accepted call the chance to run.
    app.StepFrames(2);
    EXPECT_TRUE(log.Has(LogType::Error, "Missing"));
    EXPECT_TRUE(log.Has(LogType::Error, "repeat period"));
    EXPECT_TRUE(c->calls.empty());
}

TEST_F(CallsTest, InvokesDieWithTheirComponent)
{
    c->InvokeRepeating("Tick", 0, 0.1f);
    app.Step();
    SceneObject::Destroy(o);
    app.StepFrames(5);
    // The fixture still holds the component, so the entry must have gone because of the
    // destruction, not because the memory was freed.
    EXPECT_EQ(app.PendingInvokeCount(), 0u);
}

TEST_F(CallsTest, SendMessageUpwardsReachesAncestorsWithAnArgument)
{
    LogCapture log;
    auto child = SceneObject::Create("child", o);
    auto grandchild = SceneObject::Create("grandchild", child);
    EXPECT_EQ(grandchild->SendMessageUpwards("Named", std::string("hello")), 1);
    ASSERT_EQ(c->calls.size(), 1u);
    EXPECT_EQ(c->calls[0].first, "hello");
    // The last argument says whether a missing receiver is an error: false stays quiet, true logs
    // one. Both return 0, the number of receivers.
    EXPECT_EQ(grandchild->SendMessageUpwards("Nobody", {}, false), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(grandchild->SendMessageUpwards("Nobody", {}, true), 0);
    EXPECT_TRUE(log.Has(LogType::Error, "Nobody"));
    EXPECT_EQ(o->SendMessage("Named"), 1) << "no argument gives the parameter's default";
    EXPECT_EQ(c->calls.back().first, "");
}
