#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The account model (game/player) as the soft restart (net/transport/NetRTS) resets it.
// Its proxy implements it and is found through the facade under its registration name.
class IAccountProxy {
public:
    static constexpr std::string_view NAME = "AccountProxy";
    virtual ~IAccountProxy() = default;

    // Forgets the login token, both kingdom ids, the user id and the bound account ids.
    virtual void ForgetAccount() = 0;

    static std::shared_ptr<IAccountProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<IAccountProxy>(NAME); }
};
