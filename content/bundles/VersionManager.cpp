/*
 * Flattens the bundle manifest into hash maps so that lookups need no walk through the bundles.
 * Init fills two groups: maps from asset key to bundle name, URLs and details, and one from CDN
 * URL to the build's hash, size and variant flag. Finding an asset's hash therefore takes two
 * steps, GetCdnURL and then GetHash. The getters hand out references and pointers into these maps,
 * which the next Init invalidates.
 */
#include "content/bundles/VersionManager.h"
#include "content/bundles/AssetKinds.h"
#include "content/bundles/BundleConfig.h"
#include "content/bundles/LoadManager.h"
#include "core/logging/ZRLog.h"

namespace ZR::AssetBundles {

namespace {
// The text getters return references, so a miss needs an object that outlives the call.
const std::string kEmpty;

template <typename Map>
const std::string& Text(const Map& map, const std::string& key)
{
    if (key.empty())
        return kEmpty;
    auto it = map.find(key);
    return it == map.end() ? kEmpty : it->second;
}
}

void VersionManager::Init(const std::optional<BundleVO>& record)
{
    if (!record)
        return;
    Clear();
    // The record is kept beside the index because BackgroundLoad walks its bundles.
    m_bundleVO = record;
    for (const auto& bundle : m_bundleVO->bundles) {
        const std::string cdn = BundleConfig::BUNDLE_CDN_PATH + bundle.name;
        const std::string server = BundleConfig::BUNDLE_SERVER_PATH + bundle.name;
        // Both URLs are a fixed prefix plus the name, so bundles of equal name collide here. The
        // second is skipped whole: its assets are not indexed either.
        if (url2assetinfo.count(cdn)) {
            ZRLog::PrintfError("[Duplicate bundle key]" + cdn);
            continue;
        }
        url2assetinfo[cdn] = AssetInfo { bundle.size, bundle.hash, bundle.isVariant, bundle.sha256 };
        for (const auto& [key, asset] : bundle.content) {
            // try_emplace keeps the first entry. Since all five maps are filled together, they
            // agree on the owner: a key listed by bundles A and B gets its URLs, name,
            // dependencies and details from A.
            asset2urlcdn.try_emplace(key, cdn);
            asset2urlserver.try_emplace(key, server);
            asset2bundle.try_emplace(key, bundle.name);
            asset2DepAssets.try_emplace(key, asset.deps);
            asset2Detail.try_emplace(key, asset);
        }
    }
}

// Every map has to be emptied together; a leftover entry would block the new one, because Init
// does not overwrite asset keys.
void VersionManager::Clear()
{
    m_bundleVO.reset();
    url2assetinfo.clear();
    asset2urlcdn.clear();
    asset2urlserver.clear();
    asset2bundle.clear();
    asset2DepAssets.clear();
    asset2Detail.clear();
}

const std::string& VersionManager::GetCdnURL(const std::string& assetName) const { return Text(asset2urlcdn, assetName); }
const std::string& VersionManager::GetServerURL(const std::string& assetName) const { return Text(asset2urlserver, assetName); }
const std::string& VersionManager::GetBundleName(const std::string& assetName) const { return Text(asset2bundle, assetName); }

const std::string& VersionManager::GetHash(const std::string& url) const
{
    auto it = url.empty() ? url2assetinfo.end() : url2assetinfo.find(url);
    return it == url2assetinfo.end() ? kEmpty : it->second.hash;
}

const std::string& VersionManager::GetSha256(const std::string& url) const
{
    auto it = url.empty() ? url2assetinfo.end() : url2assetinfo.find(url);
    return it == url2assetinfo.end() ? kEmpty : it->second.sha256;
}

// An unknown URL gives 0, which cannot be told apart from a size of 0 in the manifest.
int64_t VersionManager::GetSize(const std::string& url) const
{
    auto it = url.empty() ? url2assetinfo.end() : url2assetinfo.find(url);
    return it == url2assetinfo.end() ? 0 : it->second.size;
}

bool VersionManager::IsVariantBundle(const std::string& url) const
{
    auto it = url.empty() ? url2assetinfo.end() : url2assetinfo.find(url);
    return it != url2assetinfo.end() && it->second.isVariant;
}

// Null means the asset is not in the index; a listed asset without dependencies gives an empty
// list.
const std::vector<std::string>* VersionManager::GetDepAssets(const std::string& assetName) const
{
    auto it = asset2DepAssets.find(assetName);
    return it == asset2DepAssets.end() ? nullptr : &it->second;
}

const BundleVO::Asset* VersionManager::GetAssetDetail(const std::string& assetName) const
{
    auto it = asset2Detail.find(assetName);
    return it == asset2Detail.end() ? nullptr : &it->second;
}

bool VersionManager::IsInVersion(const std::string& assetName) const { return !GetCdnURL(assetName).empty(); }

std::type_index VersionManager::GetType(std::string_view typeName) const { return AssetKinds::TypeOf(typeName); }

void VersionManager::BackgroundLoad() const
{
    if (!m_bundleVO)
        return;
    // Requests go in one per asset, without a callback, so nothing is delivered; merging them into
    // bundle downloads is left to the queue.
    for (const auto& bundle : m_bundleVO->bundles)
        for (const auto& [key, asset] : bundle.content)
            LoadManager::Instance().Load(key, GetType(asset.type), nullptr, LoadType::Cache);
}

}
