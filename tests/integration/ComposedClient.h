#pragma once
// The client as start-up composes it against the devserver, driven as a user drives it:
// taps through the engine's input on the scene's own objects, time from the manual clock.
#include "tests/support/SourcePaths.h"
#include "tests/integration/ClientFixture.h"
#include "app/startup/StartUp.h"
#include "content/ContentServices.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class ComposedClient : public ClientFixture {
protected:
    static constexpr double FRAME = 0.05;
    static constexpr uint64_t RANDOM_SEED = 2;

    void SetUp() override
    {
        ClientFixture::SetUp();
        // The built-in resources the executable ships: texts, the terrain library and the
        // placeholder pictures (the cave screen waits for its chest picture, the pack offer
        // for its banner).
        for (const char* asset : { "Json", "-MapLib.bytes", "pictures.txt" })
            std::filesystem::copy(std::filesystem::path(testsupport::AssetsDir()) / asset, folder.root / "builtin" / asset,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        app.GetClock().SetFrameLength(FRAME);
        engine::Input::Reset();
        // One sequence of draws a run (weather, walkers, the pack offer on coming back to the
        // city); a test may draw from another seed.
        engine::Random::InitState(RANDOM_SEED);
        InstallContentServices();
        server.SetServerTime(1767000000);
        m_log = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception)
                errors.push_back(m);
        });
    }
    void TearDown() override
    {
        engine::Log::Remove(m_log);
        engine::Input::Reset();
        ClientFixture::TearDown();
    }

    // Logs in and lets the main scene settle.
    void LogIn()
    {
        StartUp();
        ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
        Run(3);
    }
    // Ends a tutorial that runs, as a finished one, so that it holds no tap; with none
    // running (the world's player has finished the first-time tutorial) it does nothing.
    void EndFirstTimeTutorial()
    {
        if (auto tutorial = TutorialProxy::Instance())
            tutorial->StopCurrentTask();
        if (auto view = TutorialView::instance.Get())
            view->Clear();
        Run(1);
    }
    // Every open dialog closed by its close button, as a player does: what a returning
    // player's login opens (the seven-day gift), so that the city is free, or a first
    // time's explanation.
    void TapDialogsClosed()
    {
        for (int guard = 0; guard < 5 && !Dialogs().empty(); ++guard) {
            const auto before = Dialogs();
            engine::SceneObject* close = nullptr;
            ASSERT_TRUE(Pump([&] {
                for (const auto& scene : engine::Application::Current()->Scenes().Scenes())
                    for (const auto& root : scene->RootObjects())
                        for (const auto& button : root->GetComponentsInChildren<engine::UIButton>(false))
                            if (button->Object()->Name() == "btnClose")
                                close = button->Object();
                return close != nullptr;
            })) << "a close button on " << testing::PrintToString(before);
            TapWidget(*close);
            ASSERT_TRUE(Pump([&] { return Dialogs() != before; })) << "the tap closes " << testing::PrintToString(before);
        }
        ASSERT_EQ(Dialogs(), std::vector<std::string> {});
    }
    void Run(float seconds)
    {
        const float until = engine::Time::TimeSinceStart() + seconds;
        ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > until; }));
    }
    // A finger down, a frame, up, and a moment for what the tap started.
    void TapScreen(engine::Vector2 at)
    {
        engine::Input::InjectMousePosition(at);
        engine::Input::InjectTouchBegin(0, at);
        Run(0.1f);
        engine::Input::InjectTouchEnd(0);
        Run(0.1f);
    }
    // A finger down at from, moved to to in even steps a frame each, and up.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10)
    {
        engine::Input::InjectMousePosition(from);
        engine::Input::InjectTouchBegin(0, from);
        Run(0.1f);
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            const engine::Vector2 at { from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k };
            engine::Input::InjectMousePosition(at);
            engine::Input::InjectTouchMove(0, at);
            Run(static_cast<float>(FRAME));
        }
        engine::Input::InjectTouchEnd(0);
        Run(0.1f);
    }
    // Where a camera shows a point of its world, in screen pixels.
    static engine::Vector2 ScreenOf(const engine::Camera& camera, engine::Vector3 world)
    {
        const auto p = camera.WorldToScreenPoint(world);
        return { p.x, p.y };
    }
    // A tap on a widget: on the screen point where the toolkit's event camera shows it.
    // The event camera of the widget's layer: the one made for that layer alone (the city's
    // and the map's ground menus), else the UI root's, which takes every layer.
    void TapWidget(const engine::SceneObject& widget)
    {
        std::shared_ptr<engine::Camera> camera;
        for (const auto& ui : engine::UICamera::List()) {
            if (!(ui->EventReceiverMask & (1 << widget.Layer())))
                continue;
            if (!camera || ui->EventReceiverMask != -1)
                camera = ui->CachedCamera();
        }
        ASSERT_NE(camera, nullptr) << "no event camera for " << widget.Path();
        ASSERT_TRUE(widget.ActiveInHierarchy()) << widget.Path() << " is not shown";
        TapScreen(ScreenOf(*camera, widget.Position()));
    }
    void TapWorld(const engine::Camera& camera, engine::Vector3 world) { TapScreen(ScreenOf(camera, world)); }

    // The open dialogs of the window stack, bottom first.
    static std::vector<std::string> Dialogs()
    {
        auto manager = ZRFrameManager::Instance();
        auto frame = manager ? manager->ZRFrame() : nullptr;
        return frame ? frame->windowList : std::vector<std::string> {};
    }
    static bool IsOpen(const std::string& dialog)
    {
        const auto open = Dialogs();
        return std::find(open.begin(), open.end(), dialog) != open.end();
    }
    static void CloseDialogs()
    {
        if (auto manager = ZRFrameManager::Instance())
            if (auto frame = manager->ZRFrame())
                frame->CloseAllOpenWindows();
    }
    // How many requests of the code the devserver got.
    int Sent(int32_t cmd) const
    {
        const auto packets = server.ReceivedPackets();
        return static_cast<int>(std::count_if(packets.begin(), packets.end(), [cmd](const auto& p) { return p.cmd == cmd; }));
    }
    std::string LastBody(int32_t cmd) const
    {
        std::string body;
        for (const auto& p : server.ReceivedPackets())
            if (p.cmd == cmd)
                body = p.body;
        return body;
    }

    std::vector<std::string> errors;

private:
    engine::Log::Id m_log { 0 };
};
