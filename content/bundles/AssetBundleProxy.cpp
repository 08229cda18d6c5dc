/*
 * Feeds the manifest text, read from disk or downloaded, to the version, cache and load managers,
 * then keeps them running. Both routes end in InitBundleData, which sets the initialized flag that
 * UpdateBundle waits for. Two clocks run side by side: UpdateBundle does the frame work, and the
 * application heartbeat, thinned to one beat a period, triggers the sweep.
 */
#include "content/bundles/AssetBundleProxy.h"
#include "content/bundles/BundleConfig.h"
#include "content/bundles/BundleVO.h"
#include "content/bundles/Bundles.h"
#include "content/bundles/CacheManager.h"
#include "content/bundles/LoadManager.h"
#include "content/bundles/VersionManager.h"
#include "core/download/CoroutineSystem.h"
#include "core/storage/FileSystem.h"
#include "core/logging/ZRLog.h"
#include "core/constants/ZRVersion.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/platform/Files.h"
#include "net/transport/NetAPI.h"
#include <any>
#include <cmath>
#include <exception>

using namespace ZR::AssetBundles;

namespace {
constexpr float kSweepPeriod = 1.0f;
}

// The subscription holds the proxy weakly, so it does not keep it alive; a second call while
// subscribed does nothing.
void AssetBundleProxy::OnRegister()
{
    auto* app = engine::Application::Current();
    if (!app || m_subscription)
        return;
    m_lastHeartBeat = engine::Time::TimeSinceStart();
    std::weak_ptr<AssetBundleProxy> self = weak_from_this();
    m_subscription = app->Heartbeat().Subscribe([self](float) {
        if (auto me = self.lock())
            me->OnHeartbeat();
    });
}

void AssetBundleProxy::OnRemove()
{
    if (!m_subscription)
        return;
    if (auto* app = engine::Application::Current())
        app->Heartbeat().Unsubscribe(*m_subscription);
    // Cleared even when no application is left, so a later OnRegister can subscribe again.
    m_subscription.reset();
}

void AssetBundleProxy::OnHeartbeat()
{
    const float now = engine::Time::TimeSinceStart();
    // With the last sweep at 10.0, a beat at 10.9 is skipped and one at 11.2 sweeps; the next is
    // then due from 12.2, as the period restarts at the beat that swept.
    if (now - m_lastHeartBeat < kSweepPeriod)
        return;
    m_lastHeartBeat = now;
    Bundles::Instance().HeartBeat();
}

void AssetBundleProxy::InitServerAddress()
{
    // ManifestRequestUrl reads this, so the addresses must be set before the download is asked
    // for.
    m_versionUrl = NetAPI::VERSION_SERVER + std::string(BundleConfig::MANIFEST_PATH);
    BundleConfig::BUNDLE_SERVER_PATH = NetAPI::VERSION_SERVER + std::string(BundleConfig::BUNDLE_PATH);
    BundleConfig::BUNDLE_CDN_PATH = NetAPI::BUNDLE_SERVER + std::string(BundleConfig::BUNDLE_PATH);
}

std::string AssetBundleProxy::ManifestRequestUrl() const
{
    return m_versionUrl + "?v=" + std::to_string(ZRVersion::bundle_version_cachebreaker);
}

std::string AssetBundleProxy::LocalManifestPath()
{
    return FileSystem::sub_root_bundle_version() + "v" + std::to_string(ZRVersion::bundle_version_cachebreaker) + ".json";
}

void AssetBundleProxy::LoadAssetBundle(std::function<void()> callback)
{
    m_callback = std::move(callback);
    InitServerAddress();
    FileSystem::CreateCacheDir(FileSystem::sub_root_bundle_version());
    const std::string localPath = LocalManifestPath();
    if (FileSystem::IsFileExists(localPath)) {
        auto text = FileSystem::ReadAllText(localPath);
        if (text && InitBundleData(*text))
            return;
        // A damaged copy would stop the bundles for good: fetch the manifest again.
        ZRLog::PrintfWarning("[Bundle] cached manifest unreadable, fetching it again: " + localPath);
        engine::Files::DeleteFile(localPath);
    }
    DownLoadRequest request;
    request.tag = "bundle_version";
    request.Type = DownLoadType::TXT;
    request.connect_timeout = 20;
    std::weak_ptr<AssetBundleProxy> self = weak_from_this();
    auto onDownloaded = [self, localPath](const DownLoadResponse& response) {
        auto me = self.lock();
        // The pointer form of any_cast gives null for data of another type instead of throwing.
        const auto* text = std::any_cast<std::string>(&response.data);
        if (!me || response.result != 1 || !text)
            return;
        // Only a text that parsed is written, so a bad reply cannot become the cached copy.
        if (me->InitBundleData(*text))
            FileSystem::WriteToCacheFile(localPath, std::string_view(*text));
    };
    try {
        CoroutineSystem::Instance().SyncDownload(ManifestRequestUrl(), onDownloaded, request);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("[Bundle] manifest not loaded: ") + e.what());
    }
}

bool AssetBundleProxy::InitBundleData(const std::string& text)
{
    // Parsing comes first, so a bad text leaves the managers as they were. The callback comes last
    // because it may ask for assets at once, which needs the managers filled.
    auto record = BundleVO::Parse(text);
    if (!record)
        return false;
    VersionManager::Instance().Init(record);
    CacheManager::Instance().Init(record);
    LoadManager::Instance().initialized = true;
    if (m_callback)
        engine::Guarded("AssetBundleProxy.LoadAssetBundle callback", m_callback);
    return true;
}

void AssetBundleProxy::UpdateBundle()
{
    if (!LoadManager::Instance().initialized)
        return;
    Bundles::Instance().OnUpdate();
    LoadManager::Instance().OnUpdate();
}
