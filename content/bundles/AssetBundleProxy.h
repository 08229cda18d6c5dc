#pragma once
#include "core/mvc/Proxy.h"
#include "engine/HeartbeatManager.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Starts the bundle system from the manifest of the current content version and ticks
// it each frame. The manifest of version N is fetched once, from the version server
// with "?v=N", and kept as "vN.json" in the cache's "bundle_version/" folder.
class AssetBundleProxy final : public ZR::MVC::Proxy, public std::enable_shared_from_this<AssetBundleProxy> {
public:
    static constexpr std::string_view NAME = "AssetBundleProxy";

    AssetBundleProxy() : Proxy(NAME) { }
    static std::shared_ptr<AssetBundleProxy> Instance() { return FindRegistered<AssetBundleProxy>(NAME); }

    // Joins / leaves the heartbeat of the running application: released assets are
    // unloaded by a sweep once a second.
    void OnRegister() override;
    void OnRemove() override;

    // The manifest and bundle addresses from the endpoint table.
    void InitServerAddress();
    // Loads the manifest (from its cached copy at once, else downloaded) and starts the
    // bundle system; the callback runs once it is started. A failed download leaves the
    // system on the built-in resources until the next start.
    void LoadAssetBundle(std::function<void()> callback);
    // Reads a manifest text and starts the bundle system; false (logged) for a text
    // that is no manifest.
    bool InitBundleData(const std::string& text);
    // Each frame, once started: the asset sweep, then the download queue.
    void UpdateBundle();

    const std::string& versionUrl() const { return m_versionUrl; }
    // What LoadAssetBundle fetches and where it keeps it, for the current version.
    std::string ManifestRequestUrl() const;
    static std::string LocalManifestPath();

private:
    void OnHeartbeat();

    std::string m_versionUrl;
    std::function<void()> m_callback;
    std::optional<engine::HeartbeatManager::Id> m_subscription;
    float m_lastHeartBeat { 0 };
};
