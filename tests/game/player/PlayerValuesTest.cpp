// The values derived from the player record: lord level values, stamina and camp action
// points, march speed, carrying weights, troop counts and the name rule.
#include "content/GDSManager.h"
#include "content/GDSVersionController.h"
#include "content/tables/GDS.h"
#include "game/property/PropertyProxy.h"
#include "game/troops/TroopVO.h"
#include "tests/game/player/PlayerFixture.h"
#include <limits>
#include <string>
#include <vector>

using namespace playertest;

namespace {

// Level 3 twice (the first row answers), level 4 missing, 5 the last.
constexpr const char* HERO = "LEVEL,XP_REQUIRED,POWER_GAIN,STAMINA_MAX,ATTACK_DAMAGE,CRITICAL_CHANCE,CRITICAL_MULTIPLIER,MARCH_SPEED,SKILL_POINT,"
                             "MONSTER_SKILL_POINT,REWARD_1,VALUE1,REWARD_2,VALUE2,REWARD_3,VALUE3,REWARD_4,VALUE4\n"
                             "1,0,0,100,0,0,0,12,1,0,0,0,0,0,0,0,0,0\n"
                             "2,500,120,105,0,0,0,13,2,1,10001,2,10002,3,0,0,0,0\n"
                             "3,1500,300,110,0,0,0,14,3,1,0,0,10003,1,10004,4,10005,5\n"
                             "3,9999,9999,9999,0,0,0,99,9,9,0,0,0,0,0,0,0,0\n"
                             "5,5000000000,700,120,0,0,0,15,5,2,10001,1,10002,1,10003,1,10004,1\n";
// Row 4 is missing on purpose: the tile-weight test uses the gap to reach the fallback weight of
// 1.
constexpr const char* RESOURCES = "ID,NAME,UNLOCK_LEVEL,WEIGHT,BASE_HOURLY_GETHERING_SPEED\n"
                                  "1,Food,1,2,3600\n2,Wood,1,3,3000\n3,Stone,10,5,1800\n5,Silver,20,20,600\n6,Gold,25,50,300\n";

// Every stored time stamp in these tests is T, and the clock is set to T plus an elapsed time.
// Results therefore depend on the difference alone and not on the real time.
constexpr int32_t T = 1'700'000'000;

// Effect ids: the property times ten, plus 0 for a percent bonus, 1 for an absolute one.
int32_t Percent(PropertyConstants p) { return static_cast<int32_t>(p) * 10; }
int32_t Absolute(PropertyConstants p) { return static_cast<int32_t>(p) * 10 + 1; }

// The player comes from the base fixture, while the tables and bonuses are supplied here. A test
// changes its inputs through Reload and Bonus, and the player finds both through the facade on its
// next read.
class PlayerValuesTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // The call is static, so what it clears outlives a single test. Clearing both before and
        // after keeps one test's table state out of the next.
        GDSVersionController::Clear();
        Reload("");
        ZR::MVC::Facade::Instance().RegisterProxy(properties);
    }
    void TearDown() override
    {
        GDSVersionController::Clear();
        PlayerTest::TearDown();
    }
    // A fresh store with these configuration rows ("id,KEY,value\n"...).
    void Reload(const std::string& config, const char* hero = HERO)
    {
        auto& facade = ZR::MVC::Facade::Instance();
        // The old store goes first because both are registered under the same name. A new
        // GDSManager, rather than new text in the old one, means no row from an earlier Reload can
        // still answer. The player is left alone, so anything it has already cached survives.
        facade.RemoveProxy(GDSManager::NAME);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_hero, hero);
        gds->SetGDSText(GDS::GDS_resources, RESOURCES);
        // The header is added here, so callers pass rows only. With an empty config the table has
        // no rows, and the player's built-in defaults apply: 0.0694 stamina a second, 600 action
        // points and 0.05 action points a second.
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n" + config);
        facade.RegisterProxy(gds);
    }
    // One source's bonus for a property, replacing any earlier one.
    void Bonus(int32_t effect, float value)
    {
        // This empties the bonuses of every property, not just the one being set, so at most one
        // bonus is active at a time. A value of 0 leaves the store empty.
        properties->effectDic.clear();
        if (value != 0)
            properties->effectDic[effect / 10][0][1] = { 1, static_cast<float>(effect), value };
    }

    // The fixture and the facade share this object, so a write to effectDic reaches the player
    // without registering it again. Reload does not touch it.
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
};

}

// Levels below 1 read the row of level 1, and levels above the last read row 5. Level 4 lies
// inside the range, so it is not moved to a neighbour and gives zeros.
TEST_F(PlayerValuesTest, LevelLookupsClampAndTakeTheFirstRowOfTheLevel)
{
    struct Case {
        int32_t level;
        int64_t exp, power, stamina;
        int32_t skill, monster;
    };
    // The 5000000000 does not fit in 32 bits, so it also checks that experience stays 64-bit from
    // the table to the result. For level 3, any 9999 or 99 would mean that the second row had
    // answered.
    const Case cases[] = {
        { -3, 0, 0, 100, 1, 0 },
        { 0, 0, 0, 100, 1, 0 },
        { 1, 0, 0, 100, 1, 0 },
        { 2, 500, 120, 105, 2, 1 },
        { 3, 1500, 300, 110, 3, 1 },
        { 4, 0, 0, 0, 0, 0 }, // no row of its own
        { 5, 5000000000, 700, 120, 5, 2 },
        { 9, 5000000000, 700, 120, 5, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(player->GetTotalExpByLevel(c.level), c.exp);
        EXPECT_EQ(player->GetPowerByLevel(c.level), c.power);
        EXPECT_EQ(player->GetTotalStaminaByLevel(c.level), c.stamina);
        EXPECT_EQ(player->GetSkillPointByLevel(c.level), c.skill);
        EXPECT_EQ(player->GetMonsterSkillPointByLevel(c.level), c.monster);
    }
    EXPECT_EQ(player->getPlayerMaxLevel(), 5);
    // The versions without an argument look up the player's own level: level 2 gives 500 and 120,
    // as in the table of cases.
    player->playerVO->level = 2;
    EXPECT_EQ(player->TotalExp(), 500);
    EXPECT_EQ(player->LordPower(), 120);
}

TEST_F(PlayerValuesTest, RewardsAreThePairsWithAnItemInTheirOrder)
{
    using Rewards = std::vector<std::pair<int32_t, int32_t>>;
    // Flattens the items to id and count pairs, so that one comparison covers content, order and
    // length.
    const auto rewards = [&](int32_t level) {
        Rewards out;
        for (const auto& item : player->GetRewardItemsByLevel(level))
            out.emplace_back(item->id(), item->count);
        return out;
    };
    EXPECT_EQ(rewards(1), Rewards {});
    EXPECT_EQ(rewards(2), (Rewards { { 10001, 2 }, { 10002, 3 } }));
    // The first pair of this row is 0,0 and is skipped rather than ending the list, so the three
    // later pairs still come through.
    EXPECT_EQ(rewards(3), (Rewards { { 10003, 1 }, { 10004, 4 }, { 10005, 5 } }));
    EXPECT_EQ(rewards(4), Rewards {});
    // Level 7 is clamped to 5, whose row has all four pairs filled. Level 4 above has no row and
    // gives an empty list.
    EXPECT_EQ(rewards(7).size(), 4u);
}

TEST_F(PlayerValuesTest, WithoutTheTableEveryLevelValueIsZero)
{
    // An empty text has not even a header. The level values then become 0, but the march speed
    // falls back to 10, so a hero without a table can still move.
    Reload("", "");
    EXPECT_EQ(player->getPlayerMaxLevel(), 0);
    EXPECT_EQ(player->GetTotalExpByLevel(3), 0);
    EXPECT_TRUE(player->GetRewardItemsByLevel(3).empty());
    EXPECT_EQ(player->getGDSHeroMarchSpeed(), 10);
    // This goes one step further: no store is registered at all, and the lookups must cope with
    // finding none.
    ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
    EXPECT_EQ(player->GetPowerByLevel(3), 0);
    EXPECT_EQ(player->TotalStamina(), 0);
}

TEST_F(PlayerValuesTest, StaminaRefillsInWholeMultiplesOfTheBaseRateUpToTheCap)
{
    // The field left holds the seconds until full, counted from the current clock. It goes
    // negative once that moment has passed, so callers can't treat it as a plain duration.
    struct Case {
        const char* name;
        int32_t effect;
        float bonus;
        int32_t stored, elapsed;
        int32_t now, left, cap;
    };
    const auto rate = Percent(PropertyConstants::HERO_STAMINA_RECOVERY);
    const auto cap = Percent(PropertyConstants::HERO_MAX_STAMINA);
    // With no bonus, 100 s at 0.0694 give 6.94 points, and 10 + 6.94 is cut to 16. Filling 90
    // points takes 1296.8 s, less the 100 elapsed, rounded to 1197. The bonus factor is rounded to
    // a whole number, with halves going to the even one: 1.4 becomes 1, while 1.5 and 2.5 both
    // become 2. The double rate gives 23.88, cut to 23.
    const Case cases[] = {
        { "no bonus", rate, 0, 10, 100, 16, 1197, 100 },
        { "full", rate, 0, 10, 2000, 100, -703, 100 },
        { "40 % adds nothing", rate, 40, 10, 100, 16, 1197, 100 },
        { "50 % doubles", rate, 50, 10, 100, 23, 548, 100 },
        { "100 % doubles", rate, 100, 10, 100, 23, 548, 100 },
        { "150 % doubles too", rate, 150, 10, 100, 23, 548, 100 },
        { "a stored 150 over a cap of 100", rate, 0, 150, 0, 100, -720, 100 },
        { "the cap's bonus", cap, 10, 10, 2000, 110, -559, 110 },
        { "a time stamp ahead of the clock", rate, 0, 10, -1000, 0, 2297, 100 },
    };
    player->playerVO->level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bonus(c.effect, c.bonus);
        player->playerVO->stamina = c.stored;
        player->playerVO->staminaTime = T;
        SetServerTime(T + c.elapsed);
        EXPECT_EQ(player->TotalStamina(), c.cap);
        EXPECT_EQ(player->CurrentStamina(), c.now);
        EXPECT_EQ(player->StaminaLeftTime(), c.left);
    }
}

// The player keeps the rate in baseStaminaRecovery and takes 0 there to mean not read yet. A new
// table therefore changes the rate only as long as the kept value is 0.
TEST_F(PlayerValuesTest, TheStaminaRateIsReadOnceButAgainWhileItIsZero)
{
    Reload("101009,stamina_recovery,0\n");
    EXPECT_EQ(player->StaminaRecovery(), 0);
    player->playerVO->level = 1;
    player->playerVO->stamina = 10;
    player->playerVO->staminaTime = T;
    SetServerTime(T + 100);
    EXPECT_EQ(player->CurrentStamina(), 10);
    // The time left is a division by the rate, so a rate of 0 needs its own answer, which is 0.
    EXPECT_EQ(player->StaminaLeftTime(), 0) << "a rate of 0 never fills";
    Reload("101009,stamina_recovery,0.5\n");
    EXPECT_EQ(player->StaminaRecovery(), 0.5f);
    Reload("101009,stamina_recovery,0.25\n");
    EXPECT_EQ(player->StaminaRecovery(), 0.5f) << "kept once read";
    EXPECT_EQ(player->baseStaminaRecovery, 0.5f);
}

TEST_F(PlayerValuesTest, ValuesBeyondTheIntegerRangeStopAtItsEnds)
{
    // These rates must be loaded before the first stamina call, because a non-zero stamina rate is
    // kept from then on.
    Reload("101009,stamina_recovery,0.000000001\n190001,action_total,600\n190002,action_recovery,0.000000001\n");
    player->playerVO->level = 1;
    player->playerVO->stamina = 10;
    player->playerVO->staminaTime = T;
    player->playerVO->campsite_action = 0;
    player->playerVO->campsite_action_time = T;
    SetServerTime(T + 100);
    // 90 missing points at 0.000000001 a second take 9e10 s, far above the int32 maximum of
    // 2147483647. Converting such a value without a limit would be undefined behaviour in C++.
    EXPECT_EQ(player->StaminaLeftTime(), std::numeric_limits<int32_t>::max()) << "9e10 seconds";
    EXPECT_EQ(player->ActionLeftTime(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(player->CurrentStamina(), 10);

    Bonus(Percent(PropertyConstants::HERO_MAX_STAMINA), 1e12f);
    EXPECT_EQ(player->TotalStamina(), std::numeric_limits<int32_t>::max());
    Bonus(Percent(PropertyConstants::HERO_MAX_STAMINA), -1e12f);
    EXPECT_EQ(player->TotalStamina(), std::numeric_limits<int32_t>::min());
    // The cap is negative here and pulls the current value down with it, so the floor of 0 has to
    // be applied after the cap.
    EXPECT_EQ(player->CurrentStamina(), 0) << "never below 0";
}

// Text that is not a number counts as a missing row, not as 0. A 0 would stop the refill
// altogether.
TEST_F(PlayerValuesTest, AnUnreadableRateFallsBackToItsDefault)
{
    Reload("101009,stamina_recovery,fast\n190001,action_total,many\n190002,action_recovery,slow\n");
    EXPECT_EQ(player->StaminaRecovery(), 0.0694f);
    EXPECT_EQ(player->TotalAction(), 600);
    EXPECT_EQ(player->ActionRecovery(), 0.05f);
}

// This differs from stamina: a stored 150 over a cap of 100 reads 100 there, whereas 650 action
// points over 600 stay 650 here.
TEST_F(PlayerValuesTest, CampActionPointsRefillUpToTheirCapAndPointsStoredAboveItAreKept)
{
    struct Case {
        const char* name;
        float flatBonus;
        int32_t stored, elapsed;
        bool recovering;
        int32_t now, left;
    };
    // At 0.05 a second the 10 points missing from 590 take 200 s, and at T + 400 that gives -200.
    // The recovering flag follows the stored points, so it stays true there although the cap is
    // shown. A flat bonus is added to the rate: 0.05 + 0.05 fills the 10 points in 100 s. From -50
    // the wait is 650 / 0.05 = 13000 s, counted from the stored value and not from the 0 shown.
    const Case cases[] = {
        { "590 at T", 0, 590, 0, true, 590, 200 },
        { "590 at T + 200", 0, 590, 200, true, 600, 0 },
        { "590 at T + 400 shows the cap", 0, 590, 400, true, 600, -200 },
        { "600 stays", 0, 600, 5000, false, 600, -5000 },
        { "a stored 650 above the cap is kept", 0, 650, 0, false, 650, -1000 },
        { "a bonus of 0.05 a second", 0.05f, 590, 100, true, 600, 0 },
        { "below zero reads zero", 0, -50, 0, true, 0, 13000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bonus(Absolute(PropertyConstants::HERO_ACTION_RECOVERY), c.flatBonus);
        player->playerVO->campsite_action = c.stored;
        player->playerVO->campsite_action_time = T;
        SetServerTime(T + c.elapsed);
        EXPECT_EQ(player->TotalAction(), 600);
        EXPECT_EQ(player->isActionRecovery(), c.recovering);
        EXPECT_EQ(player->CurrentAction(), c.now);
        EXPECT_EQ(player->ActionLeftTime(), c.left);
    }
    // Unlike the stamina rate, the action rate is read afresh after a reload. A kept 0.05 would
    // make the 50 missing points take 1000 s instead of giving 0.
    Reload("190001,action_total,700\n190002,action_recovery,0\n");
    Bonus(0, 0);
    player->playerVO->campsite_action = 650;
    EXPECT_EQ(player->TotalAction(), 700);
    EXPECT_EQ(player->CurrentAction(), 650);
    EXPECT_EQ(player->ActionLeftTime(), 0) << "a rate of 0 never fills";
}

TEST_F(PlayerValuesTest, TheHerosMarchSpeedIsItsLevelsRowWithoutClampingAndItsBonus)
{
    struct Case {
        int32_t level;
        float bonus;
        int32_t base;
        float speed, buff;
    };
    // With 20 %, 15 becomes 18. With -20 % it becomes 12, yet the buff is still 3, because it is
    // the size of the difference without its sign. Levels 4, 9 and 0 have no row and use 10, so
    // level 9 does not borrow row 5 as the other level lookups do.
    const Case cases[] = {
        { 5, 0, 15, 15, 0 },
        { 5, 20, 15, 18, 3 },
        { 5, -20, 15, 12, 3 },
        { 4, 0, 10, 10, 0 },
        { 9, 0, 10, 10, 0 },
        { 0, 0, 10, 10, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.bonus);
        Bonus(Percent(PropertyConstants::HERO_MARCH_SPEED), c.bonus);
        player->playerVO->level = c.level;
        EXPECT_EQ(player->getGDSHeroMarchSpeed(), c.base);
        EXPECT_FLOAT_EQ(player->HeroMarchSpeed(), c.speed);
        EXPECT_FLOAT_EQ(player->HeroMarchSpeedBuff(), c.buff);
    }
}

TEST_F(PlayerValuesTest, ResourceTilesWeighWhatTheirResourceWeighs)
{
    struct Case {
        int32_t mapType, weight;
    };
    // Tile types are not resource ids. Types 4 to 6 read rows 1 to 3, but type 8 weighs 50, which
    // is row 6 and not row 5 with its 20. Types without a resource row weigh 1.
    for (const Case& c : { Case { 4, 2 }, Case { 5, 3 }, Case { 6, 5 }, Case { 7, 1 } /* no ore row */, Case { 8, 50 }, Case { 9, 1 },
             Case { 56, 1 }, Case { 57, 1 }, Case { 58, 1 }, Case { 59, 1 }, Case { 0, 1 }, Case { -4, 1 } })
        EXPECT_EQ(PlayerProxy::GetResWeightByType(c.mapType), c.weight) << c.mapType;
}

TEST_F(PlayerValuesTest, TroopsPaidForByOneHeldResource)
{
    player->playerVO->food = 1'000'000'000'000;
    player->playerVO->wood = 50;
    player->playerVO->stone = 30;
    player->playerVO->ore = 9;
    ZRClient::TroopVO troop;
    // The cost has to exist before prices can be set through it.
    troop._parts->cost.emplace();
    for (const auto& [key, price] : std::initializer_list<std::pair<CostConstants, int32_t>> { { CostConstants::COST_FOOD, 7 },
             { CostConstants::COST_WOOD, 0 }, { CostConstants::COST_STONE, -3 }, { CostConstants::COST_TIME, 1 }, { CostConstants::COST_ITEM, 1 } })
        troop._parts->cost->Set(key, price);
    struct Case {
        CostConstants cost;
        int64_t count;
    };
    // Food gives 1000000000000 / 7, cut to 142857142857, which needs 64 bits. A price of zero or
    // less gives 0 instead of a division or a negative count, and so do costs that are not held
    // resources, such as time and items.
    for (const Case& c : { Case { CostConstants::COST_FOOD, 142857142857 }, Case { CostConstants::COST_WOOD, 0 }, Case { CostConstants::COST_STONE, 0 },
             Case { CostConstants::COST_ORE, 0 } /* no cost */, Case { CostConstants::COST_TIME, 0 }, Case { CostConstants::COST_ITEM, 0 } })
        EXPECT_EQ(player->GetTrainNum(troop, c.cost), c.count) << static_cast<int>(c.cost);
    // Once ore has a price of 2, the 9 held pay for 4 troops and the remainder is dropped.
    troop._parts->cost->Set(CostConstants::COST_ORE, 2);
    EXPECT_EQ(player->GetTrainNum(troop, CostConstants::COST_ORE), 4);
}

TEST_F(PlayerValuesTest, NamesAreThreeToSixteenUtf16Units)
{
    struct Case {
        std::string name;
        bool ok;
        const char* alert;
    };
    // Neither bytes nor visible characters are counted. An emoji takes four bytes in UTF-8 but two
    // UTF-16 units, so one letter plus an emoji just reaches 3. The last name has 13 characters
    // yet 18 units.
    const Case cases[] = {
        { "", false, "alert.notice.input.name.nothing" },
        { "ab", false, "alert.notice.input.name.range" },
        { "abc", true, nullptr },
        { std::string(16, 'x'), true, nullptr },
        { std::string(17, 'x'), false, "alert.notice.input.name.range" },
        { "\xF0\x9F\x98\x80", false, "alert.notice.input.name.range" }, // one emoji: 2 units
        { "a\xF0\x9F\x98\x80", true, nullptr },
        { "\xD0\x96\xD0\x96\xD0\x96", true, nullptr }, // three Cyrillic letters, six bytes
        { std::string(8, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false,
            "alert.notice.input.name.range" }, // 8 + 10 units
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal collects across calls, so it is emptied for each name. The comparison below
        // then requires exactly one alert for a refused name and none for an accepted one.
        journal.clear();
        EXPECT_EQ(PlayerProxy::VerifyPlayerName(c.name), c.ok);
        Journal expected;
        if (c.alert)
            expected.push_back(std::string("show alert/alert 1 2 2 common.notice | ") + c.alert + " | " + OkLabel());
        EXPECT_EQ(journal, expected);
    }
}
