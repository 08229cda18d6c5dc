/*
 * Wraps an item id and a count around the game's table rows, so that callers ask the item instead
 * of the tables. SetId is the one place where rows are looked up, and it drops the cached texts
 * with them. The plain getters read the rows directly and fall back to a default when there is
 * none. The texts and the choices of a box are made on first request and kept in m_read until the
 * id changes.
 */
#include "game/items/ItemVO.h"
#include "content/tables/EquipTables.h"
#include "content/tables/ItemTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include <exception>

namespace ZRClient {

namespace {

// An id without a material row gives 0, so the compose and decompose qualities need no check of
// their own at either end of a chain.
int32_t QualityOfMaterial(int32_t id)
{
    const auto row = ItemProxy::getMaterialGDS(id);
    return row ? row->MATERIAL_QUALITY : 0;
}

}

ItemVO::ItemVO(int32_t id, int32_t count)
{
    Seed(id, count);
}

void ItemVO::Seed(int32_t id, int32_t newCount)
{
    SetId(id);
    count = newCount;
}

void ItemVO::SetId(int32_t id)
{
    // Seeding the same id again changes the count alone and keeps the rows and the texts already
    // made. m_id starts at -1, so any other first id gets past this.
    if (id == m_id)
        return;
    m_id = id;
    m_itemgds = ItemProxy::getItemGDS(id);
    // The material row is looked up just for items whose type is a material. The material getters
    // test this pointer and not the type.
    m_materialGDS = m_itemgds && ItemProxy::IsMaterial(m_itemgds->TYPE) ? ItemProxy::getMaterialGDS(id) : nullptr;
    m_read = {};
}

int32_t ItemVO::type() const { return m_itemgds ? m_itemgds->TYPE : 1; }
int32_t ItemVO::value() const { return ItemProxy::getItemValue(m_id); }
bool ItemVO::IsMaterial() const { return ItemProxy::IsMaterial(type()); }
bool ItemVO::IsGem() const { return ItemProxy::isGem(type()); }
bool ItemVO::IsRune() const { return ItemProxy::IsRune(type()); }
bool ItemVO::IsChooseBox() const { return ItemProxy::IsChooseBox(type()); }

const std::optional<IntArrays>& ItemVO::valueReward()
{
    static const std::optional<IntArrays> none;
    if (!IsChooseBox())
        return none;
    Read& read = *m_read;
    if (!read.valueRewardRead) {
        // Set before parsing, so a VALUE that fails to parse is tried and logged once, not on each
        // call.
        read.valueRewardRead = true;
        try {
            read.valueReward = m_itemgds->ParseValueReward();
        } catch (const std::exception& e) {
            // A box whose choices cannot be read offers none.
            ZRLog::PrintfError("Item " + std::to_string(m_id) + ": VALUE: " + e.what());
            // An empty list, unlike the nullopt that other items get, still tells the caller that
            // this is a choose box.
            read.valueReward = IntArrays {};
        }
    }
    return read.valueReward;
}

int32_t ItemVO::unlockLevel() const { return m_itemgds ? m_itemgds->UNLOCK_LEVEL : 0; }
int32_t ItemVO::useable() const { return m_itemgds ? m_itemgds->USEABLE : 0; }
int32_t ItemVO::multipleUse() const { return m_itemgds ? m_itemgds->MULTIPLE_USE : 0; }
int32_t ItemVO::display_attr() const { return m_itemgds ? m_itemgds->HIDE_PACK : 0; }

int32_t ItemVO::quality() const
{
    if (IsMaterial())
        return m_materialGDS ? m_materialGDS->MATERIAL_QUALITY : 0;
    if (IsGem())
        return EquipProxy::GemLevelOf(m_id);
    return 0;
}

int32_t ItemVO::materialType() const { return m_materialGDS ? m_materialGDS->MATERIAL_TYPE : 0; }
int32_t ItemVO::ComposeID() const { return m_materialGDS ? m_materialGDS->COMPOSE_TO_ID : 0; }
// With MATERIAL_ID 1203 this gives 1202. Nothing here checks that 1202 has a row;
// QualityOfMaterial answers 0 if it has none.
int32_t ItemVO::DecomposeID() const { return m_materialGDS ? m_materialGDS->MATERIAL_ID - 1 : 0; }
int32_t ItemVO::GetComposeItemQuality() const { return m_materialGDS ? QualityOfMaterial(ComposeID()) : 0; }
int32_t ItemVO::GetDecomposeItemQuality() const { return m_materialGDS ? QualityOfMaterial(DecomposeID()) : 0; }
std::string ItemVO::MaterialTypeName() const { return ZR::Translate("material." + std::to_string(materialType())); }

// The reference points into m_read, so it must not be kept across a SetId that changes the id. The
// same holds for desc, IconName and getIcoPath.
const std::string& ItemVO::name()
{
    auto& name = m_read->name;
    if (!name)
        name = IsGem() ? EquipProxy::getGemName(m_id) : ItemProxy::getItemName(m_id);
    return *name;
}

const std::string& ItemVO::desc()
{
    auto& desc = m_read->desc;
    if (!desc)
        desc = ItemProxy::getItemDesc(m_id);
    return *desc;
}

const std::string& ItemVO::IconName()
{
    auto& iconName = m_read->iconName;
    if (!iconName)
        iconName = m_itemgds ? m_itemgds->ICON_NAME : std::string("default");
    return *iconName;
}

const std::string& ItemVO::getIcoPath()
{
    auto& icoPath = m_read->icoPath;
    if (!icoPath)
        icoPath = m_itemgds ? ItemProxy::getItemIconPath(m_itemgds->ICON_NAME) : std::string(ItemProxy::DEFAULT_ICON_PATH);
    return *icoPath;
}

}
