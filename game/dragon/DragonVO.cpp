/*
 * Turns the server's record of one dragon into what the dialogs and the property calculator need.
 * Seed copies the message, drops the caches that a new type, level or stage makes stale, and then
 * brings the registered bonuses in line with the new state. The getters derive their answers from
 * the content tables, with the level rows and the step-0 rows of the type cached here; a missing
 * row gives a default such as 0, 1, empty or null. Code that changes type, level or stage outside
 * Seed must drop the same caches, since the getters do not check them.
 */
#include "game/dragon/DragonVO.h"
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/tables/DragonTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonRows.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace {

using Source = PropertySourceConstants;

// The highest stage for which NextStepNeedItem looks up a cost; a later stage uses this one's
// rows.
constexpr int32_t MAX_STAGE_WITH_STEPS = 2;

using DragonRows::Cell;
using DragonRows::Table;

void Register(int64_t sourceId, int32_t level, Source source, bool add)
{
    const auto properties = PropertyProxy::Instance();
    if (!properties)
        return;
    if (add)
        properties->addUpdateEffect(sourceId, level, source);
    else
        properties->removeEffect(sourceId, level, source);
}

// The step's source level, stage x 10 + step; nothing for no step or a stage out of range.
std::optional<int32_t> StepLevel(int32_t atStage, int32_t step)
{
    // Stage 2, step 3 gives 23. Levels stay distinct only while steps are below 10, as stage 1,
    // step 10 would equal stage 2, step 0. A record's stage_step is -1 until it is seeded, which
    // ends here.
    if (step < 0)
        return std::nullopt;
    // Computed in 64 bits so that the range check sees the true product: stage 300000000 gives
    // 3000000000, which would not fit in 32 bits.
    const int64_t level = int64_t { atStage } * 10 + step;
    if (level > INT32_MAX || level < INT32_MIN) {
        ZRLog::PrintfWarning("DragonVO: stage " + std::to_string(atStage) + " out of range; its step bonus is not counted");
        return std::nullopt;
    }
    return static_cast<int32_t>(level);
}

// One number of a level row; 0 without the row.
int32_t Field(const std::shared_ptr<DragonGDS>& row, int32_t DragonGDS::*member) { return row ? (*row).*member : 0; }

bool LevelOf(const DragonGDS& row, int32_t type, int32_t level) { return row.DRAGON_TYPE == type && row.DRAGON_LEVEL == level; }

}

// Every plain field, then type, level, stage and step with their caches; the bonuses
// follow the state that results.
void DragonVO::Seed(const ZRServer::DragonInfoApi& info)
{
    status = static_cast<DragonStatus>(info.state);
    endTime = info.job_end_time;
    touchEndTime = info.touch_cd_end_time;
    talkEndTime = info.talk_cd_end_time;
    _name = ZR::OutsideText(info.name);
    _loveValue = info.friendship;
    _maxLoveValue = info.max_friendship;
    _power = info.power;
    // The same field feeds endTime, so love reaches 0 at the moment the current job ends.
    loveEndTime = info.job_end_time;
    travelRewards = info.travel_reward;
    _have_summon_rewards = info.have_summon_rewards;
    talent = info.talent;
    stage_status = info.stage_status;
    stage_jw_id = info.stage_jw_id;
    skill = info.skill;
    start_time = info.job_start_time;
    dragon_id = info.dragon_id;
    xp = info.exp;
    talentEffects = info.talent_apply_effects;
    march_status = info.march_status;
    feed_daily_count = info.feed_daily_count;
    feed_gold_daily_count = info.feed_gold_daily_count;
    feed_item_daily_count = info.feed_item_daily_count;
    summon_rewards_status = info.summon_rewards_status;
    travalRewardStatus = static_cast<DragonTravalRewardStatus>(info.travel_reward_status);

    // Compared with the old values, so a repeated message with the same type, level and stage
    // keeps its caches and causes no new search.
    if (info.dragon_type != dragon_type) {
        DropTypeCaches();
        dragon_type = info.dragon_type;
    }
    if (info.level != level) {
        // Only the row of the current level is stale; the cached lists cover every level of the
        // type and stay valid.
        _gds.reset();
        level = info.level;
    }
    if (info.stage != stage) {
        stage = info.stage;
        // These lookups depend on the stage as well as the type. The level row does not, and is
        // kept.
        _talentId = -1;
        _hasMaxStage = -1;
        _nextLimitLevel = -1;
        _limitLevel = -1;
        _preLimitLevel = -1;
    }
    // No cache hangs on the step: StepRow searches the table on each call.
    stage_step = info.stage_step;
    // From the state, not from what changed: a dragon hatched at its egg's level earns
    // that level's bonus at once.
    ApplyEffects();
}

std::vector<DragonVO::Effect> DragonVO::WantedEffects() const
{
    // An egg, also one ready to hatch, earns nothing: the bonuses come with the hatching.
    std::vector<Effect> wanted;
    // A slot that is not opened falls out here too. The empty result makes ApplyEffects withdraw
    // everything still held.
    if (status != DragonStatus::IDLE && status != DragonStatus::TRAVALING)
        return wanted;
    if (level >= 1)
        wanted.push_back({ dragon_type, level, Source::DRAGON_LEVEL });
    // Level and step share the dragon type as source id, and the source constant tells them apart.
    // Type 2 at level 7, stage 1, step 4 yields (2, 7, DRAGON_LEVEL) and (2, 14, DRAGON_STEP).
    if (const auto step = StepLevel(stage, stage_step))
        wanted.push_back({ dragon_type, *step, Source::DRAGON_STEP });
    SeedSkills(wanted);
    return wanted;
}

// Skill bonuses count only while the dragon is garrisoned in the city.
void DragonVO::SeedSkills(std::vector<Effect>& wanted) const
{
    if (march_status != static_cast<int32_t>(DragonMarchStatus::DEFENDING))
        return;
    for (const auto& entry : skill) {
        if (entry.size() < 2) {
            ZRLog::PrintfWarning("DragonVO: dragon " + std::to_string(dragon_id) + ": a skill entry without its star; skipped");
            continue;
        }
        // The star counts from 0, its source level from 1.
        const int64_t level = int64_t { entry[1] } + 1;
        // A star of 2 gives level 3. A star of 2147483647 is caught here instead of wrapping to a
        // negative level.
        if (level > INT32_MAX) {
            ZRLog::PrintfWarning("DragonVO: dragon " + std::to_string(dragon_id) + ": skill " + std::to_string(entry[0]) + " star out of range; skipped");
            continue;
        }
        wanted.push_back({ entry[0], static_cast<int32_t>(level), Source::DRAGON_SKILL });
    }
}

// Compares whole registrations, so a change of id, level or source is one removal and one
// addition. Going from level 7 to 8 removes the entry for 7 and adds the one for 8, while an
// unchanged step entry is left alone. Seeding twice with the same state registers nothing new.
void DragonVO::ApplyEffects()
{
    auto wanted = WantedEffects();
    const auto holds = [](const std::vector<Effect>& list, const Effect& e) { return std::find(list.begin(), list.end(), e) != list.end(); };
    // Withdrawn first: the calculator keeps one value per source id, so a new level must
    // not be taken away with the old.
    for (const auto& e : registeredEffects)
        if (!holds(wanted, e))
            Register(e.sourceId, e.level, e.source, false);
    for (const auto& e : wanted)
        if (!holds(registeredEffects, e))
            Register(e.sourceId, e.level, e.source, true);
    // Replaced only after both loops, which need the old list; the next call compares against this
    // one.
    registeredEffects = std::move(wanted);
}

void DragonVO::UnregisterEffects()
{
    for (const auto& e : registeredEffects)
        Register(e.sourceId, e.level, e.source, false);
    // Emptied so that a second call withdraws nothing twice and a later Seed registers everything
    // the state earns.
    registeredEffects.clear();
}

// The type's row lists go with the type, and with them every lookup made in them.
void DragonVO::DropTypeCaches()
{
    // Destroys the cached vectors, so a reference taken earlier from dragonGDSList or nextStepList
    // must not be used afterwards. Single rows held by shared_ptr live on.
    _gds.reset();
    _dragonGDSList.reset();
    _nextStepList.reset();
    _talentId = -1;
    _hasMaxStage = -1;
    _nextLimitLevel = -1;
    _limitLevel = -1;
    _preLimitLevel = -1;
}

ZR::OutsideText DragonVO::name() const { return _name.empty() ? ZR::OutsideText(DragonProxy::getDragonTypeName(dragon_type)) : _name; }

// Widened before the subtraction. An end at 1000 read at server time 1030 gives -30, which
// IsTravaling takes as over.
int64_t DragonVO::travalTime() const { return int64_t { endTime } - Settings::ServerTime(); }
int64_t DragonVO::touchTime() const { return int64_t { touchEndTime } - Settings::ServerTime(); }
int64_t DragonVO::talkTime() const { return int64_t { talkEndTime } - Settings::ServerTime(); }

int32_t DragonVO::loveValue() const
{
    // With the fallback rates, 4000 seconds left are worth 10 love, or 30 while travelling.
    const float rate = IsTravaling() ? GameConfigOr(&GameConfigGDS::dragon_traval_love_time, 0.0075f, "DragonVO", "dragon_traval_love_time")
                                     : GameConfigOr(&GameConfigGDS::dragon_love_time, 0.0025f, "DragonVO", "dragon_love_time");
    // Held at 0, as an end time in the past would otherwise give negative love.
    const int64_t left = std::max<int64_t>(int64_t { loveEndTime } - Settings::ServerTime(), 0);
    return ZR::RoundToInt(rate * static_cast<float>(left));
}

bool DragonVO::isMoreIntimacy() const
{
    // Also keeps the division below from having a zero divisor.
    if (maxLoveValue() == 0)
        return false;
    const int32_t percent = GameConfigOr(&GameConfigGDS::dragon_could_campaign_need_close_percent, 50, "DragonVO", "dragon_could_campaign_need_close_percent");
    // With a maximum of 80 and a threshold of 50, love 40 gives exactly 50 and passes, while 39
    // gives 48.75 and does not.
    return static_cast<float>(int64_t { loveValue() } * 100) / static_cast<float>(maxLoveValue()) >= static_cast<float>(percent);
}

DragonVO::Pairs DragonVO::travelItemIds() const
{
    Pairs pairs;
    // Keeps the second and third numbers of an entry and drops the first: {1, 501, 3} becomes
    // {501, 3}. A shorter entry is logged and skipped, and the rest are still read.
    const auto add = [&](const IntArrays& rewards, const char* from) {
        for (const auto& entry : rewards) {
            if (entry.size() < 3) {
                ZRLog::PrintfWarning(std::string("DragonVO: ") + from + " of dragon " + std::to_string(dragon_id) + ": an entry without its count; skipped");
                continue;
            }
            pairs.push_back({ entry[1], entry[2] });
        }
    };
    // A waiting reward replaces the general list altogether, even when it turns out empty.
    if (status == DragonStatus::IDLE && travalRewardStatus == DragonTravalRewardStatus::PENDING) {
        add(travelRewards, "the travel reward");
        return pairs;
    }
    // The position is the dragon type, starting at 0: type 0 reads dragon_traval_item_1 and type 4
    // reads dragon_traval_item_5. The range check below guards this indexing.
    static std::string (*const BY_TYPE[])() = { &GameConfigGDS::dragon_traval_item_1, &GameConfigGDS::dragon_traval_item_2,
        &GameConfigGDS::dragon_traval_item_3, &GameConfigGDS::dragon_traval_item_4, &GameConfigGDS::dragon_traval_item_5 };
    if (dragon_type < 0 || dragon_type >= static_cast<int32_t>(std::size(BY_TYPE)))
        return pairs;
    const std::string text = BY_TYPE[dragon_type]();
    add(Cell([&] { return csv::ReadIntArrays(text, "travel items of dragon type " + std::to_string(dragon_type), 3); }, "travel items"), "the travel items");
    return pairs;
}

bool DragonVO::HasGift() const
{
    // Claimed and expired days do not count, and a dragon with no days has no gift.
    return std::any_of(summon_rewards_status.begin(), summon_rewards_status.end(), [](int32_t day) {
        return day == static_cast<int32_t>(DragonRewardItemStatus::PENDING) || day == static_cast<int32_t>(DragonRewardItemStatus::WAIT);
    });
}

const std::vector<std::shared_ptr<DragonGDS>>& DragonVO::dragonGDSList() const
{
    // An unset optional means not searched yet, while an empty vector is a finished answer, so a
    // type without rows is not searched for again.
    if (!_dragonGDSList) {
        _dragonGDSList.emplace();
        // Null rows are left out here, which lets LevelRow and StageTop dereference without a
        // check.
        for (const auto& row : Table(&GDSManager::dragonGDS))
            if (row && row->DRAGON_TYPE == dragon_type)
                _dragonGDSList->push_back(row);
    }
    return *_dragonGDSList;
}

std::shared_ptr<DragonGDS> DragonVO::LevelRow(int32_t at) const
{
    for (const auto& row : dragonGDSList())
        if (LevelOf(*row, dragon_type, at))
            return row;
    return nullptr;
}

std::shared_ptr<DragonGDS> DragonVO::GDS() const
{
    // Only a found row is remembered; when the table has none, each call searches again.
    if (!_gds)
        _gds = LevelRow(level);
    return _gds;
}

int32_t DragonVO::maxXP() const { return Field(GDS(), &DragonGDS::DRAGON_EXP); }

// At level 1 this asks for level 0 and gives 0 if the table has no such row.
int32_t DragonVO::preMaxXP() const { return Field(LevelRow(level - 1), &DragonGDS::DRAGON_EXP); }

int32_t DragonVO::currSoldiers() const { return Field(GDS(), &DragonGDS::LEADERSHIP); }

int32_t DragonVO::preSoldiers() const { return Field(LevelRow(level - 1), &DragonGDS::LEADERSHIP); }

int32_t DragonVO::nextSoldiers() const { return Field(LevelRow(level + 1), &DragonGDS::LEADERSHIP); }

std::shared_ptr<DragonStepGDS> DragonVO::StepRow(int32_t atStage, int32_t atStep) const
{
    // Goes through the steps of all types on each call, unlike the level rows, which are filtered
    // once.
    for (const auto& row : Table(&GDSManager::dragonStepGDS))
        if (row && row->DRAGON_TYPE == dragon_type && row->STAGE == atStage && row->STEP == atStep)
            return row;
    return nullptr;
}

int32_t DragonVO::currStepSoldiers() const
{
    const auto row = StepRow(stage, stage_step);
    return row ? row->LEADERSHIP : 0;
}

FloatArrays DragonVO::effect() const
{
    const auto row = GDS();
    return row ? Cell([&] { return row->ParseEffects(); }, "level " + std::to_string(level) + " effects") : FloatArrays {};
}

FloatArrays DragonVO::preEffect() const
{
    const auto row = LevelRow(level - 1);
    return row ? Cell([&] { return row->ParseEffects(); }, "level " + std::to_string(level - 1) + " effects") : FloatArrays {};
}

FloatArrays DragonVO::stepEffect() const
{
    const auto row = StepRow(stage, stage_step);
    return row ? Cell([&] { return row->ParseEffects(); }, "step effects") : FloatArrays {};
}

int32_t DragonVO::currCloseValue() const { return Field(GDS(), &DragonGDS::CLOSE_VALUE); }

int32_t DragonVO::nextCloseValue() const { return Field(LevelRow(level + 1), &DragonGDS::CLOSE_VALUE); }

int32_t DragonVO::touchPoint() const { return Field(GDS(), &DragonGDS::TOUCH_ADD_CLOSE); }

int32_t DragonVO::talkPoint() const { return Field(GDS(), &DragonGDS::DIALOG_ADD_CLOSE); }

bool DragonVO::HasPlayerLevel() const
{
    // Without a player the answer is false, the same as for a dragon still below the player's
    // level.
    const auto player = PlayerProxy::Instance();
    return player && level >= player->Level();
}

std::optional<int32_t> DragonVO::StageTop(int32_t atStage) const
{
    // Keeps the last matching row rather than comparing levels, so the table must list the levels
    // of a stage in rising order: rows 9, 10 and 11 give 11.
    std::optional<int32_t> top;
    for (const auto& row : dragonGDSList())
        if (row->DRAGON_STAGE == atStage)
            top = row->DRAGON_LEVEL;
    return top;
}

int32_t DragonVO::limitLevel() const
{
    // A stage without rows falls back to the one before: if stage 3 has none and stage 2 ends at
    // 20, the limit is 20. A result of 0 is cached as well, since only negative values mean
    // unknown.
    if (_limitLevel < 0)
        _limitLevel = StageTop(stage).value_or(StageTop(stage - 1).value_or(0));
    return _limitLevel;
}

int32_t DragonVO::nextLimitLevel() const
{
    // At the last stage there is no next one, so the current stage's own top is returned.
    if (_nextLimitLevel < 0)
        _nextLimitLevel = StageTop(stage + 1).value_or(StageTop(stage).value_or(0));
    return _nextLimitLevel;
}

int32_t DragonVO::preLimitLevel() const
{
    if (_preLimitLevel < 0)
        _preLimitLevel = StageTop(stage - 1).value_or(0);
    return _preLimitLevel;
}

int32_t DragonVO::GetLevelByStage(int32_t atStage) const { return StageTop(atStage).value_or(1); }

int32_t DragonVO::FoodFeedTimes() const
{
    // Types 1 to 4 select the constants that follow RED_DRAGON_FREE_FEED, which must therefore
    // stay consecutive and in type order. Type 0 and types outside that range use the first
    // constant itself.
    const int32_t property = static_cast<int32_t>(PropertyConstants::RED_DRAGON_FREE_FEED) + (dragon_type >= 1 && dragon_type <= 4 ? dragon_type : 0);
    const auto row = GDS();
    const float base = row ? static_cast<float>(row->FOOD_FEED_TIMES) : 0.f;
    const auto properties = PropertyProxy::Instance();
    const float times = properties ? properties->GetProperty1(static_cast<PropertyConstants>(property), base) : base;
    // Casting a NaN, an infinity or a float beyond the int32 range is undefined, so such values
    // give 0. The limit lies a little below 2147483647; fractions are cut off, 3.8 becoming 3.
    return std::isfinite(times) && std::fabs(times) < 2.0e9f ? static_cast<int32_t>(times) : 0;
}

const std::vector<std::shared_ptr<DragonStepGDS>>& DragonVO::nextStepList() const
{
    if (!_nextStepList) {
        _nextStepList.emplace();
        for (const auto& row : Table(&GDSManager::dragonStepGDS))
            if (row && row->DRAGON_TYPE == dragon_type && row->STEP == 0)
                _nextStepList->push_back(row);
    }
    return *_nextStepList;
}

bool DragonVO::hasMaxStage() const
{
    if (_hasMaxStage < 0) {
        const auto& steps = nextStepList();
        // Takes the last step-0 row as the final stage, which relies on the table listing stages
        // in rising order. A type without such rows never counts as complete.
        _hasMaxStage = !steps.empty() && steps.back()->STAGE == stage ? 1 : 0;
    }
    return _hasMaxStage == 1;
}

int32_t DragonVO::upgradeTime() const
{
    // The time stands in the row being evolved to: at stage 1, the COST_TIME of stage 2, step 0.
    for (const auto& row : nextStepList())
        if (row->STAGE == stage + 1)
            return row->COST_TIME;
    return 1;
}

std::string DragonVO::stageName() const { return ZR::Translate("common.dragonstage." + std::to_string(stage)); }
std::string DragonVO::nextStageName() const { return ZR::Translate("common.dragonstage." + std::to_string(stage + 1)); }
std::string DragonVO::preStageName() const { return ZR::Translate("common.dragonstage." + std::to_string(stage - 1)); }

ItemPtr DragonVO::NextStepNeedItem()
{
    // The upper bound makes the last step look itself up again, and the lower one turns a step
    // below -1 into step 0.
    const int32_t step = std::clamp(stage_step + 1, 0, DragonProxy::DRAGON_STEP_MAX);
    const int32_t atStage = std::clamp(stage, 0, MAX_STAGE_WITH_STEPS);
    const auto row = StepRow(atStage, step);
    if (!row)
        return nullptr;
    const auto cost = Cell([&] { return row->ParseCostItem(); }, "the cost of step " + std::to_string(atStage) + "." + std::to_string(step));
    // Only the first pair, item id and count, is used; further pairs in the cell are ignored.
    if (!cost || cost->empty() || cost->front().size() < 2)
        return nullptr;
    const auto& pair = cost->front();
    // Overwritten in place, so an item kept from an earlier call changes along with this one.
    if (itemVO)
        itemVO->Seed(pair[0], pair[1]);
    else
        itemVO = std::make_shared<ZRClient::ItemVO>(pair[0], pair[1]);
    return itemVO;
}

std::string DragonVO::soulStoreName()
{
    const auto item = NextStepNeedItem();
    return item ? item->name() : std::string();
}

std::string DragonVO::soulStoreDesc()
{
    const auto item = NextStepNeedItem();
    return item ? item->desc() : std::string();
}

int32_t DragonVO::soulStoreCount()
{
    // Counts what the player owns; the number the step costs comes from maxSoulStoreCount.
    const auto item = NextStepNeedItem();
    const auto items = ItemProxy::Instance();
    return item && items ? items->getPlayerItemCount(item->id()) : 0;
}

int32_t DragonVO::maxSoulStoreCount()
{
    const auto item = NextStepNeedItem();
    // Without an item the answer is 1 rather than 0, which keeps it usable as a divisor.
    return item ? item->count : 1;
}

void DragonVO::changePrepare()
{
    // The status changes below, so repeated calls send the notification once.
    if (status != DragonStatus::EGG)
        return;
    // Makes IsPaymentCall false until the next Seed brings the server's value.
    _have_summon_rewards = 0;
    // Set before the notification goes out, so a listener reading this dragon finds it ready to
    // hatch. The bonuses need no update, as neither EGG nor PREPARE earns one.
    status = DragonStatus::PREPARE;
    const auto dragons = DragonProxy::Instance();
    // Without the proxy the notification is still sent, carrying a null gift.
    auto gift = dragons ? dragons->getDragonGiftVOByType(dragon_type) : nullptr;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, std::move(gift)));
}
