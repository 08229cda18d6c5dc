/*
 * Checks the camera's mapping between world, viewport and screen, the rays and frustum planes that
 * come from it, and the choice of cameras by layer. The fixture puts the camera at z = -10 looking
 * along +z on a screen of 1280 x 720, and the expected numbers follow from that. The z of a screen
 * or viewport point is its depth in world units in front of the camera. Changes to a camera or an
 * object are seen by the next query, without stepping the application.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Renderer.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
struct CameraTest : ::testing::Test {
    Application app { Clock::Mode::Manual };
    // Must stay above the camera, which is added to this object while the members are being
    // initialized.
    std::shared_ptr<SceneObject> eye = SceneObject::Create("eye");
    std::shared_ptr<Camera> cam = eye->AddComponent<Camera>();
    void SetUp() override
    {
        Device::SetScreenSize(1280, 720);
        eye->SetLocalPosition({ 0, 0, -10 });
    }
    // The screen size belongs to the device and not to the application, so it would otherwise
    // carry over into later tests.
    void TearDown() override { Device::ResetForTests(); }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

const Vector3 kPoints[] = { { 0, 0, 0 }, { 3.5f, -2, 0 }, { -7, 4, 25 }, { 0.25f, 0.5f, -5 }, { 100, -80, 300 } };
}

TEST_F(CameraTest, OrthographicMapsItsHalfHeightToTheScreen)
{
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    // The orthographic size is half the view's height. The width follows from the screen's shape:
    // 5 x 1280 / 720 = 8.89.
    float halfWidth = 5.f * 1280 / 720;
    ExpectNear(cam->WorldToScreenPoint({ 0, 0, 0 }), { 640, 360, 10 });
    // The top right corner of the view lands on the top right of the screen, as y runs upwards.
    // The depth is 2 - (-10) = 12.
    ExpectNear(cam->WorldToScreenPoint({ halfWidth, 5, 2 }), { 1280, 720, 12 });
    ExpectNear(cam->WorldToViewportPoint({ -halfWidth, -5, 0 }), { 0, 0, 10 });
    // Units per pixel = 2 x size / screen height.
    Vector3 a = cam->ScreenToWorldPoint({ 100, 100, 0 }), b = cam->ScreenToWorldPoint({ 101, 100, 0 });
    // One pixel is 2 x 5 / 720 = 0.0139 units wide.
    EXPECT_NEAR(b.x - a.x, 2 * 5.f / 720, 1e-5);
}

TEST_F(CameraTest, RoundTripWorldScreenWorld)
{
    struct Setup {
        bool ortho;
        Vector3 position;
        Vector3 euler;
        Rect viewport;
    };
    // Each projection is tried once plain and once turned, moved and drawn to part of the screen,
    // so the way back has to undo rotation, position and viewport offset together.
    const Setup setups[] = {
        { true, { 0, 0, -10 }, { 0, 0, 0 }, { 0, 0, 1, 1 } },
        { true, { 5, 3, -20 }, { 30, 45, 10 }, { 0.25f, 0, 0.5f, 1 } },
        { false, { 0, 0, -10 }, { 0, 0, 0 }, { 0, 0, 1, 1 } },
        { false, { -4, 12, -30 }, { 20, -35, 5 }, { 0, 0.5f, 1, 0.5f } },
    };
    for (const auto& s : setups) {
        int checked = 0;
        cam->SetOrthographic(s.ortho);
        eye->SetLocalPosition(s.position);
        eye->SetLocalEulerAngles(s.euler);
        cam->SetRect(s.viewport);
        for (Vector3 p : kPoints) {
            Vector3 screen = cam->WorldToScreenPoint(p);
            if (screen.z <= 0)
                continue; // behind the camera
            // Float error grows with the size of the coordinates, so the tolerance does too: the
            // last point is about 326 units from the origin and may be off by 0.65.
            ExpectNear(cam->ScreenToWorldPoint(screen), p, 2e-3f * std::max(1.f, p.Magnitude()));
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 2e-3f * std::max(1.f, p.Magnitude()));
            ++checked;
        }
        // Without this a setup that skipped all its points would pass with nothing checked.
        EXPECT_GE(checked, 3) << "most points lie in front of each camera";
    }
}

TEST_F(CameraTest, PerspectiveProjectsByFieldOfView)
{
    cam->SetFieldOfView(90); // tan(45) = 1: the view is as high as it is deep
    ExpectNear(cam->WorldToViewportPoint({ 0, 10, 0 }), { 0.5f, 1, 10 });
    // At depth 20 the half height is 20 as well, so y = 5 lies at 0.5 + 5 / 40 = 0.625 of the
    // view.
    ExpectNear(cam->WorldToViewportPoint({ 0, 5, 10 }), { 0.5f, 0.625f, 20 });
    Ray ray = cam->ScreenPointToRay({ 640, 720, 0 });
    ExpectNear(ray.direction, Vector3 { 0, 1, 1 }.Normalized());
    // The near plane is 0.3 ahead: along the upper edge of a 90 degree view, that is 0.3 up and
    // 0.3 forward from the eye.
    ExpectNear(ray.origin, { 0, 0.3f, -9.7f }); // on the near plane
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheView)
{
    cam->SetOrthographic(true);
    // A quarter turn about x points the view from +z to -y. The ray then starts 0.3 below the eye,
    // at y = 19.7.
    eye->SetLocalEulerAngles({ 90, 0, 0 }); // looking down
    eye->SetLocalPosition({ 0, 20, 0 });
    Ray ray = cam->ScreenPointToRay({ 640, 360, 0 });
    ExpectNear(ray.direction, { 0, -1, 0 });
    ExpectNear(ray.origin, { 0, 20 - 0.3f, 0 });
}

TEST_F(CameraTest, FrustumTestOfBounds)
{
    struct Case {
        bool ortho;
        Bounds box;
        bool inside;
    };
    // The second argument of a box is its full size, so a box of 1 reaches half a unit each way.
    // The perspective cases rest on a field of view of 60 degrees: at depth 10 the half width is
    // 10 x tan(30) x 1280 / 720 = 10.26. A box counts as inside as soon as part of it is within
    // the planes.
    const Case cases[] = {
        { false, Bounds({ 0, 0, 0 }, { 1, 1, 1 }), true },
        { false, Bounds({ 0, 0, -20 }, { 1, 1, 1 }), false },     // behind
        { false, Bounds({ 30, 0, 0 }, { 1, 1, 1 }), false },      // far to the right
        { false, Bounds({ 10.5f, 0, 0 }, { 1, 1, 1 }), true },    // straddles the right plane (10.26 out)
        { false, Bounds({ 12, 0, 0 }, { 1, 1, 1 }), false },      // just past it (10.78 at its far face)
        { false, Bounds({ 0, 0, 2000 }, { 1, 1, 1 }), false },    // beyond the far plane
        { false, Bounds({ 0, 0, -9.8f }, { 0.1f, 0.1f, 0.1f }), false }, // nearer than the near plane
        { true, Bounds({ 8, 4, 0 }, { 1, 1, 1 }), true },
        { true, Bounds({ 9.5f, 0, 0 }, { 0.5f, 1, 1 }), false },  // past the half width 8.89
        { true, Bounds({ 0, 5.6f, 0 }, { 1, 1, 1 }), false },
    };
    for (const auto& c : cases) {
        cam->SetOrthographic(c.ortho);
        // Worked out again for each case, since the planes depend on the projection just set.
        auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.inside)
            << (c.ortho ? "ortho " : "persp ") << c.box.center.x << "," << c.box.center.y << "," << c.box.center.z;
    }
}

TEST_F(CameraTest, RendererVisibilityFollowsCamerasAndLayers)
{
    auto thing = SceneObject::Create("thing");
    auto renderer = thing->AddComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->IsVisible());
    thing->SetLocalPosition({ 0, 0, -20 });
    EXPECT_FALSE(renderer->IsVisible());
    thing->SetLocalPosition({ 0, 0, 0 });
    thing->SetLayer(5);
    // All layers but 5. The object is back in view, so only its layer can hide it now.
    cam->SetCullingMask(~(1 << 5));
    EXPECT_FALSE(renderer->IsVisible());
    // -1 has all bits set. With the layer drawn again, the last check depends on the renderer
    // being disabled.
    cam->SetCullingMask(-1);
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible());
}

TEST_F(CameraTest, MainAndLayerCameras)
{
    auto uiEye = SceneObject::Create("ui");
    auto ui = uiEye->AddComponent<Camera>();
    ui->SetCullingMask(1 << 5);
    ui->SetDepth(1);
    cam->SetCullingMask(1);
    cam->SetMain(true);
    EXPECT_EQ(Camera::Main(), cam);
    EXPECT_EQ(Camera::FindForLayer(5), ui);
    // The masks do not overlap: one camera draws layer 5, the other layer 0. Nothing draws layer
    // 3, so the lookup there gives null.
    EXPECT_EQ(Camera::FindForLayer(0), cam);
    EXPECT_EQ(Camera::FindForLayer(3), nullptr);
    eye->SetActive(false);
    // With the main camera's object inactive there is no main camera: the active one is not taken
    // in its place.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}
