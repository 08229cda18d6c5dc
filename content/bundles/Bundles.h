#pragma once
#include "content/bundles/AssetObject.h"
#include "content/bundles/AssetOwner.h"
#include "content/bundles/AssetRef.h"
#include "content/bundles/LoadSet.h"
#include "core/utils/Singleton.h"
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace ZR::AssetBundles {

// What the game calls to use a downloadable asset: one reference per key and type,
// retrieved by an owner with a callback, released when the owner is done with it.
// The asset comes from a content bundle when the manifest lists the key, else from the
// built-in resources ("Textures/localbundle/" + a key without "/").
class Bundles final : public Singleton<Bundles> {
public:
    static constexpr float unloadUnusedTimeMax = 0.1f;

    // The reference for key and type, nothing for an empty key. A new reference gets
    // placeHolder's reference (same type) as its stand-in; an existing one keeps its own.
    // Unless refOnly, the owner retrieves it: the callback receives the object (or
    // nothing), before this returns when the asset is at hand.
    std::shared_ptr<AssetRef> LoadAsset(const AssetOwner& owner, const std::string& assetName, std::type_index type,
        AssetCallback callback = {}, const std::string& placeHolder = {}, bool refOnly = false);
    // Releases the owner's use. A key that is not cached stands for the first cached key
    // ending in "/" + key. immediate: unloaded at the next heart beat.
    void UnloadAsset(const std::string& assetName, std::type_index type, const AssetOwner& owner, bool immediate = false);
    void UnloadAsset(const std::shared_ptr<AssetRef>& ref, const AssetOwner& owner, bool immediate = false);

    // Each frame: the engine's sweep of unreferenced assets, 0.1 s after an unload.
    void OnUpdate();
    // Unloads the released references whose survival time has run out.
    void HeartBeat();

    std::shared_ptr<AssetRef> Find(const std::string& assetName, std::type_index type) const;
    size_t CacheSize() const;
    size_t UnloadQueueSize() const { return unLoadQueue.size(); }
    void ResetForTests();

    bool unloadUnused { false };
    float unloadUnusedTime { 0 };

private:
    friend class AssetRef;
    void Forget(const AssetRef& ref);
    static bool ReachesRef(const std::shared_ptr<AssetRef>& from, const AssetRef* target);

    std::map<std::string, std::map<std::type_index, std::shared_ptr<AssetRef>>> assetCache;
    std::vector<std::shared_ptr<AssetRef>> unLoadQueue;
};

}
