#pragma once
#include "content/bundles/LoadSet.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebDownload;
}

namespace ZR::AssetBundles {

// One download worker: fetches one bundle build from the cache file, the CDN or the
// version server through the engine's download, and is polled once a frame.
class LoadProcessor final {
public:
    // Fallback attempts and final failures of this run; past the threshold every
    // download starts at the server URL. Never reset while the client runs.
    inline static int32_t CurrentLoadCDNFailCount = 0;
    static constexpr int32_t MAX_LOAD_CDN_THRESHOLD = 3;

    LoadProcessor();
    ~LoadProcessor();
    LoadProcessor(const LoadProcessor&) = delete;
    LoadProcessor& operator=(const LoadProcessor&) = delete;

    // Starts (or restarts) the download of set; forceNetwork skips the cache file. With a
    // wait, the worker holds the set and starts it once that many seconds of the frame
    // clock have passed.
    void Download(std::shared_ptr<LoadSet> set, bool forceNetwork, float wait = 0);
    bool waiting() const { return m_startAt >= 0; }
    void OnUpdate();
    void Terminate();

    const std::shared_ptr<LoadSet>& set() const { return m_set; }
    bool complete() const { return m_complete; }
    bool remote() const { return m_remote; }
    const std::string& error() const { return m_error; }
    const std::string& requestedUrl() const { return m_url; }
    // The bytes of a finished download; null while there is none.
    const std::vector<uint8_t>* bytes() const;

    // Every address a worker started to fetch, oldest first (a bounded record for
    // diagnostics and tests).
    static const std::vector<std::string>& StartedUrls();
    static void ClearStartedUrls();

private:
    void Start(bool forceNetwork);

    std::unique_ptr<engine::WebDownload> m_www;
    std::shared_ptr<LoadSet> m_set;
    std::string m_url;
    bool m_remote { false };
    bool m_complete { false };
    std::string m_error;
    float m_startAt { -1 }; // frame-clock time of a delayed start; -1: none
    bool m_forceNetwork { false };
    bool m_fromServer { false };
};

}
