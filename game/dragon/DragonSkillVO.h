#pragma once
#include "content/csv/ListCell.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DragonSkillGDS;
class DragonVO;

// One skill of a dragon, built from the skill's first row; the dragon's learnt star and
// level decide the rest. Rows, lock level and stone item are looked up once a record.
class DragonSkillVO final : public ZRClientVO {
public:
    using Rows = std::vector<std::shared_ptr<DragonSkillGDS>>;

    DragonSkillVO(std::shared_ptr<const DragonVO> owner, std::shared_ptr<DragonSkillGDS> row);

    std::shared_ptr<DragonSkillGDS> gds;
    std::shared_ptr<const DragonVO> dragon;
    mutable int32_t _needItemID { -1 };
    int32_t dragonType { 0 };
    mutable std::optional<Rows> _skillGDSList;
    mutable int32_t _lockLevel { -1 };

    int32_t DragonSkillID() const;
    // The skill rows of the dragon's type, in table order.
    const Rows& skillGDSList() const;
    // The level whose row unlocks this skill. A skill no level unlocks (a fault of the
    // tables) is logged once and unlocks one level above the type's top, that is never.
    int32_t LockLevel() const;
    bool IsLock() const;
    bool IsUnLocking() const;
    std::string name() const;
    std::string desc() const;
    // "Level {0}" with the lock level.
    std::string GetReqDesc() const;
    // The learnt star; 0 when not learnt.
    int32_t Star() const;
    bool HasMaxStar() const;
    // The property names of the skill's effects, in order.
    std::vector<std::string> effectName() const;
    // The (property id, value) pairs of a star; nothing without its row.
    std::optional<IntArrays> effects(int32_t star) const;
    std::map<int32_t, float> buffDic() const;
    // The stone item that raises this skill; 0 without one.
    int32_t NeedSkillStoneID() const;
    // Stones the next star costs; 0 at the top star.
    int32_t NeedSkillStoneCount() const;

private:
    std::shared_ptr<DragonSkillGDS> StarRow(int32_t star) const;
};
