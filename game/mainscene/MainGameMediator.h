#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

class MainGame;
class MenuList;

// The main object's mediator: the radial menu's notifications and the fatal errors that
// escape notification handlers.
class MainGameMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "MainGameMediator";
    static constexpr std::string_view SHOW_MENU_LIST = "ShowMenuListNotification";
    static constexpr std::string_view UPDATE_MENU_LIST_TITLE = "UpdateMenuListTitleNotification";
    static constexpr std::string_view HIDE_MENU_LIST = "HideMenuListNotification";

    explicit MainGameMediator(const std::shared_ptr<::MainGame>& view);

    // The view; null once it is destroyed.
    std::shared_ptr<::MainGame> MainGame() const { return m_view.Get(); }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    // Dropped until the game is in play.
    void ShowSystemMsg(const std::string& err, bool isDev);

private:
    std::shared_ptr<MenuList> CurrentMenuList() const;

    engine::Weak<::MainGame> m_view;
};
