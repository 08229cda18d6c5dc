#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The player model (game/player) as the network errors (net/transport/NetRTS) show its
// mute. The player's proxy implements it beside IPlayerProxy and is found under its name.
class INetPlayerProxy {
public:
    static constexpr std::string_view NAME = "PlayerProxy";
    virtual ~INetPlayerProxy() = default;

    // The player's gold covers needGold; when it does not and openPayment is set, sends
    // "gold_not_enough" and opens the purchase view.
    virtual bool HasEnoughGold(int32_t needGold, bool openPayment) = 0;
    // The toast of a muted player, with the mute's end.
    virtual void ShowSilence() = 0;

    static std::shared_ptr<INetPlayerProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<INetPlayerProxy>(NAME); }
};
