#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The tutorial model; registered so far, the tutorial subsystem fills it.
class TutorialProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "Tutorial";
    TutorialProxy() : Proxy(NAME) { }
    static std::shared_ptr<TutorialProxy> Instance() { return FindRegistered<TutorialProxy>(NAME); }
};
