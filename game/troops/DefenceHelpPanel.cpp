/*
 * Gives the defence dialogs one shared help text and position by passing both calls on to
 * UIHelpContent. Make comes before Open, since it replaces the template in helpContent with the
 * instance to show.
 */
#include "game/troops/DefenceHelpPanel.h"
#include "core/utils/Translate.h"
#include "ui/widgets/UIHelpContent.h"

namespace DefenceHelpPanel {

void Make(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton)
{
    UIHelpContent::CopyUnder(view, helpContent, { 250, -165, 0 });
    UIHelpContent::SetTexts(helpContent, helpButton, ZR::Translate("common.defense"), ZR::Translate("trap.desc"));
}

void Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton) { UIHelpContent::Open(helpContent, helpButton); }

}
