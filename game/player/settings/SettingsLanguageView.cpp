/*
 * Runs the language page from the first tap to the restart. A tap stores the button's code in
 * selected_language, moves the marker and decides whether Save is enabled. Save then makes that
 * language the current one and calls a handler that the mediator has bound to the game's restart.
 * The mediator binds the handler in OnRegister, prepares marker, toggle and Save in OnCreate, and
 * unbinds in OnRemove.
 */
#include "game/player/settings/SettingsLanguageView.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "net/transport/NetRTS.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cctype>

namespace {
using ViewEvents::SetText;

// The registration runs as a side effect of initializing this constant, so nothing has to call it.
// The cast to void in Start merely uses the name.
const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsLanguageView, SettingsLanguageViewMediatoer>();

// Flipping the sign keeps the size, and a second flip undoes the first: 1 becomes -1, then 1
// again.
void MirrorX(engine::SceneObject& o)
{
    auto scale = o.LocalScale();
    scale.x = -scale.x;
    o.SetLocalScale(scale);
}

std::string CurrentCode() { return std::string(LanguageManager::Code(LanguageManager::currentLanguage())); }

std::string Lower(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}

const engine::MethodTable& SettingsLanguageView::Methods() const
{
    using V = SettingsLanguageView;
    // Built once, on the first call, on top of the base class's table. The strings must equal the
    // method names given to the buttons and the toggle in BuildLanguage.
    static const engine::MethodTable t = engine::MethodTable::Of<V>(ZRContent::Methods(),
        { { "OnClickToggle", &V::OnClickToggle }, { "OnSwitch", &V::OnSwitch }, { "OnClickLanguageButton", &V::OnClickLanguageButton } });
    return t;
}

void SettingsLanguageView::Start()
{
    (void)registered;
    SetText(lblTranslation, ZR::Translate("common.autotranslation"));
    SetText(lblOn, ZR::Translate("common.on"));
    SetText(lblOff, ZR::Translate("common.off"));
    SetText(lblSave, ZR::Translate("common.save"));
    auto list = buttons.Get();
    if (!list)
        return;
    const bool rtl = LanguageManager::isGameLangRTL();
    for (const auto& button : list->Children()) {
        // A child whose name is no language code is logged and skipped, so it is neither mirrored
        // nor relabelled, and the rest of the list still gets its names.
        const auto language = LanguageManager::FromCode(button->Name());
        if (!language) {
            ZRLog::PrintfError("SettingsLanguageView: the button " + button->Name() + " names no language");
            continue;
        }
        auto label = button->GetComponentInChildren<engine::UILabel>(true);
        std::string name = LanguageManager::GetLangName(button->Name());
        const bool rightToLeftName = *language == LanguageConstants::ar || *language == LanguageConstants::fa;
        // In a right-to-left game language every recognised button is flipped. An Arabic or
        // Persian label is flipped once more, so the two cancel (-1 * -1 = 1), while other names
        // keep the button's flip.
        if (rtl) {
            MirrorX(*button);
            if (rightToLeftName && label)
                MirrorX(*label->Object());
        } else if (rightToLeftName) {
            // Only a left-to-right game language needs the conversion for these two names; in the
            // other branch the name is set as it came.
            name = ZRRTL::Convert(name);
        }
        if (label)
            label->SetText(name);
    }
}

void SettingsLanguageView::MoveEffectTo(const engine::SceneObject& button)
{
    auto effect = select_effect.Get();
    auto* o = effect ? effect->Object() : nullptr;
    if (!o)
        return;
    const auto at = button.LocalPosition();
    // The marker keeps its own z, so it does not take on the button's depth.
    o->SetLocalPosition({ at.x, at.y, o->LocalPosition().z });
}

void SettingsLanguageView::InitView()
{
    auto list = buttons.Get();
    // With no button for the current language the marker simply stays where it was.
    if (auto current = list ? list->Find(CurrentCode()) : nullptr)
        MoveEffectTo(*current);
}

void SettingsLanguageView::SetToggle()
{
    auto toggle = translation.Get();
    // A missing toggle reads as off, so the off label shows and the on label hides.
    const bool on = toggle && toggle->Value();
    for (const auto& [label, shown] : { std::pair { lblOn, on }, std::pair { lblOff, !on } })
        if (auto l = label.Get(); l && l->Object())
            l->Object()->SetActive(shown);
}

void SettingsLanguageView::SetSaveState()
{
    auto button = btnSave.Get();
    if (!button)
        return;
    if (!selected_language.empty() && selected_language != CurrentCode())
        Utils::enabledButton(button.get());
    else
        Utils::disabledButton(button.get());
}

void SettingsLanguageView::OnClickLanguage(const std::shared_ptr<engine::SceneObject>& button)
{
    if (!button)
        return;
    // The code must be stored before SetSaveState, which compares it with the current language.
    selected_language = button->Name();
    SetSaveState();
    MoveEffectTo(*button);
}

void SettingsLanguageView::OnClickLanguageButton()
{
    auto* current = engine::UIButton::Current();
    auto* o = current ? current->Object() : nullptr;
    // The click source is a raw pointer, so shared ownership is taken from the object itself.
    // Without a current button null is passed on and OnClickLanguage ignores it.
    OnClickLanguage(o ? o->shared_from_this() : nullptr);
}

void SettingsLanguageView::OnSwitch()
{
    // With nothing chosen, or the current language chosen again, Save only goes back and the game
    // is not restarted.
    if (selected_language.empty() || selected_language == CurrentCode()) {
        if (auto w = window.Get())
            w->BackWindow();
        return;
    }
    const auto language = LanguageManager::FromCode(Lower(selected_language));
    if (!language) {
        ZRLog::PrintfError("SettingsLanguageView: no language " + selected_language);
        return;
    }
    // The language is switched before the handler runs, because the handler restarts the game and
    // the restart has to find the new one.
    LanguageManager::SetCurrentLanguage(*language);
    if (OnSwitchLanguageHandler)
        OnSwitchLanguageHandler();
}

void SettingsLanguageViewMediatoer::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The lambda holds a bare pointer to the mediator, which is why OnRemove clears the handler: a
    // view that outlives the mediator must not call into it.
    if (auto view = std::dynamic_pointer_cast<SettingsLanguageView>(Page()))
        view->OnSwitchLanguageHandler = [this] { OnSwitchLanguage(); };
}

void SettingsLanguageViewMediatoer::OnRemove()
{
    if (auto view = std::dynamic_pointer_cast<SettingsLanguageView>(Page()))
        view->OnSwitchLanguageHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void SettingsLanguageViewMediatoer::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.language"));
    auto view = std::dynamic_pointer_cast<SettingsLanguageView>(Page());
    if (!view)
        return;
    view->InitView();
    view->SetToggle();
    // Save starts disabled whatever selected_language holds, and stays so until a tap runs
    // SetSaveState.
    if (auto save = view->btnSave.Get())
        Utils::disabledButton(save.get());
}

void SettingsLanguageViewMediatoer::OnSwitchLanguage() { NetRTS::RestartGame(); }
