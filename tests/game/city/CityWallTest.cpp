// The wall's seeding and the crafting job lookup the equipment replies use.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

// Records the names of two notifications in order of arrival. The city state update is listened to
// as well, so that sending it by mistake would show up in the list.
class Heard final : public ZR::MVC::Mediator {
public:
    Heard() : Mediator("CityWallHeard") { }
    std::vector<std::string> names;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The handler holds a plain this, so the mediator has to outlive its registration; the
        // fixture's shared pointer keeps it alive through TearDown.
        auto name = [this](const ZR::MVC::NotificationPtr& n) { names.push_back(std::string(n->Name())); };
        return { { DefaultNotication::UPDATE_CITY_DEFENSE, name }, { DefaultNotication::CITY_STATE_UPDATE, name } };
    }
};

class CityWallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    void TearDown() override { testsupport::EmptyFacade(); }
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
    CityProxy city;
};

TEST_F(CityWallTest, TheWallTakesOnlyTheDefenceAndItsTime)
{
    // Name and level differ from the record's, so copying the whole record over the city would be
    // noticed.
    city.City.name = "Home";
    city.City.level = 5;
    ZRServer::ReceiveInitCityVO record;
    record.name = "Other";
    record.level = 9;
    record.defence = 700;
    record.update_time = 1234;
    city.SeedWall(record);
    EXPECT_EQ(city.City.defence, 700);
    EXPECT_EQ(city.City.update_time, 1234);
    EXPECT_EQ(city.City.name, "Home");
    EXPECT_EQ(city.City.level, 5);
    // Comparing the whole list checks two things: one defence update went out, and no city state
    // update did.
    EXPECT_EQ(heard->names, (std::vector<std::string> { "update_city_defense" }));
}

TEST_F(CityWallTest, TheCraftingJobIsTheFirstHeldEquipmentJob)
{
    EXPECT_EQ(city.getEquipCraftWorker(), nullptr);
    auto job = [](int64_t id, int32_t type) {
        ZRServer::ApiJobVO j;
        j.id = id;
        j.type = type;
        j.status = 1;
        return j;
    };
    // A job is held now, but of another type, so the lookup still gives null.
    city.SeedWorker(job(1, static_cast<int32_t>(WorkerType::BUILDING)), false);
    EXPECT_EQ(city.getEquipCraftWorker(), nullptr);
    // Jobs 2 and 3 both match, and the one seeded first is the answer.
    city.SeedWorker(job(2, static_cast<int32_t>(WorkerType::EQUIPMENT)), false);
    city.SeedWorker(job(3, static_cast<int32_t>(WorkerType::EQUIPMENT)), false);
    // The pointer is checked before it is followed, as the lookup may return null.
    ASSERT_NE(city.getEquipCraftWorker(), nullptr);
    EXPECT_EQ(city.getEquipCraftWorker()->id, 2);
}

}
