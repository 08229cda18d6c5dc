#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The language page ("settings_language"): one button a game language, named by its code;
// saving another language restarts the game in it.
class SettingsLanguageView final : public engine::Cloneable<SettingsLanguageView, ZRContent> {
public:
    engine::Weak<engine::SceneObject> buttons;
    engine::Weak<engine::UISprite> select_effect;
    engine::Weak<engine::UIToggle> translation;
    engine::Weak<engine::UILabel> lblTranslation, lblOn, lblOff, lblSave;
    engine::Weak<engine::UIButton> btnSave;
    // The code of the button last tapped; empty until one is.
    std::string selected_language;

    std::function<void()> OnSwitchLanguageHandler;

    void InitView();
    void SetToggle();
    void OnClickToggle() { SetToggle(); }
    void OnClickLanguage(const std::shared_ptr<engine::SceneObject>& button);
    // Save enabled only for a language other than the current one.
    void SetSaveState();
    void OnSwitch();
    // The buttons' tap: the tapped one is the object of the button being clicked.
    void OnClickLanguageButton();

    void Start() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsLanguageView"; }
    bool WantsUpdate() const override { return false; }

private:
    void MoveEffectTo(const engine::SceneObject& button);
};

class SettingsLanguageViewMediatoer final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsLanguageViewMediatoer";
    explicit SettingsLanguageViewMediatoer(const std::shared_ptr<SettingsLanguageView>& view) : ZRContentMediator(NAME, view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    // The new language takes effect through the soft restart.
    void OnSwitchLanguage();
};
