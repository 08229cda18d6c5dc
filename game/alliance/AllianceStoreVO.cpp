/*
 * Fills a store item from its table row, going through id() so that the number and its item record
 * are set together, and works out a section's title and height; without a record the item's
 * getters give an empty string or 0.
 */
#include "game/alliance/AllianceStoreVO.h"
#include "content/tables/AllianceTables.h"
#include "core/utils/Translate.h"
#include "game/items/ItemProxy.h"

AllianceStoreItemVO::AllianceStoreItemVO(const AllianceStoreGDS& row, int32_t section)
    : order(row.ORDER), loyalty_price(row.LOYALTY_PRICE), funds_price(row.FUNDS_PRICE), catalog(section)
{
    id(row.ID);
}

void AllianceStoreItemVO::id(int32_t value)
{
    _id = value;
    auto items = ItemProxy::Instance();
    item = items ? items->getGdsItemRecord(value) : nullptr;
}

std::string AllianceStoreItemVO::Ico() const { return item ? item->getIcoPath() : std::string(); }
std::string AllianceStoreItemVO::Name() const { return item ? item->name() : std::string(); }
int32_t AllianceStoreItemVO::UnlockLevel() const { return item ? item->unlockLevel() : 0; }

std::string AllianceStoreVO::CatalogType() const { return ZR::Translate("alliancestore." + std::to_string(catalog) + ".name"); }

int32_t AllianceStoreVO::height() const
{
    // An empty section is one line high like a full one; C++ division truncates toward zero.
    const auto n = static_cast<int32_t>(storeItems.size());
    // One to four items give 259; a fifth starts a second line: 4 / 4 * 192 + 259 = 451.
    return (n - 1) / 4 * 192 + 259;
}
