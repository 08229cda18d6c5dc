#pragma once
#include "core/mvc/SimpleCommand.h"

// "mainGameNotification": the login chain is through. Registers the game's commands and
// the main scene's proxies, then has the start-up object load the main scene.
class MainGameCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;

private:
    void AddGameCommand();
    void AddGameProxy();
};
