#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The broadcast banners' queue; so far only its place in the facade, where start-up registers it.
class BroadcastProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BroadcastProxy";
    BroadcastProxy() : Proxy(NAME) { }
    static std::shared_ptr<BroadcastProxy> Instance() { return FindRegistered<BroadcastProxy>(NAME); }
};
