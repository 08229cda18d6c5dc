#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SpawnPool;
}

// The map objects' pool front: every map object is taken by template name from the
// scene's pool "Shapes" and kept by the cell layer that asked for it.
class MapCache final {
public:
    static constexpr std::string_view POOL_NAME = "Shapes";
    static constexpr std::string_view TEMPLATE_ROOT = "Prefabs/Map/MapObj/";

    static MapCache& Instance();

    // An object of the template TEMPLATE_ROOT + name: from the pool, or a copy the pool
    // does not count when the pool gives none; null when there is no such template.
    std::shared_ptr<engine::SceneObject> Spawn(const std::string& name, int32_t preload);
    // The pool was looked up and counts the object as handed out.
    bool IsSpawned(const engine::SceneObject* object) const;
    // Objects stay with the layer that spawned them.
    void DeSpawn(const engine::SceneObject*) { }

    engine::Weak<engine::SpawnPool> spawnPool;
};
