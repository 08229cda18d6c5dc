#pragma once
#include "content/bundles/BundleVO.h"
#include "core/utils/Singleton.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ZR::AssetBundles {

// The index of the bundle manifest: which bundle holds an asset, at which URLs, with
// which hash and size. An asset the index does not list comes from the built-in
// resources. Keys, URLs and type names it does not know give empty values.
class VersionManager final : public Singleton<VersionManager> {
public:
    struct AssetInfo {
        int64_t size { 0 };
        std::string hash;
        bool isVariant { false };
        std::string sha256; // empty: the manifest gave no digest
    };

    // Rebuilds the index; nothing happens for an absent record. A bundle whose CDN URL is taken already is logged
    // ("[Duplicate bundle key]") and skipped; an asset key listed by several bundles
    // belongs to the first.
    void Init(const std::optional<BundleVO>& record);

    const std::string& GetCdnURL(const std::string& assetName) const;
    const std::string& GetServerURL(const std::string& assetName) const;
    const std::string& GetBundleName(const std::string& assetName) const;
    const std::string& GetHash(const std::string& url) const;
    // The bundle's SHA-256 the manifest gave; empty when none.
    const std::string& GetSha256(const std::string& url) const;
    int64_t GetSize(const std::string& url) const;
    bool IsVariantBundle(const std::string& url) const;
    const std::vector<std::string>* GetDepAssets(const std::string& assetName) const;
    const BundleVO::Asset* GetAssetDetail(const std::string& assetName) const;
    bool IsInVersion(const std::string& assetName) const;
    // The engine type of a known kind; EngineObject for any other name.
    std::type_index GetType(std::string_view typeName) const;

    // Queues every asset of the manifest for the file cache, behind every on-demand load.
    void BackgroundLoad() const;

    const std::optional<BundleVO>& bundleVO() const { return m_bundleVO; }
    void ResetForTests() { Clear(); }

private:
    void Clear();

    std::optional<BundleVO> m_bundleVO;
    std::unordered_map<std::string, AssetInfo> url2assetinfo;
    std::unordered_map<std::string, std::string> asset2urlcdn;
    std::unordered_map<std::string, std::string> asset2urlserver;
    std::unordered_map<std::string, std::string> asset2bundle;
    std::unordered_map<std::string, std::vector<std::string>> asset2DepAssets;
    std::unordered_map<std::string, BundleVO::Asset> asset2Detail;
};

}
