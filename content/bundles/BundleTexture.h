#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
class Texture;
}

namespace ZR::AssetBundles {

// Loads a texture asset from the content bundles; when no bundle holds it, the built-in
// texture at fallbackPath. The callback runs only with a texture. The load lives as long
// as its owner: the given component, else the HUD, else nothing holds it.
void LoadBundleTexture(const std::string& assetName, const std::string& fallbackPath,
    std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner);

}
