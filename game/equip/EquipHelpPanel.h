#pragma once
#include "engine/SceneObject.h"
#include <string>

namespace engine {
class UIButton;
}
class UIHelpContent;

// The help popup of the equipment dialogs: a copy of the template's panel under the view
// at (300, -190, 0), hidden; closing it shows the help button again.
namespace EquipHelpPanel {

// helpContent holds the template until this call and the copy after it; nothing is made
// without a template.
void Make(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton,
    const std::string& titleKey, const std::string& textKey, bool isSmallWin = true);
// The help button hides itself and the panel shows.
void Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton);

}
