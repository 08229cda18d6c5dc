#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The rankings model; so far only its place in the facade, where start-up registers it.
class RankProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "RankProxy";
    RankProxy() : Proxy(NAME) { }
    static std::shared_ptr<RankProxy> Instance() { return FindRegistered<RankProxy>(NAME); }
};
