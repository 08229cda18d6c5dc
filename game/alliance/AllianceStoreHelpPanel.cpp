/*
 * Clones a help panel from its template, gives it translated texts and swaps it with the help
 * button. Make runs first, because it replaces the template handle with the instance that SetTexts
 * and Open work on. Open hides the button and shows the panel, and the close callback from
 * SetTexts does the reverse.
 */
#include "game/alliance/AllianceStoreHelpPanel.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "ui/widgets/UIHelpContent.h"

namespace AllianceStoreHelpPanel {

void Make(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent)
{
    auto tmpl = helpContent.Get();
    // With no live template nothing is made and the handle stays as it was.
    if (!tmpl || !tmpl->Object())
        return;
    auto object = engine::SceneObject::Instantiate(*tmpl->Object(), view.shared_from_this());
    object->ResetTransform();
    object->SetLocalPosition({ 300, -190, 0 });
    object->SetActive(false);
    helpContent = object->GetComponent<UIHelpContent>();
}

void SetTexts(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton, const std::string& titleKey,
    const std::string& textKey)
{
    auto help = helpContent.Get();
    if (!help)
        return;
    // The callback holds the panel weakly, so keeping the callback does not keep the panel alive.
    const engine::Weak<UIHelpContent> panel = help;
    help->SetAttr(ZR::Translate(titleKey), ZR::Translate(textKey),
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
