#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

// What toasts ask of the item model (installed as Service<IToastItems>).
class IToastItems {
public:
    virtual ~IToastItems() = default;
    // The item's static row name; empty when there is no row.
    virtual std::string itemName(int32_t itemId) = 0;
    // Loads an item icon ("Textures/Item/..."); done gets it once it arrives.
    virtual void loadItemIconTexture2D(const std::string& path, std::function<void(std::shared_ptr<engine::Texture>)> done) = 0;
};
