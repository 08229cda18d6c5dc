#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
}

// A locked field area's cover: a tap tells the castle level that opens it; with its tip
// shown, taps go through to the unlock flag.
class CityBlockArea final : public engine::Cloneable<CityBlockArea> {
public:
    // The field area it covers.
    int32_t blockIndex { 0 };
    engine::Weak<engine::SceneObject> effect;
    std::vector<engine::Weak<engine::BoxCollider>> boxColliders;

    void Hide();
    void ShowEffect();
    void OnClick();

    std::string_view TypeName() const override { return "CityBlockArea"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
