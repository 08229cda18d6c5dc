#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include <string_view>

namespace engine {
class UIButton;
}
class UIHelpContent;

// The rune pages' common part: the help popup over the page.
class BaseRuneDialog : public ZRContent {
public:
    engine::Weak<engine::UIButton> btnHelp;
    // The template until the page wakes, its copy after.
    engine::Weak<UIHelpContent> helpContent;

    void OnClickHelp();

    std::string_view TypeName() const override { return "BaseRuneDialog"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
