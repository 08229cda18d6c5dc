// The account, bind and switch pages' templates.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/player/settings/SettingsAccountBindView.h"
#include "game/player/settings/SettingsAccountSwitchView.h"
#include "game/player/settings/SettingsAccountView.h"
#include "game/player/settings/SettingsBuild.h"
#include "game/social/ReportLayout.h"

namespace SettingsBuild {

// Each button names a method that must be in SettingsAccountView::Methods(). The labels are
// children of their buttons, and the mediator relies on this: it finds the new-game button by
// searching upwards from lblNewGame.
void BuildAccount(const Obj& root)
{
    auto view = std::make_shared<SettingsAccountView>();
    view->avatar = Picture(root, "avatar", { -300, -100, 0 }, 120);
    view->lblPlayerName = Label(root, "lblPlayerName", { 0, -80, 0 });
    view->lblCastleLevel = Label(root, "lblCastleLevel", { 0, -120, 0 });
    view->lblState = Label(root, "lblState", { 0, -160, 0 });
    view->lblTips = Label(root, "lblTips", { 0, -220, 0 });
    view->lblSwitchAccount = Label(Button(root, "btnSwitchAccount", { -250, -400, 0 }, view, "OnClickSwitchAccount")->ObjectPtr(), "lblSwitchAccount");
    view->lblBindAccount = Label(Button(root, "btnBindAccount", { 0, -400, 0 }, view, "OnClickBindAccount")->ObjectPtr(), "lblBindAccount");
    view->lblNewGame = Label(Button(root, "btnNewGame", { 250, -400, 0 }, view, "OnClickNewGame")->ObjectPtr(), "lblNewGame");
    // Comes last because Page shifts the children the root has at that moment; one added
    // afterwards would stay unshifted.
    Page(root, view);
}

// Builds the four service rows from one table, so that a row's objects, click method and view
// fields are set together.
void BuildBind(const Obj& root)
{
    auto view = std::make_shared<SettingsAccountBindView>();
    // The references point at the view's own fields, so assigning through a Row fills the view.
    // The table must not outlive the view.
    struct Row {
        const char* service;
        const char* tick;
        const char* method;
        engine::Weak<engine::UILabel>& name;
        engine::Weak<engine::UIButton>& bind;
        engine::Weak<engine::SceneObject>& tickRef;
        engine::Weak<engine::SceneObject>& unbind;
        engine::Weak<engine::UILabel>& unbindLabel;
    };
    SettingsAccountBindView& v = *view;
    // The tick's object name and the field for Google are both spelled bindGoodleTick; the other
    // strings are joined to prefixes such as "btn" and "lbl" to name the objects.
    Row rows[] = {
        { "GameCenter", "bindGameCenterTick", "OnClickGameCenter", v.lblGameCenter, v.btnGameCenter, v.bindGameCenterTick, v.btnUnbindGameCenter,
            v.lblUnbindGameCenter },
        { "Google", "bindGoodleTick", "OnClickGoogle", v.lblGoogle, v.btnGoogle, v.bindGoodleTick, v.btnUnbindGoogle, v.lblUnbindGoogle },
        { "Facebook", "bindFacebookTick", "OnClickFacebook", v.lblFacebook, v.btnFacebook, v.bindFacebookTick, v.btnUnbindFacebook, v.lblUnbindFacebook },
        { "Wechat", "bindWechatTick", "OnClickWechat", v.lblWechat, v.btnWechat, v.bindWechatTick, v.btnUnbindWechat, v.lblUnbindWechat },
    };
    // Rows step down by 100: GameCenter at -80, Google at -180, Facebook at -280 and Wechat at
    // -380, which leaves -480 for the tips. A fifth row would land on the tips.
    float y = -80;
    for (Row& r : rows) {
        auto row = Child(root, std::string("row") + r.service, { 0, y, 0 });
        auto bind = Button(row, std::string("btn") + r.service, { -150, 0, 0 }, view, r.method);
        r.bind = bind;
        r.name = Label(bind->ObjectPtr(), std::string("lbl") + r.service);
        // Wrapped in std::string so that the text is compared and not the two pointers.
        if (std::string(r.service) == "Google")
            Sprite(bind->ObjectPtr(), "gc", { -60, 0, 0 });
        r.tickRef = Sprite(row, r.tick, { 60, 0, 0 })->ObjectPtr();
        // Uses the same method as the bind button, so the view gets one click event per service
        // and cannot tell from it which button was pressed.
        auto unbind = Button(row, std::string("btnUnbind") + r.service, { 200, 0, 0 }, view, r.method);
        r.unbind = unbind->ObjectPtr();
        r.unbindLabel = Label(unbind->ObjectPtr(), std::string("lblUnbind") + r.service);
        y -= 100;
    }
    view->lblTips = Label(root, "lblTips", { 0, -480, 0 });
    view->indicator = Child(root, "indicator", { 0, -250, 0 });
    Page(root, view);
}

// Game Center gets a row object of its own around its button, while the other services' buttons
// sit directly on the root. The view hides that row in InitUI, starting from lblGameCenter.
void BuildSwitch(const Obj& root)
{
    auto view = std::make_shared<SettingsAccountSwitchView>();
    auto gameCenter = Child(root, "rowGameCenter", { 0, -80, 0 });
    view->lblGameCenter = Label(Button(gameCenter, "btnGameCenter", {}, view, "OnClickGameCenter")->ObjectPtr(), "lblGameCenter");
    // The button is not stored in the view here; SettingsAccountSwitchView::Start finds it as the
    // parent of lblGoogle, so the label has to stay inside the button.
    auto google = Button(root, "btnGoogle", { 0, -180, 0 }, view, "OnClickGoogle");
    view->lblGoogle = Label(google->ObjectPtr(), "lblGoogle");
    Sprite(google->ObjectPtr(), "gc", { -60, 0, 0 });
    view->lblFacebook = Label(Button(root, "btnFacebook", { 0, -280, 0 }, view, "OnClickFacebook")->ObjectPtr(), "lblFacebook");
    auto wechat = Button(root, "btnWechat", { 0, -380, 0 }, view, "OnClickWechat");
    // Stored because UpdateUI switches the whole button on or off by language.
    view->btnWechat = wechat;
    view->lblWechat = Label(wechat->ObjectPtr(), "lblWechat");
    view->lblTips = Label(root, "lblTips", { 0, -480, 0 });
    view->indicator = Child(root, "indicator", { 0, -250, 0 });
    Page(root, view);
}

}
