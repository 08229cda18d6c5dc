#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The account page ("settings_account"): who the player is, whether the account is bound,
// the ways to the bind and switch pages, and the new game.
class SettingsAccountView final : public engine::Cloneable<SettingsAccountView, ZRContent> {
public:
    static constexpr std::string_view BOUND_COLOUR = "[2A5E2F]";
    static constexpr std::string_view UNBOUND_COLOUR = "[9D1E0C]";

    engine::Weak<engine::UILabel> lblSwitchAccount, lblBindAccount, lblNewGame, lblTips, lblPlayerName, lblCastleLevel, lblState;
    engine::Weak<engine::UITexture> avatar;

    std::function<void()> BindAccountHandler, SwitchAccountHandler, NewGameHandler;

    void OnClickBindAccount();
    void OnClickSwitchAccount();
    void OnClickNewGame();

    void InitUI();
    void UpdateUI();
    // The colour code and the state's text, the code after the text in right-to-left.
    static std::string StateText(bool bound, bool rightToLeft);

    void Start() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsAccountView"; }
    bool WantsUpdate() const override { return false; }
};

class SettingsAccountViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsAccountViewMediator";
    explicit SettingsAccountViewMediator(const std::shared_ptr<SettingsAccountView>& view) : ZRContentMediator(NAME, view) { }

    std::shared_ptr<SettingsAccountView> View() const;
    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void BindAccount();
    void SwitchAccount();
    void NewGame();
    // An alert closed: the new-game button is given back.
    void CloseWin(const ZR::MVC::NotificationPtr& note);

private:
    void EnableNewGame() const;
    // The button that holds lblNewGame; null without one.
    std::shared_ptr<engine::UIButton> NewGameButton() const;
    // Whether the account was bound when the new game was pressed (while its alert is open).
    bool m_wasBound { false };
};
