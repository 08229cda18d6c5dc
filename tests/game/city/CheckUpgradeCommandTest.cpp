// The upgrade check: run by its four notifications, it reports only the buildings whose
// upgradability changed, the newly upgradable first.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "game/city/CheckBuildingUpgradeNotification.h"
#include "game/city/CheckUpgradeCommand.h"
#include "game/city/CityProxy.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// These ids join the records to the rows of both tables below; a building whose type and next
// level have no row there would have no cost to check.
constexpr int CASTLE = 1, FARM = 16;
constexpr const char* TYPES = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                              "1,Castle,0,1,1,3\n"
                              "16,Farm,1,16,4,3\n";

// A level row costing food and wood, every other column 0.
std::string Row(int type, int level, int64_t food, int64_t wood)
{
    // Food and wood follow the two zeros after the level. Near the end two fields are left empty,
    // and they still count as columns, so a change in the number of commas would shift what is
    // read after them.
    return std::to_string(type) + ",t," + std::to_string(level) + ",0,0," + std::to_string(food) + "," + std::to_string(wood)
        + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,,,0,0\n";
}

// The castle's level 2 costs 200 food, a farm's level 2 100 food, its level 3 300 wood.
const std::string LEVELS = "header\n" + Row(CASTLE, 1, 0, 0) + Row(CASTLE, 2, 200, 0) + Row(CASTLE, 3, 0, 0) + Row(FARM, 1, 0, 0) + Row(FARM, 2, 100, 0)
    + Row(FARM, 3, 0, 300);

// The id is what the reports print and what the lookups use. Fields not set here keep the record's
// defaults.
ZRServer::ApiBuildingVO Building(int64_t id, int32_t type, int32_t level, int32_t slot)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = id;
    b.type_id = type;
    b.level = level;
    b.slot = slot;
    return b;
}

// Each "SHOW_UPGRADE_ICO" as "true 1,11" or "false 10".
struct Reports final : ZR::MVC::Mediator {
    Reports() : Mediator("UpgradeReports") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // One entry is added per notification, so the order of the entries is the order of
        // sending, which is how the tests see that the newly upgradable come first.
        return { { CheckBuildingUpgradeNotification::SHOW_UPGRADE_ICO, [this](const ZR::MVC::NotificationPtr& n) {
                      // A note of another type fails the assertion, which leaves this handler
                      // only; the test itself goes on and then compares a list without that entry.
                      auto note = std::dynamic_pointer_cast<CheckBuildingUpgradeNotification>(n);
                      ASSERT_TRUE(note);
                      std::string text = note->reach ? "true " : "false ";
                      // Ids are joined in the order the note holds them, so "false 1,10" also pins
                      // the order inside one report.
                      for (size_t i = 0; i < note->buildList.size(); ++i)
                          text += (i ? "," : "") + std::to_string(note->buildList[i]);
                      seen.push_back(text);
                  } } };
    }
    std::vector<std::string> seen;
};

// Runs the command through the facade with real proxies. The tests change what the player holds,
// send a notification and read what the mediator heard; they never call the command directly.
class CheckUpgradeCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        gds->SetGDSText(GDS::GDS_buildings, TYPES);
        gds->SetGDSText(GDS::GDS_building_levels, LEVELS);
        auto& facade = ZR::MVC::Facade::Instance();
        // The vector's element type turns the three different shared pointers into one proxy type,
        // so that a single loop can register them.
        for (const auto& proxy : std::vector<ZR::MVC::ProxyPtr> { gds, city, player })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(reports);
        // All four names share one factory that makes a new command on each call, so the last
        // known upgradability can't be kept in the command and has to live on the building
        // records.
        for (std::string_view name : NAMES)
            facade.RegisterCommand(name, [] { return std::make_shared<CheckUpgradeCommand>(); });
        // Next levels: castle 1 needs 200 food, farm 10 needs 100 food, farm 11 needs 300 wood.
        // Farm 12 is already at level 3, the most its type allows.
        city->SeedBuildings({ Building(1, CASTLE, 1, 1), Building(10, FARM, 1, 100), Building(11, FARM, 2, 101), Building(12, FARM, 3, 102) });
        // Drops whatever the seeding may have reported, so each test starts with an empty list.
        reports->seen.clear();
    }
    void TearDown() override { testsupport::EmptyFacade(); }
    // Writes the amounts straight into the player's record and sends nothing, so the check runs
    // when the test sends a notification, not here.
    void Hold(int64_t food, int64_t wood)
    {
        player->playerVO->food = food;
        player->playerVO->wood = wood;
    }

    // Used both to register the command and to choose the sender of each step, so a name added
    // here is covered by both.
    static constexpr std::string_view NAMES[] = { DefaultNotication::CHECK_UPGRADE_COMMAND, DefaultNotication::WORKER_START,
        UpdateBuildingNotication::UPDATE_BUILDING, DefaultNotication::RESOURCE_CHANGE };

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<Reports> reports { std::make_shared<Reports>() };
};

}

TEST_F(CheckUpgradeCommandTest, OnlyChangesAreReportedTheUpgradableFirst)
{
    // The expected reports are compared as a whole list, so an extra, missing or reordered one
    // fails the step.
    struct Step {
        const char* name;
        int64_t food, wood;
        std::vector<std::string> reports;
    };
    // The steps build on each other, because statuses carry over. With 250 food farm 10 can still
    // start, so only castle 1 is news. With 0 food and 300 wood farm 11 becomes upgradable, its
    // cost met exactly, while 1 and 10 lose their food.
    const Step steps[] = {
        { "nothing can start: nothing reported", 0, 0, {} },
        { "food for a farm", 150, 0, { "true 10" } },
        { "the same again: nothing", 150, 0, {} },
        { "food for the castle too", 250, 0, { "true 1" } },
        { "wood instead: the other farm first, then the two that lost it", 0, 300, { "true 11", "false 1,10" } },
        { "nothing held", 0, 0, { "false 11" } },
    };
    // Each step through the next of the four notifications the command is registered for.
    size_t next = 0;
    for (const Step& s : steps) {
        // The index wraps after four, so the fifth and sixth steps use the first two names again.
        const std::string_view name = NAMES[next++ % std::size(NAMES)];
        SCOPED_TRACE(std::string(s.name) + " (" + std::string(name) + ")");
        Hold(s.food, s.wood);
        reports->seen.clear();
        DefaultNotication::Send(name);
        EXPECT_EQ(reports->seen, s.reports);
    }
    // Farm 12 has kept status 0 through every step, whatever was held.
    EXPECT_EQ(city->City.FindBuildingById(12)->currentCheckStatus, 0) << "at the top level it is never upgradable";
}

TEST_F(CheckUpgradeCommandTest, TheStatusLivesOnTheRecordsSoANewBuildingIsReportedOnce)
{
    // 150 food covers farm 10's 100 but not the castle's 200, so a single building is upgradable.
    Hold(150, 0);
    DefaultNotication::Send(DefaultNotication::CHECK_UPGRADE_COMMAND);
    EXPECT_EQ(reports->seen, std::vector<std::string> { "true 10" });
    EXPECT_EQ(city->City.FindBuildingById(10)->currentCheckStatus, 1);
    reports->seen.clear();
    // Applying a building sends "UpdateBuildingNotication", which runs the check.
    city->SeedBuilding(Building(13, FARM, 1, 103), false);
    // Farm 13 also needs 100 food and starts out unmarked, so it is news; farm 10 already has
    // status 1 and isn't named again.
    EXPECT_EQ(reports->seen, std::vector<std::string> { "true 13" });
    reports->seen.clear();
    city->SeedBuilding(Building(13, FARM, 1, 103), false);
    EXPECT_TRUE(reports->seen.empty()) << "the same record keeps its status";
    // Without a city model the check does nothing.
    ZR::MVC::Facade::Instance().RemoveProxy(CityProxy::NAME);
    // With nothing held, farms 10 and 13 would both have to be reported as lost. An empty list
    // therefore shows that the check stopped for want of the city, not that there was nothing to
    // tell.
    Hold(0, 0);
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_TRUE(reports->seen.empty());
}
