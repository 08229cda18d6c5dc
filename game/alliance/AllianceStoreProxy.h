#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The alliance store; so far only its place in the facade, where start-up registers it.
class AllianceStoreProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceStoreProxy";
    AllianceStoreProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceStoreProxy> Instance() { return FindRegistered<AllianceStoreProxy>(NAME); }
};
