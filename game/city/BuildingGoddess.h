#pragma once
#include "game/city/SpecialBuilding.h"
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class UISprite;
class UITexture;
}

// The rune shrine: its tap opens the rune menu from the castle level the runes need, and
// the active set's runes circle around it. Its tap highlight loops until its menu closes.
class BuildingGoddess final : public engine::Cloneable<BuildingGoddess, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Building/goddess/goddess";
    static constexpr int32_t GODDESS_SLOT = 201;
    static constexpr float SHOW_EFFECT_DELAY = 3;
    static constexpr float RING_DEGREES_PER_FRAME = 1.6f;
    static constexpr std::array<float, 4> START_PHASES { 0.1f, 0.6f, 0.25f, 0.9f };

    engine::Weak<engine::SceneObject> effect;
    std::vector<engine::Weak<engine::UITexture>> icoRunes;
    engine::Weak<engine::SceneObject> effectRotation1;
    engine::Weak<engine::SceneObject> effectRotation2;
    int32_t length { 0 };
    int32_t currRuneID { 0 };
    std::array<float, 4> pointT { START_PHASES };

    void ShowEffect();
    void OpenDialog() override;

    std::string_view TypeName() const override { return "BuildingGoddess"; }
    const engine::MethodTable& Methods() const override;
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;

private:
    void ClearIcon(size_t i);
    // The sprite inside each icon slot, found once.
    std::vector<engine::Weak<engine::UISprite>> m_sprites;
};
