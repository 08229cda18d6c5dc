#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The city model (game/city) as the kingdom record (core/records/ZRGameVO) reads it. The
// city's proxy implements it and is found through the facade under its registration name.
class ICityProxy {
public:
    static constexpr std::string_view NAME = "CityProxy";
    virtual ~ICityProxy() = default;

    // CityProxy.City.from_world_id: the kingdom a travelling city comes from.
    virtual int32_t CityFromWorldId() const = 0;

    static std::shared_ptr<ICityProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<ICityProxy>(NAME); }
};
