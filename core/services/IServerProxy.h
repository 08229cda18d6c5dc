#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The kingdom list (game/catalogue ServerProxy) as the map coordinates read it
// (core/map/MapCoord: the cells around a centre that lie in the centre's kingdom). The
// list's proxy implements it and is found through the facade under its registration name.
class IServerProxy {
public:
    static constexpr std::string_view NAME = "ServerProxy";
    virtual ~IServerProxy() = default;

    // The first listed kingdom whose bounds hold the world cell; 0 when none does.
    virtual int32_t GetKingDomByWorldCoord(int32_t x, int32_t y) const = 0;

    static std::shared_ptr<IServerProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<IServerProxy>(NAME); }
};
