#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The troop model; registered so far, the city model holds the troop counts.
class TroopProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "TroopProxy";
    TroopProxy() : Proxy(NAME) { }
    static std::shared_ptr<TroopProxy> Instance() { return FindRegistered<TroopProxy>(NAME); }
};
