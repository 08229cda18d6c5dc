#pragma once
#include "engine/SceneObject.h"
#include "game/march/MapTabVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One row of a troop panel: a troop type with its count and tier, or the dragon with its
// level when the icon path names a dragon.
class MapInfoItem final : public engine::Cloneable<MapInfoItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "MapInfoItem";

    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::UILabel> lblDragonLevel;
    engine::Weak<engine::SceneObject> numGroup;
    engine::Weak<engine::UILabel> lblNum;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // A MapTabVO; anything else leaves the row as it is.
    void SetData(const std::any& value) override;
    void SetData(const std::string& icoPath, int32_t num, const std::string& name, int32_t level);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapInfoItem"; }
    bool WantsUpdate() const override { return false; }
};
