/*
 * Runs the main settings page, from which the player reaches the other settings pages, support,
 * achievements and partner entries. Start fills in the labels and, where ZRHuawei::isSupportYsdk()
 * holds, turns two entries into partner ones; the click methods make the same test, so an entry's
 * look and its action agree. Most clicks go through a handler to the mediator, which opens content
 * in the page's window. The server time is a text template made in Start and filled in every
 * second by a repeating call that initData starts and OnDestroy cancels.
 */
#include "game/player/settings/SettingsDialog.h"
#include "content/GameConfigGDS.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/player/GameSupportManager.h"
#include "game/player/PlayerProxy.h"
#include "platform/native/ZRGoogle.h"
#include "platform/native/ZRHuawei.h"
#include "platform/facade/ZRPlatform.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/ViewEvents.h"

namespace {
using ViewEvents::SetText;
using ViewEvents::RaiseEvent;

// Pairs the page with its mediator during static initialisation, before any page is built.
const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsDialog, SettingsDialogMediator>();

constexpr float SERVER_TIME_PERIOD = 1;

// The partner SDK's entries: a 148 x 148 picture from the built-in resources in place
// of a widget, at its depth.
constexpr int YSDK_PICTURE_SIZE = 148;
constexpr float YSDK_ICON_TOUCH_HEIGHT = 142;

// The picture is a child of the widget's object and takes its depth, so it is drawn at the same
// level. Only the widget component is disabled, not the object, so the child picture and the
// collider keep working.
void ReplaceWithPicture(engine::UIWidget& widget, const std::string& texturePath)
{
    auto picture = engine::SceneObject::Create("ysdk_picture", widget.ObjectPtr())->AddComponent<engine::UITexture>();
    picture->SetDimensions(YSDK_PICTURE_SIZE, YSDK_PICTURE_SIZE);
    picture->SetDepth(widget.Depth());
    picture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(texturePath));
    widget.SetEnabled(false);
}

// Gives 0 without a city proxy or a castle, which ClickLeaderboard then treats as a level too low
// for any positive unlock level.
int32_t CastleLevel()
{
    const auto city = CityProxy::Instance();
    const auto castle = city ? city->City.getCastleBuilding() : nullptr;
    return castle ? castle->level : 0;
}

}

// Besides the buttons' methods this lists updateServerTime, because InvokeRepeating finds it by
// name.
const engine::MethodTable& SettingsDialog::Methods() const
{
    using V = SettingsDialog;
    static const engine::MethodTable t = engine::MethodTable::Of<V>(ZRContent::Methods(),
        { { "OnClickAccount", &V::OnClickAccount }, { "OnClickOptions", &V::OnClickOptions }, { "OnClickSearch", &V::OnClickSearch },
            { "OnClickBlockedUsers", &V::OnClickBlockedUsers }, { "OnClickHowToPlay", &V::OnClickHowToPlay }, { "OnClickLeaderboard", &V::OnClickLeaderboard },
            { "OnClickNotifications", &V::OnClickNotifications }, { "OnClickLanguage", &V::OnClickLanguage },
            { "OnClickAchievement", &V::OnClickAchievement }, { "OnClickSupportEmail", &V::OnClickSupportEmail },
            { "updateServerTime", &V::updateServerTime } });
    return t;
}

void SettingsDialog::OnClickAccount() { RaiseEvent(OnClickAccountHandler); }
void SettingsDialog::OnClickOptions() { RaiseEvent(OnClickOptionsHandler); }
void SettingsDialog::OnClickSearch() { RaiseEvent(OnClickSearchHandler); }
void SettingsDialog::OnClickBlockedUsers() { RaiseEvent(OnClickBlockedUsersHandler); }
void SettingsDialog::OnClickHowToPlay() { RaiseEvent(OnClickHowToPlayHandler); }
void SettingsDialog::OnClickLeaderboard() { RaiseEvent(OnClickLeaderboardHandler); }
void SettingsDialog::OnClickNotifications() { RaiseEvent(OnClickNotificationsHandler); }
void SettingsDialog::OnClickLanguage() { RaiseEvent(OnClickLanguageHandler); }
void SettingsDialog::OnClickAchievement() { RaiseEvent(OnClickAchievementHandler); }
// Goes straight to the support manager, so it needs no handler and works without the mediator.
void SettingsDialog::OnClickSupportEmail() { GameSupportManager::Instance()->ContactUsByEmail(); }

void SettingsDialog::Start()
{
    (void)registered;
    // Pairs each label with its translation key. The achievement label is not in the table;
    // ShowPartnerEntries sets it for the partner build.
    const std::pair<const engine::Weak<engine::UILabel>*, std::string_view> entries[] = { { &lblAccount, "settings.ui.account" },
        { &lblOption, "settings.ui.option" }, { &lblSearch, "settings.ui.search" }, { &lblBlockUser, "settings.ui.block.user" },
        { &lblHowtoPlay, "settings.ui.howtoplay" }, { &lblLeaderBoard, "settings.ui.leader.board" },
        { &lblNotifications, "settings.ui.notifications" }, { &lblLanguage, "common.language" } };
    for (const auto& [label, key] : entries)
        SetText(*label, ZR::Translate(key));
    // The user id is shown as 0 when there is no PlayerProxy.
    const auto player = PlayerProxy::Instance();
    SetText(lblUserID, ZR::Translate("common.userid") + ": " + std::to_string(player ? player->UserId : 0));
    // The sprite is named after the language code, so the atlas needs a sprite for each language
    // that can be current.
    if (auto icon = language_icon.Get())
        icon->SetSpriteName(std::string(LanguageManager::Code(LanguageManager::currentLanguage())));
    // The {0} stays in the stored text and is replaced in a copy at each tick, so the translation
    // is looked up once and not every second.
    serverTime = "[242217]" + ZR::Translate("common.server_time") + ": [00519D]{0}";
    SetText(lblSupportEmail, "[242217]" + ZR::Translate("common.support.email") + ": [00519D][u]" + GameSupportManager::SupportMail() + "[/u]");
    // Must come after the labels and the language icon are set, because it overwrites the language
    // entry.
    if (ZRHuawei::isSupportYsdk())
        ShowPartnerEntries();
}

void SettingsDialog::ShowPartnerEntries()
{
    SetText(lblAchievement, "论坛");
    if (auto bg = achievementBg.Get())
        ReplaceWithPicture(*bg, "Textures/YsdkBbs");
    SetText(lblLanguage, "霸服特权");
    if (auto icon = language_icon.Get()) {
        ReplaceWithPicture(*icon, "Textures/YsdkVip");
        // Changes only the height of the touch box to suit the taller picture; the width and depth
        // stay as they were.
        if (auto touch = icon->ObjectPtr()->GetComponent<engine::BoxCollider>()) {
            auto size = touch->Size();
            size.y = YSDK_ICON_TOUCH_HEIGHT;
            touch->SetSize(size);
        }
    }
}

// Stops the repeating server-time call together with the page.
void SettingsDialog::OnDestroy() { CancelInvoke(); }

void SettingsDialog::initData()
{
    // The check keeps a second initData from starting another timer beside the first.
    if (!IsInvoking("updateServerTime"))
        InvokeRepeating("updateServerTime", 0, SERVER_TIME_PERIOD);
    // Fills the label at once instead of waiting for the timer's first tick.
    updateServerTime();
}

// If the formatter gives "12:30:05", the three characters {0} are replaced by it and the colour
// codes around it stay. A text without {0} is shown unchanged.
void SettingsDialog::updateServerTime()
{
    std::string text = serverTime;
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, Utils::formatterServerTime());
    SetText(lblServerTime, text);
}

std::shared_ptr<SettingsDialog> SettingsDialogMediator::View() const { return std::dynamic_pointer_cast<SettingsDialog>(Page()); }

// Each handler captures the mediator, so one added here must also be added to the list in
// OnRemove.
void SettingsDialogMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    view->OnClickAccountHandler = [this] { ClickAccount(); };
    view->OnClickOptionsHandler = [this] { ClickOptions(); };
    view->OnClickSearchHandler = [this] { ClickSearch(); };
    view->OnClickBlockedUsersHandler = [this] { ClickBlockedUsers(); };
    view->OnClickHowToPlayHandler = [this] { ClickHowToPlay(); };
    view->OnClickLeaderboardHandler = [this] { ClickLeaderboard(); };
    view->OnClickNotificationsHandler = [this] { ClickNotifications(); };
    view->OnClickLanguageHandler = [this] { ClickLanguage(); };
    view->OnClickAchievementHandler = [this] { ClickAchievement(); };
}

// Walks over pointers to the handlers so that the view's own fields are emptied and not copies of
// them.
void SettingsDialogMediator::OnRemove()
{
    if (auto view = View()) {
        for (auto* handler : { &view->OnClickAccountHandler, &view->OnClickOptionsHandler, &view->OnClickSearchHandler, &view->OnClickBlockedUsersHandler,
                 &view->OnClickHowToPlayHandler, &view->OnClickLeaderboardHandler, &view->OnClickNotificationsHandler, &view->OnClickLanguageHandler,
                 &view->OnClickAchievementHandler })
            *handler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void SettingsDialogMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.settings"));
    if (auto view = View())
        view->initData();
}

// Opens content in the window that holds this page, and does nothing if the page or the window is
// gone.
void SettingsDialogMediator::Show(std::string_view contentId) const
{
    auto view = View();
    if (auto window = view ? view->window.Get() : nullptr)
        window->ShowContent(std::string(contentId), {});
}

// Opens the account page from the callback given to SwitchUser, not directly. The page may have
// closed by then, so it is held weakly and the callback captures no mediator.
void SettingsDialogMediator::ClickAccount()
{
    engine::Weak<SettingsDialog> weak(View());
    ZRPlatform::Instance()->SwitchUser([weak] {
        auto view = weak.Get();
        if (auto window = view ? view->window.Get() : nullptr)
            window->ShowContent(std::string(ContentID::SETTINGS_ACCOUNT), {});
    });
}

void SettingsDialogMediator::ClickOptions() { Show(ContentID::SETTINGS_OPTIONS_CONTENT); }
void SettingsDialogMediator::ClickSearch() { Show(ContentID::SETTINGS_SEARCH_CONTENT); }
void SettingsDialogMediator::ClickBlockedUsers() { Show(ContentID::SETTINGS_BLOCKED_USERS); }
// How to play leads to the support contact, not to a page in this window.
void SettingsDialogMediator::ClickHowToPlay() { GameSupportManager::Instance()->ContactUs(); }
void SettingsDialogMediator::ClickNotifications() { Show(ContentID::SETTINGS_NOTIFICATIONS); }

// The unlock level itself is enough: with an unlock level of 10, a level 10 castle opens the
// ranking and a level 9 one gets the alert.
void SettingsDialogMediator::ClickLeaderboard()
{
    if (CastleLevel() >= GameConfigGDS::leaderboard_unlock_level()) {
        Show(ContentID::SETTINGS_RANK);
        return;
    }
    ZRAlert::Show(ZR::Translate("alert.warning.rank.limitlevel"), "", ZRClient::ALERT_LEVEL::NOTICE, 2, "", {}, {}, "", ZRAlert::ALIGN_CENTER);
}

// Makes the same test as Start, so the entry relabelled by ShowPartnerEntries opens the partner
// page and not the language list.
void SettingsDialogMediator::ClickLanguage()
{
    if (ZRHuawei::isSupportYsdk())
        ZRHuawei::startYsdkVip();
    else
        Show(ContentID::SETTINGS_LANGUAGE);
}

// Follows the same split: the partner forum where it is supported, otherwise Google's
// achievements.
void SettingsDialogMediator::ClickAchievement()
{
    if (ZRHuawei::isSupportYsdk())
        ZRHuawei::startYsdkBbs();
    else
        ZRGoogle::ShowGoogleAchievements();
}
