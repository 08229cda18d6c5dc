#pragma once
#include "content/csv/ListCell.h"
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "game/items/ItemVO.h"
#include "game/property/PropertySourceConstants.h"
#include "net/records/DragonRecords.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DragonGDS;
struct DragonStepGDS;
class DragonSkillVO;
class DragonTalentVO;

// The life stage of a dragon; the server's state.
enum class DragonStatus : int32_t {
    NONE = 0, // slot not opened
    EGG = 1, // incubating
    IDLE = 2,
    TRAVALING = 3,
    PREPARE = 4, // egg ready to hatch
};

// Where the dragon is in respect of marches.
enum class DragonMarchStatus : int32_t {
    IDLE = 0,
    ATTACKING = 1, // out with a march
    DEFENDING = 2, // garrisoned in the city
};

enum class DragonTravalRewardStatus : int32_t {
    NONE = 0,
    PENDING = 1, // the last travel's reward waits to be claimed
    CLAIMED = 2,
};

// One day of the seven-day reward pack.
enum class DragonRewardItemStatus : int32_t {
    PENDING = 0, // claimable
    CLAIMED = 1,
    EXPIRED = 2,
    WAIT = 3, // a later day
};

// The pages of the dragon property dialog.
enum class DRAGON_PROP : int32_t {
    UPGRADE = 0,
    SKILL = 1,
    TALENT = 2, // the evolution page
};

// One of the player's dragons as the server last sent it. Seeding also keeps the level,
// step and skill bonuses registered with the property calculator. Everything else is
// derived on each read; the row lists and the lookups the dialog timers repeat every
// second are cached on the record.
class DragonVO final : public ZRClientVO, public std::enable_shared_from_this<DragonVO> {
public:
    using Pairs = IntArrays;

    void Seed(const ZRServer::DragonInfoApi& info);
    // Withdraws every bonus the record holds registered: its dragon left the player's list.
    // Seeding it again registers what its state then earns.
    void UnregisterEffects();
    // An egg whose countdown has run out becomes ready to hatch here, before the server
    // says so; then "update_dragon_gift" with the gift of its type. Nothing for another state.
    void changePrepare();
    // Changes nothing that any member reports.
    void transform() { }
    bool IsTransforming() const { return false; }
    bool HaveBuilding() const { return true; }

    int64_t id() const { return dragon_id; }
    int32_t DragonType() const { return dragon_type; }
    // The name the player gave, else the type's.
    ZR::OutsideText name() const;
    int32_t power() const { return _power; }

    bool IsNotOpen() const { return status == DragonStatus::NONE; }
    bool IsEgg() const { return status == DragonStatus::EGG; }
    bool IsIdle() const { return status == DragonStatus::IDLE; }
    bool IsPrePare() const { return status == DragonStatus::PREPARE; }
    // Hatched: idle, travelling or ready.
    bool IsDragon() const { return static_cast<int32_t>(status) > static_cast<int32_t>(DragonStatus::EGG); }
    // A travel whose end has passed no longer counts.
    bool IsTravaling() const { return status == DragonStatus::TRAVALING && travalTime() > 0; }
    bool IsGarrison() const { return march_status == static_cast<int32_t>(DragonMarchStatus::DEFENDING); }
    bool IsMarching() const { return march_status == static_cast<int32_t>(DragonMarchStatus::ATTACKING); }
    bool IsMarchIdle() const { return march_status == static_cast<int32_t>(DragonMarchStatus::IDLE); }
    bool IsStaging() const { return stage_status == 1; }
    bool IsStagingNeedConfirm() const { return stage_status == 2; }

    // Seconds to the end of the current job (travel, incubation) and of the cool-downs;
    // negative once passed.
    int64_t travalTime() const;
    int64_t bornTime() const { return travalTime(); }
    bool HasBornTime() const { return bornTime() < 1; }
    int64_t touchTime() const;
    int64_t talkTime() const;

    // Love falls to 0 at loveEndTime, faster while travelling; it is not capped at the
    // maximum (views cap it for display).
    int32_t loveValue() const;
    int32_t maxLoveValue() const { return _maxLoveValue; }
    bool LoveFull() const { return loveValue() >= maxLoveValue(); }
    // Close enough to go with a march; never with a maximum of 0.
    bool isMoreIntimacy() const;

    DragonTravalRewardStatus TravalRewardStatus() const { return travalRewardStatus; }
    // [item id, count]: the waiting travel reward of an idle dragon, else what travelling
    // may bring its type.
    Pairs travelItemIds() const;
    // A day of its seven-day gift is claimable or still to come.
    bool HasGift() const;
    // Its seven-day pack has been bought.
    bool IsPaymentCall() const { return _have_summon_rewards == 1; }
    const std::vector<int32_t>& SummonRewardsStatus() const { return summon_rewards_status; }
    int32_t FeedDailyCount() const { return feed_daily_count; }
    int32_t FeedGoldDailyCount() const { return feed_gold_daily_count; }
    int32_t FeedItemDailyCount() const { return feed_item_daily_count; }

    // The level rows of its type, in table order.
    const std::vector<std::shared_ptr<DragonGDS>>& dragonGDSList() const;
    // The row of its level; null when the table has none.
    std::shared_ptr<DragonGDS> GDS() const;
    int32_t DragonGDSCount() const { return static_cast<int32_t>(dragonGDSList().size()); }
    int32_t currentXP() const { return xp; }
    // The experience at which the next level begins, and where the current one began.
    int32_t maxXP() const;
    int32_t preMaxXP() const;
    // Troops it can lead, at its level, the neighbouring levels and its step.
    int32_t currSoldiers() const;
    int32_t preSoldiers() const;
    int32_t nextSoldiers() const;
    int32_t currStepSoldiers() const;
    // (property id, value) pairs of its level, the level before and its step; empty for none.
    FloatArrays effect() const;
    FloatArrays preEffect() const;
    FloatArrays stepEffect() const;
    int32_t currCloseValue() const;
    int32_t nextCloseValue() const;
    // Love a stroke and a talk give.
    int32_t touchPoint() const;
    int32_t talkPoint() const;
    bool hasMaxLevel() const { return level >= DragonGDSCount(); }
    bool HasPlayerLevel() const;
    // The highest level of the current stage, of the next and of the one before.
    int32_t limitLevel() const;
    int32_t nextLimitLevel() const;
    int32_t preLimitLevel() const;
    bool HasMaxLimitLevel() const { return level >= limitLevel(); }
    // The highest level of a stage; 1 when the table has none.
    int32_t GetLevelByStage(int32_t stage) const;
    // Food feedings a day, its type's free-feed bonus included.
    int32_t FoodFeedTimes() const;
    // The step-0 rows of its type: one per stage.
    const std::vector<std::shared_ptr<DragonStepGDS>>& nextStepList() const;
    bool hasMaxStage() const;
    // Seconds the evolution to the next stage takes; 1 without its row.
    int32_t upgradeTime() const;
    std::string stageName() const;
    std::string nextStageName() const;
    std::string preStageName() const;
    // The item the next step costs, in the one record this dragon reuses; null for none.
    // The last step of a stage reports its own item.
    ItemPtr NextStepNeedItem();
    // Its skills, one a skill id from its first row, by lock level (ties in no fixed
    // order); built anew on every read.
    std::vector<std::shared_ptr<DragonSkillVO>> SkillList() const;
    // The next skill to unlock; null when all are unlocked.
    std::shared_ptr<DragonSkillVO> GetLockSkillVO() const;
    // Skill id -> star + 1 of each learnt skill, the first entry of an id winning.
    std::map<int32_t, int32_t> skillBonusDic() const;
    // Its talents, stage by stage; built anew on every read.
    std::vector<std::shared_ptr<DragonTalentVO>> TalentList() const;
    std::shared_ptr<DragonTalentVO> GetTalentVO(int32_t talentID) const;
    // The talent the next stage unlocks; -1 when none.
    int32_t TalentID() const;
    std::shared_ptr<DragonTalentVO> talentVO() const;
    std::string talentName() const;
    std::string talentDesc() const;
    std::string talentIco() const;
    std::string soulStoreName();
    std::string soulStoreDesc();
    int32_t soulStoreCount();
    int32_t maxSoulStoreCount();

    DragonStatus status { DragonStatus::NONE };
    int32_t endTime { 0 };
    int32_t touchEndTime { 0 };
    int32_t talkEndTime { 0 };
    ZR::OutsideText _name;
    // As sent; the love read is derived from loveEndTime.
    int32_t _loveValue { 0 };
    int32_t _maxLoveValue { 0 };
    int32_t _power { 0 };
    int32_t loveEndTime { 0 };
    IntArrays travelRewards;
    int32_t _have_summon_rewards { 0 };
    Int64Arrays talent;
    int32_t stage_status { 0 };
    int64_t stage_jw_id { 0 };
    // -999 until the first seeding.
    int32_t stage { NEVER_SEEDED };
    int32_t stage_step { -1 };
    IntArrays skill;
    int32_t start_time { 0 };
    int32_t dragon_type { 0 };
    int64_t dragon_id { 0 };
    int32_t xp { 0 };
    std::map<std::string, boost::json::value> talentEffects;
    int32_t march_status { 0 };
    int32_t feed_daily_count { 0 };
    int32_t feed_gold_daily_count { 0 };
    int32_t feed_item_daily_count { 0 };
    std::vector<int32_t> summon_rewards_status;
    DragonTravalRewardStatus travalRewardStatus { DragonTravalRewardStatus::NONE };
    // Caches: -1 and empty mean not looked up yet.
    mutable std::shared_ptr<DragonGDS> _gds;
    mutable int32_t _talentId { -1 };
    ItemPtr itemVO;
    mutable int32_t _hasMaxStage { -1 };
    mutable int32_t _nextLimitLevel { -1 };
    mutable int32_t _limitLevel { -1 };
    mutable int32_t _preLimitLevel { -1 };
    mutable std::optional<std::vector<std::shared_ptr<DragonGDS>>> _dragonGDSList;
    int32_t level { 0 };
    mutable std::optional<std::vector<std::shared_ptr<DragonStepGDS>>> _nextStepList;

    static constexpr int32_t NEVER_SEEDED = -999;

private:
    // One registration with the property calculator.
    struct Effect {
        int64_t sourceId { 0 };
        int32_t level { 0 };
        PropertySourceConstants source { PropertySourceConstants::DRAGON_LEVEL };
        bool operator==(const Effect&) const = default;
    };
    // What the state earns: level and step once hatched, skills while garrisoned.
    std::vector<Effect> WantedEffects() const;
    void SeedSkills(std::vector<Effect>& wanted) const;
    // Registers the difference between what is held and what the state earns.
    void ApplyEffects();
    std::vector<Effect> registeredEffects;
    // The level row of a level; null for none.
    std::shared_ptr<DragonGDS> LevelRow(int32_t at) const;
    // The step row of (type, stage, step); null for none.
    std::shared_ptr<DragonStepGDS> StepRow(int32_t atStage, int32_t atStep) const;
    // The highest level of a stage; nothing when the table has none.
    std::optional<int32_t> StageTop(int32_t atStage) const;
    void DropTypeCaches();
};
