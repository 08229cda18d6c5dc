#pragma once
#include "core/records/ZRClientVO.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct EquipGemGDS;
struct ItemGDS;

namespace ZRClient {

// A stack of one gem item: its item id, count, gem row and item row (null when the
// tables lack them). The texts are made on first use and kept.
class EquipGemVO final : public ZRClientVO {
public:
    // The id 0 looks nothing up.
    EquipGemVO(int32_t equip_gem_id, int32_t count);

    int32_t ID { 0 };
    int32_t count { 0 };
    std::shared_ptr<EquipGemGDS> gds;
    std::shared_ptr<ItemGDS> itemGDS;

    // "item name (+level)"; empty without an item row.
    const std::string& name() const;
    const std::string& ClassName() const;
    // The item name key + ".desc", translated; empty without an item row.
    const std::string& desc() const;
    const std::string& IconName() const;
    // 0 without a gem row.
    int32_t GemLevel() const;
    // Names and values of the gem's bonuses, a line each; empty without a gem row.
    std::array<std::string, 2> getGemBuffsString() const;

private:
    mutable std::optional<std::string> m_name, m_className, m_desc, m_iconName;
};

using EquipGemPtr = std::shared_ptr<EquipGemVO>;

}
