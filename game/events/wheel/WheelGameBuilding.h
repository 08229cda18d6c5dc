#pragma once
#include "engine/Math.h"
#include "game/city/SpecialBuilding.h"
#include <string_view>

namespace engine {
class MeshRenderer;
}

// The wheel game's stand in the city: hidden when the game is switched off (unlock level
// 0); a tap opens the wheel's dialog from the unlock level.
class WheelGameBuilding final : public engine::Cloneable<WheelGameBuilding, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/City/city_clips";
    static constexpr engine::Vector2 TEXTURE_OFFSET { 0.667f, 0.196f };
    static constexpr engine::Vector2 TEXTURE_SCALE { 0.252f, 0.2f };
    static constexpr engine::Vector2 WHEEL_OFFSET { 0.667f, 0.413f };
    static constexpr engine::Vector2 WHEEL_SCALE { 0.087f, 0.087f };

    // The small wheel on the stand.
    engine::Weak<engine::MeshRenderer> wheelMaterial;

    void OpenDialog() override;
    std::string_view TypeName() const override { return "WheelGameBuilding"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};
