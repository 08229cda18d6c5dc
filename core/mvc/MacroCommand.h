#pragma once
#include "core/mvc/ICommand.h"
#include "core/mvc/Notifier.h"
#include <vector>

namespace ZR::MVC {

// Runs its sub-commands one after another, each a fresh object, with the same
// notification. Subclasses add them in InitializeMacroCommand.
class MacroCommand : public Notifier, public ICommand {
public:
    void Execute(const NotificationPtr& notification) override;

protected:
    // Runs once, before the first Execute (an override cannot be called from a base
    // constructor in C++).
    virtual void InitializeMacroCommand() { }
    void AddSubCommand(CommandFactory factory) { m_subcommands.push_back(std::move(factory)); }

private:
    std::vector<CommandFactory> m_subcommands;
    bool m_initialized { false };
};

}
