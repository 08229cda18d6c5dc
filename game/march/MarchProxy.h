#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The player's marches. So far what the map's cells derive from them; the marches
// themselves come with the map actions.
class MarchProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MarchProxy";
    MarchProxy() : Proxy(NAME) { }
    static std::shared_ptr<MarchProxy> Instance() { return FindRegistered<MarchProxy>(NAME); }

    // The amount gathered since startTime at speed units an hour:
    // floor(speed / 3600 * (server time - startTime)).
    static int32_t GetGethed(int32_t speed, int32_t startTime);
};
