/*
 * Shows which sign-in services are tied to the account and lets the player bind or unbind them.
 * The view only draws and raises events; the mediator installs the handlers, and each handler
 * reads the bound state at the click to choose between an unbind request after confirmation and a
 * sign-in followed by a bind request. Successful replies end in the view's UpdateUI, which redraws
 * the rows from AccountProxy. Because replies can outlive the page, the reply callbacks hold the
 * view weakly and do not capture the mediator.
 */
#include "game/player/settings/SettingsAccountBindView.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/AccountProxy.h"
#include "game/player/settings/AccountPages.h"
#include "platform/native/ZRFB.h"
#include "platform/native/ZRGoogle.h"
#include "platform/native/ZRWX.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/ViewEvents.h"

namespace {
using ViewEvents::SetText;
using ViewEvents::RaiseEvent;

const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsAccountBindView, SettingsAccountBindViewMediator>();

// The objects of a label and of a button (HideRowOf and the button's own row).
engine::Weak<engine::SceneObject> ObjectOf(const std::shared_ptr<engine::Component>& c)
{
    // A missing component, or one without an object, becomes an empty reference, which the row
    // helpers skip.
    return c && c->Object() ? engine::Weak<engine::SceneObject>(c->ObjectPtr()) : engine::Weak<engine::SceneObject>();
}

}

const engine::MethodTable& SettingsAccountBindView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SettingsAccountBindView>(ZRContent::Methods(),
        { { "OnClickGameCenter", &SettingsAccountBindView::OnClickGameCenter }, { "OnClickFacebook", &SettingsAccountBindView::OnClickFacebook },
            { "OnClickGoogle", &SettingsAccountBindView::OnClickGoogle }, { "OnClickWechat", &SettingsAccountBindView::OnClickWechat } });
    return t;
}

void SettingsAccountBindView::OnClickFacebook() { RaiseEvent(BindFacebookHandler); }
void SettingsAccountBindView::OnClickGoogle() { RaiseEvent(BindGoogleHandler); }
void SettingsAccountBindView::OnClickWechat() { RaiseEvent(BindWechatHandler); }

void SettingsAccountBindView::ShowDialogIndicator() { AccountPages::ShowIndicator(INDICATOR, indicator); }
void SettingsAccountBindView::HideDialogIndicator() { AccountPages::HideIndicator(INDICATOR); }

void SettingsAccountBindView::InitUI() { AccountPages::HideRowOf(ObjectOf(lblGameCenter.Get())); }

void SettingsAccountBindView::Start()
{
    (void)registered;
    AccountPages::DressGoogleButton(btnGoogle);
    const std::map<std::string, std::string> name { { "Account_name", ZR::Translate("common.googleplus") } };
    SetText(lblTips, ZR::Translate("settings.account.tips.variable", name));
    for (const auto* label : { &lblUnbindGameCenter, &lblUnbindGoogle, &lblUnbindFacebook, &lblUnbindWechat })
        SetText(*label, ZR::Translate("settings.account.unbind.all", name));
}

void SettingsAccountBindView::UpdateUI()
{
    SetText(lblGoogle, ZR::Translate("settings.account.bind.google"));
    AccountPages::SetRow(btnGoogle, bindGoodleTick, btnUnbindGoogle, AccountProxy::isBindGP());
    SetText(lblFacebook, ZR::Translate("settings.account.bind.facebook"));
    AccountPages::SetRow(btnFacebook, bindFacebookTick, btnUnbindFacebook, AccountProxy::isBindFB());
    const auto wechat = ObjectOf(btnWechat.Get());
    // The WeChat button is offered for a Chinese game language only, which is why its caption can
    // be a literal instead of a translation key. Both branches set the button's state, so a
    // refresh after a language change corrects it.
    if (!LanguageManager::isGameLangChinese()) {
        AccountPages::SetActive(wechat, false);
        return;
    }
    AccountPages::SetActive(wechat, true);
    SetText(lblWechat, "绑定微信");
    AccountPages::SetRow(btnWechat, bindWechatTick, btnUnbindWechat, AccountProxy::isBindWX());
}

std::shared_ptr<SettingsAccountBindView> SettingsAccountBindViewMediator::View() const
{
    return std::dynamic_pointer_cast<SettingsAccountBindView>(Page());
}

void SettingsAccountBindViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // These capture the mediator itself, so they must not outlast it; OnRemove clears them.
    view->BindGoogleHandler = [this] { BindGoogle(); };
    view->BindFacebookHandler = [this] { BindFacebook(); };
    view->BindWechatHandler = [this] { BindWX(); };
}

void SettingsAccountBindViewMediator::OnRemove()
{
    if (auto view = View()) {
        view->BindGoogleHandler = nullptr;
        view->BindFacebookHandler = nullptr;
        view->BindWechatHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void SettingsAccountBindViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("settings.account.bindaccount"));
    auto view = View();
    if (!view)
        return;
    view->InitUI();
    // The rows get their state only when the account info callback runs; without a NetProxy they
    // stay as they were built.
    if (auto net = NetProxy::Instance()) {
        engine::Weak<SettingsAccountBindView> weak(view);
        net->OnGetAccountInfo([weak] {
            if (auto v = weak.Get())
                v->UpdateUI();
        });
    }
}

// Makes the completion callback shared by the three bind flows. The toast comes before the view
// check, so a success is still announced after the page has closed; only the redraw is dropped.
std::function<void()> SettingsAccountBindViewMediator::Bound(std::string_view icon) const
{
    engine::Weak<SettingsAccountBindView> weak(View());
    // The icon is captured as a view, which works because the icons passed in are constants that
    // last the whole run; a view of a temporary string would dangle by the time the reply comes.
    return [weak, icon] {
        AccountPages::Toast("toaster.account.bind.success", icon);
        if (auto v = weak.Get())
            v->UpdateUI();
    };
}

// Asks first and sends the request from the confirm callback. key tells the request which service
// is meant, such as fb_id for Facebook, and id is the value held at the click, copied because the
// alert is answered later.
void SettingsAccountBindViewMediator::Unbind(std::string_view key, const std::string& id, std::string_view icon)
{
    engine::Weak<SettingsAccountBindView> weak(View());
    ZRAlert::Show(ZR::Translate("alert.notice.settings.unbind"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, 6,
        ZR::Translate("common.confirm"),
        [weak, key, id, icon] {
            auto net = NetProxy::Instance();
            if (!net)
                return;
            net->OnUnbindAccount(std::string(key), id, [weak, icon] {
                AccountPages::Toast("toaster.account.unbind.success", icon);
                if (auto v = weak.Get())
                    v->UpdateUI();
            });
        },
        {}, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

void SettingsAccountBindViewMediator::BindFacebook()
{
    // One handler serves both states: with Facebook bound the click ends in the alert here,
    // otherwise it goes on to sign in.
    if (AccountProxy::isBindFB()) {
        Unbind("fb_id", AccountProxy::FacebookID(), AccountPages::FACEBOOK_ICON);
        return;
    }
    auto view = View();
    if (view)
        view->ShowDialogIndicator();
    auto done = Bound(AccountPages::FACEBOOK_ICON);
    // The result object is ignored; IsLoggedIn decides, and SignedIn then also wants a user id.
    // From there the order is fetch the info, log out, bind, and done toasts and redraws.
    ZRFB::LogInWithReadPermissions({ "public_profile", "email" }, [done](const ZRFB::FBResult&) {
        // By name: a page closed meanwhile leaves no indicator behind.
        AccountPages::HideIndicator(SettingsAccountBindView::INDICATOR);
        if (!AccountPages::SignedIn(ZRFB::IsLoggedIn(), AccountProxy::AccountType::FACEBOOK, AccountPages::FACEBOOK_ICON))
            return;
        AccountProxy::getFBInfo([done](const ZR::Net::ZRArgs& args) {
            // Logging out waits until the info has arrived, and the bind request gets what was
            // fetched through args. It happens even when there is no NetProxy to send the bind.
            ZRFB::LogOut();
            if (auto net = NetProxy::Instance())
                net->OnBindFacebook(args, done);
        });
    });
}

void SettingsAccountBindViewMediator::BindGoogle()
{
    if (AccountProxy::isBindGP()) {
        Unbind("gg_id", AccountProxy::GooglePlusID(), AccountPages::GOOGLE_ICON);
        return;
    }
    auto view = View();
    if (view)
        view->ShowDialogIndicator();
    // Built before the sign-in starts and copied into its callback, which therefore needs neither
    // page nor mediator.
    auto done = Bound(AccountPages::GOOGLE_ICON);
    ZRGoogle::Authenticate([done](bool success) {
        // By name: a page closed meanwhile leaves no indicator behind.
        AccountPages::HideIndicator(SettingsAccountBindView::INDICATOR);
        if (!AccountPages::SignedIn(success, AccountProxy::AccountType::GOOGLE, AccountPages::GOOGLE_ICON))
            return;
        if (auto net = NetProxy::Instance())
            net->OnBindGoogle(done);
    });
}

void SettingsAccountBindViewMediator::BindWX()
{
    if (AccountProxy::isBindWX()) {
        Unbind("wx_id", AccountProxy::WechatID(), AccountPages::WECHAT_ICON);
        return;
    }
    auto done = Bound(AccountPages::WECHAT_ICON);
    ZRWX::Authenticate([done](bool success) {
        // A failed sign-in, or one without an id, ends here with its toast; done is then never
        // called and the rows stay as they are.
        if (!AccountPages::SignedIn(success, AccountProxy::AccountType::WECHAT, AccountPages::WECHAT_ICON))
            return;
        if (auto net = NetProxy::Instance())
            net->OnBindWX(done);
    });
}
