/*
 * A notification other than START_FTE, or a null one, registers this command for START_FTE;
 * START_FTE itself returns early and registers nothing.
 */
#include "app/startup/FTECommand.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include <memory>

void FTECommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    if (notification && notification->Name() == DefaultNotication::START_FTE)
        return;
    ZR::MVC::Facade::Instance().RegisterCommand(DefaultNotication::START_FTE, [] { return std::make_shared<FTECommand>(); });
}
