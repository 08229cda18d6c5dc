#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The alliance gifts; so far only its place in the facade, where start-up registers it.
class AllianceGiftProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceGiftProxy";
    AllianceGiftProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceGiftProxy> Instance() { return FindRegistered<AllianceGiftProxy>(NAME); }
};
