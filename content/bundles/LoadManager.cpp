/*
 * Queues bundle downloads, runs them on a limited number of LoadProcessors and passes the bytes to
 * PostProcessor and CacheManager. Load puts a request into waitingList; OnUpdate merges requests
 * for one URL into one LoadSet, starts the front set and gives completed workers to Finish. Finish
 * checks the bytes and delivers them, or calls Retry, which starts the same worker again or gives
 * up. A smaller LoadType is more urgent throughout. No lock is taken here, so the calls belong on
 * one thread, and nothing moves until initialized is set.
 */
#include "content/bundles/LoadManager.h"
#include "core/text/Digest.h"
#include "content/bundles/CacheManager.h"
#include "content/bundles/PostProcessor.h"
#include "content/bundles/VersionManager.h"
#include "core/logging/ZRLog.h"
#include "engine/Guard.h"
#include <algorithm>
#include <cstdlib>

namespace ZR::AssetBundles {

void LoadManager::Load(const std::string& assetName, std::type_index type, AssetCallback callback, LoadType loadType)
{
    auto& versions = VersionManager::Instance();
    LoadAsset request;
    request.assetName = assetName;
    request.type = type;
    request.url = versions.GetCdnURL(assetName);
    request.hash = versions.GetHash(request.url);
    request.size = versions.GetSize(request.url);
    request.sha256 = versions.GetSha256(request.url);
    request.loadType = loadType;
    request.callback = std::move(callback);
    // Answered with an empty object while Load is still running, so the callback must not rely on
    // code that follows the call.
    if (request.url.empty()) {
        ZRLog::PrintfWarning("[Bundle] no bundle lists " + assetName);
        if (request.callback)
            engine::Guarded("bundle delivery of " + assetName, [&] { request.callback({}); });
        return;
    }
    // With the build on disk such a request is dropped without running its callback.
    if (loadType >= LoadType::LoadCache && CacheManager::Instance().IsCached(versions.GetBundleName(assetName), request.hash))
        return;
    waitingList.push_back(std::move(request));
}

// Stable, so sets of equal urgency keep their order of arrival.
void LoadManager::Sort()
{
    std::stable_sort(mergeLoadList.begin(), mergeLoadList.end(), [](const auto& a, const auto& b) { return a->loadType < b->loadType; });
}

// Looks at the front set alone and removes at most one per call. A set more urgent than LoadCache
// stays even when cached, because it still has to be delivered.
void LoadManager::RemoveCached()
{
    if (mergeLoadList.empty())
        return;
    const auto& head = mergeLoadList.front();
    if (head->loadType >= LoadType::LoadCache && CacheManager::Instance().IsCached(head->bundleName, head->hash))
        mergeLoadList.erase(mergeLoadList.begin());
}

void LoadManager::PushLoadAsset(LoadAsset request)
{
    for (auto& set : mergeLoadList) {
        if (set->cdn_url != request.url)
            continue;
        // Worked out before the request is moved. set refers to a place in the list, which may
        // hold another set after Sort, so AddSet has to come first.
        const bool urgent = request.loadType < set->loadType;
        if (urgent)
            set->loadType = request.loadType;
        set->AddSet(std::move(request));
        if (urgent)
            Sort();
        RemoveCached();
        return;
    }
    for (auto& worker : processorRunningList) {
        const auto& set = worker->set();
        if (!set || set->cdn_url != request.url)
            continue;
        // Raising the type of a running set matters twice: OnUpdate no longer interrupts it once
        // it is not Cache, and Finish reads the type to decide on delivery.
        if (request.loadType < set->loadType)
            set->loadType = request.loadType;
        set->AddSet(std::move(request));
        RemoveCached();
        return;
    }
    auto set = std::make_shared<LoadSet>();
    auto& versions = VersionManager::Instance();
    set->bundleName = versions.GetBundleName(request.assetName);
    set->cdn_url = request.url;
    set->server_url = versions.GetServerURL(request.assetName);
    set->hash = request.hash;
    set->size = request.size;
    set->sha256 = request.sha256;
    set->loadType = request.loadType;
    set->AddSet(std::move(request));
    mergeLoadList.push_back(std::move(set));
    Sort();
    RemoveCached();
}

void LoadManager::OnUpdate()
{
    if (!initialized)
        return;
    std::vector<LoadAsset> waiting;
    waiting.swap(waitingList);
    for (auto& request : waiting)
        PushLoadAsset(std::move(request));

    if (!mergeLoadList.empty()) {
        // A worker waiting to retry is still in the running list, so with a limit of 1 it holds
        // back other sets for that time, unless its own set is of type Cache.
        if (static_cast<int32_t>(processorRunningList.size()) < BundleConfig::MAX_DOWNLOAD_THREAD) {
            std::shared_ptr<LoadProcessor> worker;
            if (!processorIdleList.empty()) {
                worker = processorIdleList.front();
                processorIdleList.erase(processorIdleList.begin());
            } else {
                worker = std::make_shared<LoadProcessor>();
            }
            processorRunningList.push_back(worker);
            auto next = mergeLoadList.front();
            mergeLoadList.erase(mergeLoadList.begin());
            worker->Download(next, false);
            EndDownloadsAtExit();
        } else if (mergeLoadList.front()->loadType <= LoadType::LoadCache) {
            auto background = std::find_if(processorRunningList.begin(), processorRunningList.end(),
                [](const auto& w) { return w->set() && w->set()->loadType == LoadType::Cache; });
            if (background != processorRunningList.end()) {
                // The worker's set must be back in the queue before Download gives it another, or
                // its requests would be lost.
                auto worker = *background;
                // The background download starts again from the beginning later.
                mergeLoadList.push_back(worker->set());
                Sort();
                RemoveCached();
                if (!mergeLoadList.empty()) {
                    auto next = mergeLoadList.front();
                    mergeLoadList.erase(mergeLoadList.begin());
                    worker->Download(next, false);
                }
            }
        }
    }

    // Deliveries may queue further requests; those wait in waitingList for the next frame.
    const auto running = processorRunningList;
    // Goes over the copy, because Finish can take the worker out of processorRunningList through
    // Idle.
    for (const auto& worker : running) {
        worker->OnUpdate();
        if (worker->complete())
            Finish(worker);
    }
}

void LoadManager::Finish(const std::shared_ptr<LoadProcessor>& worker)
{
    auto set = worker->set();
    if (!set) {
        Idle(worker);
        return;
    }
    if (!worker->error().empty()) {
        ZRLog::PrintfWarning(worker->error() + " url: " + worker->requestedUrl() + " ---- set url: ---" + set->cdn_url + "--- md5: ---" + set->hash);
        Retry(worker, LoadError::Net);
        return;
    }
    const std::vector<uint8_t>* data = worker->bytes();
    auto& cache = CacheManager::Instance();
    const bool needsCaching = worker->remote() && !cache.IsCached(set->bundleName, set->hash);
    // Also catches a null data, which the code below dereferences.
    if (!data || static_cast<int64_t>(data->size()) != set->size) {
        // A damaged cache file is dropped, so the network retry writes it again.
        if (!worker->remote())
            cache.Discard(set->bundleName, set->hash);
        Retry(worker, LoadError::Length);
        return;
    }
    // Where the manifest gives a digest, the bytes must be the bundle it names before
    // they are used or cached; a cache file that no longer matches is dropped.
    if (!set->sha256.empty()
        && Utils::Sha256Hex(std::string_view(reinterpret_cast<const char*>(data->data()), data->size())) != set->sha256) {
        if (!worker->remote())
            cache.Discard(set->bundleName, set->hash);
        Retry(worker, LoadError::Hash);
        return;
    }
    // data comes from the worker, so delivery and caching must be done before Idle terminates it.
    // WriteToCache takes the vector by value, which gives the background write its own bytes.
    if (set->loadType <= LoadType::Load)
        PostProcessor::Instance().Process(data, set);
    if (needsCaching) {
        cache.WriteToCache(set->bundleName, set->hash, *data);
        RemoveCached();
    }
    Idle(worker);
}

void LoadManager::Retry(const std::shared_ptr<LoadProcessor>& worker, LoadError error)
{
    auto set = worker->set();
    // The waits run 1, 2, 4, 4 s for failures 0, 1, 2, 3. Capping the shift at 8 keeps it within
    // int however often the set fails.
    const float wait = std::min(BundleConfig::RETRY_WAIT * static_cast<float>(1 << std::min(set->failures, 8)), BundleConfig::RETRY_WAIT_MAX);
    ++set->failures;
    if (set->retryCount >= 1) {
        --set->retryCount;
        if (LoadProcessor::CurrentLoadCDNFailCount > LoadProcessor::MAX_LOAD_CDN_THRESHOLD)
            set->loadFlag = 1;
        ZRLog::PrintfWarning("[Bundle] " + set->bundleName + " failed (" + std::string(LoadErrorName(error)) + "), asked again in "
            + std::to_string(static_cast<int>(wait)) + " s");
        worker->Download(set, true, wait);
        return;
    }
    ZRLog::PrintfWarning("#Load Error " + std::string(LoadErrorName(error)) + " " + set->cdn_url);
    // Reached once the set's retries are used up; loadFlag 1 then means giving up. The failure
    // count is shared by all sets and grows only here. While it is at most MAX_LOAD_CDN_THRESHOLD
    // the flag goes back to 0 below, so the set gets another round; above it the flag stays 1 and
    // the next failure here is final.
    const bool final = set->loadFlag == 1;
    if (final) {
        // Unlike delivery in Finish, this happens for every loadType, with a null pointer for the
        // bytes.
        PostProcessor::Instance().Process(nullptr, set);
    } else {
        set->loadFlag = 1;
        ZRLog::PrintfWarning("[Bundle] " + set->bundleName + " failed (" + std::string(LoadErrorName(error)) + "), asked again in "
            + std::to_string(static_cast<int>(wait)) + " s");
        worker->Download(set, true, wait);
    }
    ++LoadProcessor::CurrentLoadCDNFailCount;
    if (LoadProcessor::CurrentLoadCDNFailCount <= LoadProcessor::MAX_LOAD_CDN_THRESHOLD)
        set->loadFlag = 0;
    if (final)
        Idle(worker);
}

// worker must not refer to an element of processorRunningList itself, since the erase would move
// or reset it; OnUpdate passes one from its copy.
void LoadManager::Idle(const std::shared_ptr<LoadProcessor>& worker)
{
    worker->Terminate();
    std::erase(processorRunningList, worker);
    processorIdleList.push_back(worker);
}

std::vector<std::string> LoadManager::QueuedBundles() const
{
    std::vector<std::string> names;
    for (const auto& set : mergeLoadList)
        names.push_back(set->bundleName);
    return names;
}

std::vector<std::string> LoadManager::RunningBundles() const
{
    std::vector<std::string> names;
    for (const auto& worker : processorRunningList)
        if (worker->set())
            names.push_back(worker->set()->bundleName);
    return names;
}

void LoadManager::EndDownloadsAtExit()
{
    // A download still running when the process ends must go before the engine's
    // transfer thread does. Registered once the thread exists, this runs first.
    static const bool registered = std::atexit([] {
        // Requests still queued are dropped; cache writes already started may finish.
        LoadManager::Instance().Clear();
        CacheManager::Instance().WaitForWrites();
    }) == 0;
    (void)registered;
}

// Drops queued and running requests without answering them here. Load still accepts new ones, but
// they wait until initialized is set again.
void LoadManager::Clear()
{
    initialized = false;
    waitingList.clear();
    mergeLoadList.clear();
    processorRunningList.clear();
    processorIdleList.clear();
}

}
