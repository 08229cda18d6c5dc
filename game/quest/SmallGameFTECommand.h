#pragma once
#include "core/mvc/SimpleCommand.h"

// The mini-game tutorial ("goto_smallgame_position_fte"); registered by the main-game command.
class SmallGameFTECommand final : public ZR::MVC::SimpleCommand {
public:
    // Does nothing yet: the tutorial runner that it starts is not built.
    void Execute(const ZR::MVC::NotificationPtr&) override { }
};
