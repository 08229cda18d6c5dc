#pragma once
#include "core/mvc/Proxy.h"
#include "game/property/SkillVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SkillGDS;
struct SkillLevelGDS;

namespace engine {
class Texture2D;
}

// The lord's learned skills, one map per tree, each level registered with the property
// calculator, and what the skill views ask of them.
class SkillProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SkillProxy";
    SkillProxy() : Proxy(NAME) { }
    static std::shared_ptr<SkillProxy> Instance() { return FindRegistered<SkillProxy>(NAME); }

    static constexpr int32_t SKILLTYPE_NORMAL = 1;
    static constexpr int32_t SKILLTYPE_MONSTER = 2;
    static constexpr std::string_view DEFAULT_ICO_PATH = "Textures/skill/ico/skill_ico_1001";

    using SkillLevels = std::map<std::string, int32_t>;
    using SkillPtr = std::shared_ptr<const ZRClient::SkillVO>;

    // The levels spent in each tree, recounted after every seeding.
    int32_t normalSkillPoints { 0 };
    int32_t monsterSkillPoints { 0 };

    // Merges a skill map (skill id text -> level) into both trees; an empty one clears
    // them. Sends "player_skill_change".
    void SeedPlayerSkills(const SkillLevels& skills);
    // Brings both trees in line with a reset reply: held skills at another level there
    // take it, held skills it lacks go to 0; skills it names that are not held are no
    // business of a reset. Sends "player_skill_change".
    void ResetPlayerSkills(const SkillLevels& skills);
    // Sets one skill's level and follows it with its effects; sends nothing.
    void SeedPlayerSkill(const std::string& id, int32_t level);

    const SkillLevels& getPlayerNormalSkills() const { return m_playerNormalSkills; }
    const SkillLevels& getPlayerMonsterSkills() const { return m_playerMonsterSkills; }
    bool isPlayerNormalSkill(const std::string& id) const { return m_playerNormalSkills.count(id) != 0; }
    bool isPlayerMonsterSkill(const std::string& id) const { return m_playerMonsterSkills.count(id) != 0; }
    int32_t getPlayerNormalSkillLevel(const std::string& id) const;
    int32_t getPlayerMonsterSkillLevel(const std::string& id) const;
    // The held level in the tree of the skill's type; 0 for a type of neither tree.
    int32_t getPlayerSkillLevel(const std::string& id) const;

    // The skill row; null for an id the table does not know.
    static std::shared_ptr<::SkillGDS> getSkillGDS(const std::string& id);
    // The skill row's TYPE; 1 for an id the table does not know.
    static int32_t getSkillType(const std::string& id);
    // 0 for an id the table does not know.
    static int32_t getSkillMaxLevel(const std::string& id);
    // The level row; level 0 reads level 1. Null without one.
    static std::shared_ptr<::SkillLevelGDS> getSkillLevelGDS(const std::string& id, int32_t level);
    // The level row of exactly that level; null without one.
    static std::shared_ptr<::SkillLevelGDS> findSkillLevelGDS(const std::string& id, int32_t level);
    // The shared record of (id, level), level 0 read as 1; made once and kept.
    SkillPtr getSkillVO(const std::string& id, int32_t level);

    // Whether a prerequisite keeps a skill at that level from being learned: never once it
    // is held at level 1 or more.
    bool isSkillLock(const std::string& id, int32_t level) const;

    // 0 to 6 from the ending of a skill's or research's name key.
    static int32_t getGrade(std::string_view name);
    // The id whose icon the skill shows: a graded skill shows its family's first.
    static int32_t getIcoID(int32_t id);
    static std::string getIcoName(int32_t id);
    static std::string getIcoPath(int32_t id);
    static std::string getDefaultIcoPath() { return std::string(DEFAULT_ICO_PATH); }
    // The icon, or the default icon when it does not load; null for a null record.
    static std::shared_ptr<engine::Texture2D> loadIcoTexture(int32_t id);
    static std::shared_ptr<engine::Texture2D> loadIcoTexture(const SkillPtr& skill);
    static std::shared_ptr<engine::Texture2D> loadTexture2D(const std::string& path);

    // Records by id + "_" + level; never emptied.
    std::map<std::string, std::shared_ptr<ZRClient::SkillVO>> skillVOCaches;

private:
    void RecountPoints();
    static std::shared_ptr<engine::Texture2D> LoadIcoOrDefault(const std::string& path);

    SkillLevels m_playerNormalSkills;
    SkillLevels m_playerMonsterSkills;
};
