#include "content/ContentServices.h"
#include "content/bundles/AssetBundle.h"
#include "core/download/CoroutineSystem.h"
#include "core/services/IGDSVersionController.h"
#include "core/services/II18n.h"
#include "core/services/IWordFilterSystem.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "tests/support/LogCapture.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using ZR::AssetBundles::AssetBundle;

namespace {
// The engine download path of the downloader, fed a bundle file through file://.
class BundleDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallContentServices();
        host->AddComponent<CoroutineSystem>();
        app.Step();
    }
    void TearDown() override
    {
        // These statics outlive the fixture, and a reader or service left here would leak into the
        // next test.
        CoroutineSystem::BundleReader = nullptr;
        Service<II18n>::Install(nullptr);
        Service<IWordFilterSystem>::Install(nullptr);
        Service<IGDSVersionController>::Install(nullptr);
        std::filesystem::remove(path);
    }
    DownLoadResponse Fetch(const std::vector<uint8_t>& bytes)
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the download opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::optional<DownLoadResponse> got;
        DownLoadRequest request;
        request.Type = DownLoadType::BUNDLE;
        CoroutineSystem::Instance().SyncDownload("file://" + path.string(), [&](const DownLoadResponse& r) { got = r; }, request, true);
        // At most 100 steps, so a lost callback fails the test instead of hanging it.
        for (int i = 0; i < 100 && !got; ++i)
            app.Step();
        EXPECT_TRUE(got.has_value());
        return got.value_or(DownLoadResponse {});
    }
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> host = engine::SceneObject::Create("CoroutineSystem");
    // The process id keeps test processes running side by side from overwriting each other's file.
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("zr_bundle_download_" + std::to_string(::getpid()) + ".bundle");
};
}

TEST_F(BundleDownload, ABundleBodyBecomesALoadedBundle)
{
    auto r = Fetch(AssetBundle::Pack({ { "ico", "Texture2D", { 1, 2, 3 } } }));
    EXPECT_EQ(r.result, 1);
    ASSERT_TRUE(r.data.has_value());
    // The cast throws if the data holds another type, so it checks the type as well as the
    // pointer.
    EXPECT_NE(std::any_cast<std::shared_ptr<AssetBundle>>(r.data), nullptr);
}

TEST_F(BundleDownload, BytesThatAreNoBundleGiveNoData)
{
    LogCapture log;
    auto r = Fetch({ 'n', 'o', 'p', 'e' });
    // Result 1 speaks for the transfer alone; a body that cannot be read as a bundle shows only in
    // the absent data.
    EXPECT_EQ(r.result, 1);
    EXPECT_FALSE(r.data.has_value());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "is no content bundle"));
}
