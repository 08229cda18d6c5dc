#pragma once
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class UIGrid;
class UISprite;
class UITexture;
}

// The gem socket strip drawn over an equipment icon: per socket its sprite, the gem's
// icon (inside a parent of its own) and a lock mark, laid out by a grid. Its template is
// drawn for an icon 256 wide.
class EquipInlay final : public engine::Cloneable<EquipInlay> {
public:
    static constexpr std::string_view PATH = "Prefabs/UI/equip/EquipInlay";
    static constexpr size_t SOCKETS = 4;
    static constexpr float width = 256;
    using Slots = std::array<int32_t, SOCKETS>;

    engine::Weak<engine::UIGrid> grid;
    std::array<engine::Weak<engine::UITexture>, SOCKETS> icon;
    std::array<engine::Weak<engine::UISprite>, SOCKETS> hole;
    std::array<engine::Weak<engine::SceneObject>, SOCKETS> locks;
    // What it drew last.
    std::optional<Slots> holes;
    std::optional<Slots> gems;

    std::string_view TypeName() const override { return "EquipInlay"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};
