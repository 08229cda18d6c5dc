/*
 * Holds one growth-fund reward row beside what the server sent about it, and answers with the
 * server's value first and a local fallback second. The row comes from the level achievement
 * table, by lookup or from the caller, and a change of row through setGDS drops the parsed reward,
 * so the next read parses the new one.
 */
#include "game/purchase/CastleLevelAchievementVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "game/city/CityProxy.h"
#include <exception>
#include <string>

namespace ZRClient {

namespace {

std::optional<::LevelAchievementGDS> Row(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return std::nullopt;
    try {
        for (const auto& row : gds->levelAchievementGDS())
            if (row && row->ID == id)
                return *row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("CastleLevelAchievementVO: the level achievement table: ") + e.what());
    }
    return std::nullopt;
}

}

CastleLevelAchievementVO::CastleLevelAchievementVO(int32_t id)
{
    setGDS(id);
    Id = id;
}

CastleLevelAchievementVO::CastleLevelAchievementVO(int32_t id, const ::LevelAchievementGDS& row) : _levelAchievementGDS(row)
{
    if (id != Id)
        clearArray();
    Id = id;
}

void CastleLevelAchievementVO::setGDS(int32_t id)
{
    if (id == Id)
        return;
    _levelAchievementGDS = Row(id);
    clearArray();
}

void CastleLevelAchievementVO::setGDS(int32_t id, const ::LevelAchievementGDS& row)
{
    if (id == Id)
        return;
    _levelAchievementGDS = row;
    clearArray();
}

void CastleLevelAchievementVO::Seed(int32_t id)
{
    // setGDS compares against the old Id, so Id changes last; were it set first, the lookup would
    // be skipped.
    setGDS(id);
    Id = id;
}

int32_t CastleLevelAchievementVO::CurrentCastleLevel()
{
    if (auto city = CityProxy::Instance())
        if (auto castle = city->City.getCastleBuilding())
            return castle->level;
    return 0;
}

int32_t CastleLevelAchievementVO::Status() const
{
    if (_status != UNKNOWN)
        return _status;
    return CurrentCastleLevel() >= Level() ? READY : AHEAD;
}

int32_t CastleLevelAchievementVO::Level() const
{
    // A Val of 12 gives 12 whatever the table says; a Val of 0 falls back to the row's COUNT, and
    // to 0 without a row.
    if (Val != 0)
        return Val;
    return _levelAchievementGDS ? _levelAchievementGDS->COUNT : 0;
}

int32_t CastleLevelAchievementVO::CastleLevel() const { return Cval != 0 ? Cval : CurrentCastleLevel(); }

const RewardList& CastleLevelAchievementVO::Rewards() const
{
    if (!_rewards) {
        // The list is created before the parse, so a failed parse leaves an empty list that is
        // kept and not parsed or logged again.
        _rewards.emplace();
        if (_levelAchievementGDS) {
            try {
                *_rewards = _levelAchievementGDS->ParseReward();
            } catch (const std::exception& e) {
                ZRLog::PrintfError("CastleLevelAchievementVO: the reward of row " + std::to_string(_levelAchievementGDS->ID) + ": " + e.what());
            }
        }
    }
    return *_rewards;
}

bool CastleLevelAchievementVO::Shown(const std::vector<int32_t>& reward) { return reward.size() > 3 && reward[1] > 0 && reward[2] > 0 && reward[3] > 0; }

}
