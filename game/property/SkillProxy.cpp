/*
 * Holds the player's skill levels in one map per tree and answers questions about table rows,
 * locks and icons. Single changes run through SeedPlayerSkill, which picks the tree by the skill's
 * type, updates its map and then brings PropertyProxy's effects in line. The bulk calls
 * SeedPlayerSkills and ResetPlayerSkills recount the totals afterwards and send the notification
 * last, so that listeners read finished data. A direct caller of SeedPlayerSkill gets neither the
 * recount nor the notification.
 */
#include "game/property/SkillProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/IdText.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/property/IconFamily.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view ICO_NAME = "skill_ico_";
constexpr std::string_view ICO_DIRECTORY = "Textures/skill/ico/";

int32_t Sum(const SkillProxy::SkillLevels& levels)
{
    // Added up in 64 bits and clamped at the end: two levels of 2,000,000,000 give 2,147,483,647
    // instead of overflowing.
    int64_t sum = 0;
    for (const auto& [id, level] : levels)
        sum += level;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t LevelIn(const SkillProxy::SkillLevels& levels, const std::string& id)
{
    // find leaves the map as it is, and a skill that is not held counts as level 0.
    auto it = levels.find(id);
    return it == levels.end() ? 0 : it->second;
}

// A table that cannot be built has no rows for its callers.
template <typename Fn>
auto OrNull(const std::string& what, Fn fn) -> decltype(fn())
{
    // Any std::exception is logged and turned into the empty value of fn's return type, a null
    // pointer or an empty optional, so callers handle a failed table just like a missing row.
    try {
        return fn();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("SkillProxy: " + what + ": " + e.what());
        return {};
    }
}

}

std::shared_ptr<SkillGDS> SkillProxy::getSkillGDS(const std::string& id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return OrNull("skill " + id, [&]() -> std::shared_ptr<SkillGDS> {
        const auto* row = gds->skillGDS().Find(id);
        // The table hands out a pointer to its shared_ptr; returning a copy of that shares
        // ownership of the row with the caller.
        return row ? *row : nullptr;
    });
}

std::shared_ptr<SkillLevelGDS> SkillProxy::findSkillLevelGDS(const std::string& id, int32_t level)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return OrNull("levels of skill " + id, [&]() -> std::shared_ptr<SkillLevelGDS> {
        // Two steps: the skill's run of levels, then the level within it. Either may be missing.
        const auto* run = gds->skillLevelGDS().Find(id);
        const auto* row = run ? run->Find(level) : nullptr;
        return row ? *row : nullptr;
    });
}

std::shared_ptr<SkillLevelGDS> SkillProxy::getSkillLevelGDS(const std::string& id, int32_t level)
{
    return findSkillLevelGDS(id, level == 0 ? 1 : level);
}

int32_t SkillProxy::getSkillType(const std::string& id)
{
    auto row = getSkillGDS(id);
    return row ? row->TYPE : SKILLTYPE_NORMAL;
}

int32_t SkillProxy::getSkillMaxLevel(const std::string& id)
{
    auto row = getSkillGDS(id);
    return row ? row->MAX_LEVEL : 0;
}

SkillProxy::SkillPtr SkillProxy::getSkillVO(const std::string& id, int32_t level)
{
    // Done before the key is built, so that levels 0 and 1 of skill "1001" share the record
    // "1001_1".
    if (level == 0)
        level = 1;
    const std::string key = id + "_" + std::to_string(level);
    // operator[] adds an empty slot for a new key, and the reference lets the next lines fill that
    // slot in place.
    auto& cached = skillVOCaches[key];
    if (!cached)
        cached = std::make_shared<ZRClient::SkillVO>(id, level);
    return cached;
}

int32_t SkillProxy::getPlayerNormalSkillLevel(const std::string& id) const { return LevelIn(m_playerNormalSkills, id); }

int32_t SkillProxy::getPlayerMonsterSkillLevel(const std::string& id) const { return LevelIn(m_playerMonsterSkills, id); }

int32_t SkillProxy::getPlayerSkillLevel(const std::string& id) const
{
    // An id missing from the table counts as the normal type, so it is looked up in the normal
    // tree.
    switch (getSkillType(id)) {
    case SKILLTYPE_MONSTER: return getPlayerMonsterSkillLevel(id);
    case SKILLTYPE_NORMAL: return getPlayerNormalSkillLevel(id);
    default: return 0;
    }
}

// Looks at the prerequisites of level 1 only, and either one unmet is enough to lock. If one asks
// for level 5, a held 4 locks the skill and a held 5 does not. A skill without a level 1 row is
// not locked.
bool SkillProxy::isSkillLock(const std::string& id, int32_t level) const
{
    if (level >= 1)
        return false;
    auto row = getSkillLevelGDS(id, 1);
    if (!row)
        return false;
    // A slot counts only with a skill id other than 0 and a required level of at least 1.
    const bool first = row->REQ_SKILL1 != 0 && row->REQ_SKILL_LV1 >= 1
        && getPlayerSkillLevel(std::to_string(row->REQ_SKILL1)) < row->REQ_SKILL_LV1;
    const bool second = row->REQ_SKILL2 != 0 && row->REQ_REQ_SKILL2_LV > 0
        && getPlayerSkillLevel(std::to_string(row->REQ_SKILL2)) < row->REQ_REQ_SKILL2_LV;
    return first || second;
}

int32_t SkillProxy::getGrade(std::string_view name) { return NameGrade(name); }

int32_t SkillProxy::getIcoID(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return id;
    // An empty result, whether from a failed table or from FamilyIconID itself, falls back to the
    // skill's own id.
    return OrNull("icon of skill " + std::to_string(id), [&]() -> std::optional<int32_t> { return FamilyIconID(gds->skillGDS(), id); })
        .value_or(id);
}

std::string SkillProxy::getIcoName(int32_t id) { return std::string(ICO_NAME) + std::to_string(getIcoID(id)); }

// Icon id 1001 gives "Textures/skill/ico/skill_ico_1001".
std::string SkillProxy::getIcoPath(int32_t id) { return std::string(ICO_DIRECTORY) + getIcoName(id); }

std::shared_ptr<engine::Texture2D> SkillProxy::loadTexture2D(const std::string& path) { return engine::Resources::Load<engine::Texture2D>(path); }

std::shared_ptr<engine::Texture2D> SkillProxy::LoadIcoOrDefault(const std::string& path)
{
    if (auto texture = loadTexture2D(path))
        return texture;
    // Tried only after the wanted icon failed. The result is still null if the default does not
    // load either.
    return loadTexture2D(getDefaultIcoPath());
}

std::shared_ptr<engine::Texture2D> SkillProxy::loadIcoTexture(int32_t id) { return LoadIcoOrDefault(getIcoPath(id)); }

std::shared_ptr<engine::Texture2D> SkillProxy::loadIcoTexture(const SkillPtr& skill)
{
    return skill ? LoadIcoOrDefault(skill->getIcoPath()) : nullptr;
}

void SkillProxy::SeedPlayerSkills(const SkillLevels& skills)
{
    if (skills.empty()) {
        // The calculator keeps what these skills registered.
        m_playerNormalSkills.clear();
        m_playerMonsterSkills.clear();
    } else {
        // A merge: held skills that the map does not name keep their levels.
        for (const auto& [id, level] : skills)
            SeedPlayerSkill(id, level);
    }
    RecountPoints();
    DefaultNotication::Send(DefaultNotication::PLAYER_SKILL_CHANGE);
}

// Walks the held skills, not the reply. With A at 3 and B at 2 held, a reply of A 1 and C 4 sets A
// to 1, drops B and ignores C.
void SkillProxy::ResetPlayerSkills(const SkillLevels& skills)
{
    // Skills to drop are collected first and set to 0 after both trees have been walked.
    std::vector<std::string> dropped;
    for (const SkillLevels* tree : { &m_playerNormalSkills, &m_playerMonsterSkills }) {
        // Seeding changes the trees under the walk.
        const SkillLevels snapshot = *tree;
        for (const auto& [id, level] : snapshot) {
            auto given = skills.find(id);
            if (given == skills.end())
                dropped.push_back(id);
            else if (given->second != level)
                SeedPlayerSkill(id, given->second);
        }
    }
    for (const auto& id : dropped)
        SeedPlayerSkill(id, 0);
    RecountPoints();
    DefaultNotication::Send(DefaultNotication::PLAYER_SKILL_CHANGE);
}

// Changes the map first and the effects second. A skill whose type belongs to neither tree is
// logged and changes nothing.
void SkillProxy::SeedPlayerSkill(const std::string& id, int32_t level)
{
    const int32_t type = getSkillType(id);
    SkillLevels* tree = type == SKILLTYPE_MONSTER ? &m_playerMonsterSkills : type == SKILLTYPE_NORMAL ? &m_playerNormalSkills : nullptr;
    if (!tree) {
        ZRLog::PrintfWarning("SkillProxy: skill " + id + " has type " + std::to_string(type) + ", in neither tree");
        return;
    }
    const auto held = tree->find(id);
    // Copied before the map changes, because the assignment below overwrites the value that held
    // points to.
    const int32_t old = held == tree->end() ? 0 : held->second;
    if (level != 0)
        (*tree)[id] = level;
    else if (held != tree->end())
        tree->erase(held);
    // An unchanged level stops here, so its effect is not registered again.
    if (level == old)
        return;
    // Effects are keyed by the numeric id. Without a number or a PropertyProxy, the level stays in
    // the map but no effect follows.
    const auto sourceID = ParseIdText<int64_t>(id);
    auto properties = PropertyProxy::Instance();
    if (!sourceID || !properties) {
        if (!sourceID)
            ZRLog::PrintfWarning("SkillProxy: skill id \"" + id + "\" is no number, its effects are left out");
        return;
    }
    if (level != 0)
        properties->addUpdateEffect(*sourceID, level, PropertySourceConstants::SKILL);
    else
        properties->removeEffect(*sourceID, old, PropertySourceConstants::SKILL);
}

void SkillProxy::RecountPoints()
{
    // Recounted from the maps in full, so the totals do not depend on which changes came before.
    normalSkillPoints = Sum(m_playerNormalSkills);
    monsterSkillPoints = Sum(m_playerMonsterSkills);
}
