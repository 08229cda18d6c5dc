#include "game/equip/EquipHelpPanel.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "ui/widgets/UIHelpContent.h"

namespace EquipHelpPanel {

namespace {
constexpr engine::Vector3 AT { 300, -190, 0 };

void ShowButton(const engine::Weak<engine::UIButton>& helpButton, bool on)
{
    if (auto button = helpButton.Get(); button && button->Object())
        button->Object()->SetActive(on);
}
}

void Make(engine::SceneObject& view, engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton,
    const std::string& titleKey, const std::string& textKey, bool isSmallWin)
{
    auto tmpl = helpContent.Get();
    if (!tmpl || !tmpl->Object())
        return;
    auto object = engine::SceneObject::Instantiate(*tmpl->Object(), view.shared_from_this());
    object->ResetTransform();
    object->SetLocalPosition(AT);
    object->SetActive(false);
    auto help = object->GetComponent<UIHelpContent>();
    helpContent = help;
    if (!help)
        return;
    const engine::Weak<UIHelpContent> panel = help;
    help->SetAttr(ZR::Translate(titleKey), ZR::Translate(textKey),
        [panel, helpButton] {
            ShowButton(helpButton, true);
            if (auto p = panel.Get())
                p->Hide();
        },
        isSmallWin);
}

void Open(const engine::Weak<UIHelpContent>& helpContent, const engine::Weak<engine::UIButton>& helpButton)
{
    ShowButton(helpButton, false);
    if (auto help = helpContent.Get())
        help->Show();
}

}
