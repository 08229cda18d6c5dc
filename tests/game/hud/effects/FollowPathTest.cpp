// Movers on scene paths: one way, back and forth and looped, waiting at markers,
// Bezier sampling with its point reports, constant speed off, and sending to a point.
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/input/Rigidbody2D.h"
#include "game/hud/effects/BezierPath.h"
#include "game/hud/effects/FollowNode.h"
#include "game/hud/effects/FollowPath.h"
#include "game/hud/effects/FollowTarget.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vector3;
using ZR::Anim::FollowNode;
using ZR::Anim::FollowPath;
using ZR::Anim::FollowTarget;

// Stands for the two switches of FollowPath, which exclude each other; OneWay is both of them off.
enum class Mode { OneWay, Return, Loop };

// Tests lay out points with Path(), put a walker on them with Mover() and step a manual clock, so
// arrival times follow from distance and speed. The mover's reports gather in one list that the
// whole test shares.
class FollowPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // At speed 1 a frame covers 0.05 units, which is how far an arrival can miss its point.
        app.GetClock().SetFrameLength(0.05);
        root = SceneObject::Create("scene");
    }
    // Points "point0".. under the path object; with handles, each point gets an incoming
    // and an outgoing handle child 0.25 before and after it along x.
    std::shared_ptr<FollowPath> Path(const std::vector<Vector3>& at, Mode mode = Mode::OneWay, bool handles = false)
    {
        auto object = SceneObject::Create("path", root);
        auto path = object->AddComponent<FollowPath>();
        for (size_t i = 0; i < at.size(); ++i) {
            auto point = SceneObject::Create("point" + std::to_string(i), object);
            point->SetPosition(at[i]);
            if (handles) {
                // The handles also lie 0.5 off in z, on opposite sides of the point. The samples
                // at the points are expected at z = 0, so a handle's offset must not leak into
                // them.
                SceneObject::Create("in", point)->SetLocalPosition({ -0.25f, 0, 0.5f });
                SceneObject::Create("out", point)->SetLocalPosition({ 0.25f, 0, -0.5f });
            }
            path->points.emplace_back(point);
        }
        // Turning one switch off leaves the other alone, so these two calls end in the wanted
        // state for all three modes whatever their order.
        path->setLoop(mode == Mode::Loop);
        path->setPathReturn(mode == Mode::Return);
        return path;
    }
    // Puts a running mover at the given place and keeps it in the fixture's member, so a second
    // call drops the pointer to the first mover without destroying it.
    std::shared_ptr<FollowTarget> Mover(const std::shared_ptr<FollowPath>& path, Vector3 from = {})
    {
        mover = SceneObject::Create("mover", root);
        mover->SetPosition(from);
        auto target = mover->AddComponent<FollowTarget>();
        target->m_pathController = path;
        // The mover has no renderer and would count as never visible, so with this flag left on it
        // would not move.
        target->m_runningOnlyWhenVisible = false;
        target->m_speed = 1;
        target->Run();
        // The listener is set after Run(), so a report made inside Run() would be lost. The tests
        // expect point 0 in the list, which therefore has to come from a later frame.
        target->OnChangeNode = [this](int32_t index, SceneObject& point) {
            reported.push_back(index);
            EXPECT_EQ(point.Name(), "point" + std::to_string(index));
        };
        return target;
    }
    const std::vector<Vector3> THREE { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 } };

    // Declared before the scene objects, so it is destroyed after them and they never outlive the
    // application.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<SceneObject> root, mover;
    std::vector<int32_t> reported;
};

TEST_F(FollowPathTest, TheMoverDefaultsAndTheLoopAndReturnSwitches)
{
    FollowTarget target;
    EXPECT_FLOAT_EQ(target.m_speed, 5);
    EXPECT_TRUE(target.m_runningOnlyWhenVisible);
    EXPECT_TRUE(target.m_constantGlobalSpeed);
    EXPECT_FLOAT_EQ(target.m_currentDistance, 1);

    // One switch is operated per case: setLoop picks which one, and value is what it is set to.
    struct Case {
        bool loopBefore, returnBefore;
        bool setLoop, value;
        bool loopAfter, returnAfter;
    };
    const std::vector<Case> cases {
        { false, true, true, true, true, false },   // loop on clears pathReturn
        { true, false, false, true, false, true },  // pathReturn on clears loop
        { false, true, true, false, false, true },  // loop off touches nothing
        { true, false, false, false, true, false }, // pathReturn off touches nothing
    };
    for (const auto& c : cases) {
        FollowPath path;
        // The state before is made with the same setters. This works because at most one of the
        // two starts on, and setting the other one off changes nothing.
        path.setLoop(c.loopBefore);
        path.setPathReturn(c.returnBefore);
        c.setLoop ? path.setLoop(c.value) : path.setPathReturn(c.value);
        EXPECT_EQ(path.loop(), c.loopAfter);
        EXPECT_EQ(path.pathReturn(), c.returnAfter);
    }
}

TEST_F(FollowPathTest, ThreePointsAreWalkedOnceBackAndForthOrInALoop)
{
    struct Case {
        Mode mode;
        std::vector<int32_t> points;
        bool running;
    };
    // One way, point 2 is reached after 2 seconds. Back and forth, the reports come at about 0, 1,
    // 2, 3, 4, 5 and 6 seconds. In the loop they come at 0, 1, 2, 4 and 5, because the way from
    // point 2 back to point 0 takes 2 seconds.
    const std::vector<Case> cases {
        { Mode::OneWay, { 0, 1, 2 }, false },
        { Mode::Return, { 0, 1, 2, 1, 0, 1, 2 }, true },
        { Mode::Loop, { 0, 1, 2, 0, 1 }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The fixture lives through all cases of the loop, so the reports of the last case have to
        // go first.
        reported.clear();
        auto path = Path(THREE, c.mode);
        auto target = Mover(path);
        // A leg of 1 at speed 1 takes a second; the loop's way back is 2 long.
        app.StepFor(c.mode == Mode::Loop ? 5.7 : 6.5);
        EXPECT_EQ(reported, c.points);
        EXPECT_EQ(target->m_running, c.running);
        if (c.mode == Mode::OneWay) {
            EXPECT_EQ(mover->Position(), (Vector3 { 2, 0, 0 })) << "it stops at the last point";
        }
        // A mover left from a returning or looped case would keep walking and add its reports to
        // the next case's list. It goes before the path that it follows.
        SceneObject::DestroyImmediate(mover);
        SceneObject::DestroyImmediate(path->ObjectPtr());
    }
}

TEST_F(FollowPathTest, AMarkerHoldsTheMoverForItsWaitThenSetsItsSpeed)
{
    auto path = Path(THREE);
    // The marker's fields are filled in before the first frame, because it enters itself in the
    // path under its node number when it starts.
    auto marker = path->Object()->Find("point1")->AddComponent<FollowNode>();
    marker->path = path;
    marker->node = 1;
    marker->waitTime = 2;
    marker->speed = 2;
    Mover(path);
    // The mover arrives at about 1 second and waits 2, so it leaves at about 3. The steps here end
    // at 1.15, 2.9, 3.25 and 3.95 seconds: waiting, still waiting, on its way, and arrived after a
    // last leg of 0.5 seconds.
    app.StepFor(1.15);
    EXPECT_EQ(path->GetNode(1), marker) << "the marker joined its path on start";
    EXPECT_FALSE(path->GetNode(2));
    EXPECT_EQ(reported, (std::vector<int32_t> { 0, 1 }));
    // Each leg starts where the mover stood when it arrived: up to a frame short of the point.
    const Vector3 waiting = mover->Position();
    EXPECT_NEAR(waiting.x, 1, 0.051f);
    app.StepFor(1.75);
    EXPECT_EQ(mover->Position(), waiting) << "still waiting";
    app.StepFor(0.35);
    EXPECT_GT(mover->Position().x, waiting.x);
    app.StepFor(0.7);
    EXPECT_EQ(reported, (std::vector<int32_t> { 0, 1, 2 })) << "half a second at speed 2";
    EXPECT_EQ(mover->Position(), (Vector3 { 2, 0, 0 }));
}

TEST_F(FollowPathTest, BezierSamplesReportPathPointsAtMultiplesOfTheSegments)
{
    auto path = Path(THREE, Mode::OneWay, true);
    // The path is switched to curves before Mover() calls Run(), so the mover never starts on the
    // straight legs.
    path->berzierPath = true;
    path->segmentsForCurve = 10;
    auto target = Mover(path);
    // Speed 20 allows 20 × 0.05 = 1 unit a frame, the straight distance between two points, while
    // the samples lie far closer together. Each path point must still be reported exactly once.
    target->m_speed = 20;
    std::vector<int32_t> current;
    app.StepFor(0.1);
    ASSERT_EQ(target->m_list.size(), 21u) << "two curves of ten and the start";
    // With ten segments a curve, sample 10 × i is path point i; the reports rest on this rule.
    EXPECT_EQ(target->m_list[10], (Vector3 { 1, 0, 0 })) << "the curves pass through the points";
    EXPECT_EQ(target->m_list[20], (Vector3 { 2, 0, 0 }));
    // The limit of 200 frames makes a mover that never stops fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 200 && target->m_running; ++i) {
        app.Step();
        current.push_back(target->CurrentNode());
    }
    EXPECT_EQ(reported, (std::vector<int32_t> { 0, 1, 2 }));
    // CurrentNode() has to give the index of a path point, 0 to 2, and not that of a sample, which
    // would run up to 20.
    for (int32_t node : current)
        EXPECT_TRUE(node >= 0 && node <= 2) << node;
    EXPECT_EQ(target->CurrentNode(), 2);
}

TEST_F(FollowPathTest, TheCurvesCloseOnALoopAndStandOnPointsWithoutHandles)
{
    auto looped = Path(THREE, Mode::Loop, true);
    const auto samples = looped->GetBerzierPoints(10);
    // The loop adds a third curve from the last point to the first: 3 × 10 segments and the start
    // make 31 samples.
    ASSERT_EQ(samples.size(), 31u);
    EXPECT_EQ(samples.back(), samples.front());

    auto bare = Path(THREE);
    const auto straight = bare->GetBerzierPoints(0);
    // Two curves of one segment each and the start give 3 samples, so sample 1 is the middle point
    // itself.
    ASSERT_EQ(straight.size(), 3u) << "a segment count below 1 reads as 1";
    EXPECT_EQ(straight[1], (Vector3 { 1, 0, 0 }));
    // Without control points there is not even a start sample, so callers must be ready for an
    // empty list.
    ZR::Anim::BezierPath empty;
    empty.SetControlPoints({});
    EXPECT_TRUE(empty.GetDrawingPoints().empty());
}

TEST_F(FollowPathTest, WithoutConstantSpeedEveryLegTakesTheFirstLegsTime)
{
    for (bool constant : { true, false }) {
        SCOPED_TRACE(constant);
        reported.clear();
        auto path = Path({ { 0, 0, 0 }, { 3, 0, 0 }, { 6, 0, 0 } });
        // Starting at x = -1 makes the first leg 1 long, which takes 1 second at speed 1. With
        // constant speed the next leg of 3 would end at 4 seconds; without it that leg also takes
        // 1 second and ends at 2. After 2.3 seconds this gives one report or two.
        auto target = Mover(path, { -1, 0, 0 });
        target->m_constantGlobalSpeed = constant;
        app.StepFor(2.3);
        EXPECT_EQ(reported.size(), constant ? 1u : 2u) << "the first leg is 1 long, the next 3";
        SceneObject::DestroyImmediate(mover);
        SceneObject::DestroyImmediate(path->ObjectPtr());
    }
}

// For the first two legs both the length and the step are 0, and a share worked out as 0 / 0 would
// be no number. Such legs have to count as finished without a division, or the mover's position
// would be lost.
TEST_F(FollowPathTest, ALegOfLengthZeroIsReachedAtOnceEvenAtSpeedZero)
{
    // The mover stands on the first two points; the third is a leg of 1 that speed 0 never walks.
    auto path = Path({ { 0, 0, 0 }, { 0, 0, 0 }, { 1, 0, 0 } });
    auto target = Mover(path);
    target->m_speed = 0;
    app.StepFor(1);
    EXPECT_EQ(reported, (std::vector<int32_t> { 0, 1 }));
    EXPECT_EQ(mover->Position(), (Vector3 { 0, 0, 0 })) << "where it stands, not at a position of no number";
    // The third leg is never finished, which must leave the mover running and not stopped as if it
    // were at the end.
    EXPECT_TRUE(target->m_running);
}

TEST_F(FollowPathTest, SentToAPointTheMoverWalksThereAndStops)
{
    auto path = Path(THREE);
    auto target = Mover(path);
    target->Stop();
    // The mover was stopped, so the call itself has to set it going again. From point 0 the way is
    // 2 long, and 3 seconds leave it time to stop.
    target->setNextNode(2);
    app.StepFor(3);
    EXPECT_FALSE(target->m_running);
    EXPECT_EQ(mover->Position(), (Vector3 { 2, 0, 0 }));
    target->setNextNode(0);
    // The target lies before the current point, so the mover has to walk the points downwards.
    EXPECT_TRUE(target->back);
    app.StepFor(3);
    EXPECT_FALSE(target->m_running);
    EXPECT_EQ(target->CurrentNode(), 0);
    EXPECT_EQ(mover->Position(), (Vector3 { 0, 0, 0 }));
    // The mover stands on point 0 already; starting again here would leave it running with nowhere
    // to go.
    target->setNextNode(0);
    EXPECT_FALSE(target->m_running) << "the same point again changes nothing";
}

TEST_F(FollowPathTest, AnUnseenMoverWaitsAndAPhysicsBodyMovesInPhysicsSteps)
{
    auto path = Path(THREE);
    auto target = Mover(path);
    target->m_runningOnlyWhenVisible = true;
    app.StepFor(1);
    EXPECT_EQ(mover->Position(), (Vector3 {})) << "no renderer: never visible";

    target->m_runningOnlyWhenVisible = false;
    target->m_usePhysics = true;
    mover->AddComponent<engine::Rigidbody2D>();
    app.StepFor(1.6);
    // At speed 1 about 1.6 units are possible; the low bound leaves room for physics steps that do
    // not line up with the frames.
    EXPECT_GT(mover->Position().x, 0.5f);
    EXPECT_EQ(mover->Position().z, 0);
    EXPECT_FALSE(path->pathReturn());
    // The switch is changed on the path while the mover runs. The test counts on one 0.05 second
    // frame holding at least one physics step, in which the mover takes the new value over.
    path->setPathReturn(true);
    app.Step();
    EXPECT_TRUE(target->m_return) << "copied again at every physics step";
}

}
