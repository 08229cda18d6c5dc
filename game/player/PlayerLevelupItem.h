#pragma once
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "ui/list/ViewListItem.h"
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One reward cell of the level-up panel: the item's icon in its quality frame, its name
// and its count.
class PlayerLevelupItem final : public engine::Cloneable<PlayerLevelupItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "PlayerLevelupItem";
    // Where the count sits in a right-to-left language.
    static constexpr float RTL_NUMBER_X = 12;

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UITexture> quality;
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::UILabel> number;
    // The item shown.
    ItemPtr item;

    void initData(const ItemPtr& item);

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
