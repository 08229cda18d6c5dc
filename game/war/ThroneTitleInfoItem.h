#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include "ui/list/ViewListItem.h"
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class ThroneTitleInfoPlayer;

// A row of the king page: the reward titles (row 0) or the punishment titles, one holder
// slot each.
class ThroneTitleInfoItem final : public engine::Cloneable<ThroneTitleInfoItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ThroneTitleInfoItem";
    static constexpr size_t SLOTS = 8;

    // What a row shows: its number and its titles (at most SLOTS).
    struct Row {
        int index { 0 };
        std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>> titles;
    };

    engine::Weak<engine::UILabel> lblHeader;
    std::array<engine::Weak<ThroneTitleInfoPlayer>, SLOTS> slots;

    void SetData(const std::any& value) override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTitleInfoItem"; }
    bool WantsUpdate() const override { return false; }
};
