#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The radial menu's model; registered so far, the menu fills it.
class CircleMenuProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "CircleMenuProxy";
    CircleMenuProxy() : Proxy(NAME) { }
    static std::shared_ptr<CircleMenuProxy> Instance() { return FindRegistered<CircleMenuProxy>(NAME); }
};
