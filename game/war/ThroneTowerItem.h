#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}
class AllianceBadge;
class LinkButton;

// One kind of the throne's guard towers: its title and effect, and a slot a tower with
// its picture, state or holder, and a link to it on the map.
class ThroneTowerItem final : public engine::Cloneable<ThroneTowerItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ThroneTowerItem";
    // The towers of a kind beyond the slots are not shown.
    static constexpr size_t SLOTS = 4;

    engine::Weak<engine::UILabel> lblTitle, lblDesc;
    std::array<engine::Weak<engine::UITexture>, SLOTS> ico;
    std::array<engine::Weak<engine::UILabel>, SLOTS> lblStatus;
    std::array<engine::Weak<LinkButton>, SLOTS> linkCoord;
    std::array<engine::Weak<AllianceBadge>, SLOTS> badges;

    // Takes a ZRClient::ThroneTowerType.
    void SetData(const std::any& value) override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    // The links lead to the map.
    void initUI() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTowerItem"; }
    bool WantsUpdate() const override { return false; }
};
