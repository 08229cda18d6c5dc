#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// A dragon's icon and level in a row of the reports, rallies and reinforcements.
class DragonReportItem final : public engine::Cloneable<DragonReportItem> {
public:
    // The part other rows place ("icon" and "level" under it).
    static constexpr std::string_view PATH = "Prefabs/UI/Dragon/DragonReportItem";

    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> level;

    void SetData(int32_t dragon_type, int32_t dragon_level);

    std::string_view TypeName() const override { return "DragonReportItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
