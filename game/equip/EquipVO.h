#pragma once
#include "content/csv/ListCell.h"
#include "core/records/ZRClientVO.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct EquipClassGDS;
struct EquipGDS;

namespace ZRClient {

// One piece of equipment, owned or a template for an equipment id. So far it holds what
// the seeding, the worn set and the reward display read; bonus tables come with the views.
class EquipVO final : public ZRClientVO {
public:
    using Slots = std::array<int32_t, 4>;

    EquipVO() = default;
    EquipVO(int32_t id, int64_t playerEquipID, std::optional<Slots> holes, std::optional<Slots> gems, int64_t job_id, int32_t job_end_time);

    int32_t ID() const { return m_id; }
    // Looks the rows up again; an id without an equipment row keeps the rows it had.
    void SetID(int32_t id);

    int64_t PlayerEquipID { 0 };
    // Per position: 0 no socket, 100 locked, else the socket's shape.
    std::optional<Slots> Holes;
    // Gem item id per position, 0 none.
    std::optional<Slots> Gems;
    // 0 while the clock of a time-limited piece has not started.
    int64_t JobID { 0 };
    int32_t JobEndTime { 0 };
    bool isEquiped { false };

    std::shared_ptr<EquipGDS> equipmentBuffGDS;
    std::shared_ptr<EquipClassGDS> equipmentGDS;
    // [effect id, value] pairs of the equipment row's EQUIP_BUFF; empty when unreadable.
    FloatArrays MATERIAL_BUFFS;

    // The translated class name; empty without a class row.
    std::string Name() const;
    int32_t EquipClass() const;
    bool isSpecialEquip() const;

private:
    int32_t m_id { 0 };
};

}
