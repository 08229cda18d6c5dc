/*
 * Runs tweens made through Tweens against a manually stepped clock and compares the object's state
 * after a counted number of frames. Application::Step advances time, the tweens move with it, and
 * the tests read the result from the scene object or from callbacks. The tests cover single
 * tweens, loops, sequences, killing by target or id, and what happens when the owner or the
 * application goes away. TweenManager::Instance() is shared state, which is why some tests also
 * check its active count.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
// Frames of 1/8 s keep every position exact in binary.
constexpr double kFrame = 0.125;

// Gives each test its own application and an object at the origin. A linear move by 8 over 1 s
// advances x by exactly 1 per frame, and most expected values here are counted that way. Members
// are destroyed in reverse order, so the object's pointer is released before the application.
struct TweenLibrary : ::testing::Test {
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> obj = SceneObject::Create("obj");
    void SetUp() override
    {
        app.GetClock().SetFrameLength(kFrame);
        // Spending that frame here means the first Step in a test body already advances time by
        // kFrame.
        app.Step(); // an application's first frame has no length
    }
    float X() const { return obj->LocalPosition().x; }
};

// Target for callbacks bound by method name. It keeps the values in order of arrival, so a test
// can check both their number and their sequence.
class Receiver final : public Component {
public:
    std::vector<float> values;
    int done { 0 };
    void OnValue(float v) { values.push_back(v); }
    void OnDone() { ++done; }
    // Maps the strings given to OnUpdate and OnComplete to methods. The table is a function-local
    // static, built on the first call, so the returned reference stays valid.
    const MethodTable& Methods() const override
    {
        static const MethodTable t = MethodTable::Of<Receiver>(Component::Methods(), { { "OnValue", &Receiver::OnValue }, { "OnDone", &Receiver::OnDone } });
        return t;
    }
};
}

TEST_F(TweenLibrary, MoveFollowsItsEaseAndCompletesOnce)
{
    int completed = 0;
    auto t = Tweens::LocalMove(obj, { 8, 0, 0 }, 1);
    t->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(X(), 0); // nothing before the first frame
    app.Step();
    EXPECT_FLOAT_EQ(X(), 1);
    app.StepFrames(3);
    EXPECT_FLOAT_EQ(X(), 4);
    app.StepFrames(4);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_EQ(completed, 1);
    // The shared pointer t keeps the tween object alive, so it can still be asked for its state
    // after it was killed.
    EXPECT_FALSE(t->IsActive()); // auto-killed
    // Steps past the end to show that the completion callback does not run again.
    app.StepFrames(4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenLibrary, EaseShapesTheMiddle)
{
    // Four frames are half of the duration; InQuad turns 0.5 into 0.25, so x is 2 where a linear
    // move would have reached 4.
    Tweens::LocalMove(obj, { 8, 0, 0 }, 1)->SetEase(Ease::InQuad);
    app.StepFrames(4);
    EXPECT_FLOAT_EQ(X(), 8 * 0.25f);
}

TEST_F(TweenLibrary, DelayHoldsTheStartValue)
{
    obj->SetLocalPosition({ 2, 0, 0 });
    auto t = Tweens::LocalMove(obj, { 10, 0, 0 }, 1);
    // The delay lasts two frames. Elapsed does not count it, so the third frame is the first that
    // moves: from 2 by one eighth of the distance 8, to 3.
    t->SetEase(Ease::Linear).SetDelay(0.25f);
    app.StepFrames(2);
    EXPECT_EQ(X(), 2);
    EXPECT_FLOAT_EQ(t->Elapsed(), 0);
    app.Step();
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenLibrary, RelativeIncrementalLoopsAddUp)
{
    // Rotate by 120 degrees about z, twice.
    auto t = Tweens::LocalRotate(obj, { 0, 0, 120 }, 0.5f);
    // Relative makes 120 an offset from the current angle, and Incremental starts the second loop
    // where the first ended. A loop takes four frames, so the angle is 120 after four, 120 + 60 =
    // 180 after six and 240 after eight.
    t->SetRelative().SetLoops(2, LoopType::Incremental).SetEase(Ease::Linear);
    app.StepFrames(4);
    EXPECT_NEAR(obj->LocalEulerAngles().z, 120, 1e-3);
    app.StepFrames(2);
    EXPECT_NEAR(obj->LocalEulerAngles().z, 180, 1e-3);
    app.StepFrames(2);
    EXPECT_NEAR(obj->LocalEulerAngles().z, 240, 1e-3);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenLibrary, YoyoLoopTurnsRoundAndRestartLoopJumpsBack)
{
    auto yoyo = Tweens::LocalMove(obj, { 8, 0, 0 }, 1);
    // Two yoyo loops are one way there and one way back, 16 frames in all. After ten frames the
    // move is two frames into its way back: 8 - 2 = 6.
    yoyo->SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    app.StepFrames(8);
    EXPECT_FLOAT_EQ(X(), 8);
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(X(), 6);
    app.StepFrames(6);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(yoyo->IsActive());

    auto other = SceneObject::Create("other");
    int steps = 0;
    auto restart = Tweens::LocalMove(other, { 8, 0, 0 }, 1);
    // A count of -1 loops without end, and without a loop type each loop starts over. Ten frames
    // are one full loop plus two frames, so x is 2 and one step has completed.
    restart->SetLoops(-1).SetEase(Ease::Linear).OnStepComplete([&] { ++steps; });
    app.StepFrames(10);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 2);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(restart->IsPlaying());
}

TEST_F(TweenLibrary, PausedTweenWaitsAndBackwardsReturnsToStart)
{
    auto t = Tweens::LocalMove(obj, { 8, 0, 0 }, 1);
    // With auto-kill on, the tween would be gone after its first run and could not be played
    // backwards below.
    t->SetEase(Ease::Linear).SetAutoKill(false);
    t->Pause();
    app.StepFrames(3);
    EXPECT_EQ(X(), 0);
    t->PlayForward();
    app.StepFrames(8);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_TRUE(t->IsActive()); // auto-kill off
    EXPECT_FALSE(t->IsPlaying());
    t->PlayBackwards();
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(X(), 6);
    // Only six frames are left to the start; the other four show that x stays at 0 and does not
    // run below it.
    app.StepFrames(10);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenLibrary, SequencePlacesInsertedTweensOnOneTimeLine)
{
    // Four moves of the same object starting at 0, 0.25, 0.5 and 0.75 s, each 0.25 s.
    auto seq = Tweens::NewSequence();
    int completed = 0;
    for (int i = 0; i < 4; ++i) {
        // The four moves are created while x is still 0, yet the second must run from 2 to 4. A
        // child therefore takes its start value when its turn comes; taken here, it would give 2
        // instead of 3 at 0.375 s.
        auto step = Tweens::LocalMove(obj, { 2.f * static_cast<float>(i + 1), 0, 0 }, 0.25f);
        step->SetEase(Ease::Linear);
        seq->Insert(0.25f * static_cast<float>(i), step);
    }
    seq->SetAutoKill(false).OnComplete([&] { ++completed; });
    // Paused before the first frame, so neither the sequence nor its children may move the object
    // until PlayForward.
    seq->Pause();
    EXPECT_FLOAT_EQ(seq->Duration(), 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1); // the children run inside it
    app.StepFrames(2);
    EXPECT_EQ(X(), 0);

    seq->PlayForward();
    app.Step();
    EXPECT_FLOAT_EQ(X(), 1);   // halfway through the first move
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(X(), 3);   // 0.375 s: halfway from 2 to 4
    app.StepFrames(5);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_EQ(completed, 1);

    // Possible because auto-kill is off. Three frames back from 1 s is 0.625 s, halfway through
    // the third move from 4 to 6.
    seq->PlayBackwards();
    app.StepFrames(3);
    EXPECT_FLOAT_EQ(X(), 5);   // 0.625 s
    app.StepFrames(5);
    EXPECT_FLOAT_EQ(X(), 0);   // the first child decides the start
    EXPECT_TRUE(seq->IsActive());
    seq->PlayForward();
    app.StepFrames(8);
    // Two, not three: arriving at the start backwards does not count as a completion.
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenLibrary, SequenceIntervalsAndCallbacksLoopForever)
{
    std::vector<double> calls;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::LocalMove(obj, { 4, 0, 0 }, 0.5f));
    seq->AppendInterval(0.25f);
    // The callback sits exactly on the loop's end, 0.5 + 0.25 = 0.75 s, and must run once for each
    // loop: on frame 6 and on frame 12.
    seq->AppendCallback([&] { calls.push_back(Time::TimeSinceStart()); });
    seq->SetLoops(-1);
    app.StepFrames(12); // 1.5 s: two loops of 0.75 s
    // An assertion that ends the test on failure, because the next lines index into the vector.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_DOUBLE_EQ(calls[0], 0.75);
    EXPECT_DOUBLE_EQ(calls[1], 1.5);
    EXPECT_TRUE(seq->IsPlaying());
}

TEST_F(TweenLibrary, KillByTargetStopsOnlyThatTarget)
{
    auto other = SceneObject::Create("other");
    int completions = 0;
    // No pointer to these tweens is kept by the test, yet they go on running.
    Tweens::LocalMove(obj, { 8, 0, 0 }, 1)->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::Scale(obj, { 2, 2, 2 }, 1)->OnComplete([&] { ++completions; });
    Tweens::LocalMove(other, { 8, 0, 0 }, 1)->SetEase(Ease::Linear);
    app.StepFrames(2);
    EXPECT_TRUE(Tweens::IsTweening(obj));
    // Kill returns how many tweens it stopped, here the move and the scale. The move of the other
    // object is untouched and reaches its end.
    EXPECT_EQ(Tweens::Kill(obj), 2);
    EXPECT_FALSE(Tweens::IsTweening(obj));
    float frozen = X();
    app.StepFrames(8);
    EXPECT_EQ(X(), frozen);
    // A plain kill does not run the completion callbacks.
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 8);
}

TEST_F(TweenLibrary, KillWithCompleteJumpsToTheEnd)
{
    int completions = 0;
    Tweens::LocalMove(obj, { 8, 0, 0 }, 1)->OnComplete([&] { ++completions; });
    app.Step();
    // With true as second argument the tween is brought to its end value and its completion
    // callback runs before it is gone; no further frame is needed.
    Tweens::Kill(obj, true);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLibrary, IdsNameTweensToStop)
{
    std::vector<float> seen;
    auto t = Tweens::Value(0, 1, 1, [&](float v) { seen.push_back(v); });
    t->SetEase(Ease::Linear).SetId("CameraScale");
    app.StepFrames(2);
    EXPECT_TRUE(Tweens::IsTweening("CameraScale"));
    EXPECT_EQ(Tweens::Kill("CameraScale"), 1);
    app.StepFrames(2);
    // The setter runs once per frame with the new value. There is no call with the start value 0,
    // and none after the kill.
    EXPECT_EQ(seen, (std::vector<float> { 0.125f, 0.25f }));
}

TEST_F(TweenLibrary, CallbacksByMethodName)
{
    auto receiver = obj->AddComponent<Receiver>();
    // No setter is given, so the values reach the receiver only through the method named in
    // OnUpdate. Half a second is four frames of 0.5 each; the two extra frames must add neither a
    // value nor a second OnDone.
    auto t = Tweens::Value(0, 2, 0.5f, nullptr);
    t->SetEase(Ease::Linear).OnUpdate(obj, "OnValue").OnComplete(obj, "OnDone");
    app.StepFrames(6);
    EXPECT_EQ(receiver->values, (std::vector<float> { 0.5f, 1, 1.5f, 2 }));
    EXPECT_EQ(receiver->done, 1);
}

TEST_F(TweenLibrary, DestroyedOwnerEndsItsTweensSilently)
{
    int completions = 0;
    auto t = Tweens::LocalMove(obj, { 8, 0, 0 }, 1);
    t->OnComplete([&] { ++completions; });
    app.Step();
    // Destroying the object mid-move ends the tween without completing it, so the callback stays
    // silent even after more frames than the move needed.
    SceneObject::Destroy(obj);
    app.StepFrames(10);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenLibrary, ShakeSwingsAndComesBackToRest)
{
    // A rest angle other than 0 tells a return to rest from a reset to zero.
    obj->SetLocalEulerAngles({ 0, 0, 30 });
    auto shake = Tweens::ShakeRotation(obj, { 0, 0, 15 }, 1, 4);
    shake->SetDelay(0.125f).SetLoops(2);
    app.Step();
    EXPECT_NEAR(obj->LocalEulerAngles().z, 30, 1e-3); // still in its delay
    app.Step();
    EXPECT_TRUE(shake->IsPlaying());
    // t = 1/8: sin(2 pi * 4/8) = 0, so the next frame is the first swing.
    app.Step();
    float swing = obj->LocalEulerAngles().z - 30;
    EXPECT_NEAR(swing, 15 * (1 - 0.25f) * std::sin(0.25f * 4 * 6.2831853f), 1e-3);
    // Nine frames so far: one of delay and eight of the first loop.
    app.StepFrames(6);
    EXPECT_NEAR(obj->LocalEulerAngles().z, 30, 1e-3); // end of the first loop
    // Frame 17 ends the second loop, since 1 + 8 + 8 = 17. The delay is waited out once, not
    // before each loop.
    app.StepFrames(8);
    EXPECT_FALSE(shake->IsActive());
    EXPECT_NEAR(obj->LocalEulerAngles().z, 30, 1e-3);
}

TEST_F(TweenLibrary, IgnoringTheTimeScale)
{
    auto other = SceneObject::Create("other");
    Tweens::LocalMove(obj, { 8, 0, 0 }, 1)->SetEase(Ease::Linear);
    // SetUpdate(true) runs this tween on unscaled time, so it covers half its way while time scale
    // 0 holds the other one still.
    Tweens::LocalMove(other, { 8, 0, 0 }, 1)->SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    app.StepFrames(4);
    EXPECT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 4);
}

TEST_F(TweenLibrary, RotationTakesTheShortWay)
{
    obj->SetLocalEulerAngles({ 0, 0, 350 });
    // From 350 to 10 is 20 degrees forward through 360, so halfway is 0. Going by the plain
    // numbers would pass through 180 instead.
    Tweens::LocalRotate(obj, { 0, 0, 10 }, 1)->SetEase(Ease::Linear);
    app.StepFrames(4);
    EXPECT_NEAR(obj->LocalEulerAngles().z, 0, 1e-3);
}

// Uses no fixture, because it needs two applications one after the other.
TEST(TweenLibraryApp, ANewApplicationStartsWithNoTweens)
{
    {
        Application first { Clock::Mode::Manual };
        auto o = SceneObject::Create("o");
        // Ten seconds is far longer than this test runs, so the count cannot drop to 0 by the move
        // simply finishing.
        Tweens::LocalMove(o, { 1, 0, 0 }, 10);
        first.Step();
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
    }
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    Application second { Clock::Mode::Manual };
    second.GetClock().SetFrameLength(kFrame);
    // Passes the new application's zero-length first frame, so the next Step moves by a full
    // eighth.
    second.Step();
    auto o = SceneObject::Create("o");
    Tweens::LocalMove(o, { 8, 0, 0 }, 1)->SetEase(Ease::Linear);
    second.Step();
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 1); // ticked by the new application's frame
}

TEST_F(TweenLibrary, RunningMeansPlayingPastTheDelay)
{
    auto t = Tweens::LocalMove(obj, { 8, 0, 0 }, 1);
    // Without auto-kill the tween survives its end and can still be asked about it.
    t->SetDelay(0.25f).SetAutoKill(false);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_FALSE(t->IsRunning()) << "waiting out its delay";
    app.Step();
    EXPECT_FALSE(t->IsRunning());
    app.Step(); // the second eighth of a second ends the delay
    EXPECT_TRUE(t->IsRunning());
    t->Pause();
    EXPECT_FALSE(t->IsRunning());
    // Restart also takes the tween out of its pause: it waits two frames again and then runs
    // without a further play call.
    t->Restart();
    EXPECT_FALSE(t->IsRunning()) << "a restart waits again";
    app.StepFrames(2);
    EXPECT_TRUE(t->IsRunning());
    // Eight frames cover the whole move, and a completed tween no longer counts as running.
    app.StepFrames(8);
    EXPECT_FALSE(t->IsRunning()) << "complete";
}
