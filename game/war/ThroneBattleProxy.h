#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The throne and its battle. Holds nothing yet: the throne details come with the throne screens.
class ThroneBattleProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ThroneBattleProxy";
    ThroneBattleProxy() : Proxy(NAME) { }
    static std::shared_ptr<ThroneBattleProxy> Instance() { return FindRegistered<ThroneBattleProxy>(NAME); }
};
