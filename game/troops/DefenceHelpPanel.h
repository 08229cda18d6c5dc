#pragma once
#include "engine/SceneObject.h"

namespace engine {
class UIButton;
}
class UIHelpContent;

// The help panel the wall and trap dialogs make from their template under the view: at
// (250, -165, 0), hidden, "common.defense" over "trap.desc" in the small window form; its
// close shows the help button again.
namespace DefenceHelpPanel {

// helpContent holds the template until this call and the instance after it; nothing is
// made without a template.
void Make(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton);
// The help button hides itself and the panel shows.
void Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton);

}
