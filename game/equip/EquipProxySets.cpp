// The sets the worn pieces complete, their bonuses and the equipment's power.
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/TruncateToInt.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace {

// Works out which set bonuses the worn pieces earn and what they add to power and properties. Set
// rows are collected without duplicates by addPlayerEquipSet and ordered by sortEquipSetList, and
// equipedSetBonus reduces them to a table of six, four and two piece tiers. It reads the list from
// the back, so the list should be sorted by rising level first. The power, buff and effect methods
// all read the stored currEquipedSetBonus through ForEachTier, and so agree on which tiers count.
constexpr int32_t SIX = 6, FOUR = 4, TWO = 2;

// The level of the class of a set row's first piece; none when a row is missing.
std::optional<int32_t> SetLevel(const EquipSetGDS& row)
{
    const auto ids = EquipProxy::getIncludeEquip(&row);
    if (ids.empty())
        return std::nullopt;
    const auto piece = EquipRows::Equip(ids.front());
    const auto equipClass = piece ? EquipRows::Class(piece->EQUIP_CLASS) : nullptr;
    return equipClass ? std::optional<int32_t>(equipClass->EQUIP_LV) : std::nullopt;
}

// Safe with any comparator, also one that is no strict weak order: every index stays in
// range, and elements that compare equal keep their order.
template <typename T, typename Less>
void InsertionSort(std::vector<T>& list, Less less)
{
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && less(list[j], list[j - 1]); --j)
            std::swap(list[j], list[j - 1]);
}

// Each tier of the table once, as (set row id, level), in registration order.
template <typename Visit>
void ForEachTier(const EquipProxy::SetBonusTable& table, Visit visit)
{
    // Six pieces earn all three tiers of their row, and anything the table also holds for four or
    // two is ignored.
    if (table.six) {
        for (const int32_t level : { SIX, FOUR, TWO })
            visit((*table.six)[0], level);
        return;
    }
    if (table.four) {
        visit((*table.four)[0], FOUR);
        // The flag in the fourth field says whether the row's own two piece tier counts too. It is
        // 0 when the two piece entry of the same set supplies that tier.
        if ((*table.four)[3] == 1)
            visit((*table.four)[0], TWO);
    }
    // The array holds three entries of set row id, quality and set. An id of 0 marks an entry that
    // is unused or was struck out.
    if (table.two)
        for (size_t i = 0; i < table.two->size(); i += 3)
            if ((*table.two)[i] > 0)
                visit((*table.two)[i], TWO);
}

}

std::shared_ptr<EquipSetGDS> EquipProxy::getEquipSetGDS(int32_t equip_id)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    // Whole ids of the row's piece list: 506 is no piece of a row listing 1506.
    try {
        for (const auto& row : gds->equipSetGDS()) {
            if (!row)
                continue;
            const auto ids = getIncludeEquip(row.get());
            if (std::find(ids.begin(), ids.end(), equip_id) != ids.end())
                return row;
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipProxy: the set table: ") + e.what());
    }
    return nullptr;
}

void EquipProxy::addPlayerEquipSet(int32_t equip_id, SetRows& list)
{
    if (equip_id < 1)
        return;
    const auto row = getEquipSetGDS(equip_id);
    // Duplicates are found by pointer, so two pieces of one row add it once. This relies on the
    // table handing out the same row object each time.
    if (row && std::find(list.begin(), list.end(), row) == list.end())
        list.push_back(row);
}

void EquipProxy::addPlayerEquipSet(int64_t playerEquipID, SetRows& list) const { addPlayerEquipSet(getPlayerEquipID(playerEquipID), list); }

std::vector<int32_t> EquipProxy::getIncludeEquip(const EquipSetGDS* row)
{
    if (!row)
        return {};
    try {
        auto lists = row->ParseIncludeEquip();
        // Only the first inner list holds the pieces used here; further lists are ignored.
        return lists.empty() ? std::vector<int32_t> {} : std::move(lists.front());
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipProxy: set " + std::to_string(row->EQUIP_SET_ID) + ": " + e.what());
        return {};
    }
}

namespace {

std::optional<FloatArrays> SetBuff(const EquipSetGDS* row, FloatArrays (EquipSetGDS::*parse)() const)
{
    // No value means there was no row, while an empty array means a row whose buff text failed to
    // parse.
    if (!row)
        return std::nullopt;
    try {
        return (row->*parse)();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipProxy: set " + std::to_string(row->EQUIP_SET_ID) + ": " + e.what());
        return FloatArrays {};
    }
}

}

std::optional<FloatArrays> EquipProxy::getSetBuff2(const EquipSetGDS* row) { return SetBuff(row, &EquipSetGDS::ParseSetBuff2); }
std::optional<FloatArrays> EquipProxy::getSetBuff4(const EquipSetGDS* row) { return SetBuff(row, &EquipSetGDS::ParseSetBuff4); }
std::optional<FloatArrays> EquipProxy::getSetBuff6(const EquipSetGDS* row) { return SetBuff(row, &EquipSetGDS::ParseSetBuff6); }

void EquipProxy::sortEquipSetList(SetRows& list)
{
    // Rows whose level is unknown compare equal to every row, so this is no strict weak
    // order: it must not go into std::sort.
    std::vector<std::pair<std::optional<int32_t>, std::shared_ptr<EquipSetGDS>>> keyed;
    // SetLevel reads the row before emplace_back moves the pointer out. The old list is left with
    // nulls, which is why it is cleared and refilled below.
    for (auto& row : list)
        keyed.emplace_back(row ? SetLevel(*row) : std::nullopt, std::move(row));
    // A row of unknown level also acts as a barrier: levels 30, unknown, 10 stay in that order,
    // because 10 is compared only with its unknown neighbour and never reaches 30.
    InsertionSort(keyed, [](const auto& a, const auto& b) { return a.first && b.first && *a.first < *b.first; });
    list.clear();
    for (auto& [level, row] : keyed)
        list.push_back(std::move(row));
}

EquipProxy::SetBonusTable EquipProxy::equipedSetBonus(const SetRows& list) const
{
    SetBonusTable table;
    // Going from the back meets the highest levels first in a sorted list. A full set of six ends
    // the search.
    for (auto it = list.rbegin(); it != list.rend() && !table.six; ++it) {
        const auto& row = *it;
        if (!row)
            continue;
        int32_t count = 0;
        std::optional<int32_t> quality;
        for (const int32_t id : getIncludeEquip(row.get())) {
            // Each listed id counts at most once, even if two worn pieces share it.
            const auto worn = std::find_if(playerEquips.begin(), playerEquips.end(), [&](const EquipPtr& p) { return p->isEquiped && p->ID() == id; });
            if (worn == playerEquips.end())
                continue;
            ++count;
            // The quality of the row is that of the first worn piece, in the order of the row's
            // list, that has its table row.
            if (!quality && (*worn)->equipmentBuffGDS)
                quality = (*worn)->equipmentBuffGDS->EQUIP_QUALITY;
        }
        if (count < 2 || !quality)
            continue;
        if (count == SIX) {
            table.six = std::array<int32_t, 3> { row->EQUIP_SET_ID, *quality, row->EQUIP_SET };
        } else if (count >= FOUR) {
            // The first row found with four or five pieces is kept, which in a sorted list is the
            // one of the highest level.
            if (!table.four)
                table.four = std::array<int32_t, 4> { row->EQUIP_SET_ID, *quality, row->EQUIP_SET, 0 };
        } else {
            if (!table.two)
                table.two = std::array<int32_t, 9> {};
            auto& two = *table.two;
            for (size_t i = 0; i < two.size(); i += 3) {
                // Another row of the same set takes over the entry only with a higher quality:
                // entry 501, 3, 7 met by row 601 of quality 4 and set 7 becomes 601, 4, 7. Entries
                // fill from the front, so a match is met before a free one.
                if (two[i] > 0 && two[i + 2] == row->EQUIP_SET) {
                    if (two[i + 1] < *quality) {
                        two[i] = row->EQUIP_SET_ID;
                        two[i + 1] = *quality;
                    }
                    break;
                }
                if (two[i] == 0) {
                    two[i] = row->EQUIP_SET_ID;
                    two[i + 1] = *quality;
                    two[i + 2] = row->EQUIP_SET;
                    break;
                }
            }
        }
    }
    if (table.four) {
        auto& four = *table.four;
        // Four pieces include the two piece tier of their own row unless the check below finds a
        // two piece entry of the same set that is at least as good.
        four[3] = 1;
        if (table.two)
            for (size_t i = 0; i < table.two->size(); i += 3) {
                auto& two = *table.two;
                if (two[i] > 0 && two[i + 2] == four[2]) {
                    // The two piece tier of one set must count once. With quality 3 for four
                    // pieces, a two piece entry of quality 2 is struck out, while one of quality 3
                    // or 4 stays and clears the flag instead.
                    if (two[i + 1] < four[1])
                        two[i] = 0;
                    else
                        four[3] = 0;
                    break;
                }
            }
    }
    return table;
}

int32_t EquipProxy::equipmentsPower() const
{
    // Summed in 64 bits and clamped at the end, so that a large total stops at the int32 limit
    // instead of wrapping.
    int64_t power = 0;
    for (const auto& piece : playerEquips) {
        if (!piece->isEquiped || !piece->equipmentBuffGDS)
            continue;
        power += piece->equipmentBuffGDS->REWARD_POWER;
        if (piece->Gems)
            for (const int32_t gem : *piece->Gems)
                if (gem > 0)
                    if (const auto row = getGemGDS(gem))
                        power += row->GEM_POWER;
    }
    // The set part comes from the stored table, not from the pieces just walked, so
    // currEquipedSetBonus must be brought up to date before this is called.
    power += getEquipSetPower();
    return static_cast<int32_t>(std::clamp<int64_t>(power, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t EquipProxy::getEquipSetPower() const
{
    if (!currEquipedSetBonus)
        return 0;
    int64_t power = 0;
    ForEachTier(*currEquipedSetBonus, [&](int32_t setId, int32_t level) {
        const auto row = EquipRows::Set(setId);
        // Tiers add up: a row with powers 600, 400 and 200 for six, four and two pieces gives 1200
        // when all six are worn.
        if (row)
            power += level == SIX ? row->EQUIP_SET_POWER_6 : level == FOUR ? row->EQUIP_SET_POWER_4 : row->EQUIP_SET_POWER_2;
    });
    return static_cast<int32_t>(std::clamp<int64_t>(power, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float EquipProxy::getEquipSetAppointBuff(PropertyConstants property, float baseValue) const
{
    const auto properties = PropertyProxy::Instance();
    if (!currEquipedSetBonus || !properties)
        return 0;
    float sum = 0;
    ForEachTier(*currEquipedSetBonus, [&](int32_t setId, int32_t level) {
        // Each tier is computed from the same base value, so the bonuses add up and don't
        // compound.
        sum += properties->getSourceAppointBuff(setId, level, PropertySourceConstants::EQUITMENT_SET, property, baseValue);
    });
    return sum;
}

void EquipProxy::ApplySetEffects(bool add)
{
    const auto properties = PropertyProxy::Instance();
    if (!currEquipedSetBonus || !properties)
        return;
    // Removal has to see the same table as the earlier add. Call it with false before
    // currEquipedSetBonus is replaced, or the old tiers stay in effect.
    ForEachTier(*currEquipedSetBonus, [&](int32_t setId, int32_t level) {
        if (add)
            properties->addUpdateEffect(setId, level, PropertySourceConstants::EQUITMENT_SET);
        else
            properties->removeEffect(setId, level, PropertySourceConstants::EQUITMENT_SET);
    });
}

bool EquipProxy::IsLockEquipSet()
{
    const auto city = CityProxy::Instance();
    const auto castle = city ? city->City.getCastleBuilding() : nullptr;
    // No castle counts as level 0. Reaching exactly the unlock level is enough to open the sets.
    return (castle ? castle->level : 0) < GameConfigGDS::equip_set_unlock_level();
}
