/*
 * Feeds synthetic touches, keys, mouse and sensor values into the input layer and checks what a
 * frame sees, then builds gestures and ray picking on top. Injected events wait in a queue and
 * take effect in the next app.Step(), so the tests alternate between injecting and stepping.
 * Recognisers are installed in a static list and report through callbacks, which the tests record.
 * The picking tests add a camera and two box colliders on its axis. Input state and recognisers
 * outlive a single test, so the fixture clears both before and after.
 */
#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

struct InputFrames : ::testing::Test {
    Application app { Clock::Mode::Manual };
    void SetUp() override
    {
        // Cleared before the first Step, so that leftover events or recognisers cannot take part
        // in it.
        Input::Reset();
        GestureRecognizer::RemoveAll();
        app.GetClock().SetFrameLength(0.1);
        app.Step();
    }
    void TearDown() override
    {
        Input::Reset();
        // Recognisers hold callbacks that capture a test's locals by reference, so they have to go
        // before another frame runs.
        GestureRecognizer::RemoveAll();
    }
};

TEST_F(InputFrames, ATouchGoesThroughItsPhasesOneFrameEach)
{
    Input::InjectTouchBegin(3, { 10, 20 });
    EXPECT_EQ(Input::TouchCount(), 0) << "nothing changes before the next frame";
    app.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouchMove(3, { 15, 20 });
    // Two moves within one frame become one: the position is the last one and the delta is (25,
    // 30) - (10, 20) = (15, 10).
    Input::InjectTouchMove(3, { 25, 30 });
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2 { 25, 30 }));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2 { 15, 10 })) << "the frame's moves add up";
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2 {}));
    Input::InjectTouchEnd(3);
    // An ended touch stays listed for one frame so that its end can be read, and is gone in the
    // next.
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    app.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(InputFrames, AReleaseNeverLandsInTheFrameOfItsPress)
{
    // All six events are queued at once and spread over four frames: touch down; touch up and key
    // down; key up and mouse down; mouse up. Each release waits for the frame after its press and
    // holds back everything queued behind it.
    Input::InjectTouchBegin(1, { 1, 1 });
    Input::InjectTouchEnd(1);
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(0, false);
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "events keep their order: the key waits behind the touch";
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    app.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape)) << "the back key reads as released this frame";
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    app.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputFrames, WheelTextAndAccelerationLastAsTheyShould)
{
    Input::InjectScroll({ 0, 1 });
    Input::InjectScroll({ 0, 0.5f });
    Input::InjectText("ab");
    Input::InjectAcceleration({ 0.1f, -0.9f, 0 });
    Input::InjectMousePosition({ 300, 200 });
    app.Step();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2 { 0, 1.5f }));
    EXPECT_EQ(Input::InputString(), "ab");
    EXPECT_EQ(Input::MousePosition(), (Vector2 { 300, 200 }));
    // A frame without new events clears the wheel and the text, which belong to a single frame,
    // while acceleration and mouse position keep their last values.
    app.Step();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2 {}));
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_EQ(Input::Acceleration(), (Vector3 { 0.1f, -0.9f, 0 }));
    EXPECT_EQ(Input::MousePosition(), (Vector2 { 300, 200 }));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputFrames, ATapIsQuickAndStill)
{
    auto tap = std::make_shared<TapRecognizer>();
    std::vector<Vector2> taps;
    tap->OnTap = [&](Vector2 p) { taps.push_back(p); };
    GestureRecognizer::Install(tap);

    Input::InjectTouchBegin(1, { 100, 100 });
    app.Step();
    // A shift of (10, 5), about 11 pixels, still counts as a tap, while the 50 pixels further down
    // do not. The tap reports where the finger lifted, not where it went down.
    Input::InjectTouchMove(1, { 110, 105 });
    Input::InjectTouchEnd(1);
    app.Step();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], (Vector2 { 110, 105 }));

    Input::InjectTouchBegin(1, { 100, 100 });
    app.Step();
    Input::InjectTouchMove(1, { 150, 100 });
    Input::InjectTouchEnd(1);
    app.Step();
    EXPECT_EQ(taps.size(), 1u) << "moved too far";

    Input::InjectTouchBegin(1, { 100, 100 });
    // Seven frames hold the touch for about 0.7 s without moving it, so only the duration can rule
    // the tap out.
    for (int i = 0; i < 7; ++i)
        app.Step();
    Input::InjectTouchEnd(1);
    app.Step();
    EXPECT_EQ(taps.size(), 1u) << "held too long";

    GestureRecognizer::Remove(tap);
    EXPECT_EQ(GestureRecognizer::InstalledCount(), 0u);
    Input::InjectTouchBegin(1, { 100, 100 });
    app.Step();
    Input::InjectTouchEnd(1);
    app.Step();
    EXPECT_EQ(taps.size(), 1u) << "removed recognisers hear nothing";
}

TEST_F(InputFrames, ADragStartsPastItsThresholdAndEndsOnLift)
{
    auto drag = std::make_shared<DragRecognizer>();
    std::vector<std::string> seen;
    drag->OnDragStart = [&](Vector2 p) { seen.push_back("start " + std::to_string(static_cast<int>(p.x))); };
    drag->OnDrag = [&](Vector2 p, Vector2 d) { seen.push_back("drag " + std::to_string(static_cast<int>(d.x))); };
    drag->OnDragEnd = [&](Vector2 p) { seen.push_back("end " + std::to_string(static_cast<int>(p.x))); };
    GestureRecognizer::Install(drag);
    Input::InjectTouchBegin(2, { 0, 0 });
    app.Step();
    Input::InjectTouchMove(2, { 5, 0 });
    app.Step();
    // The 5 pixels of the move before stay under the threshold and report nothing. This one starts
    // the drag, reported at the press position 0, and its delta of 25 counts from the last
    // position, 30 - 5, not from the press.
    Input::InjectTouchMove(2, { 30, 0 });
    app.Step();
    EXPECT_TRUE(drag->IsDragging());
    Input::InjectTouchEnd(2);
    app.Step();
    EXPECT_EQ(seen, (std::vector<std::string> { "start 0", "drag 25", "end 30" }));
    EXPECT_FALSE(drag->IsDragging());
}

struct Picking : InputFrames {
    std::shared_ptr<Camera> camera;
    std::shared_ptr<SceneObject> ui, monster;
    void SetUp() override
    {
        // The base SetUp is overridden here, so it has to be called by hand to reset the input and
        // run the first frame.
        InputFrames::SetUp();
        // Fixes the screen size, so that (640, 360) is the centre and its ray runs along the
        // camera's axis through both boxes.
        Camera::SetScreenSize(1280, 720);
        auto o = SceneObject::Create("Main Camera");
        o->SetPosition({ 0, 0, -10 });
        camera = o->AddComponent<Camera>();
        ui = Box("flag", Layers::UI, { 0, 0, 0 });
        monster = Box("dragon", Layers::NameToLayer("Monster"), { 0, 0, 5 });
    }
    // The collider is 2 units wide on each side, so it reaches 1 unit from the given place: the
    // flag spans z -1 to 1 and the dragon z 4 to 6.
    std::shared_ptr<SceneObject> Box(const char* name, int layer, Vector3 at)
    {
        auto o = SceneObject::Create(name);
        o->SetLayer(layer);
        o->SetPosition(at);
        o->AddComponent<BoxCollider>()->SetSize({ 2, 2, 2 });
        return o;
    }
};

TEST_F(Picking, ARayHitsTheNearestColliderOnTheAskedLayers)
{
    Ray ray = camera->ScreenPointToRay({ 640, 360, 0 });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.Object(), ui.get());
    EXPECT_NEAR(hit.point.z, -1, 1e-4);

    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::GetMask({ "Monster" })));
    EXPECT_EQ(hit.Object(), monster.get()) << "the nearer box is on another layer";
    EXPECT_NEAR(hit.distance, 13.7f, 1e-3) << "from the near plane at z -9.7 to the box face at z 4";

    // The dragon's face is 13.7 units away, so a ray of length 10 ends before it.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 10, LayerMask::GetMask({ "Monster" }))) << "beyond the length";
    EXPECT_EQ(LayerMask::GetMask({ "NoSuchLayer" }), 0);

    monster->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100, LayerMask::GetMask({ "Monster" })));
    ui->SetActive(false);
    // The dragon's collider is disabled and the flag's object is inactive; either is enough to
    // take a box out of the results.
    EXPECT_TRUE(Physics::RaycastAll(ray).empty());

    Ray aside = camera->ScreenPointToRay({ 10, 10, 0 });
    // Switched on again so that the miss comes from the ray's direction and not from an inactive
    // flag.
    ui->SetActive(true);
    EXPECT_FALSE(Physics::Raycast(aside, hit));
}

TEST_F(Picking, ARayMissesTheBoxItStartsIn)
{
    // The camera's own box holds the ray's start: the ray goes on to the flag behind it.
    camera->Object()->AddComponent<BoxCollider>()->SetSize({ 2, 2, 2 });
    // The camera's box spans z -11 to -9 and the ray starts at -9.7, inside it.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({ 640, 360, 0 }), hit));
    EXPECT_EQ(hit.Object(), ui.get());
    EXPECT_EQ(Physics::RaycastAll(camera->ScreenPointToRay({ 640, 360, 0 })).size(), 2u) << "the flag and the dragon, not the camera";
}

TEST_F(Picking, TouchUpReportsThePickedObjectAndBothEnds)
{
    auto up = std::make_shared<TouchUpRecognizer>();
    // The recogniser gets its rays from this function, so the test decides which camera picks.
    up->ScreenRay = [this](Vector2 p) { return camera->ScreenPointToRay({ p.x, p.y, 0 }); };
    up->LayerMask = LayerMask::GetMask({ "Monster" });
    std::vector<std::tuple<SceneObject*, Vector2, Vector2>> ups;
    up->OnTouchUp = [&](SceneObject* o, Vector2 a, Vector2 b) { ups.emplace_back(o, a, b); };
    GestureRecognizer::Install(up);
    Input::InjectTouchBegin(1, { 100, 100 });
    app.Step();
    // Unlike a tap, a long move is no obstacle here. The object is picked where the finger lifts,
    // and the flag in front is passed over because of the mask.
    Input::InjectTouchMove(1, { 640, 360 });
    Input::InjectTouchEnd(1);
    app.Step();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(std::get<0>(ups[0]), monster.get());
    EXPECT_EQ(std::get<1>(ups[0]), (Vector2 { 100, 100 }));
    EXPECT_EQ(std::get<2>(ups[0]), (Vector2 { 640, 360 }));

    Input::InjectTouchBegin(1, { 640, 360 });
    app.Step();
    Input::InjectTouchMove(1, { 5, 5 });
    Input::InjectTouchEnd(1);
    app.Step();
    ASSERT_EQ(ups.size(), 2u);
    // A lift over nothing is still reported, with a null object, so handlers have to check it.
    EXPECT_EQ(std::get<0>(ups[1]), nullptr);
}

}

TEST_F(Picking, HitsAtTheSameDistanceComeInTheOrderTheirCollidersWereEnabled)
{
    ui->SetActive(false);
    monster->SetActive(false);
    std::vector<std::shared_ptr<SceneObject>> boxes;
    // Six boxes in the same place give equal distances, so only the order of enabling can decide
    // the order of the hits.
    for (const char* name : { "b0", "b1", "b2", "b3", "b4", "b5" })
        boxes.push_back(Box(name, Layers::UI, { 0, 0, 0 }));
    // Off and on again goes to the end; off for good leaves the others in their order,
    // also once most of them have gone.
    boxes[1]->GetComponent<BoxCollider>()->SetEnabled(false);
    boxes[1]->GetComponent<BoxCollider>()->SetEnabled(true);
    // The order is now b0 b2 b3 b4 b5 b1; switching off b3, b4 and b5 leaves b0 b2 b1.
    boxes[3]->SetActive(false);
    boxes[4]->SetActive(false);
    boxes[5]->SetActive(false);
    auto names = [&] {
        std::string out;
        for (const auto& hit : Physics::RaycastAll(camera->ScreenPointToRay({ 640, 360, 0 })))
            out += hit.Object()->Name() + " ";
        return out;
    };
    EXPECT_EQ(names(), "b0 b2 b1 ");
    // Activating an object enables its collider anew, so b4 joins behind b1 and does not return to
    // its old place. Destroying b0 then leaves b2 b1 b4.
    boxes[4]->SetActive(true);
    SceneObject::DestroyImmediate(boxes[0]);
    EXPECT_EQ(names(), "b2 b1 b4 ");
}
