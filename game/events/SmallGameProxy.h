#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The small game's model; so far only its place in the facade, where start-up registers it.
class SmallGameProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SmallGameProxy";
    SmallGameProxy() : Proxy(NAME) { }
    static std::shared_ptr<SmallGameProxy> Instance() { return FindRegistered<SmallGameProxy>(NAME); }
};
