// The city's buildings as bonus sources, and the city's lookups of its buildings.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// A building level row: the four effect pairs, every other column 0.
std::string LevelRow(int type, int level, const std::string& effects)
{
    // The effects text must hold exactly eight values, four pairs of id and amount; fewer or more
    // would shift the columns after it.
    return std::to_string(type) + ",t," + std::to_string(level) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0," + effects + ",,,0,0\n";
}

// A farm's level 1 gives food income and capacity, level 2 income alone.
const std::string LEVELS = "header\n" + LevelRow(16, 1, "2012011,100,2012021,500,0,0,0,0") + LevelRow(16, 2, "2012011,200,0,0,0,0,0,0");

// The status defaults to 0, an ordinary building; the tests pass -1 for one that is to be removed.
ZRServer::ApiBuildingVO Building(int64_t id, int32_t type, int32_t level, int32_t status = 0)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = id;
    b.type_id = type;
    b.level = level;
    b.status = status;
    return b;
}

// Checks both ends of a bonus: the entries that the city's buildings leave in the property proxy,
// and how many times the change was announced.
class CityBuildingEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_building_levels, LEVELS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(city);
        facade.RegisterProxy(properties);
        facade.RegisterMediator(names);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // [level, value] of the farm's entry for a property, or nothing.
    std::optional<std::pair<float, float>> Entry(int32_t property) const
    {
        // The source id is fixed to building 7, so entries of any other building have to be looked
        // up directly.
        const auto* e = properties->FindEntry(property, PropertySourceConstants::BUILDING, 7);
        // Element 0 of the entry is the level that registered it and element 2 the amount. A
        // missing entry becomes an empty optional, which keeps "none" apart from an amount of 0.
        return e ? std::optional(std::pair((*e)[0], (*e)[2])) : std::nullopt;
    }
    size_t Updates() const { return static_cast<size_t>(std::count(names->seen.begin(), names->seen.end(), "effect_update")); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "effect_update" }) };
};

TEST_F(CityBuildingEffectsTest, ANewBuildingRegistersALevelChangeRegistersAgainAndStatusMinusOneWithdrawsTheRepliedLevel)
{
    // A property id is the effect id without its last digit: 2012011 in the level row is found
    // here as 201201.
    constexpr int32_t INCOME = 201201, CAPACITY = 201202;
    city->SeedBuilding(Building(7, 16, 1), false);
    EXPECT_EQ(Entry(INCOME), std::pair(1.f, 100.f));
    EXPECT_EQ(Entry(CAPACITY), std::pair(1.f, 500.f));
    // Two properties were registered, yet the update is announced once for the whole building.
    EXPECT_EQ(Updates(), 1u);

    city->SeedBuilding(Building(7, 16, 1), true);
    EXPECT_EQ(Updates(), 1u) << "the same level registers nothing";

    // Level 2 names the income alone, so its entry is replaced by level 2 with 200, while the
    // capacity entry stays as level 1 left it.
    city->SeedBuilding(Building(7, 16, 2), false);
    EXPECT_EQ(Entry(INCOME), std::pair(2.f, 200.f));
    EXPECT_EQ(Entry(CAPACITY), std::pair(1.f, 500.f)) << "only the old row named it";
    EXPECT_EQ(Updates(), 2u);

    // The withdrawal goes by the row of the level in the reply. Level 2 names the income, so that
    // entry goes; the capacity entry isn't in that row and stays, though the building itself
    // leaves the city.
    city->SeedBuilding(Building(7, 16, 2, -1), false);
    EXPECT_EQ(Entry(INCOME), std::nullopt);
    EXPECT_EQ(Entry(CAPACITY), std::pair(1.f, 500.f)) << "the replied level's row does not name it";
    EXPECT_EQ(city->City.FindBuildingById(7), nullptr);
    EXPECT_EQ(Updates(), 3u);

    // A building the city does not hold yet is added and registered, then withdrawn and
    // removed at once.
    city->SeedBuilding(Building(8, 16, 1, -1), false);
    // Three updates before, plus one for registering and one for withdrawing, make five.
    EXPECT_EQ(Updates(), 5u);
    EXPECT_EQ(properties->FindEntry(INCOME, PropertySourceConstants::BUILDING, 8), nullptr);
    EXPECT_EQ(city->City.FindBuildingById(8), nullptr);
}

TEST_F(CityBuildingEffectsTest, TheCityFindsItsBuildingsByIdTypeCollegeAndCastle)
{
    // On an empty city the lookups give null, so callers have to test the result.
    EXPECT_EQ(city->City.getCastleBuilding(), nullptr);
    EXPECT_EQ(city->City.FindCollegeBuilding(), nullptr);
    // None of these types and levels has a row in the table; the lookups need the records alone.
    // Types 14 and 1 are the college and the castle, and 14 comes twice to show which one is
    // found.
    city->SeedBuildings({ Building(1, 16, 3), Building(2, 14, 4), Building(3, 1, 9), Building(4, 14, 2) });
    EXPECT_EQ(city->City.FindBuildingById(2)->type_id, 14);
    EXPECT_EQ(city->City.FindCollegeBuilding()->id, 2) << "the first college";
    EXPECT_EQ(city->City.getCastleBuilding()->level, 9);
    EXPECT_TRUE(city->City.FindBuildingByType(16));
    EXPECT_FALSE(city->City.FindBuildingByType(17));
    EXPECT_EQ(city->City.FindBuildingById(5), nullptr);
}

}
