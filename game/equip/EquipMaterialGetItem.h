#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// One source of the material sources dialog: its text and a goto button that grows to
// the left of its right edge with its label.
class EquipMaterialGetItem final : public engine::Cloneable<EquipMaterialGetItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "EquipMaterialGetItem";
    static constexpr int GOTO_PADDING = 42;
    static constexpr int ROW_TEXT_WIDTH = 740;

    engine::Weak<engine::UILabel> lblText;
    engine::Weak<engine::UILabel> lblGoto;
    engine::Weak<engine::UISprite> spGoto;
    int32_t type { -1 };

    void initUI() override;
    void SetData(const std::any& value) override;
    // Hands the source up to the dialog.
    void OnClickGoto();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "EquipMaterialGetItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
