#pragma once
#include "content/bundles/LoadProcessor.h"
#include "content/bundles/LoadSet.h"
#include "core/utils/Singleton.h"
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace ZR::AssetBundles {

// The download queue: requests for single assets become downloads of whole bundles,
// merged per bundle, run one at a time in order of urgency (a background download
// gives way to an on-demand one), checked against the manifest's byte count, retried
// at the CDN and then at the version server. Advanced once a frame on the main thread.
class LoadManager final : public Singleton<LoadManager> {
public:
    using LoadType = AssetBundles::LoadType;
    using LoadError = AssetBundles::LoadError;

    // Queues a request for the next frame. A LoadCache or Cache request for a bundle
    // whose build is in the file cache is dropped at once.
    void Load(const std::string& assetName, std::type_index type, AssetCallback callback, LoadType loadType = LoadType::Load);
    // One frame of work; nothing until the manifest has been loaded.
    void OnUpdate();

    bool initialized { false };

    // What the queue holds, for diagnostics and tests.
    size_t WaitingCount() const { return waitingList.size(); }
    std::vector<std::string> QueuedBundles() const;
    std::vector<std::string> RunningBundles() const;
    // Ends every download and forgets every request (the end of the process, tests).
    void Clear();
    void ResetForTests() { Clear(); }

private:
    void EndDownloadsAtExit();
    void PushLoadAsset(LoadAsset request);
    void Sort();
    void RemoveCached();
    void Finish(const std::shared_ptr<LoadProcessor>& worker);
    void Retry(const std::shared_ptr<LoadProcessor>& worker, LoadError error);
    void Idle(const std::shared_ptr<LoadProcessor>& worker);

    std::vector<LoadAsset> waitingList;
    std::vector<std::shared_ptr<LoadSet>> mergeLoadList;
    std::vector<std::shared_ptr<LoadProcessor>> processorRunningList;
    std::vector<std::shared_ptr<LoadProcessor>> processorIdleList;
};

}
