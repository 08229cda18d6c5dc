/*
 * Shows the player's name, castle level and bind state, and leads on to the bind page, the switch
 * page or a new game. Start and InitUI fill in what is known locally, while the bind state waits
 * for the account reply that OnCreate asks for. Clicks travel from the view's methods through
 * handlers to the mediator. A new game disables its button, asks in an alert, and then either
 * starts the game or opens the bind page, depending on whether the account is bound. Replies and
 * alert answers reach the page through weak handles.
 */
#include "game/player/settings/SettingsAccountView.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UIButton.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/ViewEvents.h"

namespace {
using ViewEvents::SetText;
using ViewEvents::RaiseEvent;

// Runs during static initialisation, pairing the view type with its mediator type.
const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsAccountView, SettingsAccountViewMediator>();

// Gives 0 when there is no city proxy or no castle, so the page then shows level 0.
int32_t CastleLevel()
{
    const auto city = CityProxy::Instance();
    const auto castle = city ? city->City.getCastleBuilding() : nullptr;
    return castle ? castle->level : 0;
}

// A missing AccountProxy counts as unbound.
bool Binded()
{
    const auto account = AccountProxy::Instance();
    return account && account->isBinded();
}

}

// The names must match the ones BuildAccount gives to the buttons.
const engine::MethodTable& SettingsAccountView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SettingsAccountView>(ZRContent::Methods(),
        { { "OnClickBindAccount", &SettingsAccountView::OnClickBindAccount }, { "OnClickSwitchAccount", &SettingsAccountView::OnClickSwitchAccount },
            { "OnClickNewGame", &SettingsAccountView::OnClickNewGame } });
    return t;
}

void SettingsAccountView::OnClickBindAccount() { RaiseEvent(BindAccountHandler); }
void SettingsAccountView::OnClickSwitchAccount() { RaiseEvent(SwitchAccountHandler); }
void SettingsAccountView::OnClickNewGame() { RaiseEvent(NewGameHandler); }

void SettingsAccountView::Start()
{
    (void)registered;
    SetText(lblTips, ZR::Translate("settings.account.tips.variable", { { "Account_name", ZR::Translate("common.googleplus") } }));
    const auto player = PlayerProxy::Instance();
    // Without a PlayerProxy the name is left empty, but the server id is still shown.
    SetText(lblPlayerName,
        ZR::Translate("setting.account.playerinfo", { { "name", player ? player->Name().Markup() : std::string() }, { "svr_id", std::to_string(ZRGameVO::kid) } }));
    SetText(lblCastleLevel, ZR::Translate("setting.account.castleinfo", { { "level", std::to_string(CastleLevel()) } }));
}

void SettingsAccountView::InitUI()
{
    if (const auto player = PlayerProxy::Instance()) {
        // The picture may arrive after the page has gone, so the callback holds the avatar weakly
        // and drops the texture if there is nothing to put it on.
        engine::Weak<engine::UITexture> target = avatar;
        PlayerProxy::loadIconTexture(player->Avatar(), this, [target](std::shared_ptr<engine::Texture> texture) {
            if (auto t = target.Get())
                t->SetMainTexture(std::move(texture));
        });
    }
    SetText(lblSwitchAccount, ZR::Translate("settings.account.switchacount"));
    SetText(lblBindAccount, ZR::Translate("settings.account.bindaccount"));
    SetText(lblNewGame, ZR::Translate("settings.account.newgame"));
}

// For a bound account this gives "[2A5E2F]" followed by the text, or the text followed by
// "[2A5E2F]" in a right-to-left language; an unbound one uses "[9D1E0C]" the same way.
std::string SettingsAccountView::StateText(bool bound, bool rightToLeft)
{
    const std::string colour(bound ? BOUND_COLOUR : UNBOUND_COLOUR);
    const std::string text = ZR::Translate(bound ? "settings.account.bind.success" : "settings.account.unbind");
    return rightToLeft ? text + colour : colour + text;
}

// Reads the bind state afresh at each call, so it has to run after the account reply has been
// stored.
void SettingsAccountView::UpdateUI() { SetText(lblState, StateText(Binded(), LanguageManager::isGameLangRTL())); }

std::shared_ptr<SettingsAccountView> SettingsAccountViewMediator::View() const { return std::dynamic_pointer_cast<SettingsAccountView>(Page()); }

// The handlers hold a plain pointer to the mediator and are valid only until OnRemove clears them.
void SettingsAccountViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    view->BindAccountHandler = [this] { BindAccount(); };
    view->NewGameHandler = [this] { NewGame(); };
    view->SwitchAccountHandler = [this] { SwitchAccount(); };
}

void SettingsAccountViewMediator::OnRemove()
{
    if (auto view = View()) {
        view->BindAccountHandler = nullptr;
        view->NewGameHandler = nullptr;
        view->SwitchAccountHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

// Listens for closing windows, so that the new-game button also comes back when the alert goes
// away without either of its callbacks running.
ZR::MVC::NotificationInterests SettingsAccountViewMediator::ListNotificationInterests()
{
    return { { CloseWindowNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) { CloseWin(n); } } };
}

void SettingsAccountViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("settings.ui.account"));
    auto view = View();
    if (!view)
        return;
    view->InitUI();
    // The state label is not set until the reply comes; without a NetProxy it keeps what the
    // template gave it.
    if (auto net = NetProxy::Instance()) {
        engine::Weak<SettingsAccountView> weak(view);
        net->OnGetAccountInfo([weak] {
            if (auto v = weak.Get())
                v->UpdateUI();
        });
    }
}

void SettingsAccountViewMediator::BindAccount()
{
    // Does nothing when the page or its window is gone, as does SwitchAccount.
    auto view = View();
    if (auto window = view ? view->window.Get() : nullptr)
        window->ShowContent(std::string(ContentID::SETTINGS_ACCOUNT_BIND), {});
}

void SettingsAccountViewMediator::SwitchAccount()
{
    auto view = View();
    if (auto window = view ? view->window.Get() : nullptr)
        window->ShowContent(std::string(ContentID::SETTINGS_ACCOUNT_SWITCH), {});
}

// Searches upwards from the label, because the view stores no handle to the button itself.
std::shared_ptr<engine::UIButton> SettingsAccountViewMediator::NewGameButton() const
{
    auto view = View();
    auto label = view ? view->lblNewGame.Get() : nullptr;
    auto* object = label ? label->Object() : nullptr;
    return object ? object->GetComponentInParent<engine::UIButton>() : nullptr;
}

void SettingsAccountViewMediator::EnableNewGame() const
{
    if (auto button = NewGameButton())
        Utils::enabledButton(button.get());
}

// Disables the button first, so a second press cannot open a second alert. It is enabled again by
// the callbacks below or by CloseWin.
void SettingsAccountViewMediator::NewGame()
{
    if (auto button = NewGameButton())
        Utils::disabledButton(button.get());
    // Read once, so that the alert's message, its button text and its action agree even if the
    // account gets bound while the alert is open.
    m_wasBound = Binded();
    engine::Weak<SettingsAccountView> weak(View());
    // The mediator may be gone when the alert answers; the page's weak handle says so.
    auto enable = [weak] {
        auto view = weak.Get();
        auto label = view ? view->lblNewGame.Get() : nullptr;
        auto* object = label ? label->Object() : nullptr;
        if (auto button = object ? object->GetComponentInParent<engine::UIButton>() : nullptr)
            Utils::enabledButton(button.get());
    };
    std::function<void()> confirm;
    // A bound account starts the new game, and enable is handed to the request as its callback.
    if (m_wasBound) {
        confirm = [enable] {
            if (auto net = NetProxy::Instance())
                net->OnStartNewGame(enable);
        };
    } else {
        // An unbound account is sent to the bind page instead of starting over. The button is
        // enabled before the page changes, so it is usable when the player comes back.
        confirm = [enable, weak] {
            enable();
            auto view = weak.Get();
            if (auto window = view ? view->window.Get() : nullptr)
                window->ShowContent(std::string(ContentID::SETTINGS_ACCOUNT_BIND), {});
        };
    }
    // Cancelling runs enable, so the button returns without a new game.
    ZRAlert::Show(ZR::Translate(m_wasBound ? "settings.account.newgame.bind.notice" : "settings.account.newgame.unbind.notice"), ZR::Translate("common.notice"),
        ZRClient::ALERT_LEVEL::NOTICE, 6, ZR::Translate(m_wasBound ? "common.restart" : "settings.account.bindaccount"), confirm, enable,
        ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

// Reacts to the alert window's id, not to one particular alert: closing another alert also enables
// the button. A note of a different type casts to null and is ignored.
void SettingsAccountViewMediator::CloseWin(const ZR::MVC::NotificationPtr& note)
{
    auto closed = std::dynamic_pointer_cast<CloseWindowNotication>(note);
    if (closed && closed->ID == WindowID::ALERT)
        EnableNewGame();
}
