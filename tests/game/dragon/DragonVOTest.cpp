// The dragon record: what seeding registers with the property calculator, and what the
// record derives from its fields, the static data and the clock.
#include "tests/game/dragon/DragonFixture.h"
#include "content/tables/DragonTables.h"

namespace dragontest {
namespace {

using S = DragonStatus;

// An entry reads kind/id@level. The steps build on each other: each expected number of updates is
// the difference from the state before it, so moving or removing a step changes the counts of
// those after it.
TEST_F(DragonTest, SeedingKeepsTheLevelStepAndSkillBonusesOfTheCalculatorInStep)
{
    const std::vector<std::vector<int32_t>> skills { { 11, 0 }, { 12, 0 } };
    struct Step {
        const char* name;
        ZRServer::DragonInfoApi info;
        const char* entries;
        size_t updates;
    } steps[] = {
        { "a first seeding at level 5, idle: level and step", Info(1, S::IDLE, 5, 0, 3), "level/1@5 step/1@3", 2 },
        { "the same again registers nothing", Info(1, S::IDLE, 5, 0, 3), "level/1@5 step/1@3", 0 },
        { "garrisoned: its skills at star + 1", Info(1, S::IDLE, 5, 0, 3, 2, skills), "level/1@5 skill/11@1 skill/12@1 step/1@3", 2 },
        { "the same while garrisoned: nothing", Info(1, S::IDLE, 5, 0, 3, 2, skills), "level/1@5 skill/11@1 skill/12@1 step/1@3", 0 },
        { "out with a march: the skills withdrawn", Info(1, S::IDLE, 5, 0, 3, 1, skills), "level/1@5 step/1@3", 2 },
        { "still out: nothing", Info(1, S::IDLE, 5, 0, 3, 1, skills), "level/1@5 step/1@3", 0 },
        { "back home", Info(1, S::IDLE, 5, 0, 3, 2, { { 11, 1 }, { 12, 0 } }), "level/1@5 skill/11@2 skill/12@1 step/1@3", 2 },
        { "a skill dropped while garrisoned is withdrawn", Info(1, S::IDLE, 5, 0, 3, 2, { { 11, 1 } }), "level/1@5 skill/11@2 step/1@3", 1 },
        { "and comes back", Info(1, S::IDLE, 5, 0, 3, 2, { { 11, 1 }, { 12, 0 } }), "level/1@5 skill/11@2 skill/12@1 step/1@3", 1 },
        { "step 5", Info(1, S::IDLE, 5, 0, 5, 2, { { 11, 1 }, { 12, 0 } }), "level/1@5 skill/11@2 skill/12@1 step/1@5", 2 },
        { "stage 1 step 0 at level 10, out again: step 5 off, 10 on, the skills withdrawn", Info(1, S::IDLE, 10, 1, 0), "level/1@10 step/1@10", 6 },
    };
    // One record goes through all steps, because it has to remember what it registered in order to
    // withdraw exactly that.
    const auto dragon = std::make_shared<DragonVO>();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Cleared for each step, so the number of updates covers this seeding alone.
        names->seen.clear();
        dragon->Seed(s.info);
        EXPECT_EQ(Entries(), s.entries);
        EXPECT_EQ(Updates(), s.updates);
    }
    EXPECT_EQ(dragon->level, 10);
    EXPECT_EQ(dragon->stage, 1);
    EXPECT_EQ(dragon->stage_step, 0);
}

TEST_F(DragonTest, OnlyAHatchedDragonEarnsBonusesAndEveryStateStoresItsLevel)
{
    const std::vector<std::vector<int32_t>> skills { { 11, 0 } };
    struct Case {
        const char* name;
        S status;
        const char* entries;
    };
    const Case cases[] = {
        { "a locked slot", S::NONE, "" },
        { "an egg", S::EGG, "" },
        { "an egg ready to hatch", S::PREPARE, "" },
        { "idle", S::IDLE, "level/1@2 skill/11@1 step/1@5" },
        { "travelling", S::TRAVALING, "level/1@2 skill/11@1 step/1@5" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dragon = std::make_shared<DragonVO>();
        // Two seedings with a different level and step show that the second replaces the first
        // entries instead of adding to them, and that a dragon not yet hatched registers neither
        // time while its fields still follow.
        dragon->Seed(Info(1, c.status, 1, 0, 3, 2, skills));
        dragon->Seed(Info(1, c.status, 2, 0, 5, 2, skills));
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(dragon->level, 2);
        EXPECT_EQ(dragon->stage_step, 5);
        // Withdraws this dragon's bonuses, so the next case starts from an empty calculator.
        dragon->UnregisterEffects();
    }
}

TEST_F(DragonTest, ADragonHatchedAtItsEggsLevelEarnsThatLevelAndStepAtOnce)
{
    const auto dragon = std::make_shared<DragonVO>();
    dragon->Seed(Info(1, S::EGG, 1, 0, 1));
    EXPECT_EQ(Entries(), "");
    // Nothing but the status differs from the egg's seeding. Comparing the old and new level alone
    // would therefore find no change and leave the hatched dragon without its bonuses.
    dragon->Seed(Info(1, S::IDLE, 1, 0, 1));
    EXPECT_EQ(Entries(), "level/1@1 step/1@1");
    dragon->UnregisterEffects();
    EXPECT_EQ(Entries(), "");
    // After the withdrawal the same values must register again, so the record can't rely on its
    // fields to tell what is registered.
    dragon->Seed(Info(1, S::IDLE, 1, 0, 1));
    EXPECT_EQ(Entries(), "level/1@1 step/1@1") << "seeded again, it registers by the same rule";
}

TEST_F(DragonTest, ANewRecordIsUnseededAndAShortSkillEntryIsSkipped)
{
    const DragonVO fresh;
    EXPECT_EQ(fresh.stage, DragonVO::NEVER_SEEDED);
    EXPECT_EQ(fresh.stage_step, -1);
    EXPECT_EQ(fresh.level, 0);
    EXPECT_EQ(fresh.dragon_type, 0);
    // Minus one can't be mistaken for a result: the derived maximum flag and level limit both have
    // 0 among their real answers.
    EXPECT_EQ(fresh._talentId, -1);
    EXPECT_EQ(fresh._hasMaxStage, -1);
    EXPECT_EQ(fresh._limitLevel, -1);
    EXPECT_FALSE(fresh._dragonGDSList.has_value());
    EXPECT_FALSE(fresh.itemVO);

    const auto dragon = std::make_shared<DragonVO>();
    // Level 0 and step -1 register nothing. Of the skill entries, { 12 } has no star and {} has
    // nothing at all; both are passed over without stopping the one between them.
    dragon->Seed(Info(1, S::IDLE, 0, 0, -1, 2, { { 12 }, { 11, 0 }, {} }));
    EXPECT_EQ(Entries(), "skill/11@1");
}

TEST_F(DragonTest, LoveRunsDownToItsEndTimeFasterWhileTravelling)
{
    // Love is the time left multiplied by a rate: 10,000 s give 25 at 0.0025 and 75 at 0.0075. The
    // higher rate needs both the travelling status and a travel end still ahead, and a love end in
    // the past gives 0 instead of a negative number.
    struct Case {
        const char* name;
        S status;
        int32_t endTime, loveEndTime;
        int32_t love;
    } cases[] = {
        { "10,000 s left at 0.0025", S::IDLE, 0, NOW + 10'000, 25 },
        { "travelling at 0.0075", S::TRAVALING, NOW + 10'000, NOW + 10'000, 75 },
        { "its end in the past", S::IDLE, 0, NOW - 5, 0 },
        { "travelling past the travel's end: the normal rate", S::TRAVALING, NOW - 1, NOW + 10'000, 25 },
        { "never capped", S::IDLE, 0, NOW + 400'000, 1000 },
    };
    for (const Case& c : cases) {
        DragonVO dragon;
        dragon.status = c.status;
        dragon.endTime = c.endTime;
        dragon.loveEndTime = c.loveEndTime;
        // The last case reaches 1000 against this maximum of 50, so the value itself isn't limited
        // by it.
        dragon._maxLoveValue = 50;
        EXPECT_EQ(dragon.loveValue(), c.love) << c.name;
    }
    DragonVO dragon;
    dragon.loveEndTime = NOW + 10'000;
    // The value is worked out from the clock when asked for: with 8,000 s left it is 20, without
    // another seeding.
    app.GetClock().SetFrameLength(10);
    app.StepFor(2000);
    EXPECT_EQ(dragon.loveValue(), 20) << "2,000 s later";
}

TEST_F(DragonTest, TheMarchNeedsHalfTheMaximumLoveAndAMaximumOfZeroIsNeverEnough)
{
    // Love is 25 in each case. Against 50 it is exactly half, which is enough; against 51 it falls
    // just short. A maximum of 0 counts as full, yet the half test has to refuse it instead of
    // dividing by it.
    struct Case {
        int32_t maxLove;
        bool close, full;
    } cases[] = { { 50, true, false }, { 51, false, false }, { 25, true, true }, { 0, false, true } };
    for (const Case& c : cases) {
        DragonVO dragon;
        dragon.loveEndTime = NOW + 10'000; // 25
        dragon._maxLoveValue = c.maxLove;
        EXPECT_EQ(dragon.isMoreIntimacy(), c.close) << c.maxLove;
        EXPECT_EQ(dragon.LoveFull(), c.full) << c.maxLove;
    }
}

TEST_F(DragonTest, ConfiguredRatesRoundHalvesToTheEvenNeighbour)
{
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n150001,dragon_love_time,0.5\n151007,close,not a number\n");
    // At 0.5 a second the products are 0.5, 1.5, 2.5 and 2. The halves go to 0, 2 and 2, where
    // rounding them upwards would give 1, 2 and 3.
    const std::pair<int32_t, int32_t> cases[] = { { 1, 0 }, { 3, 2 }, { 5, 2 }, { 4, 2 } };
    for (const auto& [left, love] : cases) {
        DragonVO dragon;
        dragon.loveEndTime = NOW + left;
        dragon._maxLoveValue = 4;
        EXPECT_EQ(dragon.loveValue(), love) << left << " s left";
        EXPECT_EQ(dragon.isMoreIntimacy(), love >= 2) << "an unreadable closeness falls back to 50";
    }
}

TEST_F(DragonTest, TheNextStepsItemIsTheFirstCostOfTheNextStepInOneReusedRecord)
{
    items->SeedPlayerItems(ZR::IdCounts { { "20801", 4 } });
    // The row read is that of step + 1, so step 2 reports the cost of step 3. Where there is no
    // next step, as at step 5, the current row is used; a stage above 2 is read as stage 2.
    struct Case {
        int32_t stage, step;
        int32_t item, count; // 0: none
        const char* name;
    } cases[] = {
        { 0, 2, 20801, 3, "item.soul_a" },
        { 0, 5, 20801, 5, "item.soul_a" }, // the last step reports its own item
        { 3, 4, 20825, 5, "" }, // beyond stage 2 the rows of stage 2
        { 0, 0, 0, 0, "" }, // step 1 costs in braces
        { 0, -1, 0, 0, "" }, // step 0 costs nothing
        { 1, 4, 0, 0, "" }, // no row
    };
    DragonVO dragon;
    dragon.dragon_type = 1;
    ItemPtr first;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "." + std::to_string(c.step));
        dragon.stage = c.stage;
        dragon.stage_step = c.step;
        const auto item = dragon.NextStepNeedItem();
        ASSERT_EQ(item != nullptr, c.item != 0);
        EXPECT_EQ(dragon.soulStoreName(), c.name);
        // Without an item the needed count is 1 and not 0, while the held count is 0.
        EXPECT_EQ(dragon.maxSoulStoreCount(), c.item ? c.count : 1);
        EXPECT_EQ(dragon.soulStoreCount(), c.item == 20801 ? 4 : 0);
        if (!item)
            continue;
        EXPECT_EQ(item->id(), c.item);
        EXPECT_EQ(item->count, c.count);
        // The same object is refilled for each answer, so a caller that keeps the pointer sees it
        // change: after the third case the item first returned reads 20825.
        if (!first)
            first = item;
        EXPECT_EQ(item, first) << "one record for the record's life";
    }
}

TEST_F(DragonTest, TheLevelAndStageRowsGiveTheDerivedValuesAndZeroWithoutARow)
{
    // Rows exist for levels 1, 2, 5, 9 and 10. The level before or after means exactly one less or
    // more, not the nearest row, which is why level 5 has 0 on both sides and level 10 finds the
    // 900 of level 9.
    struct Case {
        const char* name;
        int32_t level, stage, step;
        std::vector<int32_t> values; // maxXP preMaxXP currSoldiers preSoldiers nextSoldiers currStepSoldiers currCloseValue nextCloseValue
                                     // touchPoint talkPoint limitLevel nextLimitLevel preLimitLevel upgradeTime hasMaxStage hasMaxLevel
        size_t effects;
    } cases[] = {
        { "level 5 of stage 0", 5, 0, 3, { 500, 0, 500, 0, 0, 13, 50, 0, 3, 4, 5, 10, 0, 3600, 0, 1 }, 1 },
        { "level 1", 1, 0, 0, { 100, 0, 100, 0, 200, 10, 10, 20, 1, 2, 5, 10, 0, 3600, 0, 0 }, 1 },
        { "level 10 of stage 1", 10, 1, 0, { 1000, 900, 1000, 900, 0, 20, 100, 0, 6, 7, 10, 10, 5, 7200, 0, 1 }, 1 },
        { "stage 2 has no levels: its limit is stage 1's", 10, 2, 5, { 1000, 900, 1000, 900, 0, 35, 100, 0, 6, 7, 10, 0, 10, 1, 1, 1 }, 1 },
        { "a level without a row", 7, 9, 9, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1 }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragonVO dragon;
        // Seeding as an egg fills the fields without registering any bonus.
        dragon.Seed(Info(1, S::EGG, c.level, c.stage, c.step));
        // The order has to match the list in the case struct, because the two vectors are compared
        // position by position.
        const std::vector<int32_t> values { dragon.maxXP(), dragon.preMaxXP(), dragon.currSoldiers(), dragon.preSoldiers(), dragon.nextSoldiers(),
            dragon.currStepSoldiers(), dragon.currCloseValue(), dragon.nextCloseValue(), dragon.touchPoint(), dragon.talkPoint(), dragon.limitLevel(),
            dragon.nextLimitLevel(), dragon.preLimitLevel(), dragon.upgradeTime(), dragon.hasMaxStage(), dragon.hasMaxLevel() };
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(dragon.effect().size(), c.effects);
        EXPECT_EQ(dragon.DragonGDSCount(), 5);
    }
    DragonVO dragon;
    // Asking before the first seeding makes the record read the rows of type 0. The seeding that
    // follows has to drop that result, or type 1 would go on with an empty list.
    EXPECT_TRUE(dragon.nextStepList().empty()) << "type 0 before the first seeding";
    EXPECT_FALSE(dragon.hasMaxStage());
    dragon.Seed(Info(1, S::IDLE, 5));
    EXPECT_EQ(dragon.nextStepList().size(), 3u) << "the rows read before the type was known are dropped with it";
    EXPECT_EQ(dragon.GDS()->DRAGON_LEVEL, 5);
    dragon.Seed(Info(1, S::IDLE, 9));
    EXPECT_EQ(dragon.GDS()->DRAGON_LEVEL, 9) << "the cached row follows the level";
    EXPECT_EQ(dragon.preEffect().size(), 0u) << "no level 8";
    // Type 2 has a single row and none for level 9, so the row pointer is null and callers have to
    // test it.
    dragon.Seed(Info(2, S::IDLE, 9));
    EXPECT_EQ(dragon.GDS(), nullptr) << "and the type";
    EXPECT_EQ(dragon.DragonGDSCount(), 1);
    EXPECT_EQ(dragon.GetLevelByStage(0), 1);
    dragon.Seed(Info(1, S::IDLE, 9));
    EXPECT_EQ(dragon.GetLevelByStage(1), 10);
    // No level belongs to stage 3, and the answer is then 1 instead of 0.
    EXPECT_EQ(dragon.GetLevelByStage(3), 1);
}

TEST_F(DragonTest, NamesFallBackToTheTypeAndFeedingsCountTheTypesFreeFeedBonus)
{
    DragonVO dragon;
    dragon.Seed(Info(1, S::IDLE, 5, 2));
    EXPECT_EQ(dragon.name().Raw(), "dragon.1.name");
    EXPECT_EQ(dragon.stageName(), "common.dragonstage.2");
    EXPECT_EQ(dragon.nextStageName(), "common.dragonstage.3");
    EXPECT_EQ(dragon.preStageName(), "common.dragonstage.1");
    auto named = Info(1, S::IDLE, 5);
    named.name = "Smaug";
    // Seeding the same record again with a name replaces the fallback, so the name isn't fixed by
    // the first seeding.
    dragon.Seed(named);
    EXPECT_EQ(dragon.name().Raw(), "Smaug");

    EXPECT_EQ(dragon.FoodFeedTimes(), 4) << "the row's base";
    // A flat 2.5 of the purple dragon's free feed (604002), and a bonus of another type.
    constexpr int32_t BUFF = static_cast<int32_t>(PropertySourceConstants::BUFF);
    // The third number is the amount added. Type 1 gets 4 + 2.5 = 6.5, cut to 6; the 9 entered for
    // the other property must not leak into it.
    properties->effectDic[604002][BUFF][1] = { 1.f, 6040021.f, 2.5f };
    properties->effectDic[604001][BUFF][1] = { 1.f, 6040011.f, 9.f };
    EXPECT_EQ(dragon.FoodFeedTimes(), 6) << "truncated";
    // Type 7 has no row, so its base is 0 and the whole result is the 9 of the other property.
    dragon.Seed(Info(7, S::IDLE, 5));
    EXPECT_EQ(dragon.FoodFeedTimes(), 9) << "other types read the red dragon's, on no row";
}

TEST_F(DragonTest, TravelItemsAreTheWaitingRewardElseWhatTheTypeMayBring)
{
    // The number in the key is the type plus one, so these two rows serve types 1 and 2. The first
    // number of each triple is dropped, leaving item and count.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n150009,dragon_traval_item_2,\"{{1,30001,1},{1,30002,2}}\"\n150010,dragon_traval_item_3,oops\n");
    struct Case {
        const char* name;
        int32_t type;
        S status;
        int32_t rewardStatus;
        IntArrays pairs;
    } cases[] = {
        { "idle with a reward waiting: the reward, short entries skipped", 1, S::IDLE, 1, { { 20801, 2 } } },
        { "travelling: what type 1 may bring", 1, S::TRAVALING, 1, { { 30001, 1 }, { 30002, 2 } } },
        { "idle with the reward claimed", 1, S::IDLE, 2, { { 30001, 1 }, { 30002, 2 } } },
        { "a type without configuration", 0, S::IDLE, 0, {} },
        { "an unreadable configuration", 2, S::IDLE, 0, {} },
        { "a sixth type", 5, S::IDLE, 0, {} },
    };
    for (const Case& c : cases) {
        DragonVO dragon;
        auto info = Info(c.type, c.status, 1);
        // A waiting reward needs both the idle status and a reward status of 1; otherwise the
        // configured list is used even though the record still carries a reward.
        info.travel_reward_status = c.rewardStatus;
        // The second entry has two numbers instead of three, so it can't give an item with a count
        // and is left out of the result.
        info.travel_reward = { { 1, 20801, 2 }, { 1, 5 } };
        dragon.Seed(info);
        EXPECT_EQ(dragon.travelItemIds(), c.pairs) << c.name;
    }
}

}
}
