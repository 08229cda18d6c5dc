#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipBuffText.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}

// One bonus row of the equipment detail dialog, its background alternating by index.
class EquipDetailItem final : public engine::Cloneable<EquipDetailItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "EquipDetailItem";

    engine::Weak<engine::UILabel> bonusTitle;
    engine::Weak<engine::UILabel> bonus;
    engine::Weak<engine::SceneObject> odd;
    engine::Weak<engine::SceneObject> even;

    // Row i of texts; an index outside the table shows nothing but the background.
    void SetData(const EquipBuffText::TextTable& texts, int i);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "EquipDetailItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
