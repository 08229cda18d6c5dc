/*
 * Hands out map objects by short name, adding a template to the pool the first time it is asked
 * for and copying the template directly when the pool gives no object.
 */
#include "game/map/MapCache.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"

MapCache& MapCache::Instance()
{
    static MapCache instance;
    return instance;
}

std::shared_ptr<engine::SceneObject> MapCache::Spawn(const std::string& name, int32_t preload)
{
    // Looked up again only once the pool held is gone (a new map scene has its own).
    auto pool = spawnPool.Get();
    if (!pool) {
        pool = engine::PoolManager::Find(std::string(POOL_NAME));
        spawnPool = pool;
    }
    const std::string path = std::string(TEMPLATE_ROOT) + name;
    std::shared_ptr<engine::Template> tmpl;
    // The settings apply only when the pool first learns the name, so a different preload in a
    // later call has no effect.
    if (pool && !pool->HasTemplate(name)) {
        tmpl = engine::Resources::LoadTemplate(path);
        if (tmpl) {
            engine::TemplatePoolSettings settings;
            settings.preloadAmount = preload;
            settings.limitInstances = false;
            settings.cullDespawned = true;
            settings.cullAbove = 20;
            settings.cullDelay = 60;
            pool->CreateTemplatePool(name, tmpl, settings);
        }
    }
    if (pool && pool->HasTemplate(name))
        if (auto spawned = pool->Spawn(name))
            return spawned;
    // A template loaded above for the pool is reused here instead of being loaded again.
    if (!tmpl)
        tmpl = engine::Resources::LoadTemplate(path);
    if (!tmpl) {
        ZRLog::PrintfError("No map object template " + path);
        return nullptr;
    }
    return engine::SceneObject::Instantiate(*tmpl);
}

bool MapCache::IsSpawned(const engine::SceneObject* object) const
{
    // No lookup happens here: before the first Spawn the answer is false, as it is for a directly
    // made copy.
    auto pool = spawnPool.Get();
    return pool && object && pool->IsSpawned(object);
}
