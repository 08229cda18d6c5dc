#pragma once
#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A 1280 x 720 screen, a UI root of active height 720 (one virtual pixel per screen
// pixel) and its event camera at the root's origin: root-local (x, y) is screen
// (x + 640, y + 360). Frames are 0.1 s.
struct UIScene : ::testing::Test {
    static constexpr float kFrame = 0.1f;
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<engine::UICamera> ui;

    void SetUp() override
    {
        engine::Input::Reset();
        engine::UICamera::ResetState();
        engine::GestureRecognizer::RemoveAll();
        engine::ImmediateGui::Clear();
        engine::Camera::SetScreenSize(1280, 720);
        app.GetClock().SetFrameLength(kFrame);
        root = engine::SceneObject::Create("UI Root");
        root->SetLayer(engine::Layers::UI);
        root->AddComponent<engine::UIRoot>();
        auto cam = engine::SceneObject::Create("Camera", root);
        cam->SetLayer(engine::Layers::UI);
        ui = cam->AddComponent<engine::UICamera>();
        ui->EventReceiverMask = 1 << engine::Layers::UI;
        app.Step(); // the first frame has no length
    }
    void TearDown() override
    {
        engine::Input::Reset();
        engine::UICamera::ResetState();
        engine::GestureRecognizer::RemoveAll();
    }

    static engine::Vector2 Screen(float x, float y) { return { x + 640, y + 360 }; }

    // An object under parent (the root by default) on the UI layer.
    std::shared_ptr<engine::SceneObject> Make(const std::string& name, engine::Vector3 local = {}, std::shared_ptr<engine::SceneObject> parent = nullptr)
    {
        auto o = engine::SceneObject::Create(name, parent ? parent : root);
        o->SetLayer(engine::Layers::UI);
        o->SetLocalPosition(local);
        return o;
    }
    // A widget of type T with a box collider over its rectangle.
    template <typename T>
    std::shared_ptr<T> Touchable(const std::string& name, engine::Vector3 local, int w, int h, int depth = 0, std::shared_ptr<engine::SceneObject> parent = nullptr)
    {
        auto o = Make(name, local, parent);
        auto widget = o->AddComponent<T>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        auto box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({ static_cast<float>(w), static_cast<float>(h), 0 });
        return widget;
    }

    void Press(engine::Vector2 screen, int finger = 1)
    {
        engine::Input::InjectTouchBegin(finger, screen);
        app.Step();
    }
    void MoveTo(engine::Vector2 screen, int finger = 1)
    {
        engine::Input::InjectTouchMove(finger, screen);
        app.Step();
    }
    void Release(int finger = 1)
    {
        engine::Input::InjectTouchEnd(finger);
        app.Step();
    }
    void Tap(engine::Vector2 screen)
    {
        Press(screen);
        Release();
    }
};
