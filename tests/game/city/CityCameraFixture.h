/*
 * Sets up a scene for tests of the city camera: shared input and screen state is reset, a UI
 * camera and a main orthographic city camera are built, and the touch camera gets its picture size
 * before one frame is stepped. Tests derive from the fixture, use its protected members and read
 * the camera's place through Position(). Tearing down resets the input state and the cached
 * camera.
 */
#pragma once
// A city camera over a 4000 x 2000 pixel picture (80 x 40 units) on a 1334 x 750 screen,
// looking straight down from 30 units, with the toolkit's UI camera taking touches.
#include "core/scene/ScreenInfo.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "game/city/TouchCamera.h"
#include <gtest/gtest.h>
#include <memory>

namespace citytest {

class CityCameraFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Input::Reset();
        engine::UICamera::ResetState();
        engine::Camera::SetScreenSize(1334, 750);
        ScreenInfo::ResetForTests();
        uiObject = engine::SceneObject::Create("UICamera");
        uiObject->AddComponent<engine::UICamera>()->EventReceiverMask = 1 << 5;
        cameraObject = engine::SceneObject::Create("CityCamera");
        cameraObject->SetPosition({ 0, 30, 0 });
        cameraObject->SetLocalEulerAngles({ 90, 0, 0 });
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetMain(true);
        camera->SetDepth(-1);
        collider = cameraObject->AddComponent<engine::BoxCollider>();
        touch = cameraObject->AddComponent<TouchCamera>();
        touch->mapWidth = 4000;
        touch->mapHeight = 2000;
        touch->pixelPerUnit = 0.02f;
        // Stepped last, so the first frame already sees the map's size and scale.
        app.StepFrames(1);
    }
    void TearDown() override
    {
        engine::Input::Reset();
        engine::UICamera::ResetState();
        // This cache is static and would otherwise outlast the camera of the finished test.
        TouchCamera::cachedCamera.Reset();
    }
    engine::Vector3 Position() const { return cameraObject->Position(); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> uiObject, cameraObject;
    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<engine::BoxCollider> collider;
    std::shared_ptr<TouchCamera> touch;
};

}
