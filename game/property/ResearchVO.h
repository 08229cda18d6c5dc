#pragma once
#include "content/tables/CostRecords.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct ResearchGDS;
struct ResearchLevelGDS;

namespace ZRClient {

// One research at one level with its two rows; a value of a missing row reads 0 (or
// empty).
class ResearchVO final : public ZRClientVO {
    using LevelRow = ::ResearchLevelGDS;

public:
    ResearchVO(std::string researchId, int32_t researchLevel);
    // Takes another research or level and looks its rows up again.
    void Seed(std::string researchId, int32_t researchLevel);

    std::string id;
    int32_t level { 0 };

    // Time and resources above 0, built on first read.
    const CostMap64& cost() const;
    int32_t researchType() const;
    int32_t maxLevel() const;
    // Translated on first read.
    const std::string& name() const;
    const std::string& desc() const;

    int32_t instantBuild() const;
    int32_t costTime() const;
    int64_t costFood() const;
    int64_t costWood() const;
    int64_t costStone() const;
    int64_t costOre() const;
    int32_t rewardXP() const;
    int32_t rewardPower() const;
    int32_t reqBuilding1() const;
    int32_t reqBuilding1LV() const;
    int32_t reqScience1() const;
    int32_t reqScience1LV() const;
    int32_t reqScience2() const;
    int32_t reqScience2LV() const;
    int32_t reqScience3() const;
    int32_t reqScience3LV() const;
    int32_t reqEffect1() const;
    float reqEffect1Value() const;

    const std::shared_ptr<::ResearchGDS>& ResearchGDS() const { return m_researchGDS; }
    const std::shared_ptr<::ResearchLevelGDS>& ResearchLevelGDS() const { return m_researchLevelGDS; }
    std::string getIcoPath() const;

private:
    // The research row by id, the level row by id and exactly this level.
    void setGDS();
    template <typename T>
    T Column(T LevelRow::*column) const;

    std::shared_ptr<::ResearchGDS> m_researchGDS;
    std::shared_ptr<::ResearchLevelGDS> m_researchLevelGDS;
    mutable std::optional<CostMap64> m_cost;
    mutable std::optional<std::string> m_name;
    mutable std::optional<std::string> m_desc;
};

}
