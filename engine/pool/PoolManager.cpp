/*
 * Keeps one process-wide list of weak references to pools, so being listed does not keep a pool
 * alive. Find and Names first drop the entries whose pool is gone, then walk the rest in the order
 * of registration. Add goes through Find, which keeps names unique among the live pools.
 */
#include "engine/pool/PoolManager.h"
#include "engine/Log.h"
#include "engine/pool/SpawnPool.h"
#include <algorithm>

namespace engine {

namespace {
std::vector<Weak<SpawnPool>>& Pools()
{
    static std::vector<Weak<SpawnPool>> pools;
    return pools;
}
void Prune() { std::erase_if(Pools(), [](const Weak<SpawnPool>& w) { return !w; }); }
}

std::shared_ptr<SpawnPool> PoolManager::Find(const std::string& poolName)
{
    Prune();
    for (auto& w : Pools())
        if (auto p = w.Get(); p && p->PoolName() == poolName)
            return p;
    return nullptr;
}

std::vector<std::string> PoolManager::Names()
{
    Prune();
    std::vector<std::string> out;
    for (auto& w : Pools())
        if (auto p = w.Get())
            out.push_back(p->PoolName());
    return out;
}

void PoolManager::Add(const std::shared_ptr<SpawnPool>& pool)
{
    if (!pool)
        return;
    if (auto existing = Find(pool->PoolName()); existing && existing != pool) {
        Log::Error("PoolManager: a pool named '" + pool->PoolName() + "' exists already; the new one is not registered");
        return;
    }
    // Adding a pool that is already listed changes nothing.
    if (!Find(pool->PoolName()))
        Pools().push_back(pool);
}

void PoolManager::Remove(const SpawnPool* pool)
{
    // Matches by address, not by name, and clears expired entries on the way.
    std::erase_if(Pools(), [pool](const Weak<SpawnPool>& w) {
        auto p = w.Get();
        return !p || p.get() == pool;
    });
}

}
