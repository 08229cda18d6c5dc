#pragma once
#include "content/bundles/AssetBundle.h"
#include "content/bundles/LoadSet.h"
#include "core/utils/Singleton.h"
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace ZR::AssetBundles {

// The bundles opened in memory, by build hash, with how many assets were taken out of
// each and not yet given back; a bundle is closed when its last asset comes back.
// Hands the assets of a finished download to the requests waiting for them.
class PostProcessor final : public Singleton<PostProcessor> {
public:
    struct BundleStatus {
        std::shared_ptr<AssetBundle> assetBundle;
        int32_t refCount { 0 };
        bool isValid { false };

        // Nothing when the bundle was closed; an asset taken out counts one use.
        AssetObject Load(const std::string& assetName, std::type_index type);
    };

    // Delivers a finished download (null: none, every callback receives nothing) to its
    // requests, skipping those of type Cache. A variant bundle hands out its main asset
    // and is closed at once; a normal one is opened once and entered in the table.
    void Process(const std::vector<uint8_t>* download, const std::shared_ptr<LoadSet>& set);

    std::shared_ptr<BundleStatus> GetCachedBundle(const std::string& hash) const;
    // Enters an opened bundle unless the hash has an entry; nothing without a bundle.
    std::shared_ptr<BundleStatus> CacheBundle(const std::string& hash, std::shared_ptr<AssetBundle> bundle);
    // Gives back one asset of the build; the last one closes it.
    void UnloadBundle(const std::string& hash);
    void UnloadBundleWithAssetName(const std::string& assetName);

    size_t Count() const { return _bundleCache.size(); }
    void ResetForTests() { _bundleCache.clear(); }

private:
    std::map<std::string, std::shared_ptr<BundleStatus>> _bundleCache;
};

}
