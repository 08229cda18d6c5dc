#pragma once
#include <cstdint>
#include <string>

// What the shared helpers read of the resource paths (ResourceManager, subsystem 3),
// installed as Service<IResourceManager>.
class IResourceManager {
public:
    virtual ~IResourceManager() = default;
    // The sprite name of a resource type's icon.
    virtual std::string GetResourceIco(int32_t type) = 0;
};
