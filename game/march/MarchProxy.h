#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The player's marches. Holds nothing yet: the marches come with the map actions.
class MarchProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MarchProxy";
    MarchProxy() : Proxy(NAME) { }
    static std::shared_ptr<MarchProxy> Instance() { return FindRegistered<MarchProxy>(NAME); }
};
