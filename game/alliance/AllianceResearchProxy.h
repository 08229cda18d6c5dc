#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The alliance research and donations; so far only its place in the facade, where start-up registers it.
class AllianceResearchProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceResearchProxy";
    AllianceResearchProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceResearchProxy> Instance() { return FindRegistered<AllianceResearchProxy>(NAME); }
};
