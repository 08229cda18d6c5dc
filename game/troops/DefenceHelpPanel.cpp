#include "game/troops/DefenceHelpPanel.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "ui/widgets/UIHelpContent.h"

namespace DefenceHelpPanel {

void Make(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton)
{
    auto tmpl = helpContent.Get();
    if (!tmpl || !tmpl->Object())
        return;
    auto object = engine::SceneObject::Instantiate(*tmpl->Object(), view.shared_from_this());
    object->ResetTransform();
    object->SetLocalPosition({ 250, -165, 0 });
    object->SetActive(false);
    auto help = object->GetComponent<UIHelpContent>();
    helpContent = help;
    if (!help)
        return;
    const engine::Weak<UIHelpContent> panel = help;
    help->SetAttr(ZR::Translate("common.defense"), ZR::Translate("trap.desc"),
        [panel, helpButton] {
            if (auto button = helpButton.Get(); button && button->Object())
                button->Object()->SetActive(true);
            if (auto p = panel.Get())
                p->Hide();
        },
        true);
}

void Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton)
{
    if (auto button = helpButton.Get(); button && button->Object())
        button->Object()->SetActive(false);
    if (auto help = helpContent.Get())
        help->Show();
}

}
