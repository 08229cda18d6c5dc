// The city camera: zoom sizes and bounds, dragging with inertia, pinching with the
// spring back, and collecting flags with a touch.
#include "engine/Layers.h"
#include "engine/tween/Tweens.h"
#include "game/city/CollectionFlag.h"
#include "game/player/PlayerProxy.h"
#include "core/mvc/Facade.h"
#include "tests/game/city/CityCameraFixture.h"
#include "tests/support/EmptyFacade.h"
#include <cmath>
#include <vector>

namespace {

using citytest::CityCameraFixture;
using engine::Input;

// Drives the city camera with injected touches and checks where it stands after whole frames.
// Touches are queued through Input and read when the app steps, so what is queued between two
// steps belongs to one frame. At size 11.25 on a screen 750 pixels high, one pixel is 2 x 11.25 /
// 750 = 0.03 units, the number behind the expected distances. Picture and screen size give the
// zoom limits, and the zoom gives the bounds of the position. The flag tests at the end put a
// collider under the middle of the screen and switch the tutorial state.
constexpr float EPS = 1e-3f;

class TouchCameraTest : public CityCameraFixture { };

TEST_F(TouchCameraTest, ZoomSizesFollowTheDesignHeightAndThePicturesFit)
{
    struct Case {
        int screenW, screenH;
        float mapW, mapH;
        float minZoom, normalZoom, maxZoom;
    };
    // h = 750 x 0.02 / 2 = 7.5; the fitting height halves the picture's height in units,
    // or its width over the screen's aspect when the screen is wider than the picture.
    const std::vector<Case> cases {
        { 1334, 750, 4000, 2000, 7.5f, 11.25f, 15 },
        { 1334, 750, 2000, 1500, 7.5f, 2000 / (1334.f / 750) * 0.01f, 2000 / (1334.f / 750) * 0.01f },
        { 1334, 750, 1000, 500, 5, 5, 5 },
        // A notched screen counts its width without the notch: 1450 / 750.
        { 2000, 750, 2000, 1500, 7.5f, 2000 / (1450.f / 750) * 0.01f, 2000 / (1450.f / 750) * 0.01f },
    };
    // The limits are 7.5, 1.5 x 7.5 and 2 x 7.5, each cut to the fitting height. The second
    // picture is 40 x 30 units and narrower in shape than the screen, so its width decides: 20 /
    // 1.779 = 11.24, which cuts 11.25 and 15 but leaves 7.5. The third fits at 5, below even the
    // minimum, so its three limits fall together.
    for (const auto& c : cases) {
        engine::Camera::SetScreenSize(c.screenW, c.screenH);
        ScreenInfo::ResetForTests();
        touch->mapWidth = c.mapW;
        touch->mapHeight = c.mapH;
        touch->CalculateCameraZoom();
        SCOPED_TRACE(std::to_string(c.screenW) + " " + std::to_string(c.mapW) + "x" + std::to_string(c.mapH));
        EXPECT_NEAR(touch->MinZoom(), c.minZoom, EPS);
        EXPECT_NEAR(touch->NormalZoom(), c.normalZoom, EPS);
        EXPECT_NEAR(touch->MaxZoom(), c.maxZoom, EPS);
    }
}

TEST_F(TouchCameraTest, StartsAtTheNormalZoomWithBoundsInsideThePicture)
{
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 11.25f);
    EXPECT_EQ(TouchCamera::cachedCamera.Get(), camera);
    const float a = 1334.f / 750;
    // The picture is 80 x 40 units, so its edges lie 40 and 20 from the middle. The view reaches
    // 11.25 x 1.779 = 20.01 sideways and 11.25 up and down, which leaves the camera's centre 19.99
    // and 8.75 either way.
    EXPECT_NEAR(touch->minX, 11.25f * a - 40, EPS);
    EXPECT_NEAR(touch->maxX, 40 - 11.25f * a, EPS);
    EXPECT_NEAR(touch->minY, 11.25f - 20, EPS);
    EXPECT_NEAR(touch->maxY, 20 - 11.25f, EPS);
    EXPECT_NEAR(touch->UnitPerScreenPixel(), 0.03f, 1e-6f);
}

TEST_F(TouchCameraTest, TheCityFollowsTheFingerAndGlidesOnByNineTenthsAFrame)
{
    std::vector<float> moves;
    touch->onCameraMoveHandler.Add([&](float x, float) { moves.push_back(x); });
    Input::InjectTouchBegin(0, { 600, 300 });
    app.StepFrames(1);
    EXPECT_EQ(Position().x, 0) << "a touch that begins does not move";
    Input::InjectTouchMove(0, { 580, 290 });
    app.StepFrames(1);
    // 20 and 10 pixels of 0.03 units: the camera goes against the finger.
    EXPECT_NEAR(Position().x, 0.6f, EPS);
    EXPECT_NEAR(Position().z, 0.3f, EPS) << "screen up is world z";
    EXPECT_NEAR(Position().y, 30, EPS) << "the height stays";
    // The finger lifts while moving: the release frame still has it, and its movement.
    Input::InjectTouchMove(0, { 560, 280 });
    Input::InjectTouchEnd(0);
    app.StepFrames(1);
    EXPECT_NEAR(Position().x, 1.2f, EPS);
    // 0.6 is the way of the release frame, 20 pixels of 0.03, and the glide starts from it. The
    // first frame without a finger already slows it, so that frame adds 0.54.
    float speed = 0.6f, x = Position().x;
    for (int frame = 0; frame < 40; ++frame) {
        app.StepFrames(1);
        speed *= 0.9f;
        x += speed;
        ASSERT_NEAR(Position().x, x, EPS) << "frame " << frame;
    }
    // The same sum in closed form: 0.54 + 0.486 + ... over 40 frames is 5.4 x (1 - 0.0148) = 5.32,
    // so the camera ends near 6.52. The right bound is at 19.99, so clamping plays no part in the
    // result.
    EXPECT_NEAR(Position().x, 1.2f + 0.6f * 0.9f * (1 - std::pow(0.9f, 40.f)) / 0.1f, 0.01f);
    EXPECT_GT(moves.size(), 40u);
    EXPECT_FALSE(touch->isInit);
}

TEST_F(TouchCameraTest, AReleaseAfterASmallMoveStopsTheGlideAfterOneStep)
{
    // A release without movement in its frame leaves nothing to glide with.
    Input::InjectTouchBegin(0, { 600, 300 });
    app.StepFrames(1);
    Input::InjectTouchMove(0, { 500, 300 });
    app.StepFrames(1);
    Input::InjectTouchEnd(0);
    app.StepFrames(1);
    const float x = Position().x;
    app.StepFrames(5);
    EXPECT_NEAR(Position().x, x, EPS);

    Input::InjectTouchBegin(0, { 600, 300 });
    app.StepFrames(1);
    Input::InjectTouchMove(0, { 599, 300 });
    Input::InjectTouchEnd(0);
    app.StepFrames(2);
    // 0.03 is below 0.1: the inertia moves this frame once more and stops.
    EXPECT_FALSE(touch->loop && std::fabs(touch->speedX) >= TouchCamera::STOP_SPEED);
    EXPECT_NEAR(touch->speedX, 0.03f * 0.9f, 1e-5f);
}

TEST_F(TouchCameraTest, GoingFromTwoFingersToOneCarriesOnFromTheRemainingFinger)
{
    Input::InjectTouchBegin(0, { 500, 300 });
    Input::InjectTouchBegin(1, { 800, 300 });
    app.StepFrames(1);
    Input::InjectTouchEnd(1);
    app.StepFrames(2);
    const auto before = Position();
    // Queueing the finger where it already is gives a frame with a touch but no travel. The
    // reference must by now be the finger at 500 and not the old midpoint at 650; those 150 pixels
    // would be 4.5 units.
    Input::InjectTouchMove(0, { 500, 300 });
    app.StepFrames(1);
    EXPECT_NEAR(Position().x, before.x, EPS) << "no jump";
    Input::InjectTouchMove(0, { 490, 300 });
    app.StepFrames(1);
    EXPECT_NEAR(Position().x, before.x + 10 * touch->UnitPerScreenPixel(), EPS);
}

TEST_F(TouchCameraTest, APinchStaysWithinTheLimitsAndSpringsBackOnceAfterRelease)
{
    struct Case {
        float spread;     // the fingers' last distance, starting from 400
        float heldSize;   // while the fingers are down
        float restSize;   // after the spring
    };
    const std::vector<Case> cases {
        { 600, 7.5f, 7.5f * 1.15f },    // to the lower limit, back to 1.15 x min
        { 1000, 7.5f, 7.5f * 1.15f },   // past it
        { 200, 15, 15 * 0.85f },        // to the upper limit, back to 0.85 x max
        { 360, 12.5f, 12.5f },          // inside the resting range: no spring
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spread);
        // Puts the size back to 11.25 without a tween, because the case before leaves the camera
        // at its own resting size. The held size is counted from here as 11.25 x 400 / spread: 600
        // gives 7.5, 360 gives 12.5, and 200 gives 22.5, which is held at 15.
        touch->tweenUpdate(11.25f);
        Input::InjectTouchBegin(0, { 467, 375 });
        Input::InjectTouchBegin(1, { 867, 375 });
        app.StepFrames(1);
        Input::InjectTouchMove(0, { 667 - c.spread / 2, 375 });
        Input::InjectTouchMove(1, { 667 + c.spread / 2, 375 });
        app.StepFrames(1);
        EXPECT_NEAR(camera->OrthographicSize(), c.heldSize, EPS);
        EXPECT_FALSE(engine::Tweens::IsTweening("CameraScale"));
        Input::InjectTouchEnd(0);
        Input::InjectTouchEnd(1);
        app.StepFrames(2);
        // The resting range runs from 7.5 x 1.15 = 8.625 to 15 x 0.85 = 12.75. A held 12.5 lies
        // inside it, so its two sizes are equal and no tween may start.
        EXPECT_EQ(engine::Tweens::IsTweening("CameraScale"), c.restSize != c.heldSize);
        app.StepFor(0.4);
        EXPECT_NEAR(camera->OrthographicSize(), c.restSize, EPS);
        EXPECT_FALSE(engine::Tweens::IsTweening("CameraScale"));
        app.StepFor(0.2);
        EXPECT_NEAR(camera->OrthographicSize(), c.restSize, EPS) << "fired once";
    }
}

TEST_F(TouchCameraTest, ASpringIsNeverDueBeforeTheFirstPinch)
{
    // 15 lies above the resting limit of 12.75, so a spring set off by a plain one-finger release
    // would show within the frames below.
    touch->tweenUpdate(15);
    Input::InjectTouchBegin(0, { 600, 300 });
    app.StepFrames(1);
    Input::InjectTouchEnd(0);
    app.StepFrames(10);
    EXPECT_FALSE(engine::Tweens::IsTweening("CameraScale"));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 15);
}

TEST_F(TouchCameraTest, APinchPansAboutTheFingersMidpoint)
{
    Input::InjectTouchBegin(0, { 467, 375 });
    Input::InjectTouchBegin(1, { 867, 375 });
    app.StepFrames(1);
    // Same distance, midpoint 100 pixels right: the ground under it follows the fingers.
    Input::InjectTouchMove(0, { 567, 375 });
    Input::InjectTouchMove(1, { 967, 375 });
    app.StepFrames(1);
    EXPECT_NEAR(camera->OrthographicSize(), 11.25f, EPS);
    EXPECT_NEAR(Position().x, -100 * 0.03f, EPS);
}

TEST_F(TouchCameraTest, FingersOnOnePointChangeNothing)
{
    Input::InjectTouchBegin(0, { 467, 375 });
    Input::InjectTouchBegin(1, { 867, 375 });
    app.StepFrames(1);
    // The distance falls from 400 to 0, and dividing by it would give an infinite size and from
    // there a position that is not a number. The midpoint stays at 667, so there is no pan either.
    Input::InjectTouchMove(0, { 667, 375 });
    Input::InjectTouchMove(1, { 667, 375 });
    app.StepFrames(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 11.25f);
    EXPECT_FALSE(std::isnan(Position().x));
}

TEST_F(TouchCameraTest, TheCameraStaysInsideItsBoundsAfterEveryFrame)
{
    // Each drag asks for more than the bounds allow: 1867 pixels to the left is 56 units against
    // 19.99, 775 down is 23.25 against 8.75, and 825 up is 24.75 towards the opposite edge.
    for (const engine::Vector2 to : { engine::Vector2 { -1200, 375 }, engine::Vector2 { 1334, -400 }, engine::Vector2 { 667, 1200 } }) {
        cameraObject->SetPosition({ 0, 30, 0 });
        Input::InjectTouchBegin(0, { 667, 375 });
        app.StepFrames(1);
        for (int step = 1; step <= 10; ++step) {
            Input::InjectTouchMove(0, { 667 + (to.x - 667) * step / 10, 375 + (to.y - 375) * step / 10 });
            app.StepFrames(1);
            ASSERT_GE(Position().x, touch->minX - EPS);
            ASSERT_LE(Position().x, touch->maxX + EPS);
            ASSERT_GE(Position().z, touch->minY - EPS);
            ASSERT_LE(Position().z, touch->maxY + EPS);
        }
        Input::InjectTouchEnd(0);
        for (int frame = 0; frame < 30; ++frame) {
            app.StepFrames(1);
            ASSERT_LE(std::fabs(Position().x), touch->maxX + EPS);
            ASSERT_LE(std::fabs(Position().z), touch->maxY + EPS);
        }
    }
}

TEST_F(TouchCameraTest, NoInputWhileTheColliderIsOffOrTheUiHasTheTouch)
{
    collider->SetEnabled(false);
    Input::InjectTouchBegin(0, { 600, 300 });
    app.StepFrames(1);
    Input::InjectTouchMove(0, { 500, 300 });
    app.StepFrames(1);
    EXPECT_EQ(Position().x, 0);
    Input::InjectTouchEnd(0);
    app.StepFrames(2);
    collider->SetEnabled(true);

    auto button = engine::SceneObject::Create("Button");
    button->SetLayer(engine::Layers::UI);
    engine::UICamera::SetHoveredObject(button);
    // The rest asks IsOverUI alone and steps no frame. The button stays the hovered object; first
    // the fall-through object changes and then the button's layer, so each answer turns on one
    // condition.
    EXPECT_TRUE(TouchCamera::IsOverUI());
    engine::UICamera::SetFallThrough(button);
    EXPECT_FALSE(TouchCamera::IsOverUI()) << "the fall-through object is not the UI";
    engine::UICamera::SetFallThrough(nullptr);
    button->SetLayer(engine::Layers::Default);
    EXPECT_FALSE(TouchCamera::IsOverUI()) << "only the UI layer";
}

TEST_F(TouchCameraTest, ATouchThatEndedWhileTheInputWasHeldIsNotCarriedOnByTheNextOne)
{
    Input::InjectTouchBegin(0, { 600, 300 });
    app.StepFrames(1);
    collider->SetEnabled(false);
    Input::InjectTouchEnd(0);
    app.StepFrames(2);
    collider->SetEnabled(true);
    // 300 pixels left of the old touch and 200 below it. Measured from where that one was last
    // seen, the new finger would throw the camera 9 units in x and 6 in z on its first frame.
    Input::InjectTouchBegin(0, { 300, 100 });
    app.StepFrames(1);
    EXPECT_EQ(Position().x, 0) << "a touch that begins does not move";
    EXPECT_EQ(Position().z, 0);
    Input::InjectTouchEnd(0);
    app.StepFrames(1);
}

TEST_F(TouchCameraTest, TheGlideGoesLinearlyAndCallsBack)
{
    int called = 0;
    // Stands for a glide running at 3 units a frame. The tween has to end it, or both would move
    // the camera.
    touch->speedX = 3;
    touch->loop = true;
    touch->TweenCameraPos({ -10, 30, 0 }, { 10, 30, 4 }, 1, [&] { ++called; });
    EXPECT_FALSE(touch->loop);
    EXPECT_EQ(touch->speedX, 0);
    EXPECT_NEAR(Position().x, -10, EPS);
    app.StepFor(0.5);
    EXPECT_NEAR(Position().x, 0, 0.8f);
    app.StepFor(0.6);
    EXPECT_NEAR(Position().x, 10, EPS);
    EXPECT_NEAR(Position().z, 4, EPS);
    EXPECT_EQ(called, 1);
}

TEST_F(TouchCameraTest, AResizeKeepsTheSizeWithinTheNewLimits)
{
    touch->tweenUpdate(15);
    engine::Camera::SetScreenSize(1334, 750);
    touch->mapHeight = 1000; // a picture half as high: max 10
    touch->ResizeCameraZoom();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10);
    EXPECT_NEAR(touch->maxY, 0, EPS);
}

// A flag on the overlay's layer that counts its collections.
class CountingFlag final : public engine::Cloneable<CountingFlag, CollectionFlag> {
public:
    int collected { 0 };
    void OnCollection() override { ++collected; }
};

// Puts a flag at the world's origin, which is under the middle of the screen while the camera
// stands at x 0 and z 0. PlayerProxy::tutorialSkipped is static and outlives a test, so it is
// saved here and put back in TearDown.
class TouchCameraCollectTest : public TouchCameraTest {
protected:
    void SetUp() override
    {
        TouchCameraTest::SetUp();
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PlayerProxy>());
        saved = PlayerProxy::tutorialSkipped;
        flagObject = engine::SceneObject::Create("flag");
        flagObject->SetLayer(engine::Layers::NameToLayer("InCityUI"));
        flagObject->SetPosition({ 0, 0, 0 });
        flagObject->AddComponent<engine::BoxCollider>()->SetSize({ 2, 2, 2 });
        flag = flagObject->AddComponent<CountingFlag>();
    }
    void TearDown() override
    {
        PlayerProxy::tutorialSkipped = saved;
        testsupport::EmptyFacade();
        TouchCameraTest::TearDown();
    }
    std::function<bool()> saved;
    std::shared_ptr<engine::SceneObject> flagObject;
    std::shared_ptr<CountingFlag> flag;
};

TEST_F(TouchCameraCollectTest, ATouchThatBeginsOnAFlagCollectsOnlyAfterTheTutorial)
{
    for (const bool tutorialDone : { false, true }) {
        SCOPED_TRACE(tutorialDone);
        PlayerProxy::tutorialSkipped = [tutorialDone] { return tutorialDone; };
        flag->collected = 0;
        cameraObject->SetPosition({ 0, 30, 0 });
        Input::InjectTouchBegin(0, { 667, 375 });
        app.StepFrames(1);
        Input::InjectTouchMove(0, { 647, 375 });
        app.StepFrames(1);
        if (tutorialDone) {
            EXPECT_GE(flag->collected, 1);
            EXPECT_EQ(Position().x, 0) << "collecting does not drag";
        } else {
            EXPECT_EQ(flag->collected, 0);
            EXPECT_NEAR(Position().x, 0.6f, EPS) << "during the tutorial the city drags";
        }
        Input::InjectTouchEnd(0);
        app.StepFrames(2);
        // Cleared by the release, so that the next touch decides afresh whether it drags or
        // collects.
        EXPECT_FALSE(touch->hitCollection);
    }
}

TEST_F(TouchCameraCollectTest, ATouchThatBeginsBesideTheFlagsDragsOverThem)
{
    PlayerProxy::tutorialSkipped = [] { return true; };
    Input::InjectTouchBegin(0, { 900, 375 });
    app.StepFrames(1);
    // The drag ends on the pixel where the flag stood when it began, 233 pixels or 6.99 units
    // away. What counts is where the touch began, so the flag is not collected and the camera
    // moves.
    Input::InjectTouchMove(0, { 667, 375 });
    app.StepFrames(1);
    EXPECT_EQ(flag->collected, 0);
    EXPECT_GT(Position().x, 1);
}

}
