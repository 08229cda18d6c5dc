/*
 * Feeds injected touches and mouse input to a ZRGesture subclass and compares the text of the
 * callbacks it gets, in order. The touch helpers inject one change, step the application so the
 * change takes effect, then update the gesture, so a test reads as a list of frames. The mouse
 * tests do the same through a lambda that calls UpdateMouse. The input, the UI camera state and
 * the last touch position are static, so the fixture resets them before each test.
 */
#include "core/input/ZRGesture.h"
#include "core/input/ZRInput.h"
#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// The g format keeps six significant digits and drops trailing zeros: { 104, 100 } gives
// "(104,100)", which is what the expected strings rely on.
std::string P(Vector2 v)
{
    return fmt::format("({:g},{:g})", v.x, v.y);
}

// Writes every event it gets; moves are accepted unless told otherwise.
class RecordingGesture final : public ZRGesture {
public:
    std::vector<std::string> events;
    // What OnMove returns. While it is false no drag takes hold, and the next movement calls
    // OnMoveBegin again.
    bool acceptMoves { true };

protected:
    void OnHit(Vector2 point) override { events.push_back("hit" + P(point)); }
    void OnMoveBegin() override { events.push_back("begin"); }
    bool OnMove(Vector2 currPos, Vector2 lastPos) override
    {
        events.push_back("move" + P(currPos) + P(lastPos));
        return acceptMoves;
    }
    void OnMoveEnd(Vector2 moveSpeed) override { events.push_back("end" + P(moveSpeed)); }
    bool OnScale(float scale, Vector2 center) override
    {
        events.push_back(fmt::format("scale({:g}){}", scale, P(center)));
        return true;
    }
};

// A 1280 x 720 screen with a UI root whose camera raycasts widgets; the gesture updates
// once after each frame, as its owner's Update would.
struct GestureScene : ::testing::Test {
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root;
    RecordingGesture gesture;

    // Clears the static state before the scene exists, then runs one step so that root and camera
    // are in place before a test injects anything.
    void SetUp() override
    {
        engine::Input::Reset();
        engine::UICamera::ResetState();
        engine::GestureRecognizer::RemoveAll();
        engine::Camera::SetScreenSize(1280, 720);
        app.GetClock().SetFrameLength(0.1f);
        root = engine::SceneObject::Create("UI Root");
        root->SetLayer(engine::Layers::UI);
        root->AddComponent<engine::UIRoot>();
        auto cam = engine::SceneObject::Create("Camera", root);
        cam->SetLayer(engine::Layers::UI);
        // The mask holds one bit per layer. AddWidget puts its widget on the same layer; on
        // another one the camera would not see it.
        cam->AddComponent<engine::UICamera>()->EventReceiverMask = 1 << engine::Layers::UI;
        app.Step();
        ZRInput::_lastTouchPosition = {};
    }
    // Some tests end with a finger still down, RefusedMoveBeginsAgain for one, so the touches must
    // not outlive the fixture.
    void TearDown() override
    {
        engine::Input::Reset();
        engine::UICamera::ResetState();
    }

    // The step comes first: the gesture must see the input of this frame, not of the one before.
    void Frame()
    {
        app.Step();
        gesture.Update();
    }
    // Takes a whole frame. Where two fingers must move within one frame, the tests inject the
    // moves themselves and call Frame once.
    void Down(Vector2 p, int finger = 1)
    {
        engine::Input::InjectTouchBegin(finger, p);
        Frame();
    }
    void Move(Vector2 p, int finger = 1)
    {
        engine::Input::InjectTouchMove(finger, p);
        Frame();
    }
    void Up(int finger = 1)
    {
        engine::Input::InjectTouchEnd(finger);
        Frame();
    }
    // A 200 x 200 widget at the screen's centre (640, 360) that takes touches.
    void AddWidget()
    {
        // With no position set it covers 540 to 740 across and 260 to 460 up: (700,360) is on it,
        // (900,600) is off.
        auto o = engine::SceneObject::Create("button", root);
        o->SetLayer(engine::Layers::UI);
        auto sprite = o->AddComponent<engine::UISprite>();
        sprite->SetDimensions(200, 200);
        o->AddComponent<engine::BoxCollider>()->SetSize({ 200, 200, 0 });
    }
};

using Events = std::vector<std::string>;

// A movement of 4 pixels stays a hit, reported where the finger last was, not where it came down.
TEST_F(GestureScene, ShortTouchIsAHit)
{
    Down({ 100, 100 });
    Move({ 104, 100 });
    Up();
    EXPECT_EQ(gesture.events, Events { "hit(104,100)" });
}

TEST_F(GestureScene, CrossingTheThresholdAloneIsStillAHit)
{
    Down({ 100, 100 });
    Move({ 106, 100 }); // past 5 pixels: the touch may now drag, nothing reported yet
    Up();
    EXPECT_EQ(gesture.events, Events { "hit(106,100)" });
}

// The first move is measured from the touch's start (100,100), not from (106,100) where the
// threshold was passed, so no distance is lost.
TEST_F(GestureScene, DragAfterTheThreshold)
{
    Down({ 100, 100 });
    Move({ 106, 100 });
    Move({ 120, 110 });
    Move({ 130, 110 });
    Up(); // the ended touch is recorded where it stands: no last movement
    EXPECT_EQ(gesture.events, (Events { "begin", "move(120,110)(100,100)", "move(130,110)(120,110)", "end(0,0)" }));
}

// A refused move still updates the last position: the second attempt starts from (120,100), not
// from (100,100).
TEST_F(GestureScene, RefusedMoveBeginsAgain)
{
    gesture.acceptMoves = false;
    Down({ 100, 100 });
    Move({ 110, 100 });
    Move({ 120, 100 });
    Move({ 130, 100 });
    EXPECT_EQ(gesture.events, (Events { "begin", "move(120,100)(100,100)", "begin", "move(130,100)(120,100)" }));
}

// Had 105 already counted as a drag, the two moves after it would report "begin" and "move".
TEST_F(GestureScene, ThresholdIsStrictlyMoreThanFivePixels)
{
    Down({ 100, 100 });
    Move({ 105, 100 }); // exactly 5: not yet a drag
    Move({ 103, 100 });
    Move({ 102, 100 });
    Up();
    EXPECT_EQ(gesture.events, Events { "hit(102,100)" });
}

// Where the touch began decides for its whole life: sliding off the widget gives no drag, and
// lifting gives no hit.
TEST_F(GestureScene, TouchStartedOnAWidgetNeverMoves)
{
    AddWidget();
    Down({ 640, 360 });
    Move({ 700, 360 }); // still on the widget
    Move({ 900, 600 }); // slid off
    Move({ 1000, 600 });
    Up();
    EXPECT_TRUE(gesture.events.empty()) << ::testing::PrintToString(gesture.events);
}

// A cancel is not a lift, yet the "begin" still gets its "end".
TEST_F(GestureScene, LostTouchEndsTheDragWithZero)
{
    Down({ 100, 100 });
    Move({ 110, 100 });
    Move({ 120, 100 });
    engine::Input::InjectTouchCancel(1);
    Frame(); // the cancelled touch: no rule applies
    Frame(); // no touch left
    EXPECT_EQ(gesture.events, (Events { "begin", "move(120,100)(100,100)", "end(0,0)" }));
}

// The scale is the old distance over the new one: 100 / 200 = 0.5. The midpoint stays at
// (600,300), and a move is reported all the same.
TEST_F(GestureScene, TwoFingersApartScaleByHalf)
{
    Down({ 550, 300 }, 1);
    Down({ 650, 300 }, 2);
    // Drops whatever the two landings reported, so that just the spreading is compared.
    gesture.events.clear();
    engine::Input::InjectTouchMove(1, { 500, 300 });
    engine::Input::InjectTouchMove(2, { 700, 300 });
    Frame();
    EXPECT_EQ(gesture.events, (Events { "begin", "move(600,300)(600,300)", "scale(0.5)(600,300)" }));
    // Both resting: nothing.
    gesture.events.clear();
    Frame();
    EXPECT_TRUE(gesture.events.empty());
}

// The second finger moves the midpoint from (120,100) to (210,100), but its landing reports
// nothing. The next frame continues from there: midpoint 220, distance 180 to 200, scale 0.9, and
// no second "begin".
TEST_F(GestureScene, SecondFingerContinuesTheDrag)
{
    Down({ 100, 100 }, 1);
    Move({ 110, 100 }, 1);
    Move({ 120, 100 }, 1);
    Down({ 300, 100 }, 2);
    engine::Input::InjectTouchMove(2, { 320, 100 });
    Frame();
    EXPECT_EQ(gesture.events, (Events { "begin", "move(120,100)(100,100)", "move(220,100)(210,100)", "scale(0.9)(220,100)" }));
}

TEST_F(GestureScene, PointerDragHitAndWheel)
{
    const auto mouseFrame = [this] {
        app.Step();
        gesture.UpdateMouse();
    };
    engine::Input::InjectMousePosition({ 100, 100 });
    engine::Input::InjectMouseButton(0, true);
    mouseFrame();
    engine::Input::InjectMouseButton(0, false);
    mouseFrame();
    EXPECT_EQ(gesture.events, Events { "hit(100,100)" });

    gesture.events.clear();
    engine::Input::InjectMouseButton(0, true);
    mouseFrame();
    // It still becomes the last position, so the move to 110 is reported as coming from 101.
    engine::Input::InjectMousePosition({ 101, 100 }); // 1 pixel: not a move
    mouseFrame();
    engine::Input::InjectMousePosition({ 110, 100 });
    mouseFrame();
    // Movement and release share a frame, so the 5 pixels are reported as the end speed and not as
    // a move. The speed is per frame: it is not divided by the 0.1 frame length.
    engine::Input::InjectMousePosition({ 115, 100 });
    engine::Input::InjectMouseButton(0, false);
    mouseFrame();
    EXPECT_EQ(gesture.events, (Events { "begin", "move(110,100)(101,100)", "end(5,0)" }));

    gesture.events.clear();
    // One unit of scroll changes the scale by 0.05. The centre is the middle of the screen,
    // although the pointer stands at (115,100).
    engine::Input::InjectScroll({ 0, 1 });
    mouseFrame();
    engine::Input::InjectScroll({ 0, -1 });
    mouseFrame();
    EXPECT_EQ(gesture.events, (Events { "scale(0.95)(640,360)", "scale(1.05)(640,360)" }));
}

TEST_F(GestureScene, PointerPressedOnAWidgetNeverMoves)
{
    AddWidget();
    const auto mouseFrame = [this] {
        app.Step();
        gesture.UpdateMouse();
    };
    engine::Input::InjectMousePosition({ 640, 360 });
    mouseFrame();
    engine::Input::InjectMouseButton(0, true);
    mouseFrame();
    engine::Input::InjectMousePosition({ 1000, 700 });
    mouseFrame();
    engine::Input::InjectMousePosition({ 1100, 700 });
    mouseFrame();
    engine::Input::InjectMouseButton(0, false);
    mouseFrame();
    EXPECT_TRUE(gesture.events.empty()) << ::testing::PrintToString(gesture.events);
}

}
