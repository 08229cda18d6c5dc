#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The building model; registered so far, the buildings are held by the city model.
class BuildingProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BuildingProxy";
    BuildingProxy() : Proxy(NAME) { }
    static std::shared_ptr<BuildingProxy> Instance() { return FindRegistered<BuildingProxy>(NAME); }
};
