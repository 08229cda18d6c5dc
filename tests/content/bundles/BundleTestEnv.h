#pragma once
#include "tests/support/SourcePaths.h"
#include "tests/content/bundles/BundleFixtures.h"
#include "content/bundles/AssetBundleProxy.h"
#include "content/bundles/BundleConfig.h"
#include "content/bundles/Bundles.h"
#include "content/bundles/CacheManager.h"
#include "content/bundles/LoadManager.h"
#include "content/bundles/LoadProcessor.h"
#include "content/bundles/PostProcessor.h"
#include "content/bundles/VersionManager.h"
#include "core/download/CoroutineSystem.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "net/transport/NetAPI.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include "tools/devserver/DevServer.h"
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace bundletest {

using namespace ZR::AssetBundles;

inline void ResetBundleSystem()
{
    CacheManager::Instance().ResetForTests();
    VersionManager::Instance().ResetForTests();
    LoadManager::Instance().ResetForTests();
    PostProcessor::Instance().ResetForTests();
    Bundles::Instance().ResetForTests();
    LoadProcessor::CurrentLoadCDNFailCount = 0;
    LoadProcessor::ClearStartedUrls();
    BundleConfig::BUNDLE_CDN_PATH.clear();
    BundleConfig::BUNDLE_SERVER_PATH.clear();
}

// A fresh persistent folder, a manual-clock application with the downloader in its
// scene, an empty bundle system and the bundle proxy registered. Frames do not move the
// clock unless a test says so: waiting for loopback I/O must not age the assets.
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetBundleSystem();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        app.GetClock().SetFrameLength(0);
        m_savedRoot = engine::Resources::Root();
        engine::Resources::Clear();
        engine::Resources::SetRoot(folder.root / "assets");
        host = engine::SceneObject::Create("CoroutineSystem");
        host->AddComponent<CoroutineSystem>();
        ZRVersion::bundle_version_cachebreaker = 1;
        proxy = std::make_shared<AssetBundleProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        CacheManager::Instance().WaitForWrites();
        ResetBundleSystem();
        engine::Resources::Clear();
        engine::Resources::SetRoot(m_savedRoot);
        NetAPI::Reset();
        ZRVersion::bundle_version_cachebreaker = 1;
    }

    // The devserver on loopback as version server and CDN (cdnFolder below its root).
    void StartServer(const std::string& cdnFolder = "")
    {
        server = std::make_unique<devserver::DevServer>(devserver::DevServer::Settings { ZR_DEVSERVER_WORLD, 0, false });
        ASSERT_TRUE(server->Start()) << server->Error();
        NetAPI::VERSION_SERVER = server->HttpRoot();
        NetAPI::BUNDLE_SERVER = server->HttpRoot() + cdnFolder;
    }

    // Starts the bundle system on a manifest given as text, with the server's addresses.
    void StartBundles(const std::string& manifest)
    {
        proxy->InitServerAddress();
        ASSERT_TRUE(proxy->InitBundleData(manifest));
    }

    void Frame()
    {
        app.Step();
        proxy->UpdateBundle();
    }

    // Frames until the condition holds, for at most a few seconds of real time.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frame();
            std::this_thread::yield();
        }
        return true;
    }

    // Frames while the queue has work, then a few more.
    bool PumpIdle(double seconds = 10)
    {
        auto& queue = LoadManager::Instance();
        bool ok = PumpUntil([&] { return queue.WaitingCount() == 0 && queue.QueuedBundles().empty() && queue.RunningBundles().empty(); }, seconds);
        Frame();
        return ok;
    }

    // Moves the game clock on in one frame.
    void Age(double seconds)
    {
        app.GetClock().SetFrameLength(seconds);
        Frame();
        app.GetClock().SetFrameLength(0);
    }

    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    LogCapture log;
    std::shared_ptr<engine::SceneObject> host;
    std::shared_ptr<AssetBundleProxy> proxy;
    std::unique_ptr<devserver::DevServer> server;

private:
    std::filesystem::path m_savedRoot;
};

// A view that owns asset uses and records what it was given.
struct Receiver {
    std::shared_ptr<int> owner { std::make_shared<int>(0) };
    std::vector<AssetObject> got;
    AssetCallback Callback()
    {
        return [this](const AssetObject& o) { got.push_back(o); };
    }
};

}
