/*
 * Builds and opens a dialog's help popup through UIHelpContent; Make has to come before Open, and
 * within it the copy comes before the texts, which go on the copy and not on the template.
 */
#include "game/equip/EquipHelpPanel.h"
#include "core/utils/Translate.h"
#include "ui/widgets/UIHelpContent.h"

namespace EquipHelpPanel {

void Make(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton,
    const std::string& titleKey, const std::string& textKey, bool isSmallWin)
{
    UIHelpContent::CopyUnder(view, helpContent, { 300, -190, 0 });
    UIHelpContent::SetTexts(helpContent, helpButton, ZR::Translate(titleKey), ZR::Translate(textKey), isSmallWin);
}

void Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton) { UIHelpContent::Open(helpContent, helpButton); }

}
