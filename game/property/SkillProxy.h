#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The lord's learned skills, one map per tree, each level registered with the property
// calculator. So far it holds the seeding and the points spent; the lookups for the skill
// tree views come with them.
class SkillProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SkillProxy";
    SkillProxy() : Proxy(NAME) { }
    static std::shared_ptr<SkillProxy> Instance() { return FindRegistered<SkillProxy>(NAME); }

    static constexpr int32_t SKILLTYPE_NORMAL = 1;
    static constexpr int32_t SKILLTYPE_MONSTER = 2;

    using SkillLevels = std::map<std::string, int32_t>;

    // The levels spent in each tree, recounted after every seeding.
    int32_t normalSkillPoints { 0 };
    int32_t monsterSkillPoints { 0 };

    // Merges a skill map (skill id text -> level) into both trees; an empty one clears
    // them. Sends "player_skill_change".
    void SeedPlayerSkills(const SkillLevels& skills);
    // Brings both trees in line with the map: changed levels seeded, held skills the map
    // lacks set to 0. Sends "player_skill_change".
    void ResetPlayerSkills(const SkillLevels& skills);
    // Sets one skill's level and follows it with its effects; sends nothing.
    void SeedPlayerSkill(const std::string& id, int32_t level);

    const SkillLevels& getPlayerNormalSkills() const { return m_playerNormalSkills; }
    const SkillLevels& getPlayerMonsterSkills() const { return m_playerMonsterSkills; }
    // The skill row's TYPE; 1 for an id the table does not know.
    static int32_t getSkillType(const std::string& id);

private:
    void RecountPoints();

    SkillLevels m_playerNormalSkills;
    SkillLevels m_playerMonsterSkills;
};
