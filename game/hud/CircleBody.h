#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}

// The body of a building circle's template: four captioned buttons and a bookmark
// button. Once created it lists the four captions and their buttons in the order info,
// upgrade, action, action 1.
class CircleBody final : public engine::Cloneable<CircleBody> {
public:
    engine::Weak<engine::UILabel> lblInfo, lblUpgrade, lblAction, lblAction1;
    engine::Weak<engine::UIButton> btnInfo, btnUpgrade, btnAction, btnAction1, btnBookmark;
    std::vector<engine::Weak<engine::UILabel>> lables;
    std::vector<engine::Weak<engine::UIButton>> buttons;

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "CircleBody"; }
    bool WantsUpdate() const override { return false; }
};
