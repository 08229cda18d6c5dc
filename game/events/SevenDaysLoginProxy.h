#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The seven-day login model; so far only its place in the facade, where start-up registers it.
class SevenDaysLoginProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SevenDaysLoginProxy";
    SevenDaysLoginProxy() : Proxy(NAME) { }
    static std::shared_ptr<SevenDaysLoginProxy> Instance() { return FindRegistered<SevenDaysLoginProxy>(NAME); }
};
