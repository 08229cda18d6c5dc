#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}

// The king's flag chooser: one button a kingdom flag, named after it; Save sends the flag
// tapped when it is not the kingdom's flag already.
class ThroneSelectFlag final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::THRONE_SELECT_FLAG;

    engine::Weak<engine::SceneObject> buttons;
    engine::Weak<engine::UISprite> select_effect;
    engine::Weak<engine::UILabel> lblSave;
    engine::Weak<engine::UIButton> btnSave;
    // The name of the flag button last tapped.
    std::string selected_language;

    // With the chosen flag's value.
    std::function<void(int32_t)> OnSwitchLanguageHandler;

    // The marker on the viewed kingdom's flag ("un" without a button of its own), Save off.
    void InitView();
    void OnClickFlag(const std::shared_ptr<engine::SceneObject>& button);
    // The buttons' tap: the tapped one is the button being clicked.
    void OnClickFlagButton();
    void OnSave();
    // The name of the viewed kingdom's flag.
    static std::string CurrentFlagName();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ThroneSelectFlag"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

private:
    void MoveEffectTo(const engine::SceneObject& button);
};

class ThroneSelectFlagViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ThroneSelectFlagViewMediator";
    explicit ThroneSelectFlagViewMediator(const std::shared_ptr<ThroneSelectFlag>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;

private:
    engine::Weak<ThroneSelectFlag> m_view;
};
