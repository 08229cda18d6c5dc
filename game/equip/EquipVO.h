#pragma once
#include "content/csv/ListCell.h"
#include "core/records/ZRClientVO.h"
#include "game/equip/EquipBuffText.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct EquipClassGDS;
struct EquipGDS;

namespace ZRClient {

// One piece of equipment, owned or a template for an equipment id.
class EquipVO final : public ZRClientVO {
public:
    using Slots = std::array<int32_t, 4>;

    EquipVO() = default;
    EquipVO(int32_t id, int64_t playerEquipID, std::optional<Slots> holes, std::optional<Slots> gems, int64_t job_id, int32_t job_end_time);

    int32_t ID() const { return m_id; }
    // Looks the rows up again; an id without an equipment row keeps the rows and tables
    // it had.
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
    // [slot, material type, count] of the class row's recipe; empty when unreadable.
    IntArrays EQUIP_MATERIAL;

    // The translated class name; empty without a class row.
    std::string Name() const;
    int32_t EquipClass() const;
    // A time-limited class: EFFECTIVE_TIME above 0.
    bool isSpecialEquip() const;
    // Seconds until JobEndTime on the server clock, never below 0.
    int32_t LeftTime() const;
    // A started clock with time left, and one that has run out. A piece whose clock
    // has not started (JobID 0) is neither.
    bool isSpecialEquipActive() const;
    bool isSpecialEquipExpired() const;
    bool HasGem() const;

    // The lower pieces the recipe accepts: none asked, or an owned piece of the same
    // EQUIP_OUTER at one of the listed levels.
    bool isCraftSubEquipEnough() const;
    // Every material of the recipe held in some quality in the asked count; an empty
    // recipe is never enough.
    bool isCraftMaterialEnough() const;

    // One (name, value) row per bonus entry; with isShowBuff the value adds what the
    // player's equipment boosts give.
    EquipBuffText::TextTable getEquipBuffs(bool isShowBuff) const;
    // "name value\n" per entry.
    std::string getEquipBuffsString(bool isShowBuff) const;
    // Names and boosted values, a line each.
    std::array<std::string, 2> getEquipBuffsString1() const;
    // Names and differences against the bonuses of the piece this one would replace
    // (none: nothing worn there), in the toolkit's colour markup; none for a piece
    // without bonuses.
    std::optional<std::array<std::string, 2>> getEquipBuffsString(const std::optional<FloatArrays>& resBuffs) const;

private:
    // The value with the player's boosts for this piece added.
    float ShownValue(float value) const;
    int32_t m_id { 0 };
};

}
