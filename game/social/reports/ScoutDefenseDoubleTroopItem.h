#pragma once
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UITexture;
}

// One troop of a scout or reside grid: picture, name, count and tier.
class ScoutDefenseTroopItem final : public engine::Cloneable<ScoutDefenseTroopItem> {
public:
    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> lblName, lblCount, lblLevel;

    // isRough: the count is approximate ("~").
    void SetData(const ZRClient::TroopPtr& troop, bool isRough);

    std::string_view TypeName() const override { return "ScoutDefenseTroopItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// A grid row of two troops; the right one hidden when the list ends on the left.
class ScoutDefenseDoubleTroopItem final : public engine::Cloneable<ScoutDefenseDoubleTroopItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ScoutDefenseDoubleTroopItem";

    engine::Weak<ScoutDefenseTroopItem> left, right;

    // Rows of two made from the template under the grid, at unit scale; their count.
    static int FillGrid(const engine::Weak<ScoutDefenseDoubleTroopItem>& tmpl, const std::shared_ptr<engine::UIGrid>& grid,
        const std::vector<ZRClient::TroopPtr>& troops, bool isRough);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
