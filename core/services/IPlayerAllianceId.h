#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The player's alliance id (game/player) as the shared alliance button (core/reward) reads
// it. The player's proxy implements it beside IPlayerProxy and is found under its name.
class IPlayerAllianceId {
public:
    static constexpr std::string_view NAME = "PlayerProxy";
    virtual ~IPlayerAllianceId() = default;

    // PlayerProxy.allianceID: -1 or 0 when the player has none.
    virtual int64_t allianceID() const = 0;

    static std::shared_ptr<IPlayerAllianceId> Instance() { return ZR::MVC::Proxy::FindRegistered<IPlayerAllianceId>(NAME); }
};
