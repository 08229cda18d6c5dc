#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SkillGDS;
struct SkillLevelGDS;

namespace ZRClient {

// One skill at one level with its two rows; a value of a missing row reads 0 (or empty).
class SkillVO final : public ZRClientVO {
public:
    SkillVO(std::string skillId, int32_t skillLevel);
    // Takes another skill or level and looks its rows up again.
    void Seed(std::string skillId, int32_t skillLevel);

    std::string id;
    int32_t level { 0 };

    int32_t skillType() const;
    int32_t maxLevel() const;
    // Translated on first read.
    const std::string& name() const;
    const std::string& desc() const;
    int32_t reqSkill1() const;
    int32_t reqSkill1Lv() const;
    int32_t reqSkill2() const;
    int32_t reqSkill2Lv() const;
    int32_t effect1() const;
    float effect1Value() const;
    const std::shared_ptr<::SkillGDS>& SkillGDS() const { return m_skillGDS; }
    const std::shared_ptr<::SkillLevelGDS>& SkillLevelGDS() const { return m_skillLevelGDS; }
    std::string getIcoPath() const;

private:
    // The skill row by id, the level row by id and exactly this level.
    void setGDS();

    std::shared_ptr<::SkillGDS> m_skillGDS;
    std::shared_ptr<::SkillLevelGDS> m_skillLevelGDS;
    mutable std::optional<std::string> m_name;
    mutable std::optional<std::string> m_desc;
};

}
