/*
 * Runs one named asset through its life as a state machine: Retrieve starts a pass through
 * LoadingDeps, Loading and Loaded, and the last Release moves it to UnLoading, where it waits in
 * the shared unload queue. SetStatus runs the exit step of the old state and the entry step of the
 * new one, and entry steps often set the next status themselves, so one call can run through
 * several states. Answers from dependencies and downloads can arrive late, so they check the
 * current status before acting. Uses taken from dependencies, the proxy and the bundle are
 * recorded so that they can be given back.
 */
#include "content/bundles/AssetRef.h"
#include "content/bundles/AssetKinds.h"
#include "content/bundles/Bundles.h"
#include "content/bundles/LoadManager.h"
#include "content/bundles/PostProcessor.h"
#include "content/bundles/VersionManager.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/render/AnimatorController.h"
#include <algorithm>
#include <array>
#include <set>

namespace ZR::AssetBundles {

namespace {
// The answers of one dependency step: deliveries made while the dependencies are still
// being requested only count as done; the rest are awaited.
struct DepWait {
    bool requesting { true };
    bool failed { false };
    std::set<std::string> delivered;
    std::set<std::string> waiting;
};
}

AssetRef::AssetRef(std::string name, std::type_index type) : m_name(std::move(name)), m_type(type) { }
AssetRef::~AssetRef() = default;

const AssetRef::State& AssetRef::StateOf(Status s)
{
    // Indexed by the numeric value of Status, so the rows must stay in the order of its
    // enumerators.
    static const std::array<State, 6> states { {
        { &AssetRef::EnterLoadingDeps, &AssetRef::Nothing },
        { &AssetRef::EnterLoading, &AssetRef::Nothing },
        { &AssetRef::EnterLoaded, &AssetRef::Nothing },
        { &AssetRef::EnterUnLoading, &AssetRef::ExitUnLoading },
        { &AssetRef::EnterUnLoaded, &AssetRef::Nothing },
        { &AssetRef::EnterError, &AssetRef::Nothing },
    } };
    return states[static_cast<size_t>(s)];
}

void AssetRef::SetStatus(Status s)
{
    // An entry step can drop the last outside reference, as Forget in EnterUnLoaded may; this
    // keeps the object alive until both steps return.
    auto keep = shared_from_this();
    const Status old = m_status;
    // Set before the steps run, so both see the new status. Setting the current status again still
    // runs its exit and entry.
    m_status = s;
    (this->*StateOf(old).exit)();
    (this->*StateOf(s).entry)();
}

void AssetRef::SetSurvivalTime(float seconds)
{
    std::set<const AssetRef*> seen;
    // The set of visited refs ends the walk if the proxies form a ring.
    for (AssetRef* ref = this; ref && seen.insert(ref).second; ref = ref->m_proxy.get())
        ref->m_survivalTime = seconds;
}

// Serves as this ref's owner identity towards its dependencies. AssetOwner holds it only weakly,
// so it must stay in a member for their callbacks to arrive.
const std::shared_ptr<engine::AnimationClip>& AssetRef::DummyObj()
{
    if (!m_dummyObj)
        m_dummyObj = std::make_shared<engine::AnimationClip>();
    return m_dummyObj;
}

void AssetRef::Retrieve(const AssetOwner& owner, AssetCallback callback)
{
    if (owner.IsEmpty())
        return;
    ++m_count;
    // A new use cancels a pending removal of the same owner's callback.
    std::erase(m_removeHandlers, owner.Key());
    // An owner has one waiting callback at most: a second Retrieve replaces it but still adds to
    // the count, and so needs its own Release.
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [&](const auto& h) { return h.first == owner; });
    if (it != m_handlers.end())
        it->second = callback;
    else
        m_handlers.emplace_back(owner, callback);
    if (m_asset) {
        CallBack();
    } else if (m_proxy) {
        // Until the asset is there, the proxy serves the same owner and callback. The borrowed use
        // is counted so that Release or EnterLoaded can return it.
        ++m_placeholderUses;
        m_proxy->Retrieve(owner, std::move(callback));
    }
    // Leaving UnLoading this way also takes the ref off the unload queue, which cancels the
    // pending unload.
    if (m_status != Status::LoadingDeps)
        SetStatus(Status::LoadingDeps);
}

void AssetRef::Release(const AssetOwner& owner)
{
    auto keep = shared_from_this();
    --m_count;
    // The callback is only marked here; CallBack removes it before delivering, and a Retrieve in
    // between clears the mark.
    if (!owner.IsEmpty() && std::any_of(m_handlers.begin(), m_handlers.end(), [&](const auto& h) { return h.first == owner; }))
        m_removeHandlers.push_back(owner.Key());
    if (!m_asset && m_proxy && m_placeholderUses > 0) {
        --m_placeholderUses;
        m_proxy->Release(owner);
    }
    // With two uses, the first Release leaves 1 and changes no status; the second leaves 0 and
    // starts the unloading.
    if (m_count < 1)
        SetStatus(Status::UnLoading);
}

void AssetRef::CallBack()
{
    for (const void* key : m_removeHandlers)
        std::erase_if(m_handlers, [&](const auto& h) { return h.first.Key() == key; });
    m_removeHandlers.clear();
    // A callback may retrieve again; that use waits for the next delivery.
    auto handlers = std::move(m_handlers);
    m_handlers.clear();
    // This copy keeps the object alive through the loop, even if a callback leads to m_asset being
    // cleared.
    const AssetObject asset = m_asset;
    for (auto& handler : handlers) {
        auto& callback = handler.second;
        if (callback && handler.first.Exists())
            engine::Guarded("asset callback of " + m_name, [&] { callback(asset); });
    }
}

void AssetRef::UnloadDeps()
{
    auto deps = std::move(m_depAssets);
    // A moved-from optional still counts as filled; the reset makes a second call find nothing, so
    // each use is returned once.
    m_depAssets.reset();
    if (!deps)
        return;
    for (const auto& dep : *deps)
        if (dep)
            Bundles::Instance().UnloadAsset(dep, AssetOwner(DummyObj()), false);
}

void AssetRef::EnterLoadingDeps()
{
    // Each pass gets a new number, so answers meant for an earlier pass are ignored.
    const uint64_t cycle = ++m_cycle;
    auto& versions = VersionManager::Instance();
    std::vector<std::string> deps;
    if (const auto* listed = versions.GetDepAssets(m_name))
        deps = *listed;
    auto wait = std::make_shared<DepWait>();
    std::weak_ptr<AssetRef> weak = weak_from_this();
    std::vector<std::shared_ptr<AssetRef>> refs;
    for (const auto& key : deps) {
        const BundleVO::Asset* detail = versions.GetAssetDetail(key);
        // An asset listed as its own dependency would wait for itself forever; it gets a null
        // entry, as does a key without details.
        if (!detail || (detail->name == m_name && versions.GetType(detail->type) == m_type)) {
            refs.push_back(nullptr);
            continue;
        }
        const std::string depName = detail->name;
        auto onDep = [weak, cycle, wait, depName](const AssetObject& object) {
            auto self = weak.lock();
            if (!self || self->m_cycle != cycle || self->m_status != Status::LoadingDeps)
                return;
            // Answers that come during the request loop are only noted: m_depAssets is not filled
            // yet, so going to Error now would leave the requested dependencies unreturned.
            if (wait->requesting) {
                if (!object)
                    wait->failed = true;
                wait->delivered.insert(depName);
                return;
            }
            if (!object) {
                self->SetStatus(Status::Error);
                return;
            }
            wait->waiting.erase(depName);
            // With "a" and "b" awaited, the answer for "a" leaves "b"; the answer for "b" empties
            // the set and starts the loading.
            if (wait->waiting.empty())
                self->SetStatus(Status::Loading);
        };
        refs.push_back(Bundles::Instance().LoadAsset(AssetOwner(DummyObj()), depName, versions.GetType(detail->type), onDep));
    }
    m_depAssets = refs;
    wait->requesting = false;
    // The requests above may have led to a new pass or another status; this pass then has no more
    // say.
    if (m_cycle != cycle || m_status != Status::LoadingDeps)
        return;
    if (wait->failed) {
        SetStatus(Status::Error);
        return;
    }
    for (const auto& ref : refs)
        if (ref && (ref->status() == Status::LoadingDeps || ref->status() == Status::Loading) && !wait->delivered.count(ref->name()))
            wait->waiting.insert(ref->name());
    if (wait->waiting.empty())
        SetStatus(Status::Loading);
}

void AssetRef::EnterLoading()
{
    // An object kept from an earlier pass is used again without a new load.
    if (m_asset) {
        SetStatus(Status::Loaded);
        return;
    }
    if (!VersionManager::Instance().IsInVersion(m_name)) {
        m_location = Location::Local;
        // A name with a slash is used as the path itself; "star" becomes
        // "Textures/localbundle/star".
        const std::string path = m_name.find('/') != std::string::npos ? m_name : "Textures/localbundle/" + m_name;
        m_asset = AssetKinds::LoadBuiltIn(path, m_type);
        SetStatus(Status::Loaded);
        return;
    }
    m_location = Location::Remote;
    std::weak_ptr<AssetRef> weak = weak_from_this();
    LoadManager::Instance().Load(m_name, m_type, [weak](const AssetObject& object) {
        if (auto self = weak.lock())
            self->OnDownloaded(object);
    }, LoadType::Load);
}

// Each delivered object carries one bundle use. If two loads are under way, the first object is
// kept and m_bundleUses becomes 1; the second finds an asset present and its use goes straight
// back.
void AssetRef::OnDownloaded(const AssetObject& object)
{
    if (m_status == Status::Loading) {
        if (!object) {
            SetStatus(Status::Error);
            return;
        }
        if (!m_asset) {
            m_asset = object;
            ++m_bundleUses;
        } else {
            GiveBackBundleUses(1);
        }
        SetStatus(Status::Loaded);
        return;
    }
    // Released or reloading meanwhile: keep one object for the next use, and give any
    // further asset back to its bundle at once.
    if (!object)
        return;
    // After UnLoaded the uses have already been given back, so an object kept now would hold its
    // bundle with nothing due to return it.
    if (!m_asset && m_status != Status::UnLoaded) {
        m_asset = object;
        ++m_bundleUses;
    } else {
        GiveBackBundleUses(1);
    }
}

void AssetRef::GiveBackBundleUses(int32_t uses)
{
    for (int32_t i = 0; i < uses; ++i)
        PostProcessor::Instance().UnloadBundleWithAssetName(m_name);
}

void AssetRef::EnterLoaded()
{
    const int32_t lent = m_placeholderUses;
    m_placeholderUses = 0;
    if (m_proxy)
        for (int32_t i = 0; i < lent; ++i)
            m_proxy->Release(AssetOwner());
    CallBack();
}

void AssetRef::EnterUnLoading()
{
    // Released at 100 with a survival time of 30, the asset is due at 130. It stays in m_asset
    // meanwhile, so a Retrieve before then is answered at once.
    m_unloadTime = engine::Time::TimeSinceStart() + m_survivalTime;
    Bundles::Instance().unLoadQueue.push_back(shared_from_this());
    UnloadDeps();
}

void AssetRef::ExitUnLoading()
{
    // Runs on every departure from UnLoading, so code walking the queue must expect it to shrink
    // when it changes a status.
    std::erase(Bundles::Instance().unLoadQueue, shared_from_this());
}

void AssetRef::EnterUnLoaded()
{
    auto& bundles = Bundles::Instance();
    bundles.Forget(*this);
    m_asset = {};
    m_handlers.clear();
    m_removeHandlers.clear();
    bundles.unloadUnused = true;
    // The object is dropped and the counter zeroed before the uses go back, so they are returned
    // once.
    const int32_t uses = m_bundleUses;
    m_bundleUses = 0;
    GiveBackBundleUses(uses);
}

void AssetRef::EnterError()
{
    // Must come before CallBack: a callback may retrieve again and fill m_depAssets for a new
    // pass, which would then be given back by mistake.
    UnloadDeps();
    CallBack();
}

}
