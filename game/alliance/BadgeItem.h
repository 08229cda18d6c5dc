#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One row of a badge wheel: the layer picture of its number and the number.
class BadgeItem final : public engine::Cloneable<BadgeItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "BadgeItem";
    static constexpr int BORDER = 0, DECO = 1, ICON = 2;

    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UITexture> txIco;

    int index() const { return m_index; }
    // type 0 border, 1 deco, 2 icon: the picture of the number str; any other type shows
    // the label only.
    void SetData(int rowIndex, const std::string& str, int type);
    // A six-digit hexadecimal colour.
    void SetColor(std::string_view color);

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BadgeItem"; }
    bool WantsUpdate() const override { return false; }

private:
    int m_index { 0 };
};
