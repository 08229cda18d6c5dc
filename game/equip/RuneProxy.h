#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The player's runes. Holds nothing yet: the rune sets and their effects come with the rune screens.
class RuneProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "RuneProxy";
    RuneProxy() : Proxy(NAME) { }
    static std::shared_ptr<RuneProxy> Instance() { return FindRegistered<RuneProxy>(NAME); }

    // Adds the active rune set's effects to the property totals; none is held yet, so
    // nothing is added.
    void AddEffect() { }
};
