#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class UILabel;
}

// The heading of a building circle's template: its title and its number.
class CircleHeader final : public engine::Cloneable<CircleHeader> {
public:
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblNumber;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "CircleHeader"; }
    bool WantsUpdate() const override { return false; }
};
