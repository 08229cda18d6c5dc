#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct EquipClassGDS;

namespace ZRClient {

// One group of event equipment classes. Its values come from the first class row, 0 or
// empty without one.
class EquipActivityVO final : public ZRClientVO {
public:
    std::vector<std::shared_ptr<EquipClassGDS>> equips;
    bool isOpen { false };

    std::string Name() const;
    int32_t EquipOuter() const;
    std::string EquipGroup() const;
    int32_t EquipGroupOrder() const;
    // The AVATAR of the monster the group text names; kept once found, 0 until then.
    int32_t MonsterAvatar();

private:
    const EquipClassGDS* First() const;
    int32_t m_monsterAvatar { 0 };
};

}
