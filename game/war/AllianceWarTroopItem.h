#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One troop cell of a rally slot: the troop's icon, its count and its level; type 0 is the
// empty cell that completes a row of two.
class AllianceWarTroopItem final : public engine::Cloneable<AllianceWarTroopItem> {
public:
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> lblCount, lblLevel;

    void initData(int32_t type_id, int64_t count);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceWarTroopItem"; }
    bool WantsUpdate() const override { return false; }
};
