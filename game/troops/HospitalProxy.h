#pragma once
#include "core/mvc/Proxy.h"
#include "core/utils/FlatMap.h"
#include "game/troops/HospitalTroopVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The wounded troops waiting in the hospital, one record a troop type, each bound to the
// city's troop record of its type.
class HospitalProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "HospitalProxy";
    static constexpr std::string_view HEAL_FINISHED_TOAST = "toaster.hospital.heal_finished";
    static constexpr std::string_view HEAL_FINISHED_ICON = "ico_hospital";
    // Where the affordable count starts.
    static constexpr int64_t MAX_HEAL_COUNT = 999999999;

    HospitalProxy() : Proxy(NAME) { }
    static std::shared_ptr<HospitalProxy> Instance() { return FindRegistered<HospitalProxy>(NAME); }

    using Counts = ZR::IdCounts;
    using Wounded = std::shared_ptr<ZRClient::HospitalTroopVO>;

    // In the order the types first came, each with a hold_count of at least 1.
    std::vector<Wounded> hospitalTroops;

    // Wounded counts by troop type id text, a change list: below 1 removes the type, else
    // sets its count in place or adds a record. Then "updateTroops" and
    // "updateHospitalTroops", also for none. A key that is no type id stops the seeding
    // there (logged): what came before stays, and nothing is announced.
    void SeedHospital(const std::optional<Counts>& counts);
    void SeedHospital(const Counts& counts) { SeedHospital(std::optional<Counts>(counts)); }
    // The record of a troop type; null when none is wounded.
    Wounded GetHospitalTroop(int32_t typeId) const;
    // By the troop order of the wrapped troops.
    void SortHospitalTroops();
    int32_t getWoundedTroopCount() const;
    // How many of vo's type the stocks pay the healing of, by food, wood, stone, ore and
    // heal item in turn; 0 or below when nothing is affordable.
    static int64_t canHealTroopCount(int64_t food, int64_t wood, int64_t stone, int64_t ore, int64_t item, const ZRClient::HospitalTroopVO& vo);
    // New troop records standing for the wounded (status -999, count the wounded count).
    std::vector<ZRClient::TroopPtr> getWoundedTroopVOList() const;
    // The heal toast with the count healed; nothing below 1.
    void showHospitalFinishToaster(int32_t count);

private:
    // False where a key is no type id.
    bool SeedCounts(const Counts& counts);
};
