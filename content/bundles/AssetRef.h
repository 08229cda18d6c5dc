#pragma once
#include "content/bundles/AssetObject.h"
#include "content/bundles/AssetOwner.h"
#include "content/bundles/LoadSet.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
struct AnimationClip;
}

namespace ZR::AssetBundles {

// One asset by key and engine type, shared by every owner that uses it: loads its
// dependencies first, then the asset from a downloaded bundle or the built-in
// resources, answers each waiting owner once, and counts uses so that a released
// asset is unloaded after its survival time. While it is not loaded an owner gets the
// placeholder's object (a default picture) first.
class AssetRef final : public std::enable_shared_from_this<AssetRef> {
public:
    enum class Status : int32_t { LoadingDeps = 0, Loading = 1, Loaded = 2, UnLoading = 3, UnLoaded = 4, Error = 5 };
    enum class Location : int32_t { Local = 0, Remote = 1 };

    AssetRef(std::string name, std::type_index type);
    ~AssetRef();

    // Counts a use; the callback replaces the owner's earlier one. Nothing for no owner.
    void Retrieve(const AssetOwner& owner, AssetCallback callback);
    // Gives a use back; the last one starts the unload timer.
    void Release(const AssetOwner& owner);
    // Answers the waiting owners that still exist with the current asset, once.
    void CallBack();
    void UnloadDeps();

    float survivalTime() const { return m_survivalTime; }
    // Also along the placeholder chain.
    void SetSurvivalTime(float seconds);
    const std::string& name() const { return m_name; }
    std::type_index type() const { return m_type; }
    const AssetObject& asset() const { return m_asset; }
    int32_t count() const { return m_count; }
    float unloadTime() const { return m_unloadTime; }
    const std::shared_ptr<AssetRef>& proxy() const { return m_proxy; }
    Location location() const { return m_location; }
    Status status() const { return m_status; }
    // Leaves the current state (its exit action) and enters s (its entry action), also
    // when s is the current state.
    void SetStatus(Status s);
    size_t HandlerCount() const { return m_handlers.size(); }

private:
    friend class Bundles;
    struct State {
        void (AssetRef::*entry)();
        void (AssetRef::*exit)();
    };
    static const State& StateOf(Status s);
    void EnterLoadingDeps();
    void EnterLoading();
    void EnterLoaded();
    void EnterUnLoading();
    void ExitUnLoading();
    void EnterUnLoaded();
    void EnterError();
    void Nothing() { }
    void OnDownloaded(const AssetObject& object);
    void GiveBackBundleUses(int32_t uses);
    const std::shared_ptr<engine::AnimationClip>& DummyObj();

    float m_survivalTime { 10 };
    std::string m_name;
    AssetObject m_asset;
    int32_t m_count { 0 };
    float m_unloadTime { 0 };
    std::shared_ptr<AssetRef> m_proxy;
    Location m_location { Location::Local };
    Status m_status { Status::UnLoaded };
    std::vector<std::pair<AssetOwner, AssetCallback>> m_handlers;
    std::vector<const void*> m_removeHandlers;
    std::optional<std::vector<std::shared_ptr<AssetRef>>> m_depAssets;
    std::shared_ptr<engine::AnimationClip> m_dummyObj;
    std::type_index m_type;
    // Uses of the placeholder lent while this asset was absent, given back when it loads.
    int32_t m_placeholderUses { 0 };
    // Assets taken out of a loaded bundle for this reference, given back when it unloads.
    int32_t m_bundleUses { 0 };
    // Tells the dependency answers of one load cycle from those of an earlier one.
    uint64_t m_cycle { 0 };
};

}
