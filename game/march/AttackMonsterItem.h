#pragma once
#include "game/march/AttackMonsterItemVo.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}

// A reward cell: an item icon with its quality frame, or a resource sprite with its
// amount; with a border its tap shows the item's tooltip.
class AttackMonsterItem final : public engine::Cloneable<AttackMonsterItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AttackMonsterItem";
    static constexpr std::string_view ICO_CHILD = "ico";

    engine::Weak<engine::UITexture> _ico;
    engine::Weak<engine::UISprite> _sprite;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UILabel> lblNumber;
    engine::Weak<engine::SceneObject> border;
    engine::Weak<engine::UITexture> imgQuality;
    std::shared_ptr<AttackMonsterItemVo> vo;
    bool displayBorder { false };

    void initData(const std::shared_ptr<AttackMonsterItemVo>& entry, bool showBorder, bool displayCount);
    void ShowTooltip();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
