/*
 * Signs the player in to Google, Facebook or WeChat, then asks for the game account tied to that
 * sign-in. A click raises a handler the mediator installed in OnRegister, and the mediator passes
 * the work through Guard, which may ask for confirmation first. Then come the sign-in, the
 * AccountPages::SignedIn check and the NetProxy look-up, in that order. Facebook and WeChat sign
 * in from the mediator; Google signs in from the page, whose coroutine can wait for a sign-out.
 * The Facebook and Google steps hold the page weakly, since it can close while an alert is open.
 */
#include "game/player/settings/SettingsAccountSwitchView.h"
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
#include "ui/widgets/ViewEvents.h"

namespace {
using ViewEvents::SetText;
using ViewEvents::RaiseEvent;

// Registers the page with its mediator while static objects are initialised, so nothing has to
// call it.
const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsAccountSwitchView, SettingsAccountSwitchViewMediator>();

// Gives an empty handle when the component is gone or has no object, so callers can pass the
// result of a Weak::Get() unchecked.
engine::Weak<engine::SceneObject> ObjectOf(const std::shared_ptr<engine::Component>& c)
{
    return c && c->Object() ? engine::Weak<engine::SceneObject>(c->ObjectPtr()) : engine::Weak<engine::SceneObject>();
}

}

// Maps the names used by the template's buttons and by Invoke to members. Renaming an entry means
// renaming the string in BuildSwitch or DelayHideDialogIndicator as well.
const engine::MethodTable& SettingsAccountSwitchView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SettingsAccountSwitchView>(ZRContent::Methods(),
        { { "OnClickGameCenter", &SettingsAccountSwitchView::OnClickGameCenter }, { "OnClickFacebook", &SettingsAccountSwitchView::OnClickFacebook },
            { "OnClickGoogle", &SettingsAccountSwitchView::OnClickGoogle }, { "OnClickWechat", &SettingsAccountSwitchView::OnClickWechat },
            { "HideDialogIndicator", &SettingsAccountSwitchView::HideDialogIndicator } });
    return t;
}

void SettingsAccountSwitchView::OnClickFacebook() { RaiseEvent(SwitchFacebookHandler); }
void SettingsAccountSwitchView::OnClickGoogle() { RaiseEvent(SwitchGoogleHandler); }
void SettingsAccountSwitchView::OnClickWechat() { RaiseEvent(SwitchWechatHandler); }

void SettingsAccountSwitchView::ShowDialogIndicator() { AccountPages::ShowIndicator(INDICATOR, indicator); }
void SettingsAccountSwitchView::HideDialogIndicator() { AccountPages::HideIndicator(INDICATOR); }
void SettingsAccountSwitchView::DelayHideDialogIndicator() { Invoke("HideDialogIndicator", INDICATOR_SECONDS); }

void SettingsAccountSwitchView::InitUI() { AccountPages::HideRowOf(ObjectOf(lblGameCenter.Get())); }

// BuildSwitch stores the Google label but not its button, so the button is looked up from the
// label here, before DressGoogleButton needs it.
void SettingsAccountSwitchView::Start()
{
    (void)registered;
    // The Google button is the one that holds its label.
    if (auto label = lblGoogle.Get(); label && label->Object())
        btnGoogle = label->Object()->GetComponentInParent<engine::UIButton>();
    AccountPages::DressGoogleButton(btnGoogle);
    SetText(lblTips, ZR::Translate("settings.account.switch.tips.variable", { { "Account_name", ZR::Translate("common.googleplus") } }));
}

// The WeChat button shows in Chinese only; in other languages it is hidden and its label is left
// as it was.
void SettingsAccountSwitchView::UpdateUI()
{
    SetText(lblGoogle, ZR::Translate("settings.account.switch.google"));
    SetText(lblFacebook, ZR::Translate("settings.account.switch.facebook"));
    const bool chinese = LanguageManager::isGameLangChinese();
    AccountPages::SetActive(ObjectOf(btnWechat.Get()), chinese);
    if (chinese)
        SetText(lblWechat, "微信账号");
}

// The callback captures nothing from the page, so it can answer after the page has closed. A
// failed sign-in still hides the indicator, but stops before the look-up.
void SettingsAccountSwitchView::GoogleAuthenticate()
{
    ZRGoogle::Authenticate([](bool success) {
        // By name: a page closed meanwhile leaves no indicator behind.
        AccountPages::HideIndicator(SettingsAccountSwitchView::INDICATOR);
        if (!AccountPages::SignedIn(success, AccountProxy::AccountType::GOOGLE, AccountPages::GOOGLE_ICON))
            return;
        if (auto net = NetProxy::Instance())
            net->OnGetOtherGPInfo();
    });
}

engine::Routine SettingsAccountSwitchView::WaitGoogleAuthenticate()
{
    // Signing in before the sign-out is reported would meet the old session, so this polls until
    // Google no longer counts as authenticated.
    co_await engine::WaitUntil([] { return !ZRGoogle::IsAuthenticated(); });
    co_await engine::WaitRealSeconds(RESIGN_SECONDS);
    GoogleAuthenticate();
}

std::shared_ptr<SettingsAccountSwitchView> SettingsAccountSwitchViewMediator::View() const
{
    return std::dynamic_pointer_cast<SettingsAccountSwitchView>(Page());
}

// The handlers capture the mediator itself, which is why OnRemove has to clear them.
void SettingsAccountSwitchViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    view->SwitchGoogleHandler = [this] { SwitchGoogle(); };
    view->SwitchFacebookHandler = [this] { SwitchFacebook(); };
    view->SwitchWechatHandler = [this] { SwitchWX(); };
}

// Clears the handlers before the base class lets go, so a later click on a page that is still
// alive cannot reach a removed mediator.
void SettingsAccountSwitchViewMediator::OnRemove()
{
    if (auto view = View()) {
        view->SwitchGoogleHandler = nullptr;
        view->SwitchFacebookHandler = nullptr;
        view->SwitchWechatHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void SettingsAccountSwitchViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("settings.account.switchacount"));
    if (auto view = View()) {
        view->InitUI();
        view->UpdateUI();
    }
}

// The step must be callable: a bound account runs it before Guard returns, an unbound one or a
// missing AccountProxy runs it when the alert is confirmed. A step must therefore not rely on
// running within the click.
void SettingsAccountSwitchViewMediator::Guard(std::function<void()> step)
{
    const auto account = AccountProxy::Instance();
    if (account && account->isBinded()) {
        step();
        return;
    }
    // The empty callback after the step means that cancelling does nothing further.
    ZRAlert::Show(ZR::Translate("alert.notice.switchaccount.step1") + " " + ZR::Translate("alert.notice.switchaccount.step1_1"),
        ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, 6, ZR::Translate("common.confirm"), std::move(step), {},
        ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

// The sign-in goes ahead even if the page has closed by the time the step runs; just the indicator
// is skipped. Success is read from ZRFB::IsLoggedIn(), not from the result passed in.
void SettingsAccountSwitchViewMediator::SwitchFacebook()
{
    engine::Weak<SettingsAccountSwitchView> weak(View());
    Guard([weak] {
        if (auto v = weak.Get())
            v->ShowDialogIndicator();
        ZRFB::LogInWithReadPermissions({ "public_profile", "email" }, [](const ZRFB::FBResult&) {
            // By name: a page closed meanwhile leaves no indicator behind.
            AccountPages::HideIndicator(SettingsAccountSwitchView::INDICATOR);
            if (!AccountPages::SignedIn(ZRFB::IsLoggedIn(), AccountProxy::AccountType::FACEBOOK, AccountPages::FACEBOOK_ICON))
                return;
            // Called once the found account's alert shows, or when the look-up fails.
            if (auto net = NetProxy::Instance())
                net->OnGetOtherFBInfo([] { ZRFB::LogOut(); });
        });
    });
}

// Unlike Facebook, this stops when the page is gone, because both the sign-in and the coroutine
// are started through it.
void SettingsAccountSwitchViewMediator::SwitchGoogle()
{
    engine::Weak<SettingsAccountSwitchView> weak(View());
    Guard([weak] {
        auto v = weak.Get();
        if (!v)
            return;
        v->ShowDialogIndicator();
        // Hides the indicator after INDICATOR_SECONDS whatever Google does. If the sign-out is
        // reported after 0.3 s, the new sign-in starts at about 0.8 s and the indicator has some
        // 1.2 s left, unless the reply hides it sooner.
        v->DelayHideDialogIndicator();
        if (!ZRGoogle::IsAuthenticated()) {
            v->GoogleAuthenticate();
            return;
        }
        // An existing Google session is dropped first, so the player gets a fresh sign-in instead
        // of the account already in use.
        ZRGoogle::SignOut();
        v->StartCoroutine(v->WaitGoogleAuthenticate());
    });
}

// Shows no indicator and touches no page, so the step has nothing to capture.
void SettingsAccountSwitchViewMediator::SwitchWX()
{
    Guard([] {
        ZRWX::Authenticate([](bool success) {
            if (!AccountPages::SignedIn(success, AccountProxy::AccountType::WECHAT, AccountPages::WECHAT_ICON))
                return;
            if (auto net = NetProxy::Instance())
                net->OnGetOtherWXInfo();
        });
    });
}
