/*
 * Base for commands that override Execute; the default does nothing.
 */
#pragma once
#include "core/mvc/ICommand.h"
#include "core/mvc/Notifier.h"

namespace ZR::MVC {

class SimpleCommand : public Notifier, public ICommand {
public:
    void Execute(const NotificationPtr&) override { }
};

}
