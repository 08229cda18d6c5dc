#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The timed events model; so far only its place in the facade, where start-up registers it.
class ActivityProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ActivityProxy";
    ActivityProxy() : Proxy(NAME) { }
    static std::shared_ptr<ActivityProxy> Instance() { return FindRegistered<ActivityProxy>(NAME); }
};
