#pragma once
// The client as start-up composes it against the devserver, driven as a user drives it:
// taps through the engine's input on the scene's own objects, time from the manual clock.
#include "tests/integration/ClientFixture.h"
#include "app/startup/StartUp.h"
#include "content/ContentServices.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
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

    void SetUp() override
    {
        ClientFixture::SetUp();
        // The built-in resources the executable ships: texts and the terrain library.
        for (const char* asset : { "Json", "-MapLib.bytes" })
            std::filesystem::copy(std::filesystem::path(ZR_ASSETS_DIR) / asset, folder.root / "builtin" / asset,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        app.GetClock().SetFrameLength(FRAME);
        engine::Input::Reset();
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
    // Where a camera shows a point of its world, in screen pixels.
    static engine::Vector2 ScreenOf(const engine::Camera& camera, engine::Vector3 world)
    {
        const auto p = camera.WorldToScreenPoint(world);
        return { p.x, p.y };
    }
    // A tap on a widget: on the screen point where the toolkit's event camera shows it.
    void TapWidget(const engine::SceneObject& widget)
    {
        auto cameras = engine::UICamera::List();
        ASSERT_FALSE(cameras.empty()) << "no event camera in the scene";
        auto camera = cameras.front()->CachedCamera();
        ASSERT_NE(camera, nullptr);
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
