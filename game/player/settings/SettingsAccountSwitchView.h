#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <memory>
#include <string_view>

// The switch page ("settings_account_switch"): signs in to a service, looks up the game
// account bound to it and, confirmed, restarts into that account.
class SettingsAccountSwitchView final : public engine::Cloneable<SettingsAccountSwitchView, ZRContent> {
public:
    static constexpr std::string_view INDICATOR = "ACCOUNTSWITCH_INDICATOR";
    static constexpr float INDICATOR_SECONDS = 2;
    // Real seconds between Google reporting the sign-out and the new sign-in.
    static constexpr float RESIGN_SECONDS = 0.5f;

    engine::Weak<engine::UILabel> lblGameCenter, lblGoogle, lblFacebook, lblWechat, lblTips;
    engine::Weak<engine::UIButton> btnWechat, btnGoogle;
    engine::Weak<engine::SceneObject> indicator;

    std::function<void()> SwitchGameCenterHandler, SwitchFacebookHandler, SwitchGoogleHandler, SwitchWechatHandler;

    void OnClickGameCenter() { }
    void OnClickFacebook();
    void OnClickGoogle();
    void OnClickWechat();

    void ShowDialogIndicator();
    void HideDialogIndicator();
    void DelayHideDialogIndicator();
    void InitUI();
    void UpdateUI();

    // A Google sign-in whose success looks up the account bound to the Google id.
    void GoogleAuthenticate();
    // Waits (per frame) for Google to report the sign-out, then RESIGN_SECONDS, then signs in.
    engine::Routine WaitGoogleAuthenticate();

    void Start() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsAccountSwitchView"; }
    bool WantsUpdate() const override { return false; }
};

class SettingsAccountSwitchViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsAccountSwitchViewMediator";
    explicit SettingsAccountSwitchViewMediator(const std::shared_ptr<SettingsAccountSwitchView>& view) : ZRContentMediator(NAME, view) { }

    std::shared_ptr<SettingsAccountSwitchView> View() const;
    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;

    void SwitchGameCenter() { }
    void SwitchFacebook();
    void SwitchGoogle();
    void SwitchWX();

private:
    // Runs step at once for a bound account, else after the player confirms the warning.
    static void Guard(std::function<void()> step);
};
