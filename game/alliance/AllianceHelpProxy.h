#pragma once
#include "core/mvc/Proxy.h"
#include <functional>
#include <memory>
#include <string_view>

// The alliance help list; so far only its place in the facade, where start-up registers
// it, and the request that refreshes it.
class AllianceHelpProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceHelpProxy";
    AllianceHelpProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceHelpProxy> Instance() { return FindRegistered<AllianceHelpProxy>(NAME); }

    // Asks for the help list of the player's alliance (16064); callback after the reply.
    void GetAllianceHelpList(std::function<void()> callback = {});
};
