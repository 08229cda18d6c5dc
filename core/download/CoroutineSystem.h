#pragma once
#include "core/download/DownLoad.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpRequest;
}

// The one scene component that hosts routines for code that is no scene object, and
// the client's downloader. Placed on an object of the first scene; a second one
// destroys its own object.
class CoroutineSystem final : public engine::Component {
public:
    // The engine path's budget, in frame-counted seconds (0.033 a frame).
    static constexpr float TIME_OUT = 30;

    CoroutineSystem();
    ~CoroutineSystem() override;

    // Throws "you should put it on gameobject in scene!" when there is none.
    static CoroutineSystem& Instance();

    // Sends a DefaultNotication with the name at the end of this frame.
    void DelaySendNotification(std::string notification);
    // Word filter now, translations next frame, then the callback a frame later.
    void PollingInitGDS(std::function<void()> completeCallback);
    // Fetches the URL; the callback gets a response in every case. useWWW picks the
    // engine's own download instead of the HTTP client.
    void SyncDownload(const std::string& url, DownLoadCallback callback, const DownLoadRequest& request, bool useWWW = false);

    std::string_view TypeName() const override { return "CoroutineSystem"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

    // Reads a BUNDLE body of the engine path into a loaded content bundle. Content
    // bundles sit above this layer, so content installs it at start; without it, or for
    // bytes that are no bundle, the response has no data.
    inline static std::function<std::any(const std::vector<uint8_t>& bytes, const std::string& shownUrl)> BundleReader;

    // The URL as logs show it: without its query (a translation URL carries chat text).
    static std::string LoggedUrl(std::string_view url);

private:
    engine::Routine SendAtEndOfFrame(std::string notification);
    engine::Routine InitGDSSteps(std::function<void()> completeCallback);
    engine::Routine EngineDownload(std::string url, DownLoadCallback callback, DownLoadRequest request);
    void HttpDownload(const std::string& url, DownLoadCallback callback, const DownLoadRequest& request);
    void Finish(engine::HttpRequest* request);

    std::vector<std::unique_ptr<engine::HttpRequest>> m_requests;
};
