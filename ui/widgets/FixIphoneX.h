#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

// Moves two edge anchors inside the usable width of a notched screen; on any other screen
// its object is switched off. Computed once, when its object starts.
class FixIphoneX final : public engine::Cloneable<FixIphoneX> {
public:
    engine::Weak<engine::SceneObject> left;
    engine::Weak<engine::SceneObject> right;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "FixIphoneX"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
};
