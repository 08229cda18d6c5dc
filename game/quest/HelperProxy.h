#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The advice model of the main scene; registered so far, the advice panel fills it.
class HelperProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "HelperProxy";
    HelperProxy() : Proxy(NAME) { }
    static std::shared_ptr<HelperProxy> Instance() { return FindRegistered<HelperProxy>(NAME); }
};
