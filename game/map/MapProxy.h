#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The world map model. Holds nothing yet: its cells and march lines come with the map.
class MapProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapProxy";
    MapProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapProxy> Instance() { return FindRegistered<MapProxy>(NAME); }
};
