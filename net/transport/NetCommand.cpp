/*
 * Registers one NetRTSCommand factory under three notification names whenever Execute runs.
 * NetRTS::RestartGame removes all commands from the facade, so this step has to run again after a
 * restart.
 */
#include "net/transport/NetCommand.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/NetRTSCommand.h"
#include <array>
#include <memory>
#include <string_view>

namespace {

struct Registration {
    std::string_view name;
    ZR::MVC::CommandFactory factory;
};

// Made once and kept: every start-up registers the same factories.
const std::array<Registration, 3>& Registrations()
{
    // Each call of the factory makes a fresh command object, so the three names share the factory,
    // not an instance.
    static const ZR::MVC::CommandFactory make = [] { return std::make_shared<NetRTSCommand>(); };
    static const std::array<Registration, 3> registrations { {
        { NetErrorNotication::NET_ERROR, make },
        { NetErrorNotication::SERVER_MAINTANCE, make },
        { NetErrorNotication::FORBID_LOGIN, make },
    } };
    return registrations;
}

}

void NetCommand::Execute(const ZR::MVC::NotificationPtr&)
{
    for (const auto& r : Registrations())
        Facade().RegisterCommand(r.name, r.factory);
}
