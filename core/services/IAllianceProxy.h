#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The alliance model (game/alliance) as the shared alliance button (core/reward) reads it.
// Its proxy implements it and is found through the facade under its registration name.
class IAllianceProxy {
public:
    static constexpr std::string_view NAME = "AllianceProxy";
    virtual ~IAllianceProxy() = default;

    // The player is an alliance member.
    virtual bool HasAlliance() const = 0;

    static std::shared_ptr<IAllianceProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<IAllianceProxy>(NAME); }
};
