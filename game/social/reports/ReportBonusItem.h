#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// One bonus line: the property's name and, where the template has one, its signed value.
class ReportBonusItem final : public engine::Cloneable<ReportBonusItem> {
public:
    engine::Weak<engine::UILabel> lblBonus;
    // Optional in a template.
    engine::Weak<engine::UILabel> lblBonusValue;
    engine::Weak<engine::UISprite> imgArrow;

    // A flat value (isValue) has no "%".
    void SetData(const std::string& bonusName, bool displayArrow, float bonusValue, bool isValue);

    std::string_view TypeName() const override { return "ReportBonusItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
