// The troop record over its unit row, and the troop proxy's gathering, sorting and toasts.
#include "content/tables/TroopTables.h"
#include "tests/game/troops/TroopFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using trooptest::NOW;

// Infantry 1001-1010 attack 10 to 100 by tier and 1011 at 55; archers of one tier; cavalry
// of two tiers with one attack; chariots; traps; infantry 101 and 103 and archers 102 for
// the marches.
constexpr const char* UNITS = "ID,TYPE,LEVEL,ATTACK,DEFENSE,HP,SPEED,LOAD,UPKEEP,RANGE,REWARD_XP,REWARD_POWER,INSTANT_TRAIN,"
                              "COST_TIME,COST_FOOD,COST_WOOD,COST_STONE,COST_ORE,COST_TIME_HEAL,COST_FOOD_HEAL,COST_WOOD_HEAL,"
                              "COST_STONE_HEAL,COST_ORE_HEAL,COST_TRAINING_STONE,COST_TRAINING_STONE_HEAL,REQ_BUILDING,REQ_BUILDING_LV,"
                              "ADVANTAGE_TYPE_1,ADV_SECONDTYPE_2,ADV_SECONDTYPE_3\n"
                              "1001,1,1,10,5,100,1.5,10,2.5,1,0,3,4,7,-1,20,0,0,2,3,4,5,6,\"[[40404,2]]\",,5,2,\"[2,3]\",x,[]\n"
                              "1002,1,2,20,5,200,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1003,1,3,30,5,300,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1004,1,4,40,5,400,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1005,1,5,50,5,500,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1006,1,6,60,5,600,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1007,1,7,70,5,700,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1008,1,8,80,5,800,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1009,1,9,90,5,900,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1010,1,10,100,5,1000,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "1011,1,5,55,5,550,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "2001,2,1,33,6,70,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "3001,3,1,40,7,80,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "3002,3,2,40,8,90,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "4001,4,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "4002,4,2,1,1,1,1,1,1,1,1,1,1,8,1,1,1,1,1,1,1,1,1,[],,0,0,,,\n"
                              "5001,10,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "101,1,1,10,5,100,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "102,2,1,33,6,70,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n"
                              "103,1,2,10,5,100,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,0,0,,,\n";

// Training volume: 11 infantry, 12 archers, 13 cavalry, 14 chariots, 15 the general one
// (traps, and within every family's); infantry training speed +100 %; load +50 %.
constexpr const char* BUFFS = "11,4,3010161,11,0,0\n12,4,3010261,12,0,0\n13,4,3010361,13,0,0\n14,4,3010461,14,0,0\n15,4,3010061,15,0,0\n"
                              "21,4,3010140,100,0,0\n31,4,4010060,50,0,0\n";

// Builds a bare record with nothing but its type, so whatever it reports comes from the unit table
// and the buffs and not from a city.
ZRClient::TroopVO Troop(int32_t typeId)
{
    ZRClient::TroopVO troop;
    troop.type_id = typeId;
    return troop;
}

class TroopRecordTest : public trooptest::TroopFixture {
protected:
    void SetUp() override { Start(UNITS, BUFFS); }
};

TEST_F(TroopRecordTest, ARecordReadsItsRowOnceAndStartsEmpty)
{
    // A new record holds no unit row, since the row is fetched by the first accessor that needs
    // it.
    ZRClient::TroopVO fresh;
    EXPECT_EQ(fresh.player_id + fresh.type_id + fresh.status + fresh.count + fresh.totalCount + fresh.recommendMarchCount + fresh.settingCount, 0);
    EXPECT_FALSE(fresh.CanTrain);
    EXPECT_FALSE(fresh._unitGDS);
    EXPECT_FALSE(fresh.city);

    const auto troop = Troop(1001);
    ASSERT_TRUE(troop.unitGDS());
    // The record is const, yet the call has filled its field: the row is kept inside the record,
    // so further accessors need no new lookup.
    EXPECT_EQ(troop.unitGDS(), troop._unitGDS) << "kept";
    EXPECT_EQ(troop.TroopType(), TroopTypeConstants::BARRACKS);
    EXPECT_EQ(troop.Type(), 1);
    EXPECT_EQ(troop.Level(), 1);
    EXPECT_FLOAT_EQ(troop.Attack(), 10);
    EXPECT_FLOAT_EQ(troop.Defsense(), 5);
    EXPECT_EQ(troop.HP(), 100);
    EXPECT_FLOAT_EQ(troop.Speed(), 1.5f);
    EXPECT_FLOAT_EQ(troop.Load(), 10);
    EXPECT_FLOAT_EQ(troop.Upkeep(), 2.5f);
    EXPECT_EQ(troop.Range(), 1);
    EXPECT_EQ(troop.Power(), 3);
    EXPECT_EQ(troop.instantTrain(), 4);
    EXPECT_EQ(troop.name(), "troops.1001.name");
    EXPECT_EQ(troop.desc(), "troops.1001.desc");
    EXPECT_EQ(troop.getTroopIcoPath(), "Textures/troop/ico/troop_ico_1001");
    EXPECT_EQ(troop.getTroopAvatarPath(), "Textures/troop/avatar/troop_avatar_1001");
}

TEST_F(TroopRecordTest, TheMapsComeFromTheRowAndTheCostAlwaysHoldsTheStones)
{
    const auto troop = Troop(1001);
    // Copied in the map's own order, so the comparison fixes the order of the entries as well as
    // their values. Other than the -1 for food, a cost of 0 is kept, as stone and ore show.
    std::vector<std::pair<CostConstants, int32_t>> cost(troop.cost().begin(), troop.cost().end());
    using C = CostConstants;
    // COST_FOOD -1 is left out; the training stones count 2, the heal stones none.
    EXPECT_EQ(cost, (std::vector<std::pair<C, int32_t>> { { C::COST_TIME, 7 }, { C::COST_TIME_HEAL, 2 }, { C::COST_FOOD_HEAL, 3 },
                        { C::COST_WOOD, 20 }, { C::COST_WOOD_HEAL, 4 }, { C::COST_STONE, 0 }, { C::COST_STONE_HEAL, 5 }, { C::COST_ORE, 0 },
                        { C::COST_ORE_HEAL, 6 }, { C::COST_ITEM, 2 }, { C::COST_ITEM_HEAL, 0 } }));
    // Compares addresses: a second call must hand back the same map and not an equal one built
    // again.
    EXPECT_EQ(&troop.cost(), &*troop._parts->cost) << "built once";
    ASSERT_TRUE(troop.require().buildings.Find(5));
    // The building and its level come from two cells of the row, REQ_BUILDING 5 and
    // REQ_BUILDING_LV 2.
    EXPECT_EQ(*troop.require().buildings.Find(5), 2);
    EXPECT_FALSE(troop.reward().Contains(RewardConstatns::REWARD_XP)) << "0 is left out";
    EXPECT_EQ(*troop.reward().Find(RewardConstatns::REWARD_POWER), 3);
    EXPECT_EQ(*troop.advantage().Find(TroopAdvantageType::FIRST), (IntArray { 2, 3 }));
    EXPECT_TRUE(troop.advantage().Find(TroopAdvantageType::SECOND)->empty()) << "a cell not starting with [";
}

TEST_F(TroopRecordTest, ATypeWithoutARowReadsZeroAndIsLoggedOnce)
{
    LogCapture log;
    // The failed lookup has to be remembered too: many accessors run on this record, but the log
    // may name the type once.
    const auto troop = Troop(777001);
    EXPECT_FALSE(troop.unitGDS());
    EXPECT_EQ(troop.Level() + troop.Type() + troop.HP() + troop.Range() + troop.Power() + troop.instantTrain(), 0);
    EXPECT_FLOAT_EQ(troop.Attack() + troop.Defsense() + troop.Speed() + troop.Load() + troop.Upkeep(), 0);
    EXPECT_EQ(troop.getAttackStars(), 0);
    std::vector<std::pair<CostConstants, int32_t>> cost(troop.cost().begin(), troop.cost().end());
    // Without a row no cost is read, but both stone entries are still there with 0, so a caller
    // can look them up without checking for the row.
    EXPECT_EQ(cost, (std::vector<std::pair<CostConstants, int32_t>> { { CostConstants::COST_ITEM, 0 }, { CostConstants::COST_ITEM_HEAL, 0 } }));
    EXPECT_TRUE(troop.require().buildings.empty());
    EXPECT_EQ(troop.GetTrainTime(5), 0);
    EXPECT_EQ(log.Count("777001"), 1);
}

TEST_F(TroopRecordTest, AStoneListWithoutAPairCostsNoStonesAndKeepsTheRest)
{
    LogCapture log;
    // Its stone cell is "[]", a list with no pair in it, unlike the empty cell of most rows. That
    // is logged once and counts as 0 stones, while the time cost of 8 is still read.
    const auto troop = Troop(4002);
    EXPECT_EQ(*troop.cost().Find(CostConstants::COST_TIME), 8);
    EXPECT_EQ(*troop.cost().Find(CostConstants::COST_ITEM), 0);
    EXPECT_EQ(*troop.cost().Find(CostConstants::COST_ITEM_HEAL), 0);
    EXPECT_EQ(log.Count("4002"), 1);
}

TEST_F(TroopRecordTest, StarsRateTheValueByNinthsOfItsFamilysSpan)
{
    struct Case {
        int32_t typeId;
        int32_t attack, defense, hp;
    };
    // Infantry attack runs from 10 to 100, so a ninth is 10: 20 lies one ninth up and gets 2, 55
    // lies 4.5 ninths up and gets 6, 100 gets 10. Where the family shares one value the span is 0
    // and the rating stays 1, as with the infantry's defence of 5.
    const Case cases[] = {
        { 1001, 1, 1, 1 },   // the weakest tier; every defence alike
        { 1002, 2, 1, 2 },
        { 1011, 6, 1, 6 },   // 55 and 550
        { 1010, 10, 1, 10 }, // the strongest
        { 2001, 1, 1, 1 },   // a family of one tier
        { 3002, 1, 10, 10 }, // two tiers: one attack, defences 7 and 8
        { 3001, 1, 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeId);
        const auto troop = Troop(c.typeId);
        EXPECT_EQ(troop.getAttackStars(), c.attack);
        EXPECT_EQ(troop.getDefenseStars(), c.defense);
        EXPECT_EQ(troop.getHPStars(), c.hp);
    }
}

TEST_F(TroopRecordTest, TrainingVolumeAndTimeTakeTheFamilysBonus)
{
    struct Case {
        int32_t typeId;
        int32_t volume;
    };
    // The base is 10 while the configuration has no row for it. A type without a unit row gets it
    // too, so the volume does not drop to 0 there.
    const Case plain[] = { { 1001, 10 }, { 5001, 10 }, { 777002, 10 } };
    for (const Case& c : plain)
        EXPECT_EQ(Troop(c.typeId).MaxTrainNum(), c.volume) << "no configuration row, no tents, no bonus: " << c.typeId;

    // Replaces the table after Start, and the new base of 20 must apply at once, so the 10 seen
    // before may not be remembered.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n101008,training_volume,20\n");
    for (const int64_t id : { 11, 12, 13, 14, 15, 21, 31 })
        AddBuff(id);
    // The base, the family's own bonus and the general one are added up: 46 for infantry, 47, 48
    // and 49 for archers, cavalry and chariots. Traps have no bonus of their own and get 35.
    const Case bonused[] = { { 1001, 20 + 11 + 15 }, { 2001, 20 + 12 + 15 }, { 3001, 20 + 13 + 15 }, { 4001, 20 + 14 + 15 }, { 5001, 20 + 15 } };
    for (const Case& c : bonused)
        EXPECT_EQ(Troop(c.typeId).MaxTrainNum(), c.volume) << c.typeId;

    const auto infantry = Troop(1001), archer = Troop(2001);
    EXPECT_EQ(infantry.GetTrainTime(0), 0);
    // Three troops at 7 s take 21 s; a speed bonus of 100 % divides that by 2, and 10.5 becomes
    // 10.
    EXPECT_EQ(infantry.GetTrainTime(3), 10) << "21 s at twice the speed, floored";
    EXPECT_EQ(archer.GetTrainTime(3), 3) << "the infantry speed is not the archers'";
    // The row's load of 10 with 50 % added.
    EXPECT_FLOAT_EQ(infantry.getTroopLoad(), 15);
}

TEST_F(TroopRecordTest, AFamilyGathersTheCitysRecordsAndWhatTheBusyMarchesCarry)
{
    // Type 103 is left out on purpose: it exists in a march and not in the city, so the family has
    // to make an entry for it.
    city->SeedTroops({ { "101", 50 }, { "102", 10 } });
    March(1, 1, R"({"101": 100, "103": 30})");
    March(2, 1, R"({"101": 100, "102": 1})");
    // Status 0 is not busy. The 999 is large enough to show in any total that wrongly includes
    // this march.
    March(3, 0, R"({"101": 999})");
    const auto away = TroopProxy::GetOutSideTroops();
    // Marches are listed one after the other without merging, so 101 appears twice; adding up is
    // left to the search by family.
    EXPECT_EQ(TypesOf(away), "101x100 103x30 101x100 102x1") << "a type once a march, busy marches only";
    for (const auto& t : away)
        EXPECT_EQ(t->city, &city->City);

    const auto infantry = TroopProxy::FindTroopListByType(TroopTypeConstants::BARRACKS);
    ASSERT_EQ(TypesOf(infantry), "101x50 103x30");
    // The same pointer as the city's, so writing to a listed troop changes the city.
    EXPECT_EQ(infantry[0], city->City.FindTroopById(101)) << "the city's own record";
    // 50 at home and 100 in each of two busy marches make 250, while count stays at the 50 that
    // are at home.
    EXPECT_EQ(infantry[0]->totalCount, 250);
    // All 30 are on the march. With no record in the city, the entry takes its count from there,
    // so count and total agree.
    EXPECT_EQ(infantry[1]->totalCount, 30);
    const auto archers = TroopProxy::FindTroopListByType(TroopTypeConstants::RANGE);
    ASSERT_EQ(TypesOf(archers), "102x10");
    EXPECT_EQ(archers[0]->totalCount, 11);
    EXPECT_TRUE(TroopProxy::FindTroopListByType(TroopTypeConstants::CHARIOT).empty());
}

TEST_F(TroopRecordTest, TheSortPutsHigherTiersFirstThenInfantryCavalryArchersChariotsTraps)
{
    struct Case {
        int32_t first, second, rule;
    };
    // -1 puts the first troop ahead, 1 the second, and 0 means no difference. The tier is compared
    // before the family, so cavalry of tier 2 goes ahead of infantry of tier 1. A type without a
    // row reads tier 0 and falls behind.
    const Case rules[] = {
        { 1001, 2001, -1 }, { 2001, 3001, 1 }, { 3001, 2001, -1 }, { 4001, 5001, -1 }, { 1001, 1001, 0 },
        { 1002, 1001, -1 }, { 1001, 3002, 1 }, { 1001, 777003, -1 },
    };
    for (const Case& c : rules)
        EXPECT_EQ(TroopProxy::SortRules(Troop(c.first), Troop(c.second)), c.rule) << c.first << " " << c.second;

    std::vector<ZRClient::TroopPtr> list;
    // The city has no troops in this test, so the records come with a count of 0, which is the
    // "x0" in the expected text.
    for (const int32_t id : { 5001, 2001, 4001, 1001, 3001, 3002 })
        list.push_back(TroopProxy::GetTroopVOById(id));
    TroopProxy::SortTroopList(list);
    // The one tier 2 troop leads; the rest are of tier 1 and go by family, with cavalry before
    // archers although its type number is the higher one.
    EXPECT_EQ(TypesOf(list), "3002x0 1001x0 3001x0 2001x0 4001x0 5001x0");
}

TEST_F(TroopRecordTest, TheToastsNameTheCountTheTroopAndThePlayer)
{
    // Nobody healed means no toast, which is why four calls leave three lines.
    hospital->showHospitalFinishToaster(0);
    hospital->showHospitalFinishToaster(3);
    // The pair is the type and the count; the player's name in the text is the one the fixture
    // sets.
    troopProxy->ShowTrainFinishToaster({ 1001, 12 });
    troopProxy->ShowDismissToaster(5001, 4);
    EXPECT_EQ(toasts->Lines(), (std::vector<std::string> { "toaster.hospital.heal_finished count=3 | ico_hospital | 0.000000",
                                   "toaster.troop.finished num=12 playername=DevLord troopname=troops.1001.name | common_tanhao | 0.000000",
                                   "toaster.troop.dismiss num=4 playername=DevLord troopname=troops.5001.name | common_tanhao | 0.000000" }));
}

}
