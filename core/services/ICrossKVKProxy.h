#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The cross-kingdom model (game/war) as the kingdom record (core/records/ZRGameVO) reads
// it. Its proxy implements it and is found through the facade under its registration name.
class ICrossKVKProxy {
public:
    static constexpr std::string_view NAME = "CrossKVKProxy";
    virtual ~ICrossKVKProxy() = default;

    // The player's city is travelling to another kingdom.
    virtual bool isTravelingToAnotherKingdom() const = 0;

    static std::shared_ptr<ICrossKVKProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<ICrossKVKProxy>(NAME); }
};
