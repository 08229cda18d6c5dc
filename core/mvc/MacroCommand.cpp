#include "core/mvc/MacroCommand.h"

namespace ZR::MVC {

void MacroCommand::Execute(const NotificationPtr& notification)
{
    if (!m_initialized) {
        m_initialized = true;
        InitializeMacroCommand();
    }
    // The entry is dropped only after its command ran: one that throws stays first.
    while (!m_subcommands.empty()) {
        CommandFactory factory = m_subcommands.front();
        if (factory)
            if (auto command = factory())
                command->Execute(notification);
        m_subcommands.erase(m_subcommands.begin());
    }
}

}
