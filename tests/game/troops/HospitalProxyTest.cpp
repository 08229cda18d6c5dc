// The hospital's wounded troops: seeding, what they cost to heal and what the stocks pay.
#include "tests/game/troops/TroopFixture.h"
#include "tests/support/LogCapture.h"
#include <optional>

namespace {

// 301-305 heal costs by food, wood and stones; 101/201 infantry of tiers 1 and 2, 102
// archers.
constexpr const char* UNITS = "ID,TYPE,LEVEL,COST_TIME_HEAL,COST_FOOD_HEAL,COST_WOOD_HEAL,COST_STONE_HEAL,COST_ORE_HEAL,COST_TRAINING_STONE_HEAL\n"
                              "301,1,1,9,3,0,0,0,\n"
                              "302,1,1,9,3,7,0,0,\n"
                              "303,1,1,0,0,0,0,0,\n"
                              "304,1,1,0,0,0,0,0,\"[[40404,2],[1,1]]\"\n"
                              "305,1,1,0,0,0,0,0,[]\n"
                              "306,1,1,0,0,0,4,5,\n"
                              "101,1,1,0,0,0,0,0,\n"
                              "102,2,1,0,0,0,0,0,\n"
                              "201,1,2,0,0,0,0,0,\n";

// The fixture seeds a city whose troop records the hospital entries refer to, and listens for the
// two announcements a change of the wounded makes. Tests then work on the proxy directly, without
// a view.
class HospitalProxyTest : public trooptest::TroopFixture {
protected:
    void SetUp() override
    {
        Start(UNITS);
        ZR::MVC::Facade::Instance().RegisterMediator(names);
        // Types held at 0 still have a record in the city, which Wounded needs to find. Leaving
        // one out would turn its cost reads into those of an unknown type.
        city->SeedTroops({ { "101", 1 }, { "102", 1 }, { "201", 1 }, { "301", 0 }, { "302", 0 }, { "303", 0 }, { "304", 0 }, { "305", 0 }, { "306", 0 } });
        // Seeding the city's troops may announce itself too; the tests count from here.
        names->seen.clear();
    }
    // Writes the entries as type=count in list order, so a comparison also covers the order.
    std::string Held() const
    {
        std::string text;
        for (const auto& t : hospital->hospitalTroops)
            text += (text.empty() ? "" : " ") + std::to_string(t->type_id()) + "=" + std::to_string(t->hold_count);
        return text;
    }
    // Makes an entry straight from the city's record without adding it to the hospital, which is
    // enough for reading costs.
    std::shared_ptr<ZRClient::HospitalTroopVO> Wounded(int32_t type)
    {
        return std::make_shared<ZRClient::HospitalTroopVO>(city->City.FindTroopById(type));
    }

    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "updateTroops", "updateHospitalTroops" }) };
};

// A seeding updates the types it names and leaves the rest alone; a count of 0 removes the entry.
// Both announcements go out in the same order even when nothing changed or no counts came at all.
TEST_F(HospitalProxyTest, WoundedCountsAreAChangeListAndAlwaysAnnounceTheHospital)
{
    struct Step {
        const char* name;
        // An absent value differs from an empty list: it is what the proxy gets when there are no
        // counts to read.
        std::optional<HospitalProxy::Counts> counts;
        const char* held;
    };
    const Step steps[] = {
        { "one type", HospitalProxy::Counts { { "101", 5 } }, "101=5" },
        { "another", HospitalProxy::Counts { { "102", 2 } }, "101=5 102=2" },
        { "a count in place", HospitalProxy::Counts { { "101", 3 } }, "101=3 102=2" },
        { "healed", HospitalProxy::Counts { { "101", 0 } }, "102=2" },
        { "a type not held, at 0", HospitalProxy::Counts { { "101", 0 } }, "102=2" },
        { "none", std::nullopt, "102=2" },
    };
    // Type 201 goes in before the steps and is never named by them, so its entry can be compared
    // by pointer at the end.
    const auto first = [&] {
        hospital->SeedHospital(HospitalProxy::Counts { { "201", 4 } });
        return hospital->GetHospitalTroop(201);
    }();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        names->seen.clear();
        hospital->SeedHospital(s.counts);
        // 201 was seeded first and heads the list, so the text after the first space is what the
        // steps produced.
        EXPECT_EQ(Held().substr(Held().find(' ') + 1), s.held) << "after 201=4";
        EXPECT_EQ(names->seen, (std::vector<std::string> { "updateTroops", "updateHospitalTroops" }));
    }
    EXPECT_EQ(hospital->GetHospitalTroop(201), first) << "the same entry all along";
    EXPECT_EQ(first->troopVO, city->City.FindTroopById(201)) << "the city's troop record";
    EXPECT_EQ(first->cure_count, 0);
    EXPECT_EQ(first->_costItemID, -1) << "not read yet";
    // The 4 of type 201 and the 2 of type 102 that are left after the steps.
    EXPECT_EQ(hospital->getWoundedTroopCount(), 6);
}

// The counts before the bad key stay, so 101 is held; 201 after it is not read. The announcements
// are skipped even though the list has changed.
TEST_F(HospitalProxyTest, AKeyThatIsNoTypeIdStopsTheSeedingThereUnannounced)
{
    LogCapture log;
    hospital->SeedHospital(HospitalProxy::Counts { { "101", 5 }, { "10z", 1 }, { "201", 2 } });
    EXPECT_EQ(Held(), "101=5");
    EXPECT_TRUE(names->seen.empty());
    EXPECT_EQ(log.Count("\"10z\""), 1);
}

// The entry is still made and counted among the wounded, but without a troop record its reads give
// 0 or an empty text and log the type.
TEST_F(HospitalProxyTest, AWoundedTypeTheCityDoesNotHoldReadsNothingAndSaysSo)
{
    LogCapture log;
    hospital->SeedHospital(HospitalProxy::Counts { { "999", 4 } });
    const auto entry = hospital->GetHospitalTroop(999);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->troopVO);
    EXPECT_EQ(entry->hold_count, 4);
    EXPECT_EQ(entry->Level() + entry->Type() + entry->cost_food_heal() + entry->CostItemID() + entry->cost_training_stone_heal(), 0);
    EXPECT_EQ(entry->Name(), "");
    EXPECT_GT(log.Count("999"), 1) << "the seeding and the reads name the type";
    EXPECT_EQ(hospital->getWoundedTroopCount(), 4);
    // The removal finds the entry by the type it was seeded with, since there is no city record to
    // ask.
    hospital->SeedHospital(HospitalProxy::Counts { { "999", 0 } });
    EXPECT_EQ(Held(), "") << "still found by its type";
}

TEST_F(HospitalProxyTest, TheHealCostsComeFromTheTroopsRowAndTheFirstHealItem)
{
    struct Case {
        int32_t type;
        int32_t time, food, wood, stone, ore, item, itemCount;
    };
    // 304 lists two items and only the first pair counts: item 40404, twice. 306 has an empty item
    // column, which like the empty list means item 0.
    const Case cases[] = {
        { 302, 9, 3, 7, 0, 0, 0, 0 },
        { 304, 0, 0, 0, 0, 0, 40404, 2 },
        { 305, 0, 0, 0, 0, 0, 0, 0 }, // an empty list is no item
        { 306, 0, 0, 0, 4, 5, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto vo = Wounded(c.type);
        EXPECT_EQ(vo->type_id(), c.type);
        EXPECT_EQ(vo->Name(), "troops." + std::to_string(c.type) + ".name");
        EXPECT_EQ(vo->cost_time_heal(), c.time);
        EXPECT_EQ(vo->cost_food_heal(), c.food);
        EXPECT_EQ(vo->cost_wood_heal(), c.wood);
        EXPECT_EQ(vo->cost_stone_heal(), c.stone);
        EXPECT_EQ(vo->cost_ore_heal(), c.ore);
        EXPECT_EQ(vo->CostItemID(), c.item);
        EXPECT_EQ(vo->cost_training_stone_heal(), c.itemCount);
        // CostItemID was called just above and has replaced the initial -1. A stored 0 means the
        // row was read and names no item.
        EXPECT_EQ(vo->_costItemID, c.item) << "kept";
    }
}

// Each stock is divided by its cost and the smallest result counts; a cost of 0 sets no limit. For
// 302 that is the lower of 1000 / 3 = 333 and 100 / 7 = 14. With no cost whatever the result is
// 999999999.
TEST_F(HospitalProxyTest, TheStocksPayForTheFewestTroopsAnyOfTheirCostsAllows)
{
    struct Case {
        const char* name;
        int32_t type;
        int64_t food, wood, stone, ore, item;
        int64_t count;
    };
    // For 306 stone would allow 40 / 4 = 10, but ore allows 11 / 5 = 2. The debt shows that a
    // negative stock is not raised to 0: -7 / 3 is cut towards zero and gives -2.
    const Case cases[] = {
        { "no costs", 303, 0, 0, 0, 0, 0, 999999999 },
        { "food alone", 301, 1000, 0, 0, 0, 0, 333 },
        { "wood limits", 302, 1000, 100, 0, 0, 0, 14 },
        { "the item limits", 304, 1000, 1000, 1000, 1000, 5, 2 },
        { "stone and ore", 306, 0, 0, 40, 11, 0, 2 },
        { "a debt", 301, -7, 0, 0, 0, 0, -2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HospitalProxy::canHealTroopCount(c.food, c.wood, c.stone, c.ore, c.item, *Wounded(c.type)), c.count) << c.name;
}

// Seeded out of order, the list sorts to the higher tier first and, within a tier, infantry before
// archers: 201, 101, 102.
TEST_F(HospitalProxyTest, TheWoundedListSortsByItsTroopsAndStandsInForThemAsNewRecords)
{
    EXPECT_EQ(hospital->getWoundedTroopCount(), 0);
    hospital->SeedHospital(HospitalProxy::Counts { { "102", 2 }, { "101", 3 }, { "201", 4 } });
    hospital->SortHospitalTroops();
    EXPECT_EQ(Held(), "201=4 101=3 102=2");
    const auto list = hospital->getWoundedTroopVOList();
    EXPECT_EQ(TypesOf(list), "201x4 101x3 102x2");
    // The records carry the wounded count and point to the same city, but they are separate
    // objects, so writing to one leaves the city's own troop record as it was.
    for (const auto& t : list) {
        EXPECT_EQ(t->status, -999);
        EXPECT_EQ(t->city, &city->City);
        EXPECT_NE(t, city->City.FindTroopById(t->type_id)) << "new records";
    }
}

}
