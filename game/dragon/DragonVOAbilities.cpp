// The dragon's skills and talents as records.
#include "content/tables/DragonTables.h"
#include "core/utils/Translate.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonRows.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonVO.h"
#include <algorithm>
#include <cstdint>

namespace {

// The records share the dragon; one not held by a shared pointer (a test's local) is
// referred to without being owned.
std::shared_ptr<const DragonVO> Self(const DragonVO& dragon)
{
    // A dragon already held by a shared pointer is returned with shared ownership, so a record
    // made from it keeps the dragon alive.
    if (auto owned = dragon.weak_from_this().lock())
        return owned;
    // The aliasing constructor pairs an empty owner with the raw address: the pointer is usable
    // but holds nothing, so records built on it must not outlive the dragon.
    return std::shared_ptr<const DragonVO>(std::shared_ptr<const DragonVO>(), &dragon);
}

}

std::vector<std::shared_ptr<DragonSkillVO>> DragonVO::SkillList() const
{
    std::vector<std::shared_ptr<DragonSkillVO>> list;
    const auto self = Self(*this);
    for (const auto& row : DragonRows::Table(&GDSManager::dragonSkillGDS)) {
        if (!row || row->DRAGON_TYPE != dragon_type)
            continue;
        // The first table row of a skill ID stands for the skill; later rows with the same ID are
        // dropped.
        const bool held = std::any_of(list.begin(), list.end(), [&](const auto& s) { return s->DragonSkillID() == row->DRAGON_SKILL_ID; });
        if (!held)
            list.push_back(std::make_shared<DragonSkillVO>(self, row));
    }
    // The stable sort keeps table order among equal lock levels. GetLockSkillVO relies on this
    // order: the first locked record it meets is the one with the lowest lock level.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->LockLevel() < b->LockLevel(); });
    return list;
}

std::shared_ptr<DragonSkillVO> DragonVO::GetLockSkillVO() const
{
    for (auto& skillVO : SkillList())
        if (skillVO->IsLock())
            return skillVO;
    return nullptr;
}

std::map<int32_t, int32_t> DragonVO::skillBonusDic() const
{
    std::map<int32_t, int32_t> bonus;
    // An entry is read as ID, then level, and the result holds the level plus one: {5, 2} gives 5
    // -> 3. Shorter entries are skipped, as is a level of INT32_MAX, which could not be raised
    // without overflow. A repeated ID keeps its first value.
    for (const auto& entry : skill)
        if (entry.size() >= 2 && entry[1] < INT32_MAX)
            bonus.try_emplace(entry[0], entry[1] + 1);
    return bonus;
}

std::vector<std::shared_ptr<DragonTalentVO>> DragonVO::TalentList() const
{
    std::vector<std::shared_ptr<DragonTalentVO>> list;
    const auto self = Self(*this);
    const auto& talents = DragonRows::Table(&GDSManager::dragonTalentGDS);
    // The talents follow the order of the steps, not of the table, and a talent named by two steps
    // appears twice.
    for (const auto& step : nextStepList())
        for (const auto& row : talents)
            if (row && row->DRAGON_TALENT_ID == step->UNLOCK_TALENT)
                list.push_back(std::make_shared<DragonTalentVO>(self, row));
    return list;
}

std::shared_ptr<DragonTalentVO> DragonVO::GetTalentVO(int32_t talentID) const
{
    for (auto& talentRecord : TalentList())
        if (talentRecord->talent_id() == talentID)
            return talentRecord;
    return nullptr;
}

int32_t DragonVO::TalentID() const
{
    // -1 means not looked up yet. At stage 3 the row with STAGE 4 supplies the talent, which is
    // then kept for later calls; without such a row the value stays -1 and the next call searches
    // again. The sum is made in 64 bits so that the largest stage cannot overflow.
    if (_talentId == -1)
        for (const auto& row : nextStepList())
            if (int64_t { row->STAGE } == int64_t { stage } + 1) {
                _talentId = row->UNLOCK_TALENT;
                break;
            }
    return _talentId;
}

std::shared_ptr<DragonTalentVO> DragonVO::talentVO() const { return GetTalentVO(TalentID()); }

std::string DragonVO::talentName() const { return ZR::Translate("dragontalent." + std::to_string(TalentID()) + ".name"); }

std::string DragonVO::talentDesc() const { return ZR::Translate("dragontalent." + std::to_string(TalentID()) + ".desc"); }

std::string DragonVO::talentIco() const { return DragonProxy::getDragonTalentIconPath(TalentID()); }
