#pragma once
#include "content/tables/CostRecords.h"
#include "content/tables/QuestTables.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>

namespace ZRClient {

// One castle-level reward of the growth fund: its table row and the server's status.
// Status 0: the level is still ahead, 1: ready to claim, 2: claimed; -1 before the server
// said, then read from the castle's level.
struct CastleLevelAchievementVO : ZRClientVO {
    static constexpr int32_t AHEAD = 0, READY = 1, CLAIMED = 2, UNKNOWN = -1;

    std::optional<::LevelAchievementGDS> _levelAchievementGDS;
    int32_t Id { 0 };
    int32_t _status { UNKNOWN };
    int32_t Type { 0 };
    int32_t Target { 0 };
    int32_t Val { 0 };
    int32_t Cval { 0 };
    mutable std::optional<RewardList> _rewards;

    explicit CastleLevelAchievementVO(int32_t id);
    CastleLevelAchievementVO(int32_t id, const ::LevelAchievementGDS& row);

    void setGDS(int32_t id);
    void setGDS(int32_t id, const ::LevelAchievementGDS& row);
    void Seed(int32_t id);
    void clearArray() { _rewards.reset(); }

    int32_t Status() const;
    void Status(int32_t status) { _status = status; }
    int32_t Level() const;
    int32_t CastleLevel() const;
    // Parsed once; a REWARD that does not read gives no rows (logged).
    const RewardList& Rewards() const;
    const std::optional<::LevelAchievementGDS>& LevelAchievementGDS() const { return _levelAchievementGDS; }

    // A row [x, item id, count, fourth] is shown only when the last three are above 0.
    static bool Shown(const std::vector<int32_t>& reward);
    // The current castle level; 0 without a city or castle.
    static int32_t CurrentCastleLevel();
};
using CastleLevelAchievementPtr = std::shared_ptr<CastleLevelAchievementVO>;

}
