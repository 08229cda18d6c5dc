#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// A small troop cell: the troop's icon, its count and its level (the type id's last two
// digits); its parts hidden for no count or no type.
class EmbassyVIewLittleItem final : public engine::Cloneable<EmbassyVIewLittleItem, engine::Component> {
public:
    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UILabel> lblLevel;

    // reset: the cell's transform back to the identity first.
    void setData(const std::string& troopID, int32_t troopNum, bool reset);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "EmbassyVIewLittleItem"; }
    bool WantsUpdate() const override { return false; }
};
