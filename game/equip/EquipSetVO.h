#pragma once
#include "content/csv/ListCell.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct EquipClassGDS;
struct EquipSetGDS;

namespace ZRClient {

// One set family: its rows, one per quality, in table order. The class values come from
// the first row's first piece, found on first use and looked up again while not found.
class EquipSetVO final : public ZRClientVO {
public:
    // Family 0 collects no row.
    explicit EquipSetVO(int32_t equip_set);

    int32_t EquipSet { 0 };
    std::vector<std::shared_ptr<EquipSetGDS>> gdsList;

    // The class's EQUIP_GROUP; none while not found.
    std::optional<std::string> EquipGroup();
    // 0 while not found.
    int32_t EquipLV();
    // Only IS_OPEN 1 is open.
    bool IsOpen();
    // -1 while not found.
    int32_t EquipOrder();
    std::string SetName();
    std::string SetDesc();

    static std::vector<int32_t> getIncludeEquip(const EquipSetGDS* row);
    static std::optional<FloatArrays> getSetBuff2(const EquipSetGDS* row);
    static std::optional<FloatArrays> getSetBuff4(const EquipSetGDS* row);
    static std::optional<FloatArrays> getSetBuff6(const EquipSetGDS* row);
    // The 2-, 4- and 6-piece lines of a row without the final line break; empty for none.
    static std::string getEquipBuffsString(const EquipSetGDS* row);
    // "name  value\n", or "%\n" for a percent effect, per entry.
    static std::string getBuffString(const std::optional<FloatArrays>& buffs);

private:
    std::shared_ptr<EquipClassGDS> FirstClass() const;

    std::optional<std::string> m_group;
    int32_t m_level { 0 };
    int32_t m_isOpen { -1 };
    int32_t m_order { -1 };
};

}
