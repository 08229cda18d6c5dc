#pragma once
#include "core/mvc/SimpleCommand.h"

// The dragon tutorial ("goto_dragon_position_fte"); registered by the main-game command.
class DragonFTECommand final : public ZR::MVC::SimpleCommand {
public:
    // Does nothing yet: the tutorial runner that it starts is not built.
    void Execute(const ZR::MVC::NotificationPtr&) override { }
};
