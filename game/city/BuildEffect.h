#pragma once
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include <cstdint>
#include <string_view>
#include <vector>

class ExtProgressbar;

// The construct dialog's effect bars: one two-layer bar an effect of the building's level,
// the present value fixed and the next level's moving, both against the highest level's.
class BuildEffect final : public engine::Cloneable<BuildEffect> {
public:
    engine::Weak<ExtProgressbar> bar;
    std::vector<engine::Weak<ExtProgressbar>> sliderList;
    int32_t offset { 50 };

    // The height used: the number of bars times the row pitch.
    int32_t SetData(const ZRClient::BuildingPtr& build);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BuildEffect"; }
    bool WantsUpdate() const override { return false; }
};
