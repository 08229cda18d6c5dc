#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The login chests model; so far only its place in the facade, where start-up registers it.
class ActivityLoginProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ActivityLoginProxy";
    ActivityLoginProxy() : Proxy(NAME) { }
    static std::shared_ptr<ActivityLoginProxy> Instance() { return FindRegistered<ActivityLoginProxy>(NAME); }
};
