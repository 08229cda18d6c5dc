/*
 * Turns the bytes of a finished download into assets for the waiting callbacks. A missing
 * download, or one that cannot be opened, gives every callback an empty object. A variant bundle
 * is opened, used and closed within Process and never enters the table; any other stays open in
 * the table under its build hash. Each asset taken from a kept bundle raises its count and has to
 * be matched by one UnloadBundle call, the last of which closes the bundle.
 */
#include "content/bundles/PostProcessor.h"
#include "content/bundles/VersionManager.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace ZR::AssetBundles {

namespace {
void Deliver(const LoadAsset& request, const AssetObject& object)
{
    if (request.callback)
        engine::Guarded("bundle delivery of " + request.assetName, [&] { request.callback(object); });
}

// Unlike a successful delivery, this also calls back requests of type Cache, so no callback is
// left waiting.
void FailAll(const LoadSet& set)
{
    for (const auto& request : set.sets)
        Deliver(request, {});
}

std::shared_ptr<AssetBundle> Open(const std::vector<uint8_t>& bytes, const LoadSet& set)
{
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(bytes, &error);
    if (!bundle)
        engine::Log::Error("[Bundle] cannot open " + set.bundleName + ": " + error);
    return bundle;
}
}

AssetObject PostProcessor::BundleStatus::Load(const std::string& assetName, std::type_index type)
{
    if (!assetBundle || !assetBundle->IsOpen())
        return {};
    AssetObject object = assetBundle->LoadAsset(assetName, type);
    // Only what was really handed out is given back later.
    if (object)
        ++refCount;
    return object;
}

void PostProcessor::Process(const std::vector<uint8_t>* download, const std::shared_ptr<LoadSet>& set)
{
    if (!set)
        return;
    // Callbacks may queue or release other assets; the requests are walked on a copy.
    const LoadSet requests = *set;
    if (!download) {
        FailAll(requests);
        return;
    }
    if (VersionManager::Instance().IsVariantBundle(requests.cdn_url)) {
        auto bundle = Open(*download, requests);
        if (!bundle) {
            FailAll(requests);
            return;
        }
        AssetObject main;
        for (const auto& request : requests.sets) {
            if (request.loadType == LoadType::Cache)
                continue;
            if (request.type == typeid(engine::Template))
                main = bundle->MainAsset();
            Deliver(request, main);
        }
        // Closed only after the callbacks have run. No use was counted, so nothing has to be given
        // back for a variant bundle.
        bundle->Unload();
        return;
    }
    // A build that is already open is reused and the new bytes are not opened again; its count
    // carries on across downloads.
    auto status = GetCachedBundle(requests.hash);
    if (!status)
        status = CacheBundle(requests.hash, Open(*download, requests));
    if (!status || !status->isValid) {
        FailAll(requests);
        return;
    }
    for (const auto& request : requests.sets) {
        if (request.loadType == LoadType::Cache)
            continue;
        Deliver(request, status->Load(request.assetName, request.type));
    }
}

std::shared_ptr<PostProcessor::BundleStatus> PostProcessor::GetCachedBundle(const std::string& hash) const
{
    auto it = _bundleCache.find(hash);
    return it == _bundleCache.end() ? nullptr : it->second;
}

std::shared_ptr<PostProcessor::BundleStatus> PostProcessor::CacheBundle(const std::string& hash, std::shared_ptr<AssetBundle> bundle)
{
    // Replacing an entry would lose the count of assets still in use, so the first bundle stays
    // and the one passed in is let go.
    if (auto existing = GetCachedBundle(hash))
        return existing;
    if (!bundle)
        return nullptr;
    // The count starts at 0 because opening is not a use; BundleStatus::Load raises it per asset
    // found.
    auto status = std::make_shared<BundleStatus>(BundleStatus { std::move(bundle), 0, true });
    _bundleCache[hash] = status;
    return status;
}

void PostProcessor::UnloadBundle(const std::string& hash)
{
    auto it = _bundleCache.find(hash);
    if (it == _bundleCache.end())
        return;
    auto status = it->second;
    if (!status) {
        _bundleCache.erase(it);
        return;
    }
    // The test sees the count before the decrement: with two assets out, the first return finds 2
    // and only lowers it to 1, the second finds 1 and closes the bundle.
    if (status->refCount-- == 1) {
        if (status->assetBundle)
            status->assetBundle->Unload();
        _bundleCache.erase(it);
    }
}

void PostProcessor::UnloadBundleWithAssetName(const std::string& assetName)
{
    auto& versions = VersionManager::Instance();
    // The table is keyed by hash, so the name is followed to its CDN URL and from there to the
    // build. The manifest index must still be the one the asset was loaded under, or another hash
    // comes out.
    UnloadBundle(versions.GetHash(versions.GetCdnURL(assetName)));
}

}
