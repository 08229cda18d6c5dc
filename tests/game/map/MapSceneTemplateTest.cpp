// The map scene the main scene builds: its camera looks straight down onto the map's ground,
// and shows and takes the taps of the tile menu lying on that ground.
#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/hud/MenuListTemplate.h"
#include "game/map/Map.h"
#include "game/map/MapSceneTemplate.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

class MapSceneTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { MenuListTemplate::Register(); }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(parent);
        engine::SceneObject::DestroyImmediate(ui);
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }
    // Members are built in the order they are declared, so the application exists before the two
    // scene objects below are created, and is destroyed after their pointers are released.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> parent { engine::SceneObject::Create("MainGame") };
    std::shared_ptr<engine::SceneObject> ui { engine::SceneObject::Create("UI Root") };
};

TEST_F(MapSceneTemplateTest, TheCameraLooksDownOnTheGroundAndShowsTheTileMenu)
{
    auto map = MapSceneTemplate::Build(parent, ui);
    ASSERT_TRUE(map);
    map->Object()->SetActive(true);
    auto camera = map->mapCamera.Get();
    ASSERT_TRUE(camera);
    const auto at = camera->Object()->Position();
    // The ground, below the camera wherever it stands.
    const float ground = at.y - 100;
    // The z of a screen point is its distance along the view direction, so 100 also proves the
    // camera faces down; facing up, it would be negative.
    const auto middle = camera->WorldToScreenPoint({ at.x, ground, at.z });
    // Moving 10 along both x and z lets one point check both screen axes: a camera turned or
    // mirrored about its view line would send one of them the wrong way.
    const auto aside = camera->WorldToScreenPoint({ at.x + 10, ground, at.z + 10 });
    EXPECT_NEAR(middle.x, static_cast<float>(engine::Camera::ScreenWidth()) / 2, 0.5f) << "the ground under the camera is in the middle";
    EXPECT_NEAR(middle.y, static_cast<float>(engine::Camera::ScreenHeight()) / 2, 0.5f);
    EXPECT_GT(aside.x, middle.x) << "east is right";
    EXPECT_GT(aside.y, middle.y) << "north is up";
    EXPECT_NEAR(middle.z, 100, 0.01f) << "the ground lies ahead of the camera";
    const int menuLayer = engine::Layers::NameToLayer("InMapUI");
    // The culling mask has one bit for each layer, so the layer's index is shifted into place;
    // index 3, for example, would test the value 8.
    EXPECT_TRUE(camera->CullingMask() & (1 << menuLayer)) << "the tile menu is shown, so its buttons take taps";
}

}
