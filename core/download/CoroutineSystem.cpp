/*
 * Runs timed routines and downloads for callers that have no scene object of their own. Awake
 * fills one weak file-level slot and Instance reads it, so calls through Instance work only after
 * Awake has run. SyncDownload splits into two paths: an HTTP client request, owned by m_requests
 * until its finish handler removes it, and an engine download polled once a frame by a routine.
 * Both build a DownLoadResponse that starts as a failure and becomes a success once a body has
 * arrived.
 */
#include "core/download/CoroutineSystem.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/services/IGDSManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/web/HttpRequest.h"
#include "engine/web/WebDownload.h"
#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {
engine::Weak<CoroutineSystem> g_instance;

// Shortest text that reads back to the same float. to_chars writes no terminating zero, so the
// string is cut at r.ptr.
std::string FloatText(float v)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// An empty result means the bytes did not decode; both download paths test for it and then set
// result to 0 for an IMAGE.
std::any ImageData(const std::vector<uint8_t>& bytes, const std::string& url)
{
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (texture->LoadImage(bytes))
        return texture;
    ZRLog::PrintfWarning("download from=>" + url + " is no readable image");
    return {};
}
}

CoroutineSystem::CoroutineSystem() = default;
CoroutineSystem::~CoroutineSystem() = default;

CoroutineSystem& CoroutineSystem::Instance()
{
    auto instance = g_instance.Get();
    if (!instance)
        throw std::runtime_error("you should put it on gameobject in scene!");
    return *instance;
}

void CoroutineSystem::Awake()
{
    auto self = std::static_pointer_cast<CoroutineSystem>(shared_from_this());
    // The first component to wake keeps its object across scene loads; a later one leaves the slot
    // as it is, so Instance goes on returning the first.
    if (!g_instance) {
        g_instance = self;
        engine::SceneObject::DontDestroyOnLoad(ObjectPtr());
    } else {
        engine::SceneObject::Destroy(ObjectPtr());
    }
}

void CoroutineSystem::OnDestroy()
{
    m_requests.clear();
}

std::string CoroutineSystem::LoggedUrl(std::string_view url)
{
    // find_first_of gives npos when neither mark is present, and substr then keeps the whole text:
    // "a/b?q=1#x" becomes "a/b", while "a/b" stays.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

void CoroutineSystem::DelaySendNotification(std::string notification)
{
    StartCoroutine(SendAtEndOfFrame(std::move(notification)));
}

engine::Routine CoroutineSystem::SendAtEndOfFrame(std::string notification)
{
    co_await engine::EndOfFrame();
    DefaultNotication::Send(notification);
}

void CoroutineSystem::PollingInitGDS(std::function<void()> completeCallback)
{
    StartCoroutine(InitGDSSteps(std::move(completeCallback)));
}

// The manager is looked up anew after the wait, and a null one only skips its step: the callback
// still runs two frames after the start.
engine::Routine CoroutineSystem::InitGDSSteps(std::function<void()> completeCallback)
{
    if (auto gds = IGDSManager::Instance())
        gds->InitWordFilter();
    co_await engine::NextFrame();
    if (auto gds = IGDSManager::Instance())
        gds->InitI18n();
    co_await engine::NextFrame();
    if (completeCallback)
        completeCallback();
}

void CoroutineSystem::SyncDownload(const std::string& url, DownLoadCallback callback, const DownLoadRequest& request, bool useWWW)
{
    if (!useWWW) {
        HttpDownload(url, std::move(callback), request);
        return;
    }
    auto handle = StartCoroutine(EngineDownload(url, callback, request));
    // An invalid handle means the routine will not report, so the failure is sent from here. That
    // is why the callback was copied, not moved, into EngineDownload.
    if (!handle.Valid() && callback) {
        DownLoadResponse failed;
        failed.tag = request.tag;
        failed.Type = request.Type;
        callback(failed);
    }
}

void CoroutineSystem::HttpDownload(const std::string& url, DownLoadCallback callback, const DownLoadRequest& request)
{
    auto http = std::make_unique<engine::HttpRequest>(url);
    http->ConnectTimeout = request.connect_timeout;
    http->DisableCache = true;
    engine::HttpRequest* raw = http.get();
    const std::string shown = LoggedUrl(url);
    // The reply may come after request is gone, so its tag and type are captured by value. raw is
    // used only to find the entry in m_requests and is not dereferenced here.
    http->OnFinished = [this, raw, shown, callback, tag = request.tag, type = request.Type](const engine::HttpResponse& r) {
        DownLoadResponse response;
        response.tag = tag;
        response.Type = type;
        response.result = 0;
        switch (r.State) {
        case engine::RequestState::Finished:
            if (r.IsSuccess) {
                response.result = 1;
                if (type == DownLoadType::TXT)
                    response.data = r.DataAsText();
                else if (type == DownLoadType::BINARY)
                    response.data = r.Data;
                else if (type == DownLoadType::IMAGE)
                    response.data = ImageData(r.Data, shown);
                // A body that is no picture is no successful picture download.
                if (type == DownLoadType::IMAGE && !response.data.has_value())
                    response.result = 0;
                ZRLog::Printf("download from=>" + shown);
            } else {
                ZRLog::PrintfWarning("download from=>" + shown + " Error =>" + r.Message);
            }
            break;
        case engine::RequestState::Error:
            // No exception object here: the client's error text stands for its message.
            ZRLog::PrintfWarning("Request Finished with Error! " + (r.Error.empty() ? std::string("No Exception") : r.Error) + " Url = " + shown);
            break;
        case engine::RequestState::Aborted: ZRLog::PrintfWarning("Request Abort Url = " + shown); break;
        case engine::RequestState::ConnectionTimedOut: ZRLog::PrintfWarning("Connection Timed Out! Url = " + shown); break;
        case engine::RequestState::ProcessingTimedOut: ZRLog::PrintfWarning("Processing the request Timed Out! Url = " + shown); break;
        default: break;
        }
        // Removed before the callback, so code that starts a new download from it finds m_requests
        // already free of this one.
        Finish(raw);
        if (callback)
            callback(response);
    };
    http->Send();
    m_requests.push_back(std::move(http));
}

void CoroutineSystem::Finish(engine::HttpRequest* request)
{
    auto it = std::find_if(m_requests.begin(), m_requests.end(), [&](const auto& r) { return r.get() == request; });
    if (it == m_requests.end())
        return;
    // The client runs a copy of the finish callback, so the request may go now.
    m_requests.erase(it);
}

// The parameters are values because the routine outlives the call: references could dangle after
// the first co_await.
engine::Routine CoroutineSystem::EngineDownload(std::string url, DownLoadCallback callback, DownLoadRequest request)
{
    engine::WebDownload download(url);
    float timer = 0;
    bool failed = true;
    DownLoadResponse response;
    response.tag = request.tag;
    response.Type = request.Type;
    response.result = 0;
    const std::string shown = LoggedUrl(url);
    // Time is counted in frames, not measured: 30 / 0.033 gives about 910 frames, roughly 15
    // seconds at 60 frames a second.
    while (timer < TIME_OUT && !download.IsDone()) {
        timer += 0.033f;
        co_await engine::NextFrame();
    }
    // Asked again because the loop also ends on time-out; a download done by the last frame still
    // counts.
    if (download.IsDone()) {
        if (!download.Error().empty()) {
            ZRLog::PrintfError(shown + download.Error());
        } else {
            failed = false;
            response.result = 1;
            if (request.Type == DownLoadType::IMAGE)
                response.data = ImageData(download.Bytes(), shown);
            else if (request.Type == DownLoadType::BINARY)
                response.data = download.Bytes();
            else if (request.Type == DownLoadType::TXT)
                response.data = download.Text();
            else if (request.Type == DownLoadType::BUNDLE && BundleReader)
                response.data = BundleReader(download.Bytes(), shown);
            if (request.Type == DownLoadType::IMAGE && !response.data.has_value())
                response.result = 0;
            response.headers = download.ResponseHeaders();
            ZRLog::Printf("download from=>" + shown + "costtime=>" + FloatText(timer));
        }
    }
    // failed is still set after a time-out or a download error; an undecodable picture gives
    // result 0 but does not set it.
    if (failed)
        download.Dispose();
    if (callback)
        callback(response);
}
