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
    if (id == m_id)
        return;
    m_id = id;
    m_itemgds = ItemProxy::getItemGDS(id);
    m_materialGDS = m_itemgds && ItemProxy::IsMaterial(m_itemgds->TYPE) ? ItemProxy::getMaterialGDS(id) : nullptr;
    m_valueRewardRead = false;
    m_valueReward.reset();
    m_name.reset();
    m_desc.reset();
    m_iconName.reset();
    m_icoPath.reset();
}

int32_t ItemVO::type() const { return m_itemgds ? m_itemgds->TYPE : 1; }
int32_t ItemVO::value() const { return ItemProxy::getItemValue(m_id); }
bool ItemVO::IsMaterial() const { return ItemProxy::IsMaterial(type()); }
bool ItemVO::IsGem() const { return ItemProxy::isGem(type()); }
bool ItemVO::IsRune() const { return ItemProxy::IsRune(type()); }
bool ItemVO::IsChooseBox() const { return ItemProxy::IsChooseBox(type()); }

const std::optional<IntArrays>& ItemVO::valueReward()
{
    if (!IsChooseBox()) {
        m_valueRewardRead = false;
        m_valueReward.reset();
        return m_valueReward;
    }
    if (!m_valueRewardRead) {
        m_valueRewardRead = true;
        try {
            m_valueReward = m_itemgds->ParseValueReward();
        } catch (const std::exception& e) {
            // A box whose choices cannot be read offers none.
            ZRLog::PrintfError("Item " + std::to_string(m_id) + ": VALUE: " + e.what());
            m_valueReward = IntArrays {};
        }
    }
    return m_valueReward;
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
int32_t ItemVO::DecomposeID() const { return m_materialGDS ? m_materialGDS->MATERIAL_ID - 1 : 0; }
int32_t ItemVO::GetComposeItemQuality() const { return m_materialGDS ? QualityOfMaterial(ComposeID()) : 0; }
int32_t ItemVO::GetDecomposeItemQuality() const { return m_materialGDS ? QualityOfMaterial(DecomposeID()) : 0; }
std::string ItemVO::MaterialTypeName() const { return ZR::Translate("material." + std::to_string(materialType())); }

const std::string& ItemVO::name()
{
    if (!m_name)
        m_name = IsGem() ? EquipProxy::getGemName(m_id) : ItemProxy::getItemName(m_id);
    return *m_name;
}

const std::string& ItemVO::desc()
{
    if (!m_desc)
        m_desc = ItemProxy::getItemDesc(m_id);
    return *m_desc;
}

const std::string& ItemVO::IconName()
{
    if (!m_iconName)
        m_iconName = m_itemgds ? m_itemgds->ICON_NAME : std::string("default");
    return *m_iconName;
}

const std::string& ItemVO::getIcoPath()
{
    if (!m_icoPath)
        m_icoPath = m_itemgds ? ItemProxy::getItemIconPath(m_itemgds->ICON_NAME) : std::string(ItemProxy::DEFAULT_ICON_PATH);
    return *m_icoPath;
}

}
