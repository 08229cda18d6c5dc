#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The player's rank in the alliance as the alliance model sets it (subsystem 5). The
// player's proxy implements it beside IPlayerProxy and is found under its name.
class IPlayerAlliancePos {
public:
    static constexpr std::string_view NAME = "PlayerProxy";
    virtual ~IPlayerAlliancePos() = default;

    // 1 to 5, 5 the leader; 0 outside an alliance.
    virtual void setAlliancePos(int32_t pos) = 0;

    static std::shared_ptr<IPlayerAlliancePos> Instance() { return ZR::MVC::Proxy::FindRegistered<IPlayerAlliancePos>(NAME); }
};
