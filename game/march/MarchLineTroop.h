#pragma once
#include "engine/Component.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"

// Names the walking and fighting groups of a march line's template; nothing reads it.
class MarchLineTroop final : public engine::Cloneable<MarchLineTroop> {
public:
    engine::Weak<engine::SceneObject> soldierWalkingGroup, heroWalkingGroup, soldierAttackingGroup, heroAttackingGroup;

    void RemapReferences(const engine::ReferenceMap& map) override
    {
        map.Remap(soldierWalkingGroup);
        map.Remap(heroWalkingGroup);
        map.Remap(soldierAttackingGroup);
        map.Remap(heroAttackingGroup);
    }
    std::string_view TypeName() const override { return "MarchLineTroop"; }
    bool WantsUpdate() const override { return false; }
};
