#pragma once
#include "engine/SceneObject.h"
#include <functional>
#include <memory>

namespace engine {
class Component;
class Texture;
class UITexture;
}

// A loaded icon lands on its picture only while the view that asked for it is still
// there: a row or dialog closed before the load ends is left alone.
std::function<void(std::shared_ptr<engine::Texture>)> PictureWhileOpen(
    const engine::Weak<engine::UITexture>& picture, const engine::Weak<engine::Component>& owner);
