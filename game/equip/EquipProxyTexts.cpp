// Names and bonus texts of classes, sets, materials and gems.
#include "content/GDSManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/equip/EquipGemVO.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include "game/items/ItemProxy.h"
#include <exception>

namespace {

// The gem's bonus table; none for no gem, empty (logged) when unreadable.
std::optional<FloatArrays> GemBuffs(int32_t itemId)
{
    const auto row = EquipProxy::getGemGDS(itemId);
    if (!row)
        return std::nullopt;
    try {
        // A parser exception stops here, so one unreadable row costs that gem its bonuses but not
        // the caller's screen.
        return row->ParseGemBuff();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipProxy: gem " + std::to_string(itemId) + ": " + e.what());
        return FloatArrays {};
    }
}

std::string WithLevel(const std::string& name, int32_t level) { return name + " (+" + std::to_string(level) + ")"; }

}

std::string EquipProxy::getEquipName(int32_t equip_class) { return ZR::Translate("equipment." + std::to_string(equip_class)); }

std::string EquipProxy::getSpecialEquipName(const std::string& group) { return ZR::Translate(group); }

// The group itself is the key of the set's name in getSpecialEquipName; the suffix picks the
// description, so "wolf" looks up "wolf.desc".
std::string EquipProxy::getEquipSetDesc(const std::string& group) { return ZR::Translate(group + ".desc"); }

std::string EquipProxy::getMaterialTypeName(const MaterialGDS& row) { return ZR::Translate("material." + std::to_string(row.MATERIAL_TYPE)); }

std::string EquipProxy::getGemClassName(const EquipGemGDS& row) { return ZR::Translate(row.GEM_CLASS_NAME); }

// An id without a gem row still gets a name, ending in "(+0)", because GemLevelOf falls back to 0.
std::string EquipProxy::getGemName(int32_t itemId) { return WithLevel(ItemProxy::getItemName(itemId), GemLevelOf(itemId)); }

std::string EquipProxy::getGemName(const ZRClient::EquipGemVO& gem)
{
    // Without an item row the result is empty, not a bare level suffix.
    return gem.itemGDS ? WithLevel(ItemProxy::getItemName(*gem.itemGDS), gem.GemLevel()) : std::string();
}

std::string EquipProxy::getGemName(const EquipGemGDS& row) { return WithLevel(ItemProxy::getItemName(row.GEM_ID), row.GEM_LEVEL); }

std::shared_ptr<EquipGemGDS> EquipProxy::getGemGDS(int32_t itemId) { return EquipRows::Gem(itemId); }

int32_t EquipProxy::GemLevelOf(int32_t itemId)
{
    const auto row = getGemGDS(itemId);
    return row ? row->GEM_LEVEL : 0;
}

int32_t EquipProxy::getGemLevel(const EquipGemGDS& row) { return row.GEM_LEVEL; }

EquipBuffText::TextTable EquipProxy::getGemBuffs(int32_t itemId) { return EquipBuffText::Table(GemBuffs(itemId).value_or(FloatArrays {})); }

std::array<std::optional<std::string>, 3> EquipProxy::getEquipGemBuffsString(const std::optional<FloatArrays>& buffs)
{
    // Absent bonuses are laid out as an empty table. The third text stays unset since no next
    // level is compared here; diffGemBuffsString fills all three.
    const auto [names, values] = EquipBuffText::Columns(buffs.value_or(FloatArrays {}), ": \n");
    return { names, values, std::nullopt };
}

// Builds three columns of matching lines: effect names, current values, next values. Entries are
// paired by position, not by effect, so both tables must list their effects in the same order.
// With two usable entries in current and one in next, the third column holds one value line and
// one blank line.
std::array<std::string, 3> EquipProxy::diffGemBuffsString(const std::optional<FloatArrays>& current, const std::optional<FloatArrays>& next)
{
    std::array<std::string, 3> texts;
    if (!current || !next)
        return texts;
    for (size_t i = 0; i < current->size(); ++i) {
        // An entry without an effect is left out of all three columns, which keeps their lines
        // level.
        const int32_t effect = EquipBuffText::EffectOf((*current)[i]);
        if (!effect)
            continue;
        const std::string mark = EquipBuffText::PercentMark(effect);
        texts[0] += EquipBuffText::Name(effect) + ": \n";
        texts[1] += EquipBuffText::Value((*current)[i][1]) + mark + "\n";
        // A next level with fewer entries shows an empty line there.
        if (i < next->size() && next->at(i).size() >= 2)
            texts[2] += EquipBuffText::Value(next->at(i)[1]) + mark;
        // The break is added even when no value was, or later values would slide up beside the
        // wrong effect.
        texts[2] += "\n";
    }
    return texts;
}
