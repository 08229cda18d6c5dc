#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The map monsters. Holds nothing yet: their state comes with the map actions.
class MonsterProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MonsterProxy";
    MonsterProxy() : Proxy(NAME) { }
    static std::shared_ptr<MonsterProxy> Instance() { return FindRegistered<MonsterProxy>(NAME); }
};
