#pragma once
#include "core/mvc/MacroCommand.h"

// "startUpNotification": the models, the network-error commands, the platform sign-in
// and the tutorial command, in that order.
class StartUpCommand final : public ZR::MVC::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};
