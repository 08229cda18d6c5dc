#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class SpriteRenderer;
}

// A building drawn as a set of sprites: the sprites of each of the four picture stages.
class BaseSlot final : public engine::Cloneable<BaseSlot> {
public:
    std::vector<engine::Weak<engine::SpriteRenderer>> level1, level2, level3, level4;
    std::vector<engine::Weak<engine::SpriteRenderer>> rendererList;

    // Only the sprites named as one of the level's stage are shown.
    void ShowLevel(int32_t level);
    void UpdateColor(engine::Color color);

    std::string_view TypeName() const override { return "BaseSlot"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    const std::vector<engine::Weak<engine::SpriteRenderer>>* Stage(int32_t stage) const;
};
