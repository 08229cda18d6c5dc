#pragma once
#include "core/records/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DragonTalentGDS;
class DragonVO;

// One talent of a dragon: unlocked by a stage, used with a cool-down, and active while
// its running effect (or the player state it gives) lasts. The effect's end is read once,
// when the record is built.
class DragonTalentVO final : public ZRClientVO {
public:
    // The running effects as the server reports them under the talent's id.
    struct PlayerBuff {
        int32_t type { 0 };
        int32_t sub_type { 0 };
        int32_t status { 0 };
        int32_t start_time { 0 };
        int32_t is_show { 0 };
        int32_t end_time { 0 };
        int32_t buff_id { 0 };
        BOOST_DESCRIBE_CLASS(PlayerBuff, (), (type, sub_type, status, start_time, is_show, end_time, buff_id), (), ())
    };
    struct TalentEffectBuffs {
        int32_t end_time { 0 };
        std::vector<PlayerBuff> buff_list;
        BOOST_DESCRIBE_CLASS(TalentEffectBuffs, (), (end_time, buff_list), (), ())
    };
    struct TalentEffectJob {
        int32_t end_time { 0 };
        BOOST_DESCRIBE_CLASS(TalentEffectJob, (), (end_time), (), ())
    };

    DragonTalentVO(std::shared_ptr<const DragonVO> owner, std::shared_ptr<DragonTalentGDS> row);

    std::shared_ptr<DragonTalentGDS> gds;
    std::shared_ptr<const DragonVO> dragon;
    // Unix seconds; 0 without a running effect.
    int32_t effectEndTime { 0 };

    int32_t talent_id() const;
    std::string name() const;
    std::string desc() const;
    std::string icoPath() const;
    // The stage that unlocks it is not reached yet (nor known).
    bool isLock() const;
    std::string reqDescSimple() const;
    std::string reqDesc() const;
    // Seconds of cool-down left; negative once over, and for a talent never used.
    int64_t CoolDownTime() const;
    bool IsCoolDown() const { return CoolDownTime() > 0; }
    // The part of the cool-down already run while at least a second is left; else 0.
    float Percent() const;
    // Seconds the effect still runs, or 1 while the player state it gives holds; else 0.
    int64_t ActiveTime() const;
    bool IsActive() const { return ActiveTime() > 0; }
    // The talent's state comes from an effect end time.
    bool isShowActiveTime() const;
    // The end time from the object the server keeps under the talent's id; a missing key
    // or a value of the wrong shape leaves it as it is.
    void SeedTalentApplyEffects(const boost::json::value* content);

private:
    // The STAGE of the dragon's stage row that unlocks this talent; -1 without one.
    int32_t UnlockStage() const;
};
