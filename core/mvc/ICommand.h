#pragma once
#include "core/mvc/INotification.h"
#include <functional>
#include <memory>

namespace ZR::MVC {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const NotificationPtr& notification) = 0;
};

using CommandPtr = std::shared_ptr<ICommand>;
// Makes a fresh command object each time its notification is sent.
using CommandFactory = std::function<CommandPtr()>;

}
