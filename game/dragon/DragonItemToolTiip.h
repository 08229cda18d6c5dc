#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string>
#include <string_view>

namespace engine {
class UIWidget;
}

// A tooltip with a name and a description on an item icon, shown when it is pressed.
class DragonItemToolTiip final : public engine::Cloneable<DragonItemToolTiip> {
public:
    engine::Weak<engine::UIWidget> itemIco;
    std::string name;
    std::string desc;

    void SetData(const std::string& itemName, const std::string& itemDesc);
    void ShowTooltip();

    std::string_view TypeName() const override { return "DragonItemToolTiip"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
