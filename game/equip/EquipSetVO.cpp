/*
 * Gathers the table rows of one set family and answers questions about its class and bonuses. The
 * getters go through FirstClass and keep what they find, so later calls skip the lookup. Bonus
 * text is built by static functions that take a row, so a caller may ask for whichever quality it
 * wants.
 */
#include "game/equip/EquipSetVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "game/equip/EquipBuffText.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include <exception>

namespace ZRClient {

EquipSetVO::EquipSetVO(int32_t equip_set) : EquipSet(equip_set)
{
    const auto gds = GDSManager::Instance();
    if (equip_set == 0 || !gds)
        return;
    try {
        // Scans the whole table, so the rows need not be adjacent. If reading throws, the rows
        // found so far stay in gdsList.
        for (const auto& row : gds->equipSetGDS())
            if (row && row->EQUIP_SET == equip_set)
                gdsList.push_back(row);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipSetVO: the set table: ") + e.what());
    }
}

// Goes from the first row to its first piece's id, to that piece, to its EQUIP_CLASS and the class
// row. A missing link at any step gives null.
std::shared_ptr<EquipClassGDS> EquipSetVO::FirstClass() const
{
    if (gdsList.empty())
        return nullptr;
    const auto ids = getIncludeEquip(gdsList.front().get());
    const auto piece = ids.empty() ? nullptr : EquipRows::Equip(ids.front());
    return piece ? EquipRows::Class(piece->EQUIP_CLASS) : nullptr;
}

std::optional<std::string> EquipSetVO::EquipGroup()
{
    if (!m_group)
        if (const auto row = FirstClass())
            m_group = row->EQUIP_GROUP;
    return m_group;
}

// 0 doubles as the mark for not looked up, so a class whose level is 0 is searched again on each
// call.
int32_t EquipSetVO::EquipLV()
{
    if (m_level == 0)
        if (const auto row = FirstClass())
            m_level = row->EQUIP_LV;
    return m_level;
}

// While the class is not found the value stays -1, which reads as closed.
bool EquipSetVO::IsOpen()
{
    if (m_isOpen == -1)
        if (const auto row = FirstClass())
            m_isOpen = row->IS_OPEN;
    return m_isOpen == 1;
}

int32_t EquipSetVO::EquipOrder()
{
    if (m_order == -1)
        if (const auto row = FirstClass())
            m_order = row->EQUIP_GROUP_ORDER;
    return m_order;
}

std::string EquipSetVO::SetName()
{
    const auto group = EquipGroup();
    return group ? EquipProxy::getSpecialEquipName(*group) : std::string();
}

std::string EquipSetVO::SetDesc()
{
    const auto group = EquipGroup();
    return group ? EquipProxy::getEquipSetDesc(*group) : std::string();
}

std::vector<int32_t> EquipSetVO::getIncludeEquip(const EquipSetGDS* row) { return EquipProxy::getIncludeEquip(row); }
std::optional<FloatArrays> EquipSetVO::getSetBuff2(const EquipSetGDS* row) { return EquipProxy::getSetBuff2(row); }
std::optional<FloatArrays> EquipSetVO::getSetBuff4(const EquipSetGDS* row) { return EquipProxy::getSetBuff4(row); }
std::optional<FloatArrays> EquipSetVO::getSetBuff6(const EquipSetGDS* row) { return EquipProxy::getSetBuff6(row); }

std::string EquipSetVO::getBuffString(const std::optional<FloatArrays>& buffs)
{
    std::string text;
    if (!buffs)
        return text;
    // An entry with effect 0 is skipped before entry[1] is read. Name "A", value "5" and mark "%"
    // add "A  5%" and a line break.
    for (const auto& entry : *buffs)
        if (const int32_t effect = EquipBuffText::EffectOf(entry))
            text += EquipBuffText::Name(effect) + "  " + EquipBuffText::Value(entry[1]) + EquipBuffText::PercentMark(effect) + "\n";
    return text;
}

std::string EquipSetVO::getEquipBuffsString(const EquipSetGDS* row)
{
    if (!row)
        return {};
    std::string text = getBuffString(getSetBuff2(row)) + getBuffString(getSetBuff4(row)) + getBuffString(getSetBuff6(row));
    // Drops only the last line break, so two bonuses keep the one between them. The check matters
    // because pop_back on an empty string is undefined.
    if (!text.empty())
        text.pop_back();
    return text;
}

}
