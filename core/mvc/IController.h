/*
 * Declares the command registry, which ties a notification name to a command factory and runs the
 * command when a notification of that name arrives.
 */
#pragma once
#include "core/mvc/ICommand.h"
#include <string_view>

namespace ZR::MVC {

class IController {
public:
    virtual ~IController() = default;
    virtual void RegisterCommand(std::string_view notificationName, CommandFactory factory) = 0;
    virtual void ExecuteCommand(const NotificationPtr& notification) = 0;
    virtual void RemoveCommand(std::string_view notificationName) = 0;
    virtual bool HasCommand(std::string_view notificationName) const = 0;
    virtual void Clear() = 0;
};

}
