#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <memory>
#include <string_view>

// The bind page ("settings_account_bind"): one row a service with its bind button, the
// tick and the unbind button while it is bound. Both buttons of a row raise the row's
// event; the mediator binds or unbinds by the stored state.
class SettingsAccountBindView final : public engine::Cloneable<SettingsAccountBindView, ZRContent> {
public:
    static constexpr std::string_view INDICATOR = "ACCOUNTBIND_INDICATOR";

    engine::Weak<engine::UILabel> lblGameCenter, lblGoogle, lblFacebook, lblWechat;
    engine::Weak<engine::UIButton> btnGameCenter, btnGoogle, btnFacebook, btnWechat;
    engine::Weak<engine::SceneObject> bindGameCenterTick, bindGoodleTick, bindFacebookTick, bindWechatTick;
    engine::Weak<engine::SceneObject> btnUnbindGameCenter, btnUnbindGoogle, btnUnbindFacebook, btnUnbindWechat;
    engine::Weak<engine::UILabel> lblUnbindGameCenter, lblUnbindGoogle, lblUnbindFacebook, lblUnbindWechat;
    engine::Weak<engine::UILabel> lblTips;
    engine::Weak<engine::SceneObject> indicator;

    std::function<void()> BindGameCenterHandler, BindFacebookHandler, BindGoogleHandler, BindWechatHandler;

    void OnClickGameCenter() { }
    void OnClickFacebook();
    void OnClickGoogle();
    void OnClickWechat();

    void ShowDialogIndicator();
    void HideDialogIndicator();
    // Hides the Game Center row.
    void InitUI();
    void UpdateUI();

    void Start() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsAccountBindView"; }
    bool WantsUpdate() const override { return false; }
};

class SettingsAccountBindViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsAccountBindViewMediator";
    explicit SettingsAccountBindViewMediator(const std::shared_ptr<SettingsAccountBindView>& view) : ZRContentMediator(NAME, view) { }

    std::shared_ptr<SettingsAccountBindView> View() const;
    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;

    void BindGameCenter() { }
    void BindFacebook();
    void BindGoogle();
    void BindWX();

private:
    // A bound service's unbind alert and request; its reply stores the ids and toasts.
    void Unbind(std::string_view key, const std::string& id, std::string_view icon);
    // The bind reply: a toast and, while the page is there, its rows again.
    std::function<void()> Bound(std::string_view icon) const;
};
