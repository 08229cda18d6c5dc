#include "game/items/ItemVO.h"
#include "content/tables/EquipTables.h"
#include "content/tables/ItemTables.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"

namespace ZRClient {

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
    m_name.reset();
    m_desc.reset();
    m_iconName.reset();
    m_icoPath.reset();
}

int32_t ItemVO::type() const { return m_itemgds ? m_itemgds->TYPE : 1; }
bool ItemVO::IsMaterial() const { return ItemProxy::IsMaterial(type()); }
bool ItemVO::IsGem() const { return ItemProxy::isGem(type()); }
bool ItemVO::IsRune() const { return ItemProxy::IsRune(type()); }
bool ItemVO::IsChooseBox() const { return ItemProxy::IsChooseBox(type()); }

int32_t ItemVO::quality() const
{
    if (IsMaterial())
        return m_materialGDS ? m_materialGDS->MATERIAL_QUALITY : 0;
    if (IsGem())
        return EquipProxy::GemLevelOf(m_id);
    return 0;
}

const std::string& ItemVO::name()
{
    // Gems take their names from the equipment model once it offers them.
    if (!m_name)
        m_name = ItemProxy::getItemName(m_id);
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
