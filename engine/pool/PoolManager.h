#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpawnPool;

// The pools of the scenes by name. A pool registers itself when it wakes and leaves
// when it is destroyed.
struct PoolManager final {
    static std::shared_ptr<SpawnPool> Find(const std::string& poolName);
    static bool Has(const std::string& poolName) { return Find(poolName) != nullptr; }
    static std::vector<std::string> Names();

    static void Add(const std::shared_ptr<SpawnPool>& pool);
    static void Remove(const SpawnPool* pool);
};

}
