#pragma once
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "ui/list/GridItem.h"
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// A cell of the crafting dialog's material popup: one material of the slot's type with
// the count held; a tap hands its id to the dialog ("clickItem").
class EquipCraftingMaterial final : public engine::Cloneable<EquipCraftingMaterial, GridItem> {
public:
    ItemPtr itemVO;
    engine::Weak<engine::UITexture> quality;
    engine::Weak<engine::UILabel> number;
    engine::Weak<engine::SceneObject> select;

    void setData(const ItemPtr& item);
    void SetSelected(bool on);
    void OnClickCell();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "EquipCraftingMaterial"; }
    bool WantsUpdate() const override { return false; }
};
