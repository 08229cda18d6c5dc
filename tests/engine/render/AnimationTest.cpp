/*
 * Checks the components that change with time: animator states, particle systems, and line and
 * trail points. The clock is manual with a fixed frame length, so each expected moment can be
 * worked out as a number of steps. Triggers are set first and take effect in the next step, while
 * switching state by name works at once. Several tests rely on what earlier lines left behind,
 * such as a trigger that is still set, so the order of their calls matters.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Animated : ::testing::Test {
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> obj = SceneObject::Create("dragon");
    void SetUp() override
    {
        // An eighth of a second is exact in binary, so sums of frames meet limits such as 0.5 s
        // without rounding error.
        app.GetClock().SetFrameLength(0.125);
        app.Step();
    }
    // A small state graph for the tests. A clip has a name, a length in seconds and whether it
    // loops; a state has a name, its clip and the state that follows when the clip ends, empty for
    // none. A transition with an empty source applies in any state. Broken names a clip that is
    // not in the controller, for the test of missing parts.
    static std::shared_ptr<AnimatorController> DragonController()
    {
        auto c = std::make_shared<AnimatorController>("dragon");
        c->AddClip({ "idle", 2, true });
        c->AddClip({ "fly_start", 0.5f, false });
        c->AddClip({ "fly_around", 3, true });
        c->AddState({ "Idle", "idle", "" });
        c->AddState({ "Fly_start", "fly_start", "Fly_Around" });
        c->AddState({ "Fly_Around", "fly_around", "" });
        c->AddState({ "Broken", "missing_clip", "" });
        c->AddTransition({ "Idle", "fly", "Fly_start" });
        c->AddTransition({ "", "land", "Idle" });
        return c;
    }
};
}

TEST_F(Animated, TriggerFiresItsTransitionOnce)
{
    auto animator = obj->AddComponent<Animator>();
    animator->SetController(DragonController());
    // The first state added is current as soon as the controller is set, before any step.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->CurrentClipLength(), 2);

    animator->SetTrigger("fly");
    EXPECT_TRUE(animator->IsTriggerSet("fly"));
    app.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Fly_start");
    EXPECT_FALSE(animator->IsTriggerSet("fly")); // used up
    EXPECT_FLOAT_EQ(animator->CurrentClipLength(), 0.5f);
    // 4 x 0.125 s = 0.5 s, the whole length of fly_start, which does not loop and names Fly_Around
    // as its follower.
    app.StepFrames(4); // the half-second clip ends and moves on
    EXPECT_EQ(animator->CurrentStateName(), "Fly_Around");

    // A trigger no transition of this state uses stays set.
    animator->SetTrigger("fly");
    app.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Fly_Around");
    EXPECT_TRUE(animator->IsTriggerSet("fly"));
    animator->SetTrigger("land"); // from any state
    // One step follows one transition: fly is still set and would lead on from Idle, yet the state
    // after this step is Idle.
    app.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // At least three changes have happened: by fly, by the end of the clip and by land. The newest
    // entry is last.
    ASSERT_GE(animator->History().size(), 3u);
    EXPECT_EQ(animator->History().back().kind, "trigger");
    EXPECT_EQ(animator->History().back().name, "land");
}

TEST_F(Animated, ClipLengthIsZeroWhenAnyPartIsMissing)
{
    auto animator = obj->AddComponent<Animator>();
    // The length is asked for with a different link missing each time, first the controller, then
    // the state, then the clip. Each gives 0 rather than an error.
    EXPECT_EQ(animator->CurrentClipLength(), 0); // no controller
    EXPECT_EQ(animator->CurrentClip(), nullptr);
    animator->SetController(std::make_shared<AnimatorController>("empty"));
    EXPECT_EQ(animator->CurrentClipLength(), 0); // no state
    animator->SetController(DragonController());
    animator->Play("Broken");
    EXPECT_EQ(animator->CurrentClipLength(), 0); // a state whose clip is not there
    const auto& clips = animator->Controller()->AnimationClips();
    // Clips keep the order in which they were added, so fly_around is at index 2.
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[2].name, "fly_around");
    EXPECT_FLOAT_EQ(clips[2].length, 3);
}

TEST_F(Animated, ParametersSpeedAndCrossFade)
{
    LogCapture log;
    auto animator = obj->AddComponent<Animator>();
    animator->SetController(DragonController());
    animator->SetBool("walking", true);
    animator->SetInteger("city_walk", 3);
    animator->SetFloat("blend", 0.25f);
    EXPECT_TRUE(animator->GetBool("walking"));
    EXPECT_EQ(animator->GetInteger("city_walk"), 3);
    EXPECT_EQ(animator->GetFloat("blend"), 0.25f);
    // A parameter that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("never_set"));

    // The target state is current at once, with no step in between.
    animator->CrossFade("Fly_Around", 0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Fly_Around");
    EXPECT_FLOAT_EQ(animator->LastCrossFadeSeconds(), 0.2f);
    animator->SetSpeed(2);
    app.StepFrames(3);
    // Three frames at double speed: 3 x 0.125 x 2 = 0.75 s. The clip is 3 s long, so the
    // normalized time is 0.75 / 3 = 0.25.
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.75f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    // An unknown state logs an error with its name and leaves the current state alone.
    animator->CrossFade("NoSuchState", 0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Fly_Around");
    EXPECT_TRUE(log.Has(LogType::Error, "NoSuchState"));
}

TEST_F(Animated, ParticlesPlayWithTheirChildren)
{
    auto child = SceneObject::Create("sparks", obj);
    auto hidden = SceneObject::Create("smoke", child);
    hidden->SetActive(false);
    auto root = obj->AddComponent<ParticleSystem>();
    auto sparks = child->AddComponent<ParticleSystem>();
    auto smoke = hidden->AddComponent<ParticleSystem>();
    // Systems play on awake by default, so this is turned off and they are stopped, which gives
    // the checks below a known start.
    for (auto& ps : { root, sparks, smoke })
        ps->SetPlayOnAwake(false);
    root->Stop();
    sparks->Stop();

    root->Play();
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_TRUE(smoke->IsPlaying()); // inactive children are reached too
    // Passing false stops this system alone; without an argument the children stop too, as the
    // last lines show.
    root->Stop(false);
    EXPECT_TRUE(root->IsStopped());
    EXPECT_TRUE(sparks->IsPlaying());
    root->Clear();
    // Exactly 1 also shows that the stops before this did not count as clears.
    EXPECT_EQ(sparks->ClearCount(), 1);
    EXPECT_EQ(smoke->ClearCount(), 1);
    root->Stop();
    EXPECT_TRUE(sparks->IsStopped());
}

TEST_F(Animated, ParticlesThatDoNotLoopStopByThemselves)
{
    auto ps = obj->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying()); // plays on awake
    // Stopped before its settings change, so that the Play below starts a new run with all of
    // them.
    ps->Stop();
    ps->SetLoop(false);
    ps->SetStartDelay(0.25f);
    ps->SetDuration(0.5f);
    ps->SetStartLifetime(0.25f);
    ps->SetStartColor({ 1, 0.5f, 0, 1 });
    ps->SetStartSize(3);
    ps->Play();
    // The run lasts delay + duration + lifetime = 0.25 + 0.5 + 0.25 = 1 s, or eight frames. After
    // seven, at 0.875 s, it still plays; the eighth ends it.
    app.StepFrames(7);
    EXPECT_TRUE(ps->IsPlaying());
    app.Step();
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(ps->StartSize(), 3);

    ps->Play();
    obj->SetActive(false); // switched off: stopped and cleared
    EXPECT_TRUE(ps->IsStopped());
    obj->SetActive(true);
    // Play on awake was left on, so switching the object on starts the system again.
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(Animated, LineAndTrailPoints)
{
    LogCapture log;
    auto line = obj->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(2, { 4, 5, 6 });
    // With three positions the valid indices are 0 to 2. Writing to index 3 logs an error and
    // changes nothing; reading past the end gives a zero vector.
    line->SetPosition(3, { 9, 9, 9 });
    EXPECT_TRUE(log.Has(LogType::Error, "out of"));
    EXPECT_EQ(line->GetPosition(2), (Vector3 { 4, 5, 6 }));
    EXPECT_EQ(line->GetPosition(7), (Vector3 {}));
    line->SetStartWidth(0.5f);
    line->SetEndColor({ 1, 0, 0, 1 });
    auto copy = SceneObject::Instantiate(*obj)->GetComponent<LineRenderer>();
    EXPECT_EQ(copy->PositionCount(), 3);
    EXPECT_EQ(copy->StartWidth(), 0.5f);
    // The other two points are still at the origin, so the last one is the upper corner of the
    // bounds. The copy therefore took the points as well as the count.
    EXPECT_EQ(copy->GetBounds().Max(), (Vector3 { 4, 5, 6 }));

    auto mover = SceneObject::Create("mover");
    auto trail = mover->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.3f);
    app.Step();
    mover->SetLocalPosition({ 0.1f, 0, 0 }); // too close to add a point
    app.Step();
    EXPECT_EQ(trail->PositionCount(), 1);
    // One unit from the first point, more than the minimum of 0.3, so a second point is added.
    mover->SetLocalPosition({ 1, 0, 0 });
    app.Step();
    EXPECT_EQ(trail->PositionCount(), 2);
    // The point at x = 1 is four frames old by then, exactly 0.5 s, and is still kept.
    app.StepFrames(4); // the first point is older than half a second
    EXPECT_EQ(trail->PositionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), (Vector3 { 1, 0, 0 }));
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}
