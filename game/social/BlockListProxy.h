#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The players and alliances the player blocked; so far only its place in the facade, where start-up
// registers it (under "BlockList", not its class name).
class BlockListProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BlockList";
    BlockListProxy() : Proxy(NAME) { }
    static std::shared_ptr<BlockListProxy> Instance() { return FindRegistered<BlockListProxy>(NAME); }
};
