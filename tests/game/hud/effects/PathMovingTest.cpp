// Walkers on node paths: the three modes, the first step's delay, hidden stretches,
// leg and turn timing, the flat walker's facing, and the path queries.
#include "engine/Application.h"
#include "engine/Rotations.h"
#include "engine/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/effects/PathMoving2D.h"
#include "game/hud/effects/PathMoving3D.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vector3;

// Hears "PathMovingChanged" above the walker component.
class NodeListener final : public engine::Component {
public:
    // The node headed for after each change of target, in the order reported. A test that runs
    // several walkers clears it between them.
    std::vector<int32_t> nodes;
    void PathMovingChanged(int32_t node) { nodes.push_back(node); }
    const engine::MethodTable& Methods() const override
    {
        // The walker's message finds its receiver by name, so the string in this table has to
        // match the one sent. The table is built once and extends the base component's methods.
        static const engine::MethodTable t
            = engine::MethodTable::Of<NodeListener>(Component::Methods(), { { "PathMovingChanged", &NodeListener::PathMovingChanged } });
        return t;
    }
};

// One point of a test path. The name matters as well as the place, since it can mark a stretch on
// which the walker is hidden.
struct Node {
    std::string name;
    Vector3 at;
};

// Walkers are built below one root, whose listener hears their messages. A test either calls
// updateMoving itself, for an exact number of steps without any delay, or runs the manual clock to
// check the timers.
class PathMovingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One frame lasts exactly one walker step, so times in the tests can be counted in whole
        // steps.
        app.GetClock().SetFrameLength(PathMoving3D::REPEAT_DELTATIME);
        app.Step(); // the first frame has no frame time
        root = SceneObject::Create("city");
        listener = root->AddComponent<NodeListener>();
    }
    // A walker component (held inactive) with its path and body; the walker's object is
    // a child so that hiding it leaves the component running.
    template <typename T = PathMoving3D>
    std::shared_ptr<T> Walker(const std::vector<Node>& nodes, PathMoveType type = PathMoveType::LOOP, float speed = 100)
    {
        holder = SceneObject::Create("walker", root);
        // Held inactive, the component cannot auto-play while its fields are still being filled. A
        // test calls Init first and then activates the holder when it wants the walk to begin.
        holder->SetActive(false);
        auto moving = holder->AddComponent<T>();
        auto path = SceneObject::Create("path", root);
        // The order of the children is the order of the nodes.
        for (const auto& n : nodes)
            SceneObject::Create(n.name, path)->SetPosition(n.at);
        moving->path = path;
        body = SceneObject::Create("body", holder);
        moving->moveObject = body;
        moving->moveType = type;
        // At the default of 100 a step covers up to 3.3 units (100 × 0.033), so each unit leg of
        // ABC is done in a single step.
        moving->speed = speed;
        // Off by default; without it the listener would hear nothing.
        moving->isSendUpdateMessage = true;
        return moving;
    }
    const std::vector<Node> ABC { { "A", { 0, 0, 0 } }, { "B", { 1, 0, 0 } }, { "C", { 1, 0, 1 } } };

    engine::Application app { engine::Clock::Mode::Manual };
    // Holder and body belong to the latest walker only. A test that builds another destroys the
    // holder first, and the body goes with it as its child.
    std::shared_ptr<SceneObject> root, holder, body;
    std::shared_ptr<NodeListener> listener;
};

TEST_F(PathMovingTest, TheFieldsStartAtTheirDefaults)
{
    // Built on its own, without an object, so no engine callback can change a field before it is
    // read.
    PathMoving3D walker;
    EXPECT_FLOAT_EQ(PathMoving3D::REPEAT_DELTATIME, 0.033f);
    EXPECT_FLOAT_EQ(walker.speed, 1);
    EXPECT_FLOAT_EQ(walker.lookAngle, 45);
    EXPECT_TRUE(walker.isEnableAutoPlay);
    EXPECT_FALSE(walker.isSendUpdateMessage);
    EXPECT_EQ(walker.moveType, PathMoveType::LOOP);
    EXPECT_EQ(static_cast<int>(PathMoveType::PINGPANG), 1);
    EXPECT_EQ(static_cast<int>(PathMoveType::ONCE), 2);
}

TEST_F(PathMovingTest, EachModeWalksItsOwnOrderOverThreeNodes)
{
    // One step a leg; each entry is the node headed for after a step.
    struct Case {
        PathMoveType type;
        std::vector<int32_t> heading;
        bool playingAfter;
    };
    // Init already heads for node 1, so the first step arrives at B and reports 2. LOOP then
    // reaches C, jumps to A and reports 1 again, which is why 0 never appears in its list;
    // PINGPANG does walk back to A and reports 0.
    const std::vector<Case> cases {
        { PathMoveType::LOOP, { 2, 1, 2, 1, 2, 1 }, true },     // A→B→C, jump to A, on to B
        { PathMoveType::PINGPANG, { 2, 1, 0, 1, 2, 1 }, true }, // A→B→C→B→A→B→C
        { PathMoveType::ONCE, { 2, 1 }, false },                // A→B→C, jump to A, rest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        listener->nodes.clear();
        auto walker = Walker(ABC, c.type);
        walker->Init();
        holder->SetActive(true);
        // The steps are called directly, so the two-second delay plays no part. ONCE stops playing
        // after its second step and leaves the loop early, which keeps its list at two entries.
        for (size_t step = 0; step < 6 && walker->isPlaying(); ++step)
            walker->updateMoving();
        EXPECT_EQ(listener->nodes, c.heading);
        EXPECT_EQ(walker->isPlaying(), c.playingAfter);
        if (c.type == PathMoveType::ONCE) {
            EXPECT_EQ(body->Position(), (Vector3 { 0, 0, 0 })) << "resting on the first node";
        }
        SceneObject::DestroyImmediate(holder);
    }
}

TEST_F(PathMovingTest, TheFirstStepComesTwoSecondsAfterPlayAndPlayNeverStartsTwice)
{
    // At speed 1 a step is 0.033 units. The leg of 10 is far longer than the test walks, so
    // arrival never disturbs the positions.
    auto walker = Walker({ { "A", { 0, 0, 0 } }, { "B", { 10, 0, 0 } } }, PathMoveType::LOOP, 1);
    walker->Init();
    holder->SetActive(true);
    // Activating the holder has already started the walk. If this call started a second timer, the
    // body would move 0.066 instead of 0.033 per frame.
    walker->Play();
    EXPECT_TRUE(walker->isPlaying());
    // 1.98 s is 60 frames, just short of the delay; the next frame ends at 2.013 s and brings the
    // first step.
    app.StepFor(1.98);
    EXPECT_EQ(body->Position(), (Vector3 { 0, 0, 0 }));
    app.StepFor(0.033);
    EXPECT_NEAR(body->Position().x, 0.033f, 1e-4f) << "one step";
    app.StepFor(0.033 * 10);
    EXPECT_NEAR(body->Position().x, 0.033f * 11, 1e-3f) << "one step every 0.033 s, even after a second Play";
}

TEST_F(PathMovingTest, AWalkerIsHiddenForTheWholeLegToANodeNamedHide)
{
    // "Bhide" shows that the mark may be just a part of the node's name.
    auto walker = Walker({ { "A", { 0, 0, 0 } }, { "Bhide", { 1, 0, 0 } }, { "C", { 2, 0, 0 } } });
    walker->Init();
    EXPECT_EQ(walker->pathShows, (std::vector<bool> { true, false, true }));
    // Visibility follows the node headed for, not the one just left. The first target is node 1,
    // so the body is hidden straight after Init, and it shows again once the target becomes C.
    EXPECT_FALSE(body->ActiveSelf()) << "heading for Bhide";
    walker->updateMoving();
    EXPECT_EQ(walker->nodeIndex, 2);
    EXPECT_TRUE(body->ActiveSelf());
}

TEST_F(PathMovingTest, ThePathIsReadOnceInWorldPositionsAndDestroyed)
{
    auto walker = Walker(ABC);
    // The object is held here so that its destruction can still be checked after the walker's own
    // reference has gone empty.
    auto path = walker->path.Get();
    // The parent moves after its children were placed, which shifts each by 5 in x: A at 0 has to
    // be read as 5. Local positions would miss the shift.
    path->SetPosition({ 5, 0, 0 });
    walker->InitPath();
    EXPECT_EQ(walker->pathNodes, (std::vector<Vector3> { { 5, 0, 0 }, { 6, 0, 0 }, { 6, 0, 1 } }));
    EXPECT_FALSE(walker->path.Get());
    app.Step();
    EXPECT_TRUE(path->IsDestroyed());
    walker->InitPath();
    EXPECT_EQ(walker->pathNodes.size(), 3u) << "a second call finds no path and keeps the nodes";
}

TEST_F(PathMovingTest, ALegOfThreePointThreeTakesAHundredStepsAndTheTurnItsShare)
{
    // The walker faces +z; the leg's direction sets the turn.
    struct Case {
        Vector3 to;
        float angle;
        int turnSteps;
    };
    // At speed 1 a leg of 3.3 takes 3.3 s, or 100 steps of 0.033 s. The turn takes 0.8 of the leg
    // less 0.4 × angle / 180: at 90 degrees that is 0.6, so 60 steps. A sharper turn is finished
    // sooner.
    const std::vector<Case> cases {
        { { 0, 0, 3.3f }, 0, 80 },
        { { 3.3f, 0, 0 }, 90, 60 },
        { { 0, 0, -3.3f }, 180, 40 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // The third node is needed for the loop below to end. With only two, arriving at B would
        // jump to A and head for node 1 again, and the index would never change.
        auto walker = Walker({ { "A", { 0, 0, 0 } }, { "B", c.to }, { "C", { 0, 0, 0 } } }, PathMoveType::LOOP, 1);
        walker->Init();
        EXPECT_NEAR(walker->moveSpeed, 0.01f, 1e-6f);
        EXPECT_NEAR(walker->toTargetTime(), 3.3f, 1e-3f);
        EXPECT_NEAR(walker->getRotateAngle(), c.angle, 0.01f);
        EXPECT_NEAR(walker->rotateSpeed, 0.01f / (0.8f - 0.4f * c.angle / 180), 1e-6f);
        int turn = 0, leg = 0;
        while (walker->nodeIndex == 1 && leg < 200) {
            walker->updateMoving();
            ++leg;
            // Adding up small float shares can stop just short of 1, hence the tolerance. Only the
            // first step that completes the turn is kept; 0 means not yet.
            if (turn == 0 && walker->rotateTime >= 1 - 1e-5f)
                turn = leg;
        }
        EXPECT_NEAR(leg, 100, 1);
        EXPECT_NEAR(turn, c.turnSteps, 1);
        SceneObject::DestroyImmediate(holder);
    }
}

TEST_F(PathMovingTest, TheTurnIsTiltedByTheLookAngleAboutTheWorldXAxis)
{
    auto walker = Walker({ { "A", { 0, 0, 0 } }, { "B", { 3.3f, 0, 0 } } }, PathMoveType::LOOP, 1);
    walker->Init();
    // A turn of 90 degrees is done after 60 steps and the leg after 100, so at 70 the turn is
    // complete and the walker has not yet jumped back.
    for (int i = 0; i < 70; ++i)
        walker->updateMoving();
    // The tilt stands on the left, so it is applied after the look rotation and about the world's
    // axis. Facing +x, the forward vector lies on that axis and stays (1, 0, 0); with the factors
    // swapped it would slope by 45 degrees.
    const auto expected = engine::Quaternion::AngleAxis(45, { 1, 0, 0 }) * engine::Rotations::LookRotation({ 1, 0, 0 });
    const Vector3 forward = body->Rotation() * Vector3 { 0, 0, 1 };
    const Vector3 wanted = expected * Vector3 { 0, 0, 1 };
    EXPECT_NEAR(forward.x, wanted.x, 1e-4f);
    EXPECT_NEAR(forward.y, wanted.y, 1e-4f);
    EXPECT_NEAR(forward.z, wanted.z, 1e-4f);
}

TEST_F(PathMovingTest, TooShortPathsAndEmptyLegsNeitherCrashNorStall)
{
    // With one node there is no leg to walk: Init places the body there, activating does not start
    // it, and a step called by hand changes nothing.
    auto single = Walker({ { "A", { 4, 0, 0 } } });
    single->Init();
    holder->SetActive(true);
    EXPECT_EQ(body->Position(), (Vector3 { 4, 0, 0 })) << "stands on its only node";
    EXPECT_FALSE(single->isPlaying());
    single->updateMoving();
    EXPECT_EQ(body->Position(), (Vector3 { 4, 0, 0 }));
    SceneObject::DestroyImmediate(holder);

    // A and A2 share one place, so the first leg has length 0, and the speed is 0 as well. Both
    // would otherwise end up in a division by zero, which the NaN check below would show.
    auto still = Walker({ { "A", { 0, 0, 0 } }, { "A2", { 0, 0, 0 } }, { "B", { 1, 0, 0 } } }, PathMoveType::LOOP, 0);
    still->Init();
    EXPECT_FLOAT_EQ(still->moveSpeed, 1) << "an empty leg is covered in one step, even at speed 0";
    still->updateMoving();
    EXPECT_EQ(still->nodeIndex, 2);
    EXPECT_FALSE(std::isnan(body->Position().x));
    EXPECT_FLOAT_EQ(still->moveSpeed, 0) << "speed 0 on a real leg: it never arrives";
    EXPECT_FLOAT_EQ(still->rotateSpeed, 0);
}

TEST_F(PathMovingTest, TheTurnSenseReadsNodesOneToThreeAndNeedsFour)
{
    struct Case {
        std::vector<Node> nodes;
        bool anticlockwise;
    };
    // Node 0 lies far off, so a result that used it would stand out. Turning from +x to +z counts
    // as anticlockwise, from +x to -z does not. The last case bends like the first but has only
    // three nodes, so the answer is false.
    const std::vector<Case> cases {
        { { { "0", { 9, 0, 9 } }, { "1", { 0, 0, 0 } }, { "2", { 1, 0, 0 } }, { "3", { 1, 0, 1 } } }, true },
        { { { "0", { 9, 0, 9 } }, { "1", { 0, 0, 0 } }, { "2", { 1, 0, 0 } }, { "3", { 1, 0, -1 } } }, false },
        { { { "0", { 0, 0, 0 } }, { "1", { 1, 0, 0 } }, { "2", { 1, 0, 1 } } }, false },
    };
    for (const auto& c : cases) {
        auto walker = Walker(c.nodes);
        walker->Init();
        // Set directly, so that the query can be asked without walking there.
        walker->nodeIndex = 2;
        EXPECT_EQ(walker->isAnticlockwise(), c.anticlockwise) << c.nodes.size();
        SceneObject::DestroyImmediate(holder);
    }
}

TEST_F(PathMovingTest, TheFlatWalkerFacesByQuarterOfYaw)
{
    struct Case {
        Vector3 to;
        int walk;
        bool mirrored;
    };
    // The sign of z picks the walk: 2 when heading towards +z, 1 towards -z. The sprite is
    // mirrored when x and z have opposite signs, as in (1, 0, -1), a yaw of 135 degrees.
    const std::vector<Case> cases {
        { { 0.5f, 0, 1 }, 2, false },
        { { 1, 0, -1 }, 1, true },
        { { -1, 0, -1 }, 1, false },
        { { -1, 0, 1 }, 2, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk * 10 + c.mirrored);
        auto walker = Walker<PathMoving2D>({ { "A", { 0, 0, 0 } }, { "B", c.to } });
        auto animator = body->AddComponent<engine::Animator>();
        auto sprite = body->AddComponent<engine::SpriteRenderer>();
        // The sprite starts with the opposite flip, so the check passes only if the walker really
        // sets it.
        sprite->SetFlipX(!c.mirrored);
        walker->animator = animator;
        walker->Init();
        EXPECT_EQ(walker->sprite.Get(), sprite);
        holder->SetActive(true);
        EXPECT_EQ(animator->GetInteger("city_walk"), c.walk);
        EXPECT_EQ(sprite->FlipX(), c.mirrored);
        EXPECT_EQ(body->Rotation(), engine::Quaternion {}) << "never turned";
        SceneObject::DestroyImmediate(holder);
    }
}

TEST_F(PathMovingTest, TheFlatWalkerKeepsItsFacingWhileItsAnimatorIsHidden)
{
    // This heading would give walk 2 on a visible animator. Hidden, the parameter keeps its
    // initial 0.
    auto walker = Walker<PathMoving2D>({ { "A", { 0, 0, 0 } }, { "B", { -1, 0, 1 } } });
    auto animatorObject = SceneObject::Create("anim", holder);
    animatorObject->SetActive(false);
    auto animator = animatorObject->AddComponent<engine::Animator>();
    walker->animator = animator;
    walker->Init();
    holder->SetActive(true);
    EXPECT_EQ(animator->GetInteger("city_walk"), 0);
}

TEST_F(PathMovingTest, DisablingStopsTheStepsAndEnablingWaitsTwoSecondsAgain)
{
    auto walker = Walker({ { "A", { 0, 0, 0 } }, { "B", { 10, 0, 0 } } }, PathMoveType::LOOP, 1);
    walker->Init();
    holder->SetActive(true);
    // 0.2 s past the delay, so some steps have been made.
    app.StepFor(2.2);
    const float x = body->Position().x;
    EXPECT_GT(x, 0);
    holder->SetActive(false);
    EXPECT_FALSE(walker->isPlaying());
    holder->SetActive(true);
    // The delay starts over: nothing moves at 1.9 s, and by 2.1 s the walker goes on from where it
    // stood.
    app.StepFor(1.9);
    EXPECT_FLOAT_EQ(body->Position().x, x);
    app.StepFor(0.2);
    EXPECT_GT(body->Position().x, x);

    // The flag takes effect when the component is enabled, so the holder is switched off and on
    // again to make it count.
    walker->isEnableAutoPlay = false;
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_FALSE(walker->isPlaying()) << "no auto-play";
}

TEST_F(PathMovingTest, ColoursReachEveryRendererBelowTheWalker)
{
    auto walker = Walker(ABC);
    auto part = SceneObject::Create("part", body);
    auto mesh = part->AddComponent<engine::MeshRenderer>();
    // The mesh takes its colour through a material, so it needs one before updateColor can show on
    // it.
    mesh->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Diffuse")));
    auto flat = SceneObject::Create("flat", part)->AddComponent<engine::SpriteRenderer>();
    const engine::Color red { 1, 0, 0, 1 };
    // Called without Init and with the holder still inactive: the renderers are reached all the
    // same, even one level below the body.
    walker->updateColor(red);
    EXPECT_EQ(mesh->Material()->GetColor(), red);
    SceneObject::DestroyImmediate(holder);

    auto flatWalker = Walker<PathMoving2D>(ABC);
    auto sprite = SceneObject::Create("s", body)->AddComponent<engine::SpriteRenderer>();
    flatWalker->updateColor(red);
    EXPECT_EQ(sprite->GetColor(), red);
    (void)flat;
}

}
