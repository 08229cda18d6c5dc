#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <memory>
#include <string_view>

namespace engine {
class Material;
}

// Scrolls the two normal maps of a water material while it plays; each offset
// coordinate that passes 1 either way jumps back by 1.
class WaterScript final : public engine::Cloneable<WaterScript> {
public:
    static constexpr int SHADER_LOD = 300;

    engine::Vector2 scrollSpeed1 {};
    engine::Vector2 scrollSpeed2 {};
    std::shared_ptr<engine::Material> material;
    engine::Vector2 offset1 {};
    engine::Vector2 offset2 {};
    bool isPlay { false };

    void play() { isPlay = true; }
    void stop() { isPlay = false; }

    WaterScript() = default;
    // A copy takes its own renderer's material when it starts.
    WaterScript(const WaterScript& other) : Cloneable(other), scrollSpeed1(other.scrollSpeed1), scrollSpeed2(other.scrollSpeed2) { }

    std::string_view TypeName() const override { return "WaterScript"; }
    void Start() override;
    void Update() override;
};
