/*
 * Routes the radial menu's notifications and system errors to the main object. The menu handlers
 * fetch the menu through the weak view each time, so they do nothing once the view or its menu is
 * gone. Errors use the main object's static alert methods, which need no live view.
 */
#include "game/mainscene/MainGameMediator.h"
#include "game/mainscene/MainGame.h"
#include "core/time/Settings.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/ZRSystemNotification.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListNotifications.h"

MainGameMediator::MainGameMediator(const std::shared_ptr<::MainGame>& view) : Mediator(NAME, engine::Weak<::MainGame>(view)), m_view(view) { }

ZR::MVC::NotificationInterests MainGameMediator::ListNotificationInterests()
{
    return {
        { SHOW_MENU_LIST,
            [this](const ZR::MVC::NotificationPtr& n) {
                // A notification of another type under this name casts to null and is ignored.
                auto show = std::dynamic_pointer_cast<ShowMenuListNotification>(n);
                auto menu = CurrentMenuList();
                if (show && menu)
                    menu->ShowMenu(show->itemVO, show->pos, show->obj);
            } },
        // The menu's own mediator retitles it.
        { UPDATE_MENU_LIST_TITLE, [](const ZR::MVC::NotificationPtr&) { } },
        { HIDE_MENU_LIST,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto hide = std::dynamic_pointer_cast<HideMenuListNotification>(n);
                auto menu = CurrentMenuList();
                if (hide && menu)
                    menu->HideMenu(hide->slot);
            } },
        { ZRSystemNotification::SYSTEM_ERROR_MSG,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto error = std::dynamic_pointer_cast<ZRSystemNotification>(n);
                // Unlike the menu handlers, a failed cast still goes on, with an empty text.
                ShowSystemMsg(error ? error->err : std::string(), ZRVersion::IsDev());
            } },
    };
}

std::shared_ptr<MenuList> MainGameMediator::CurrentMenuList() const
{
    auto game = m_view.Get();
    return game ? game->currentMenuList.Get() : nullptr;
}

void MainGameMediator::ShowSystemMsg(const std::string& err, bool isDev)
{
    if (!Settings::InitDone)
        return;
    // Logging goes through LogShownError so that the log listener does not add a second alert to
    // the one below.
    if (isDev)
        ::MainGame::LogShownError(err);
    ::MainGame::ShowFatalAlert(err, isDev);
}
