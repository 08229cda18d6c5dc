#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <array>
#include <string_view>

namespace engine {
class UIToggle;
}

// The HUD's resource bar, as far as the resource quick-get panel asks of it: the four
// resource toggles whose selected look the panel clears when it closes.
class ZRResource final : public engine::Component {
public:
    // Food, wood, stone and ore.
    std::array<engine::Weak<engine::UIToggle>, 4> resourceToggles;

    void ClearResourceSelectStatus();

    std::string_view TypeName() const override { return "ZRResource"; }
    bool WantsUpdate() const override { return false; }
};
