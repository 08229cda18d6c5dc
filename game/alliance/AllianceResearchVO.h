#pragma once
#include "content/csv/ListCell.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ResearchGDS;
struct AllianceResearchLevelGDS;

namespace ZRClient {

// One research at one level from static data, no live state; the proxy caches one per
// research and level. A missing row reads 0 and empty texts.
struct AllianceResearchVO : ZRClientVO {
    AllianceResearchVO(int32_t id, int32_t level);
    AllianceResearchVO(int32_t id, int32_t level, std::shared_ptr<::ResearchGDS> research, std::shared_ptr<AllianceResearchLevelGDS> levelRow);

    int32_t id { 0 };
    int32_t level { 0 };

    // Points the record at another research or level without storing it; the same pair
    // does nothing.
    void setGDS(int32_t researchId, int32_t researchLevel);
    void setGDS(int32_t researchId, int32_t researchLevel, std::shared_ptr<::ResearchGDS> research, std::shared_ptr<AllianceResearchLevelGDS> levelRow);
    void Seed(int32_t researchId, int32_t researchLevel);
    void clearArray();
    std::string getIcoPath() const;

    int32_t Type() const;
    int32_t MaxLevel() const;
    int32_t ResearchTime() const;
    const std::string& Name() const;
    const std::string& Desc() const;
    // Effect id and value; both 0 without a row.
    const std::vector<float>& Effect() const;
    // Resource kind and the amount of one donation.
    const IntArray& DonationResource() const;
    int32_t DonationGold() const;
    // Row 0 the alliance fund, row 1 the loyalty of one donation, the amount in element 2.
    const IntArrays& RewardResource() const;
    const IntArrays& RewardGold() const;
    int32_t ScheduleUpperLimit() const;
    int32_t ScheduleResource() const;
    int32_t ScheduleGold() const;
    const std::shared_ptr<::ResearchGDS>& ResearchGDS() const { return _researchGDS; }
    const std::shared_ptr<AllianceResearchLevelGDS>& ResearchLevelGDS() const { return _researchLevelGDS; }
    bool isRecommend() const;

    // Element i of a number row, 0 when the row is shorter.
    template <typename T> static T At(const std::vector<T>& row, size_t i) { return i < row.size() ? row[i] : T {}; }

private:
    void Point(std::shared_ptr<::ResearchGDS> research, std::shared_ptr<AllianceResearchLevelGDS> levelRow);

    std::shared_ptr<::ResearchGDS> _researchGDS;
    std::shared_ptr<AllianceResearchLevelGDS> _researchLevelGDS;
    mutable std::optional<std::string> _name;
    mutable std::optional<std::string> _desc;
    mutable std::optional<std::vector<float>> _effect;
    mutable std::optional<IntArrays> _rewardResource;
    mutable std::optional<IntArrays> _rewardGold;
    mutable std::optional<IntArray> _donationResource;
};

}
