#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The wounded troops waiting in the hospital, by troop type id text.
class HospitalProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "HospitalProxy";
    HospitalProxy() : Proxy(NAME) { }
    static std::shared_ptr<HospitalProxy> Instance() { return FindRegistered<HospitalProxy>(NAME); }

    std::map<std::string, int32_t> holdTroops;
    void SeedHospital(const std::map<std::string, int32_t>& counts) { holdTroops = counts; }
};
