#pragma once
#include "engine/SceneObject.h"
#include <string>

namespace engine {
class UIButton;
}
class UIHelpContent;

// The help panel the alliance store's pages make from their template under the view: at
// (300, -190, 0), hidden; its close shows the help button again.
namespace AllianceStoreHelpPanel {

// helpContent holds the template until this call and the instance after it.
void Make(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent);
// The translated title and text, and the close that brings the help button back.
void SetTexts(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton, const std::string& titleKey,
    const std::string& textKey);
// The help button hides itself and the panel shows.
void Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton);

}
