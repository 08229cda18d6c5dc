#pragma once
#include "engine/Component.h"
#include <memory>
#include <string_view>

namespace engine {
class Material;
}

// The love gauge: a liquid whose level is its material's "_WaterHeight", 0 to 1.
class SimpleWater final : public engine::Cloneable<SimpleWater> {
public:
    static constexpr std::string_view WATER_HEIGHT = "_WaterHeight";
    // A level that shows at all shows at least this much.
    static constexpr float MIN_SHOWN = 0.1f;

    std::shared_ptr<engine::Material> material;
    float waterHeight { 0 };

    // The level is written at once, whatever isRightNow and tweenAlpha ask.
    void SetHeight(float height, bool isRightNow, bool tweenAlpha);

    std::string_view TypeName() const override { return "SimpleWater"; }
    bool WantsUpdate() const override { return false; }
};
