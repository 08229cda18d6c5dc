#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The alliance territory. Holds nothing yet: its buildings come with the territory screens.
class AllianceTerritoryProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryProxy";
    AllianceTerritoryProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceTerritoryProxy> Instance() { return FindRegistered<AllianceTerritoryProxy>(NAME); }
};
