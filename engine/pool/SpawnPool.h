#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Template;

// How one template's instances are kept.
struct TemplatePoolSettings {
    int preloadAmount { 1 };      // made in advance, inactive
    bool limitInstances { false };
    int limitAmount { 100 };      // with the limit: at most this many instances
    bool limitFIFO { false };     // at the limit, take back the oldest handed out
    bool cullDespawned { false }; // destroy idle instances above cullAbove...
    int cullAbove { 50 };
    float cullDelay { 60 };       // ...once this many seconds have passed above it
    int cullMaxPerPass { 5 };
};

// A named pool of scene objects (a component on its own object, found by name through
// PoolManager). Each template registered under a name keeps its instances: Spawn hands
// out an idle one (activated) or makes a new one; Despawn deactivates an instance and
// parks it under the pool's object.
class SpawnPool final : public Component {
public:
    explicit SpawnPool(std::string poolName) : m_poolName(std::move(poolName)) { }
    // A new active object named poolName carrying a pool of that name.
    static std::shared_ptr<SpawnPool> Create(const std::string& poolName, const std::shared_ptr<SceneObject>& parent = nullptr);

    const std::string& PoolName() const { return m_poolName; }

    // False (and an error) for an empty template or a name already registered.
    bool CreateTemplatePool(const std::string& name, std::shared_ptr<Template> tmpl, TemplatePoolSettings settings = {});
    bool CreateTemplatePool(const std::string& name, std::shared_ptr<SceneObject> original, TemplatePoolSettings settings = {});
    bool HasTemplate(const std::string& name) const;

    // An instance under parent (the pool's object when null), active. Null for an
    // unknown name or at the instance limit.
    std::shared_ptr<SceneObject> Spawn(const std::string& name, const std::shared_ptr<SceneObject>& parent = nullptr);
    std::shared_ptr<SceneObject> Spawn(const std::string& name, Vector3 position, Quaternion rotation,
                                       const std::shared_ptr<SceneObject>& parent = nullptr);
    // False (logged) for an object this pool did not hand out.
    bool Despawn(const std::shared_ptr<SceneObject>& instance);
    void DespawnAll();
    bool IsSpawned(const SceneObject* instance) const;

    int SpawnedCount(const std::string& name) const;
    int DespawnedCount(const std::string& name) const;
    int TotalCount(const std::string& name) const { return SpawnedCount(name) + DespawnedCount(name); }

    std::string_view TypeName() const override { return "SpawnPool"; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // An instance handed out; its address stays as the key it was filed under.
    struct Handed {
        Weak<SceneObject> object;
        const SceneObject* raw;
    };
    using HandedList = std::list<Handed>;
    struct Entry {
        std::string name;
        std::shared_ptr<Template> tmpl;
        std::shared_ptr<SceneObject> original;
        TemplatePoolSettings settings;
        HandedList spawned; // oldest first
        std::deque<std::shared_ptr<SceneObject>> despawned; // oldest first
        float cullDue { -1 };
    };
    // Where a handed-out instance is filed, so that it is found without a walk.
    struct Filed {
        Entry* entry;
        HandedList::iterator at;
    };
    bool Register(Entry entry);
    Entry* Find(const std::string& name);
    const Entry* Find(const std::string& name) const;
    std::shared_ptr<SceneObject> Make(Entry& e);
    void Park(Entry& e, const std::shared_ptr<SceneObject>& o);
    void Cull(Entry& e, float now);
    void Prune(Entry& e);
    void HandOut(Entry& e, const std::shared_ptr<SceneObject>& o);
    void TakeBack(Entry& e, HandedList::iterator at);
    const Filed* FiledAs(const SceneObject* instance) const;

    std::string m_poolName;
    // A deque: entries stay where they are as more come, and so do their filed instances.
    std::deque<Entry> m_entries;
    std::unordered_map<const SceneObject*, Filed> m_filed;
};

}
