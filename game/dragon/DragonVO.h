#pragma once
#include "core/records/ZRClientVO.h"
#include "core/time/Settings.h"
#include "net/records/DragonRecords.h"
#include "game/items/ItemVO.h"
#include <cstdint>
#include <vector>

// The life stage of a dragon; the server's state.
enum class DragonStatus : int32_t {
    NONE = 0, // slot not opened
    EGG = 1,
    IDLE = 2,
    TRAVALING = 3,
    PREPARE = 4, // egg ready to hatch
};

// One of the player's dragons. So far it keeps who the dragon is and whether it is
// travelling, its closeness and the item of its next step; its life, level and evolution
// come with the dragon screens.
class DragonVO final : public ZRClientVO {
public:
    void Seed(const ZRServer::DragonInfoApi& info)
    {
        status = static_cast<DragonStatus>(info.state);
        endTime = info.job_end_time;
        dragon_type = info.dragon_type;
        dragon_id = info.dragon_id;
        stage_jw_id = info.stage_jw_id;
        level = info.level;
        have_summon_rewards = info.have_summon_rewards;
        summon_rewards_status = info.summon_rewards_status;
    }
    // An egg whose countdown has run out becomes ready to hatch here, before the server
    // says so; then "update_dragon_gift" with the gift of its type. Nothing for another state.
    void changePrepare();

    int64_t id() const { return dragon_id; }
    int32_t DragonType() const { return dragon_type; }
    // Seconds to the end of the current job (travel, incubation); negative once passed.
    int64_t travalTime() const { return int64_t { endTime } - Settings::ServerTime(); }
    bool IsTravaling() const { return status == DragonStatus::TRAVALING && travalTime() > 0; }
    int64_t bornTime() const { return travalTime(); }
    bool IsNotOpen() const { return status == DragonStatus::NONE; }
    bool IsEgg() const { return status == DragonStatus::EGG; }
    bool IsPrePare() const { return status == DragonStatus::PREPARE; }
    // Hatched: idle, travelling or ready.
    bool IsDragon() const { return static_cast<int32_t>(status) > static_cast<int32_t>(DragonStatus::EGG); }
    // A day of its seven-day gift waits to be claimed.
    bool HasGift() const
    {
        for (int32_t day : summon_rewards_status)
            if (day == SUMMON_PENDING || day == SUMMON_WAIT)
                return true;
        return false;
    }
    // Its seven-day pack has been bought.
    bool IsPaymentCall() const { return have_summon_rewards == 1; }

    DragonStatus status { DragonStatus::NONE };
    int32_t endTime { 0 };
    int32_t dragon_type { 0 };
    int64_t dragon_id { 0 };
    // The job of its stage, while one runs.
    int64_t stage_jw_id { 0 };
    int32_t level { 0 };
    // The seven-day gift: whether its pack is bought, and each day's state.
    static constexpr int32_t SUMMON_PENDING = 0, SUMMON_WAIT = 3;
    int32_t have_summon_rewards { 0 };
    std::vector<int32_t> summon_rewards_status;
    // Closeness and its cap.
    int32_t loveValue { 0 };
    int32_t maxLoveValue { 0 };
    bool LoveFull() const { return loveValue >= maxLoveValue; }
    // The item the next step needs; null for none.
    ItemPtr NextStepNeedItem;
};
