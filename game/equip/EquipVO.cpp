/*
 * Joins a piece's own state (sockets, gems, clock) with the table rows of its equipment id, and
 * answers from both what it is called, what it gives and whether it can be crafted. SetID fills
 * the rows and the parsed tables and the other methods only read them, so the id has to be set
 * before asking. The bonus texts all start from MATERIAL_BUFFS and pass over entries whose effect
 * is 0. Parse failures are logged and not passed on to the caller.
 */
#include "game/equip/EquipVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include "game/items/ItemProxy.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace ZRClient {

namespace {

using namespace EquipBuffText;

constexpr const char* GAIN = "[66FF71]";
constexpr const char* LOSS = "[E12E14]";
constexpr const char* KEPT_NAME = "[242217]";
constexpr const char* NEW_NAME = "[446044]";
constexpr const char* LOST_NAME = "[604444]";
// Differences up to this size count as no change, so float rounding does not colour a bonus as
// better or worse.
constexpr float SAME = 0.001f;

// The value of the first entry with that effect; 0 without one.
float ValueOf(const std::optional<FloatArrays>& buffs, int32_t effect)
{
    if (buffs)
        for (const auto& entry : *buffs)
            if (EffectOf(entry) == effect)
                return entry[1];
    return 0;
}

}

EquipVO::EquipVO(int32_t id, int64_t playerEquipID, std::optional<Slots> holes, std::optional<Slots> gems, int64_t job_id, int32_t job_end_time)
    : PlayerEquipID(playerEquipID)
    , Holes(holes)
    , Gems(gems)
    , JobID(job_id)
    , JobEndTime(job_end_time)
{
    // m_id is still 0 here, so an id of 0 returns at once and the piece keeps null rows and empty
    // tables.
    SetID(id);
}

void EquipVO::SetID(int32_t id)
{
    if (id == m_id)
        return;
    // Stored before the lookup, so an id without a row is not looked up again when the same id is
    // set twice.
    m_id = id;
    const auto row = EquipRows::Equip(id);
    if (!row)
        return;
    equipmentBuffGDS = row;
    try {
        MATERIAL_BUFFS = row->ParseMaterialBuff();
    } catch (const std::exception& e) {
        // The row stays in use after a parse failure; only the bonuses are dropped, including
        // those of the previous id.
        MATERIAL_BUFFS.clear();
        ZRLog::PrintfError("EquipVO: " + std::to_string(id) + ": " + e.what());
    }
    equipmentGDS = EquipRows::Class(row->EQUIP_CLASS);
    if (!equipmentGDS)
        return;
    try {
        EQUIP_MATERIAL = equipmentGDS->ParseMaterial();
    } catch (const std::exception& e) {
        EQUIP_MATERIAL.clear();
        ZRLog::PrintfError("EquipVO: class " + std::to_string(equipmentGDS->EQUIP_CLASS) + ": " + e.what());
    }
}

std::string EquipVO::Name() const { return equipmentGDS ? EquipProxy::getEquipName(equipmentGDS->EQUIP_CLASS) : std::string(); }

int32_t EquipVO::EquipClass() const { return equipmentGDS ? equipmentGDS->EQUIP_CLASS : 0; }

bool EquipVO::isSpecialEquip() const { return equipmentGDS && equipmentGDS->EFFECTIVE_TIME > 0; }

int32_t EquipVO::LeftTime() const
{
    // Subtracted in 64 bits so the difference cannot overflow int32, then clamped: an end of 1000
    // at server time 1060 gives -60, returned as 0.
    return static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(JobEndTime) - Settings::ServerTime(), 0));
}

bool EquipVO::isSpecialEquipActive() const { return JobID > 0 && LeftTime() > 0; }

// LeftTime is also 0 for the default JobEndTime, so the JobID test is what keeps a piece whose
// clock has not started from counting as expired.
bool EquipVO::isSpecialEquipExpired() const { return JobID > 0 && LeftTime() == 0; }

bool EquipVO::HasGem() const { return Gems && std::any_of(Gems->begin(), Gems->end(), [](int32_t gem) { return gem > 0; }); }

bool EquipVO::isCraftSubEquipEnough() const
{
    if (!equipmentGDS)
        return true;
    // Stays null when the parse throws; an unreadable list then counts as no lower piece asked.
    const IntArrays* wanted = nullptr;
    try {
        wanted = &equipmentGDS->ParseSubEquip();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipVO: class " + std::to_string(equipmentGDS->EQUIP_CLASS) + ": " + e.what());
    }
    if (!wanted || wanted->empty())
        return true;
    const auto equip = EquipProxy::Instance();
    if (!equip)
        return false;
    const int32_t outer = equipmentGDS->EQUIP_OUTER;
    // The entries are alternatives: with levels 10 and 20 listed, one owned piece of level 20 is
    // enough.
    for (const auto& entry : *wanted) {
        if (entry.empty())
            continue;
        for (const auto& piece : equip->GetPlayerEquipments())
            if (piece && piece->equipmentGDS && piece->equipmentGDS->EQUIP_OUTER == outer && piece->equipmentGDS->EQUIP_LV == entry[0])
                return true;
    }
    return false;
}

bool EquipVO::isCraftMaterialEnough() const
{
    if (EQUIP_MATERIAL.empty())
        return false;
    const auto gds = GDSManager::Instance();
    const auto items = ItemProxy::Instance();
    for (const auto& entry : EQUIP_MATERIAL) {
        if (entry.size() < 3 || entry[1] == 0)
            continue;
        bool met = false;
        try {
            // Counts of different rows are not added up: when 5 are asked, holding 3 of one and 4
            // of another fails, while 5 of one passes.
            if (gds)
                for (const auto& row : gds->GetMaterialsGDSByType(entry[1]))
                    if (row && items && items->getPlayerItemCount(row->MATERIAL_ID) >= entry[2]) {
                        met = true;
                        break;
                    }
        } catch (const std::exception& e) {
            ZRLog::PrintfError(std::string("EquipVO: the material table: ") + e.what());
        }
        // An absent manager or proxy and a failed table read also end here, so the craft is
        // refused.
        if (!met)
            return false;
    }
    return true;
}

float EquipVO::ShownValue(float value) const
{
    const auto properties = PropertyProxy::Instance();
    return properties ? value + properties->getEquipEffectValue(this, value) : value;
}

TextTable EquipVO::getEquipBuffs(bool isShowBuff) const
{
    // Sized up front so that row i belongs to MATERIAL_BUFFS[i]. An entry with effect 0 leaves its
    // row blank, and the string builders rely on this match to skip it.
    TextTable table(MATERIAL_BUFFS.size());
    for (size_t i = 0; i < MATERIAL_BUFFS.size(); ++i)
        if (const int32_t effect = EffectOf(MATERIAL_BUFFS[i])) {
            const float value = MATERIAL_BUFFS[i][1];
            table[i] = { EquipBuffText::Name(effect), EquipBuffText::Value(isShowBuff ? ShownValue(value) : value) + PercentMark(effect) };
        }
    return table;
}

std::string EquipVO::getEquipBuffsString(bool isShowBuff) const
{
    std::string text;
    const auto table = getEquipBuffs(isShowBuff);
    for (size_t i = 0; i < table.size(); ++i)
        if (EffectOf(MATERIAL_BUFFS[i]))
            text += table[i][0] + " " + table[i][1] + "\n";
    return text;
}

std::array<std::string, 2> EquipVO::getEquipBuffsString1() const
{
    std::array<std::string, 2> texts;
    const auto table = getEquipBuffs(true);
    for (size_t i = 0; i < table.size(); ++i)
        if (EffectOf(MATERIAL_BUFFS[i])) {
            texts[0] += table[i][0] + "\n";
            texts[1] += table[i][1] + "\n";
        }
    return texts;
}

std::optional<std::array<std::string, 2>> EquipVO::getEquipBuffsString(const std::optional<FloatArrays>& resBuffs) const
{
    if (MATERIAL_BUFFS.empty())
        return std::nullopt;
    std::string names, values;
    for (const auto& entry : MATERIAL_BUFFS) {
        const int32_t effect = EffectOf(entry);
        if (!effect)
            continue;
        const float v = entry[1];
        const float a = ValueOf(resBuffs, effect);
        const float d = v - a;
        const std::string mark = PercentMark(effect);
        const std::string line = EquipBuffText::Name(effect) + " " + EquipBuffText::Value(v) + mark + "\n";
        if (std::fabs(d) > SAME) {
            // With equal signs the magnitudes are compared: 10 against 6 gives a green +4, and so
            // does -10 against -6, while 6 against 10 gives a red -4. With opposite signs the
            // signed difference is shown: 5 against -3 gives +8. With nothing worn, a negative
            // bonus still takes the gain colour.
            if ((v >= 0) == (a >= 0))
                values += std::string(std::fabs(v) > std::fabs(a) ? GAIN + std::string("+") : LOSS + std::string("-")) + EquipBuffText::Value(std::fabs(d));
            else
                values += std::string(!resBuffs || d > 0 ? GAIN : LOSS) + (d > 0 ? "+" : "") + EquipBuffText::Value(d);
            values += mark + "\n";
            names += (std::fabs(a) > SAME ? KEPT_NAME : NEW_NAME) + line;
        } else {
            // The blank line keeps line n of the values beside line n of the names.
            values += "\n";
            names += KEPT_NAME + line;
        }
    }
    // Second pass, for effects only the old piece has: an old bonus of 7 is listed as lost with
    // the value -7.
    if (resBuffs)
        for (const auto& old : *resBuffs) {
            const int32_t effect = EffectOf(old);
            if (!effect || std::any_of(MATERIAL_BUFFS.begin(), MATERIAL_BUFFS.end(), [&](const auto& own) { return EffectOf(own) == effect; }))
                continue;
            const std::string mark = PercentMark(effect);
            values += LOSS + EquipBuffText::Value(-old[1]) + mark + "\n";
            names += LOST_NAME + EquipBuffText::Name(effect) + " " + EquipBuffText::Value(old[1]) + mark + "\n";
        }
    return std::array<std::string, 2> { names, values };
}

}
