/*
 * Fills the macro command with factories for the start-up's sub-commands; NetCommand stands before
 * SDKCommand, whose sign-in can already fail or connect while it runs.
 */
#include "app/startup/StartUpCommand.h"
#include "game/quest/FTECommand.h"
#include "app/startup/ModelCommand.h"
#include "app/startup/SDKCommand.h"
#include "net/transport/NetCommand.h"
#include <memory>

void StartUpCommand::InitializeMacroCommand()
{
    AddSubCommand([] { return std::make_shared<ModelCommand>(); });
    AddSubCommand([] { return std::make_shared<NetCommand>(); });
    AddSubCommand([] { return std::make_shared<SDKCommand>(); });
    AddSubCommand([] { return std::make_shared<FTECommand>(); });
}
