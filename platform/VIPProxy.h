#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The VIP model; holds so far the flag of the small VIP tutorial.
class VIPProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "VIPProxy";
    VIPProxy() : Proxy(NAME) { }
    static std::shared_ptr<VIPProxy> Instance() { return FindRegistered<VIPProxy>(NAME); }

    // 1 once the server has started the small VIP tutorial.
    int32_t sfte_vip_active { 0 };
};
