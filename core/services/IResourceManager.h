#pragma once
#include <cstdint>
#include <string>

// The resource paths (ResourceManager, content) as the reward display (core/reward) reads
// them, installed as Service<IResourceManager>.
class IResourceManager {
public:
    virtual ~IResourceManager() = default;
    // The sprite name of a resource type's icon.
    virtual std::string GetResourceIco(int32_t type) = 0;
};
