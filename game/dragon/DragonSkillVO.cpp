/*
 * Answers questions about one dragon skill by combining the table rows of the dragon's type with
 * the dragon's current level and learnt stars. Values that depend on tables alone, such as the
 * unlock level, are cached in mutable fields on first use, while the star and the lock state are
 * worked out on each call. Cells are parsed through DragonRows::Cell with a label that names the
 * row.
 */
#include "game/dragon/DragonSkillVO.h"
#include "core/logging/LoggedOnce.h"
#include "content/tables/DragonTables.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonRows.h"
#include "game/dragon/DragonVO.h"
#include "game/property/FillText.h"
#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// A stone cell that does not read counts as no stones, logged.
IntArrays Stones(const DragonSkillGDS& row)
{
    return DragonRows::Cell([&] { return row.ParseNeedSkillStone(); }, "skill row " + std::to_string(row.ID) + " NEED_SKILL_STONE");
}

// The static set is shared by all records, so a skill row is reported once per dragon type even
// when many dragons hold it.
void ReportNoUnlockLevel(int32_t type, int32_t rowId)
{
    static LoggedOnce<std::pair<int32_t, int32_t>> reported;
    if (reported.First({ type, rowId }))
        ZRLog::PrintfWarning("DragonSkillVO: no level of dragon type " + std::to_string(type) + " unlocks skill row " + std::to_string(rowId));
}

}

// dragonType reads the member dragon, as owner has been moved from by then. Members are
// initialised in declaration order, so dragon has to stay declared before dragonType.
DragonSkillVO::DragonSkillVO(std::shared_ptr<const DragonVO> owner, std::shared_ptr<DragonSkillGDS> row)
    : gds(std::move(row)), dragon(std::move(owner)), dragonType(dragon ? dragon->DragonType() : 0)
{
}

int32_t DragonSkillVO::DragonSkillID() const { return gds ? gds->DRAGON_SKILL_ID : 0; }

const DragonSkillVO::Rows& DragonSkillVO::skillGDSList() const
{
    // The optional tells "not looked up yet" from "no rows", so an empty result is cached too.
    if (!_skillGDSList) {
        _skillGDSList.emplace();
        for (const auto& row : DragonRows::Table(&GDSManager::dragonSkillGDS))
            if (row && row->DRAGON_TYPE == dragonType)
                _skillGDSList->push_back(row);
    }
    return *_skillGDSList;
}

int32_t DragonSkillVO::LockLevel() const
{
    // Returns the cached level, or 0 when the dragon or row is missing; that 0 is not stored.
    if (_lockLevel >= 0 || !dragon || !gds)
        return std::max(_lockLevel, 0);
    int32_t top = 0;
    for (const auto& row : dragon->dragonGDSList()) {
        if (row->LEVEL_UNLOCK_SKILL == gds->ID) {
            _lockLevel = row->DRAGON_LEVEL;
            return _lockLevel;
        }
        top = std::max(top, row->DRAGON_LEVEL);
    }
    ReportNoUnlockLevel(dragonType, gds->ID);
    // If the type's levels run from 1 to 30 and none unlocks the skill, this gives 31. At
    // INT32_MAX the addition would overflow, so the top itself is used.
    _lockLevel = top < INT32_MAX ? top + 1 : top;
    return _lockLevel;
}

// Reaching the level is enough: with lock level 5, a dragon at 4 is locked, and at 5 it is
// unlocked and IsUnLocking is true.
bool DragonSkillVO::IsLock() const { return dragon && dragon->level < LockLevel(); }

bool DragonSkillVO::IsUnLocking() const { return dragon && LockLevel() == dragon->level; }

std::string DragonSkillVO::name() const { return ZR::Translate("dragonskill." + std::to_string(DragonSkillID()) + ".name"); }

std::string DragonSkillVO::desc() const { return ZR::Translate("dragonskill." + std::to_string(DragonSkillID()) + ".desc"); }

std::string DragonSkillVO::GetReqDesc() const { return FillIndexed(ZR::Translate("common.level.value"), { std::to_string(LockLevel()) }); }

int32_t DragonSkillVO::Star() const
{
    if (!dragon)
        return 0;
    // An entry is a skill id followed by its star; shorter entries are skipped.
    for (const auto& entry : dragon->skill)
        if (entry.size() >= 2 && entry[0] == DragonSkillID())
            return entry[1];
    return 0;
}

bool DragonSkillVO::HasMaxStar() const
{
    const auto& rows = skillGDSList();
    // Star 0 has a row of its own, so six rows mean stars 0 to 5 and the top is count - 1. Without
    // rows the limit is -1 and the answer is true.
    const auto count = std::count_if(rows.begin(), rows.end(), [&](const auto& row) { return row->DRAGON_SKILL_ID == DragonSkillID(); });
    return int64_t { Star() } >= static_cast<int64_t>(count) - 1;
}

std::vector<std::string> DragonSkillVO::effectName() const
{
    std::vector<std::string> names;
    if (!gds)
        return names;
    for (const auto& pair : DragonRows::Cell([&] { return gds->ParseSkillEffect(); }, "skill row " + std::to_string(gds->ID) + " SKILL_EFFECT"))
        if (!pair.empty())
            names.push_back(Utils::getPropertyName(pair[0]));
    return names;
}

std::shared_ptr<DragonSkillGDS> DragonSkillVO::StarRow(int32_t star) const
{
    for (const auto& row : skillGDSList())
        if (row->DRAGON_SKILL_ID == DragonSkillID() && row->DRAGON_SKILL_STAR == star)
            return row;
    return nullptr;
}

// An empty optional means that the star has no row, which differs from a row whose list of effects
// is empty.
std::optional<IntArrays> DragonSkillVO::effects(int32_t star) const
{
    const auto row = StarRow(star);
    if (!row)
        return std::nullopt;
    return DragonRows::Cell([&] { return row->ParseSkillEffect(); }, "skill row " + std::to_string(row->ID) + " SKILL_EFFECT");
}

std::map<int32_t, float> DragonSkillVO::buffDic() const { return DragonProxy::buffDic(skillGDSList(), DragonSkillID(), Star()); }

int32_t DragonSkillVO::NeedSkillStoneID() const
{
    if (_needItemID < 0) {
        // Stored before the search, so a skill without a stone is remembered as 0 and not searched
        // again. The first row of the skill decides, even if its cell is empty.
        _needItemID = 0;
        for (const auto& row : skillGDSList())
            if (row->DRAGON_SKILL_ID == DragonSkillID()) {
                const auto stones = Stones(*row);
                if (!stones.empty() && !stones.front().empty())
                    _needItemID = stones.front()[0];
                break;
            }
    }
    return _needItemID;
}

int32_t DragonSkillVO::NeedSkillStoneCount() const
{
    // The cost stands in the row of the next star: at star 2 the row for star 3 is read, and the
    // second value of its first pair is the count. The test keeps Star() + 1 from overflowing.
    const auto row = Star() < INT32_MAX ? StarRow(Star() + 1) : nullptr;
    if (!row)
        return 0;
    const auto stones = Stones(*row);
    return !stones.empty() && stones.front().size() >= 2 ? stones.front()[1] : 0;
}
