#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct ItemGDS;
struct MaterialGDS;

namespace ZRClient {

// One item: a held stack, or an amount in a list of gains and costs. Its rows are looked
// up once per id and its texts made once.
class ItemVO final : public ZRClientVO {
public:
    ItemVO(int32_t id, int32_t count);
    void Seed(int32_t id, int32_t count);

    int32_t id() const { return m_id; }
    // A new id looks the rows up again and forgets the texts made for the old one.
    void SetId(int32_t id);

    int32_t count { 0 };
    bool isNew { false };

    const std::shared_ptr<ItemGDS>& itemGDS() const { return m_itemgds; }
    const std::shared_ptr<MaterialGDS>& materialGDS() const { return m_materialGDS; }
    // The row's TYPE; 1 without a row.
    int32_t type() const;
    bool IsMaterial() const;
    bool IsGem() const;
    bool IsRune() const;
    bool IsChooseBox() const;
    // The material's quality for a material, the gem's level for a gem, else 0.
    int32_t quality() const;

    const std::string& name();
    const std::string& desc();
    // The row's ICON_NAME; "default" without a row.
    const std::string& IconName();
    // "Textures/Item/" + the icon name.
    const std::string& getIcoPath();

private:
    std::shared_ptr<ItemGDS> m_itemgds;
    std::shared_ptr<MaterialGDS> m_materialGDS;
    int32_t m_id { -1 };
    std::optional<std::string> m_name;
    std::optional<std::string> m_desc;
    std::optional<std::string> m_iconName;
    std::optional<std::string> m_icoPath;
};

}

using ItemPtr = std::shared_ptr<ZRClient::ItemVO>;
