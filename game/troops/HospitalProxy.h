#pragma once
#include "core/mvc/Proxy.h"
#include "core/utils/FlatMap.h"
#include "game/troops/HospitalTroopVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The wounded troops waiting in the hospital, one record a troop type, each bound to the
// city's troop record of its type.
class HospitalProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "HospitalProxy";
    static constexpr std::string_view HEAL_FINISHED_TOAST = "toaster.hospital.heal_finished";
    static constexpr std::string_view HEAL_FINISHED_ICON = "ico_hospital";

    HospitalProxy() : Proxy(NAME) { }
    static std::shared_ptr<HospitalProxy> Instance() { return FindRegistered<HospitalProxy>(NAME); }

    using Counts = ZR::IdCounts;

    // In the order the types first came.
    std::vector<std::shared_ptr<ZRClient::HospitalTroopVO>> hospitalTroops;

    // Wounded counts by troop type id text: below 1 removes the type, else sets its count
    // or adds a record. Then "updateTroops" and "updateHospitalTroops", also for none.
    void SeedHospital(const std::optional<Counts>& counts);
    void SeedHospital(const Counts& counts) { SeedHospital(std::optional<Counts>(counts)); }
    // The record of a troop type; null when none is wounded.
    std::shared_ptr<ZRClient::HospitalTroopVO> GetHospitalTroop(int32_t typeId) const;
    // The heal toast with the count healed; nothing below 1.
    void showHospitalFinishToaster(int32_t count);
};
