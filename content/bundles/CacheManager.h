#pragma once
#include "content/bundles/BundleVO.h"
#include "core/utils/Singleton.h"
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZR::AssetBundles {

// The downloaded bundle files, one per bundle build, in the persistent folder's
// "WWWCache/" as hash + "-" + name (each "/" of the name written "__"; a name that this
// would confuse with another is written escaped, see FileName). A build counts
// as cached once its file is complete on disk and matches the manifest. Writes finish
// on a worker thread; the map of cached builds is guarded for that.
class CacheManager final : public Singleton<CacheManager> {
public:
    static constexpr std::string_view SEPARATOR = "-";

    CacheManager() = default;
    ~CacheManager();

    // Rebuilds the map from the folder: files of a build the manifest replaced, or whose
    // length differs from the manifest's (a write cut short), are deleted; files of
    // bundles the manifest does not list stay. Nothing happens for an absent record.
    void Init(const std::optional<BundleVO>& record);
    bool IsCached(const std::string& bundleName, const std::string& hash) const;
    // "file://" + the cached file, or empty text when that build is not cached.
    std::string GetCachePath(const std::string& bundleName, const std::string& hash) const;
    // Writes the build's file in the background; it counts as cached once written.
    void WriteToCache(const std::string& bundleName, const std::string& hash, std::vector<uint8_t> bytes);
    // Forgets a cached build that proved damaged and deletes its file.
    void Discard(const std::string& bundleName, const std::string& hash);
    // Deletes the folder with everything in it; false when anything fails.
    bool CleanCache();

    static std::string CacheFolder();
    // hash + "-" + the name with each "/" written "__"; when that would not read back as
    // this name alone (a name holding "__", for one), hash + "-__" + the name with "%"
    // written "%25" and "/" written "%2F".
    static std::string FileName(const std::string& bundleName, const std::string& hash);
    // Bundle name and hash of a cache file name, split at the first "-" (a hash has none);
    // nothing for a name no build is written under.
    static std::optional<std::pair<std::string, std::string>> ParseFileName(std::string_view fileName);

    // Blocks until the writes started so far have finished (tests, shutdown).
    void WaitForWrites();
    void ResetForTests();

private:
    struct States {
        std::string filePath;
        std::string bundleName;
        std::string hash;
        std::vector<uint8_t> bytes;
    };
    void Write(States state);

    mutable std::mutex m_lock; // guards m_cacheMap, read every frame, written by the workers
    std::map<std::string, std::string> m_cacheMap;
    std::mutex m_fileLock; // one file operation at a time
    std::vector<std::future<void>> m_writes;
};

}
