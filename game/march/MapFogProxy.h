#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The map fog and its view points. Holds nothing yet: the points come with the map.
class MapFogProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapFogProxy";
    MapFogProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapFogProxy> Instance() { return FindRegistered<MapFogProxy>(NAME); }
};
