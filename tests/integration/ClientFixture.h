#pragma once
// What every end-to-end test sets up: the devserver on a loopback port, a manual clock,
// a fresh data folder with the built-in configuration (the signing key), the routine host,
// and afterwards a facade and process state as the next test expects them.
#include "tests/support/SourcePaths.h"
#include "app/Options.h"
#include "app/startup/ClientStart.h"
#include "app/startup/DevLogin.h"
#include "content/GDSVersionController.h"
#include "content/I18n.h"
#include "content/WordFilterSystem.h"
#include "core/download/CoroutineSystem.h"
#include "core/time/Settings.h"
#include "core/records/ZRGameVO.h"
#include "core/mvc/Facade.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/SigningKey.h"
#include "game/quest/FTECommand.h"
#include "game/social/mail/DbAccess.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRWebSocketManager.h"
#include "platform/purchase/Purchasing.h"
#include "platform/purchase/ZRPayment.h"
#include "tests/support/CoreTempFolder.h"
#include "tools/devserver/DevServer.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>
#include <string>

// The development panel's skip of the first-time tutorial, stored for the next start as its
// switch does, for as long as the object lives.
struct SkippedTutorial {
    SkippedTutorial() { engine::PlayerPrefs::SetInt(DevLogin::SKIP_FTE_KEY, 1); }
    ~SkippedTutorial()
    {
        engine::PlayerPrefs::SetInt(DevLogin::SKIP_FTE_KEY, 0);
        FTECommand::SkipFTE = false;
    }
    SkippedTutorial(const SkippedTutorial&) = delete;
    SkippedTutorial& operator=(const SkippedTutorial&) = delete;
};

class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
        Settings::InitDone = false;
        ASSERT_TRUE(server.Start()) << server.Error();
        NetAPI::Reset();
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        // The built-in configuration (the signing key) comes along; static data does not.
        std::filesystem::create_directories(folder.root / "builtin" / "config");
        std::filesystem::copy_file(std::filesystem::path(testsupport::AssetsDir()) / "config" / "client.json", folder.root / "builtin" / "config" / "client.json");
        engine::Resources::SetRoot(folder.root / "builtin");
        engine::Resources::Register<engine::AudioClip>("Audio/mx_loading", std::make_shared<engine::AudioClip>("mx_loading", 90));
        host = engine::SceneObject::Create("CoroutineSystem");
        host->AddComponent<CoroutineSystem>();
    }
    void TearDown() override
    {
        // Tests end with the game socket open, as zrclient does at exit.
        StopClient();
        // The development store the start-up put in place goes with this test.
        Purchasing::SetService(nullptr);
        ZRPayment::ResetForTests();
        testsupport::EmptyFacade();
        DevLogin::AutoConfirm = nullptr;
        GDSVersionController::Clear();
        // The mail database of this test's data folder, which goes with it.
        DbAccess::Clear();
        WordFilterSystem::Ins()->Clear();
        ZR::I18N::I18n::ResetForTests();
        NetAPI::Reset();
        SigningKey::Reset();
        Settings::InitDone = false;
        engine::Resources::SetRoot(testsupport::AssetsDir());
    }

    // What zrclient --env dev --line-server URL does at process start.
    void StartUp()
    {
        Options options;
        options.env = "dev";
        options.lineServer = server.WebSocketUrl();
        ASSERT_EQ(StartClient(options), "");
    }

    // Frames until done; the bound is the failure limit only, in frames, so that a loaded
    // machine waits as long as it needs. Each frame waits a moment for the socket worker:
    // frames run far faster than loopback answers, and a busy loop would let the manual
    // clock run into the heartbeat's silence time-out.
    static constexpr int PUMP_FRAMES = 20000;
    bool Pump(const std::function<bool()>& done, int frames = PUMP_FRAMES)
    {
        for (int frame = 0; !done(); ++frame) {
            if (frame == frames)
                return false;
            engine::MainQueue().RunPending();
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Every request the devserver took in has had its reply taken by the client.
    bool Answered() const
    {
        for (const auto& p : server.ReceivedPackets())
            if (Pending(p.no, p.cmd))
                return false;
        return true;
    }
    static bool Pending(int32_t no, int32_t cmd)
    {
        if (no <= 0)
            return false;
        for (const auto& [name, socket] : ZR::Net::ZRWebSocketManager::Instance().Sockets)
            if (socket && socket->EventCallbacks().Has(no, cmd))
                return true;
        return false;
    }


    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    devserver::DevServer server { { ZR_DEVSERVER_WORLD, 0, false } };
    std::shared_ptr<engine::SceneObject> host;
};
