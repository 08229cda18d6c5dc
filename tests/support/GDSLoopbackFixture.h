/*
 * Runs content-loading tests inside a small working client: a temporary folder, built-in tables
 * the test writes itself, a manual-clock application and a facade holding the store and a watching
 * mediator. SetUp points the resource root at the test's folder, resets the shared content state,
 * registers the store and the watch, and steps one frame. A test then writes files, starts a load
 * and calls Pump, which steps frames until its condition holds, while LoadWatch gathers the
 * notifications sent on the way. TearDown undoes this, ending with the base fixture, which puts
 * the resource root back.
 */
#pragma once
#include "content/GDSManager.h"
#include "content/GDSVersionController.h"
#include "content/HardCodeSystem.h"
#include "content/I18n.h"
#include "content/LanguageManager.h"
#include "content/WordFilterSystem.h"
#include "core/download/CoroutineSystem.h"
#include "core/storage/FileSystem.h"
#include "core/records/ZRGameVO.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/GDSFixture.h"
#include "tests/support/EmptyFacade.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace gdstest {

// The loading screen's and the network-error handling's view of a load.
class LoadWatch final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "GdsTestWatch";
    LoadWatch() : Mediator(NAME) { }

    int loadingSteps { 0 };
    float progress { 0 };
    std::vector<ZR::Net::ZRWebSocketErrors> netErrors;

    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { "loadingDynamicNotification",
                [this](const ZR::MVC::NotificationPtr&) {
                    ++loadingSteps;
                    // The share is read at each step and summed, so progress is what a bar fed by
                    // these notifications would have reached.
                    progress += GDSVersionController::Instance().ProgressShare();
                } },
            { NetErrorNotication::NET_ERROR,
                [this](const ZR::MVC::NotificationPtr& n) {
                    if (auto e = std::dynamic_pointer_cast<NetErrorNotication>(n))
                        netErrors.push_back(e->state);
                } },
        };
    }
};

// The store test's fresh store and log, and a fresh persistent folder, built-in resources
// of the test's own, an empty facade with
// the store and a watch registered, the routine host, and the version controller, word
// filter and translations from scratch. English is the game language.
class StoreTest : public contenttest::GDSTest {
protected:
    void SetUp() override
    {
        // The base saves the current resource root first; the root set below replaces the fixture
        // root, and TearDown still restores the saved one.
        GDSTest::SetUp();
        std::filesystem::create_directories(builtin / "GDS");
        std::filesystem::create_directories(builtin / "Json");
        engine::Resources::SetRoot(builtin);
        ResetContent();
        ZRGameVO::kid = 1;
        ZRGameVO::CurrentKid = 1;
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        // With a zero frame length app.Step() runs a frame without advancing game time.
        app.GetClock().SetFrameLength(0);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterMediator(watch);
        host = engine::SceneObject::Create("CoroutineSystem");
        host->AddComponent<CoroutineSystem>();
        app.Step();
    }
    void TearDown() override
    {
        // The facade goes first, so the removal of the store and the watch runs before the content
        // state is reset.
        testsupport::EmptyFacade();
        ResetContent();
        GDSVersionController::offlineGDS = false;
        NetAPI::Reset();
        GDSTest::TearDown();
    }
    static void ResetContent()
    {
        GDSVersionController::Clear();
        WordFilterSystem::Ins()->Clear();
        ZR::I18N::I18n::ResetForTests();
        HardCodeSystem::ResetForTests();
    }

    void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the line ends exactly as the test gave them. The temporary stream
        // closes at the end of the statement, so the file is complete on return.
        std::ofstream(file, std::ios::binary) << text;
    }
    void WriteBuiltin(const std::string& name, const std::string& text) { Write(builtin / "GDS" / (name + ".csv"), text); }
    void WriteBuiltinVersions(const std::string& json) { Write(builtin / "Json" / "version.json", json); }
    void WriteCache(const std::string& name, int32_t ver, const std::string& text)
    {
        FileSystem::CreateCacheDir(FileSystem::sub_root_gds());
        // A failed assertion leaves this helper but not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(GDSVersionController::WriteCache(name, ver, text));
    }

    // Runs frames without moving the clock until done() or a real-time limit: only the
    // socket and HTTP workers need real time.
    bool Pump(const std::function<bool()>& done, double seconds = 10)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is asked before the deadline, so one that already holds returns true
        // without running a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            app.Step();
            std::this_thread::yield();
        }
        return true;
    }

    // Declared before builtin, whose initializer reads folder.root, and so destroyed after the
    // application and the other members below.
    CoreTempFolder folder;
    std::filesystem::path builtin { folder.root / "builtin" };
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> host;
    std::shared_ptr<LoadWatch> watch { std::make_shared<LoadWatch>() };
};

}
