/*
 * Keeps instances of registered templates moving between two lists per entry: spawned, held
 * weakly, and despawned, held strongly. Register fills the idle list in advance; Spawn takes from
 * its front or makes a new instance, and Despawn puts the instance at its back. HandOut and
 * TakeBack change the spawned list and the m_filed index together, so other code should go through
 * them. Update runs the delayed culling of idle instances for each entry.
 */
#include "engine/pool/SpawnPool.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/pool/PoolManager.h"
#include <algorithm>

namespace engine {

std::shared_ptr<SpawnPool> SpawnPool::Create(const std::string& poolName, const std::shared_ptr<SceneObject>& parent)
{
    auto holder = SceneObject::Create(poolName, parent);
    return holder->AddComponent<SpawnPool>(poolName);
}

// shared_from_this needs the pool to be owned by a shared_ptr already. If the name is taken,
// PoolManager logs it and this pool works on, but cannot be found by name.
void SpawnPool::Awake() { PoolManager::Add(std::static_pointer_cast<SpawnPool>(shared_from_this())); }

// Removal goes by address, so a pool refused for a duplicate name does not unregister the one that
// holds the name.
void SpawnPool::OnDestroy() { PoolManager::Remove(this); }

SpawnPool::Entry* SpawnPool::Find(const std::string& name)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == m_entries.end() ? nullptr : &*it;
}

// The other Find only reads, so the const version can borrow it.
const SpawnPool::Entry* SpawnPool::Find(const std::string& name) const { return const_cast<SpawnPool*>(this)->Find(name); }

bool SpawnPool::HasTemplate(const std::string& name) const { return Find(name) != nullptr; }

bool SpawnPool::CreateTemplatePool(const std::string& name, std::shared_ptr<Template> tmpl, TemplatePoolSettings settings)
{
    if (!tmpl) {
        Log::Error("SpawnPool " + m_poolName + ": no template for '" + name + "'");
        return false;
    }
    // Each entry has either a template or an original object, and Make uses the one that is set.
    // The -1 means no cull wait is running.
    return Register({ name, std::move(tmpl), nullptr, settings, {}, {}, -1 });
}

bool SpawnPool::CreateTemplatePool(const std::string& name, std::shared_ptr<SceneObject> original, TemplatePoolSettings settings)
{
    if (IsNull(original)) {
        Log::Error("SpawnPool " + m_poolName + ": no template object for '" + name + "'");
        return false;
    }
    return Register({ name, nullptr, std::move(original), settings, {}, {}, -1 });
}

bool SpawnPool::Register(Entry entry)
{
    if (Find(entry.name)) {
        Log::Error("SpawnPool " + m_poolName + ": template '" + entry.name + "' is registered already");
        return false;
    }
    m_entries.push_back(std::move(entry));
    Entry& e = m_entries.back();
    // A negative amount counts as 0, and the limit also caps the preload: 10 asked with a limit of
    // 4 makes 4.
    int preload = std::max(0, e.settings.preloadAmount);
    if (e.settings.limitInstances)
        preload = std::min(preload, e.settings.limitAmount);
    for (int i = 0; i < preload; ++i)
        if (auto o = Make(e))
            Park(e, o);
    return true;
}

// Gives null when the original object has been destroyed since it was registered; preloading then
// skips the instance and Spawn returns null.
std::shared_ptr<SceneObject> SpawnPool::Make(Entry& e)
{
    auto parent = ObjectPtr();
    if (e.tmpl)
        return SceneObject::Instantiate(*e.tmpl, parent);
    if (!IsNull(e.original))
        return SceneObject::Instantiate(*e.original, parent);
    return nullptr;
}

void SpawnPool::Park(Entry& e, const std::shared_ptr<SceneObject>& o)
{
    o->SetActive(false);
    if (auto self = ObjectPtr())
        o->SetParent(self, false);
    e.despawned.push_back(o);
}

void SpawnPool::HandOut(Entry& e, const std::shared_ptr<SceneObject>& o)
{
    e.spawned.push_back({ o, o.get() });
    // The assignment replaces a record left under the same address by a destroyed instance. The
    // list iterator stays valid until this very element is erased.
    m_filed[o.get()] = { &e, std::prev(e.spawned.end()) };
}

// Ends the validity of at, and the record is only weak, so a caller that still needs the object
// must hold a shared_ptr to it first.
void SpawnPool::TakeBack(Entry& e, HandedList::iterator at)
{
    // A destroyed instance's address may have been filed again for a newer one.
    if (auto it = m_filed.find(at->raw); it != m_filed.end() && it->second.at == at)
        m_filed.erase(it);
    e.spawned.erase(at);
}

const SpawnPool::Filed* SpawnPool::FiledAs(const SceneObject* instance) const
{
    if (!instance || instance->IsDestroyed())
        return nullptr;
    auto it = m_filed.find(instance);
    // Filed under the address of a destroyed one that held it before: not this one.
    return it != m_filed.end() && it->second.at->object.Get().get() == instance ? &it->second : nullptr;
}

void SpawnPool::Prune(Entry& e)
{
    for (auto it = e.spawned.begin(); it != e.spawned.end();) {
        // Taken before TakeBack, which erases the element that it points to.
        auto next = std::next(it);
        if (!it->object)
            TakeBack(e, it);
        it = next;
    }
    std::erase_if(e.despawned, [](const std::shared_ptr<SceneObject>& o) { return IsNull(o); });
}

std::shared_ptr<SceneObject> SpawnPool::Spawn(const std::string& name, const std::shared_ptr<SceneObject>& parent)
{
    Entry* e = Find(name);
    if (!e) {
        Log::Error("SpawnPool " + m_poolName + ": no template named '" + name + "'");
        return nullptr;
    }
    // Only the limit counts the instances handed out; otherwise the idle ones destroyed
    // meanwhile are passed over as they come to the front.
    if (e->settings.limitInstances)
        Prune(*e);
    while (!e->despawned.empty() && IsNull(e->despawned.front()))
        e->despawned.pop_front();
    std::shared_ptr<SceneObject> o;
    if (!e->despawned.empty()) {
        // Idle instances are reused oldest first. While one is left, neither the limit nor Make
        // comes into play, so idle and handed-out instances together stay within the limit.
        o = e->despawned.front();
        e->despawned.pop_front();
    } else if (e->settings.limitInstances && static_cast<int>(e->spawned.size()) >= e->settings.limitAmount) {
        // Without limitFIFO a full entry gives null. The empty check covers a limit of 0, where
        // there is nothing to take back.
        if (!e->settings.limitFIFO || e->spawned.empty())
            return nullptr;
        // Take back the oldest instance handed out and hand it out again.
        o = e->spawned.front().object.Get();
        // With a limit of 2 and A, B handed out, the next Spawn returns A and the order becomes B,
        // A. Switching A off first makes the later SetActive(true) a real change of state, as for
        // an idle instance.
        TakeBack(*e, e->spawned.begin());
        if (o)
            o->SetActive(false);
    } else {
        o = Make(*e);
    }
    if (!o)
        return nullptr;
    auto target = parent ? parent : ObjectPtr();
    if (target && o->Parent() != target.get())
        o->SetParent(target, false);
    HandOut(*e, o);
    o->SetActive(true);
    return o;
}

std::shared_ptr<SceneObject> SpawnPool::Spawn(const std::string& name, Vector3 position, Quaternion rotation,
                                              const std::shared_ptr<SceneObject>& parent)
{
    auto o = Spawn(name, parent);
    if (o) {
        o->SetPosition(position);
        o->SetRotation(rotation);
    }
    return o;
}

bool SpawnPool::Despawn(const std::shared_ptr<SceneObject>& instance)
{
    if (const Filed* filed = FiledAs(instance.get())) {
        // The entry is fetched before TakeBack, because that erases the record filed points to.
        Entry& e = *filed->entry;
        TakeBack(e, filed->at);
        Park(e, instance);
        return true;
    }
    Log::Warning("SpawnPool " + m_poolName + ": " + (instance ? instance->Name() : std::string("null")) + " was not spawned by this pool");
    return false;
}

void SpawnPool::DespawnAll()
{
    for (auto& e : m_entries) {
        Prune(e);
        // Strong references are collected first, since the spawned records are weak and are all
        // gone before the first Park.
        std::vector<std::shared_ptr<SceneObject>> spawned;
        for (auto& handed : e.spawned)
            if (auto o = handed.object.Get())
                spawned.push_back(std::move(o));
        while (!e.spawned.empty())
            TakeBack(e, e.spawned.begin());
        for (auto& o : spawned)
            Park(e, o);
    }
}

bool SpawnPool::IsSpawned(const SceneObject* instance) const
{
    return FiledAs(instance) != nullptr;
}

int SpawnPool::SpawnedCount(const std::string& name) const
{
    const Entry* e = Find(name);
    // Counts live instances only, because a const method cannot prune the destroyed ones still
    // listed.
    return e ? static_cast<int>(std::count_if(e->spawned.begin(), e->spawned.end(), [](auto& h) { return static_cast<bool>(h.object); })) : 0;
}

int SpawnPool::DespawnedCount(const std::string& name) const
{
    const Entry* e = Find(name);
    return e ? static_cast<int>(std::count_if(e->despawned.begin(), e->despawned.end(), [](auto& o) { return !IsNull(o); })) : 0;
}

void SpawnPool::Cull(Entry& e, float now)
{
    Prune(e);
    // Handed-out instances count towards the total, though only idle ones are destroyed. Falling
    // to cullAbove or below cancels a running wait.
    int total = static_cast<int>(e.spawned.size() + e.despawned.size());
    if (!e.settings.cullDespawned || e.despawned.empty() || total <= e.settings.cullAbove) {
        e.cullDue = -1;
        return;
    }
    if (e.cullDue < 0) {
        e.cullDue = now + e.settings.cullDelay;
        return;
    }
    if (now < e.cullDue)
        return;
    // With cullAbove 50, 5 per pass and 58 instances, the first pass leaves 53 and starts another
    // delay; the second destroys 3 and stops at 50. A cullMaxPerPass of 0 or less still destroys
    // one per pass.
    for (int n = 0; n < std::max(1, e.settings.cullMaxPerPass) && total > e.settings.cullAbove && !e.despawned.empty(); ++n, --total) {
        auto victim = e.despawned.front();
        e.despawned.pop_front();
        SceneObject::Destroy(victim);
    }
    // Still above: wait another delay before the next pass.
    e.cullDue = total > e.settings.cullAbove && !e.despawned.empty() ? now + e.settings.cullDelay : -1;
}

void SpawnPool::Update()
{
    float now = engine::Time::TimeSinceStart();
    for (auto& e : m_entries)
        Cull(e, now);
}

}
