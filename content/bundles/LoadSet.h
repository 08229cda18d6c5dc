#pragma once
#include "content/bundles/AssetObject.h"
#include "content/bundles/BundleConfig.h"
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ZR::AssetBundles {

// How urgent a request is; a lower number is more urgent. Only StreamingAssets and Load
// are delivered to callbacks; LoadCache and Cache only fill the file cache.
enum class LoadType : int32_t { StreamingAssets = 0, Load = 1, LoadCache = 2, Cache = 3 };
// Hash and Crc are never raised: no checksum of a bundle file is computed.
enum class LoadError : int32_t { None = 0, Net = 1, Hash = 2, Crc = 3, Length = 4 };
std::string_view LoadErrorName(LoadError error);

using AssetCallback = std::function<void(const AssetObject&)>;

// One request for one asset.
struct LoadAsset {
    std::string assetName;
    std::type_index type { typeid(EngineObject) };
    std::string url; // the bundle's CDN URL
    std::string hash;
    int64_t size { 0 };
    LoadType loadType { LoadType::Load };
    AssetCallback callback;
    std::string sha256; // empty: no digest to check
};

// One bundle's download with the requests merged into it.
struct LoadSet {
    int32_t loadFlag { 0 }; // 0: from the CDN URL (or the cache file), 1: from the server URL
    std::string bundleName;
    std::string cdn_url;
    std::string server_url;
    std::string hash;
    int64_t size { 0 };
    std::string sha256; // empty: no digest to check
    int32_t retryCount { BundleConfig::RETRY_COUNT };
    int32_t failures { 0 }; // attempts of this download that failed, for the wait before the next
    LoadType loadType { LoadType::Load };
    std::vector<LoadAsset> sets;

    // Merges a request: a callback-less twin (same asset and type) takes the request's
    // callback and the more urgent type; a callback-less request that has a twin with
    // a callback adds nothing; anything else is added.
    void AddSet(LoadAsset request);
};

}
