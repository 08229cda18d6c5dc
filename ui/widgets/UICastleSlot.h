#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class UIWidget;
}

// A player's castle at its castle level: one of 40 sets of sprites prepared in the
// template, the shown set switched on and the previous one off.
class UICastleSlot final : public engine::Cloneable<UICastleSlot> {
public:
    static constexpr int32_t MAX_LEVEL = 40;
    using Sprites = std::vector<engine::Weak<engine::UIWidget>>;

    // levels[n - 1] holds the template's sprites of castle level n.
    std::array<Sprites, MAX_LEVEL> levels;
    // Castle level to its sprites; built when the slot first becomes active.
    std::map<int32_t, Sprites> dic;
    // The level shown; 0 for none.
    int32_t preIndex { 0 };

    // Levels outside 1..40 show the nearest end; nothing before the slot became active.
    void ShowLevel(int32_t level);

    UICastleSlot() = default;
    // A copy builds its own table when it wakes.
    UICastleSlot(const UICastleSlot& other) : Cloneable(other), levels(other.levels) { }

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "UICastleSlot"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
