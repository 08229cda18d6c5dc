/*
 * Holds one AssetRef per key and type and drives their unloading. LoadAsset finds or makes the
 * reference and lets the owner retrieve it, while UnloadAsset finds it and passes the release on.
 * HeartBeat moves references whose time is up to UnLoaded, and OnUpdate runs the engine's sweep a
 * little after unloadUnused was set. AssetRef is a friend and can reach the same cache and queue.
 */
#include "content/bundles/Bundles.h"
#include "core/logging/ZRLog.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include <exception>
#include <set>

namespace ZR::AssetBundles {

std::shared_ptr<AssetRef> Bundles::LoadAsset(const AssetOwner& owner, const std::string& assetName, std::type_index type,
    AssetCallback callback, const std::string& placeHolder, bool refOnly)
{
    if (assetName.empty())
        return nullptr;
    std::shared_ptr<AssetRef> ref = Find(assetName, type);
    if (!ref) {
        ref = std::make_shared<AssetRef>(assetName, type);
        assetCache[assetName][type] = ref;
        if (!placeHolder.empty() && placeHolder != assetName) {
            auto stand = LoadAsset(owner, placeHolder, type, {}, {}, true);
            // A chain that leads back here would never end.
            if (stand && !ReachesRef(stand, ref.get()))
                ref->m_proxy = stand;
            else
                ZRLog::PrintfWarning("[Bundle] placeholder " + placeHolder + " of " + assetName + " leads back to it; not used");
        }
    }
    if (!refOnly)
        ref->Retrieve(owner, [callback = std::move(callback)](const AssetObject& object) {
            if (callback)
                callback(object);
        });
    return ref;
}

bool Bundles::ReachesRef(const std::shared_ptr<AssetRef>& from, const AssetRef* target)
{
    // The set ends the walk on a chain that closes on itself without passing the target, where the
    // second insert of a reference fails.
    std::set<const AssetRef*> seen;
    for (const AssetRef* ref = from.get(); ref && seen.insert(ref).second; ref = ref->m_proxy.get())
        if (ref == target)
            return true;
    return false;
}

void Bundles::UnloadAsset(const std::string& assetName, std::type_index type, const AssetOwner& owner, bool immediate)
{
    if (assetName.empty())
        return;
    try {
        auto it = assetCache.find(assetName);
        if (it == assetCache.end()) {
            // The slash is part of the suffix, so "icon" finds "ui/icon" but not "myicon". The map
            // is sorted: of "a/icon" and "b/icon" the first is taken, and if it lacks the type no
            // other key is tried.
            const std::string suffix = "/" + assetName;
            for (it = assetCache.begin(); it != assetCache.end(); ++it)
                if (it->first.size() > suffix.size() && it->first.compare(it->first.size() - suffix.size(), suffix.size(), suffix) == 0)
                    break;
            if (it == assetCache.end())
                return;
        }
        auto found = it->second.find(type);
        if (found == it->second.end())
            return;
        auto ref = found->second;
        // Must come before Release, which starts the unload timer when the last use goes.
        if (immediate)
            ref->SetSurvivalTime(0);
        ref->Release(owner);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("-----UnloadAsset:") + e.what());
    }
}

void Bundles::UnloadAsset(const std::shared_ptr<AssetRef>& ref, const AssetOwner& owner, bool immediate)
{
    if (ref)
        UnloadAsset(ref->name(), ref->type(), owner, immediate);
}

void Bundles::OnUpdate()
{
    if (!unloadUnused)
        return;
    // Tested before the frame's time is added: at 0.04 s a frame the sum grows to 0.04, 0.08 and
    // 0.12, and the fourth call sweeps.
    if (unloadUnusedTime >= unloadUnusedTimeMax) {
        unloadUnused = false;
        unloadUnusedTime = 0;
        engine::Resources::UnloadUnusedAssets();
        return;
    }
    unloadUnusedTime += engine::Time::DeltaTime();
}

void Bundles::HeartBeat()
{
    const float now = engine::Time::TimeSinceStart();
    // A copy, because a change of status may alter unLoadQueue during the loop; it also keeps the
    // references alive.
    const auto queue = unLoadQueue;
    for (auto it = queue.rbegin(); it != queue.rend(); ++it)
        if ((*it)->status() == AssetRef::Status::UnLoading && (*it)->unloadTime() <= now)
            (*it)->SetStatus(AssetRef::Status::UnLoaded);
}

std::shared_ptr<AssetRef> Bundles::Find(const std::string& assetName, std::type_index type) const
{
    auto it = assetCache.find(assetName);
    if (it == assetCache.end())
        return nullptr;
    auto found = it->second.find(type);
    return found == it->second.end() ? nullptr : found->second;
}

size_t Bundles::CacheSize() const
{
    size_t n = 0;
    for (const auto& [key, byType] : assetCache)
        n += byType.size();
    return n;
}

void Bundles::Forget(const AssetRef& ref)
{
    auto it = assetCache.find(ref.name());
    if (it == assetCache.end())
        return;
    // The address is compared too, so an old reference cannot remove a newer one under its key.
    // The erase may destroy ref, which is not used after it.
    auto found = it->second.find(ref.type());
    if (found != it->second.end() && found->second.get() == &ref)
        it->second.erase(found);
    // An empty inner map left behind could stop the suffix search in UnloadAsset at a key with
    // nothing to release.
    if (it->second.empty())
        assetCache.erase(it);
}

void Bundles::ResetForTests()
{
    assetCache.clear();
    unLoadQueue.clear();
    unloadUnused = false;
    unloadUnusedTime = 0;
}

}
