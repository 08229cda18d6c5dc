#pragma once
#include "content/csv/ListCell.h"
#include "core/records/ZRClientVO.h"
#include "core/utils/LazyBox.h"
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
    // A new id looks the rows up again and forgets what was read or made for the old one.
    void SetId(int32_t id);

    int32_t count { 0 };
    bool isNew { false };

    const std::shared_ptr<ItemGDS>& itemGDS() const { return m_itemgds; }
    const std::shared_ptr<MaterialGDS>& materialGDS() const { return m_materialGDS; }
    // The row's TYPE; 1 without a row.
    int32_t type() const;
    // The row's VALUE as a number (ItemProxy::getItemValue).
    int32_t value() const;
    // A choose box's choices, read from its VALUE once; none for any other item.
    const std::optional<IntArrays>& valueReward();
    bool IsMaterial() const;
    bool IsGem() const;
    bool IsRune() const;
    bool IsChooseBox() const;
    // The row's UNLOCK_LEVEL, USEABLE, MULTIPLE_USE and HIDE_PACK; 0 without a row.
    int32_t unlockLevel() const;
    int32_t useable() const;
    int32_t multipleUse() const;
    int32_t display_attr() const;
    // The material's quality for a material, the gem's level for a gem, else 0.
    int32_t quality() const;

    // Of the material row; 0 without one.
    int32_t materialType() const;
    // The material that combining this one makes.
    int32_t ComposeID() const;
    // The material that breaking this one up gives: the id below.
    int32_t DecomposeID() const;
    int32_t GetComposeItemQuality() const;
    int32_t GetDecomposeItemQuality() const;
    std::string MaterialTypeName() const;

    // A gem's name carries its level.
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
    // Read on first use, apart: most items are seeded and never shown.
    struct Read {
        bool valueRewardRead { false };
        std::optional<IntArrays> valueReward;
        std::optional<std::string> name;
        std::optional<std::string> desc;
        std::optional<std::string> iconName;
        std::optional<std::string> icoPath;
    };
    ZR::LazyBox<Read> m_read;
};

}

using ItemPtr = std::shared_ptr<ZRClient::ItemVO>;
