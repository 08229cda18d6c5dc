#include "game/mainscene/MainGameMediator.h"
#include "game/mainscene/MainGame.h"
#include "core/time/Settings.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/ZRSystemNotification.h"

MainGameMediator::MainGameMediator(const std::shared_ptr<::MainGame>& view) : Mediator(NAME, engine::Weak<::MainGame>(view)), m_view(view) { }

ZR::MVC::NotificationInterests MainGameMediator::ListNotificationInterests()
{
    // The radial menu's handlers have nothing to open or close until the menu exists.
    const ZR::MVC::NotificationHandler none = [](const ZR::MVC::NotificationPtr&) { };
    return {
        { SHOW_MENU_LIST, none },
        { UPDATE_MENU_LIST_TITLE, none },
        { HIDE_MENU_LIST, none },
        { ZRSystemNotification::SYSTEM_ERROR_MSG,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto error = std::dynamic_pointer_cast<ZRSystemNotification>(n);
                ShowSystemMsg(error ? error->err : std::string(), ZRVersion::IsDev());
            } },
    };
}

void MainGameMediator::ShowSystemMsg(const std::string& err, bool isDev)
{
    if (!Settings::InitDone)
        return;
    if (isDev)
        ::MainGame::LogShownError(err);
    ::MainGame::ShowFatalAlert(err, isDev);
}
