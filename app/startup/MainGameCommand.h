#pragma once
#include "core/mvc/SimpleCommand.h"
#include "engine/Routine.h"
#include <string_view>

// "mainGameNotification": the login chain is through. Loads the main scene additively,
// held at 0.9 while the initial requests go out one a frame, then announces LOADING_OK,
// marks the game as in play and lets the scene activate.
class MainGameCommand final : public ZR::MVC::SimpleCommand {
public:
    static constexpr std::string_view MAIN_SCENE = "Main";
    void Execute(const ZR::MVC::NotificationPtr& notification) override;

    static engine::Routine LoadMainScene();
};
