#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

class MenuList;

// The world map's interface holder; so far the map's radial menu.
class InMapUI final : public engine::Cloneable<InMapUI> {
public:
    engine::Weak<MenuList> circleMenu;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "InMapUI"; }
    bool WantsUpdate() const override { return false; }
};
