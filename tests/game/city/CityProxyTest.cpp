// The city model as the catalogue's replies seed it: jobs, buildings, the city record and
// its troops.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Mediator.h"
#include "core/records/ZRGameVO.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

// A player or alliance id that differs from the fixture's 1001 and 77 is what makes a job foreign.
// Channel 0 is the free queue.
ZRServer::ApiJobVO Job(int32_t player, int64_t alliance, int64_t id, int32_t type, int32_t channel = 0)
{
    ZRServer::ApiJobVO job;
    job.player_id = player;
    job.alliance_id = alliance;
    job.id = id;
    job.type = type;
    job.jw_channel = channel;
    // The job runs from 1000 to 1600, the 600 seconds that the duration and time left checks count
    // on.
    job.start_time = 1000;
    job.end_time = 1600;
    job.status = 1;
    return job;
}

// The type is fixed at 16, so the tests here vary just the id, the level and the status.
ZRServer::ApiBuildingVO Building(int64_t id, int32_t level, int32_t status = 0)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = id;
    b.type_id = 16;
    b.level = level;
    b.status = status;
    return b;
}

class CityProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(city);
        facade.RegisterProxy(player);
        facade.RegisterMediator(names);
        // Seeded jobs are judged against this identity: player 1001 in alliance 77.
        player->playerVO->id = 1001;
        player->playerVO->setAllianceID(77);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        // Both are statics that outlive the fixture. Seeding a city record moves CurrentKid to 3,
        // which would otherwise carry over into the next test.
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
    }
    // Joins the uids in the order the city holds its workers, so one comparison covers which jobs
    // were kept and their order.
    std::string Jobs() const
    {
        std::string text;
        for (const auto& w : city->City.workers)
            text += (text.empty() ? "" : " ") + w->uid();
        return text;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    // The recorder is given these names to listen for, and seen keeps them in order of arrival. A
    // notification that is not listed here does not show up in a test's expectation.
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "worker_pay", "UpdateBuildingNotication",
        "updateTroops", "updateTraps", "update_city_defense", "cityStateUpdate" }) };
};

// A job is kept when it names the player, or names no player and either no alliance or the
// player's own. Player 1002 is refused, and so is alliance 78 when the player id is 0.
TEST_F(CityProxyTest, AJobIsTheCitysUnlessItIsAnotherPlayersOrAnotherAlliancesAndIdAndTypeNameIt)
{
    struct Case {
        const char* name;
        ZRServer::ApiJobVO job;
        const char* jobs;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        { "the player's", Job(1001, 0, 5, 10), "5_BUILDING_0", {} },
        { "no player named", Job(0, -1, 5, 20), "5_RESEARCH_0", {} },
        { "another player's", Job(1002, 0, 5, 10), "", {} },
        { "the own alliance's", Job(0, 77, 5, 80), "5_ALLIANCE_QUEST_0", {} },
        { "another alliance's", Job(0, 78, 5, 80), "", {} },
        { "the paid building queue", Job(1001, 0, 5, 10, 1), "5_BUILDING_0", { "worker_pay" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share id 5, so a job left from the case before would show up in the next one's
        // Jobs().
        city->City.workers.clear();
        names->seen.clear();
        city->SeedWorker(c.job, false);
        EXPECT_EQ(Jobs(), c.jobs);
        EXPECT_EQ(names->seen, c.seen);
    }
    city->City.workers.clear();
    // Types 10 and 41 under id 5 are two jobs, while the third entry repeats the first and is
    // merged into it. That leaves two workers, the barracks one at index 1.
    city->SeedWorkers({ Job(1001, 0, 5, 10), Job(1001, 0, 5, 41), Job(1001, 0, 5, 10) });
    EXPECT_EQ(Jobs(), "5_BUILDING_0 5_BARRACKS_0") << "the same id and type is one job";
    EXPECT_EQ(city->City.FindWorker(5, WorkerType::BARRACKS), city->City.workers[1]);
    EXPECT_EQ(city->City.FindWorker(5, WorkerType::TRAP), nullptr);
    // The building job is left out of the training workers although it shares the id.
    EXPECT_EQ(city->GetTrainWorkers(), std::vector<ZRClient::WorkerPtr> { city->City.workers[1] });
}

TEST_F(CityProxyTest, AJobOfThePaidBuildingQueueIsAnnouncedWithItsRecord)
{
    // Keeps the worker each announcement carries. A notification of another class is stored as
    // null, so it fails the comparison instead of passing unnoticed.
    struct PayWatch final : ZR::MVC::Mediator {
        PayWatch() : Mediator("PayWatch") { }
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            return { { "worker_pay", [this](const ZR::MVC::NotificationPtr& n) {
                          auto w = std::dynamic_pointer_cast<WorkerNotication>(n);
                          carried.push_back(w ? w->worker : nullptr);
                      } } };
        }
        std::vector<ZRClient::WorkerPtr> carried;
    };
    auto watch = std::make_shared<PayWatch>();
    ZR::MVC::Facade::Instance().RegisterMediator(watch);
    struct Case {
        const char* name;
        ZRServer::ApiJobVO job;
        bool announced;
    };
    const Case cases[] = {
        { "the second queue", Job(1001, 0, 5, 10, 1), true },
        { "a later channel too", Job(1001, -3, 6, 10, 2), true },
        { "the free queue", Job(1001, 0, 7, 10, 0), false },
        { "a research job on a channel", Job(1001, 0, 8, 20, 1), false },
        { "another player's second queue", Job(1002, 0, 9, 10, 1), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watch->carried.clear();
        city->SeedWorker(c.job, true);
        // The ids differ from case to case, so the list needs no clearing and the lookup finds
        // this case's own job. For the refused job it gives null, which is not used because
        // nothing is expected to be announced.
        const auto held = city->City.FindWorker(c.job.id, c.job.type);
        EXPECT_EQ(watch->carried, c.announced ? std::vector<ZRClient::WorkerPtr> { held } : std::vector<ZRClient::WorkerPtr> {});
    }
}

// The content fills the part that suits the job's type: buildingWorker for type 10, troopWorker
// for type 45.
TEST_F(CityProxyTest, AJobReadsItsPayloadAndKeepsItsFirstDuration)
{
    auto job = Job(1001, 0, 9, 10);
    job.content = { { "b_id", 3 }, { "b_type", 16 }, { "to_level", 2 }, { "slot", 4 } };
    city->SeedWorker(job, false);
    auto worker = city->City.FindWorker(9, WorkerType::BUILDING);
    ASSERT_TRUE(worker && worker->buildingWorker);
    EXPECT_EQ(worker->buildingWorker->b_id, 3);
    EXPECT_EQ(worker->buildingWorker->slot, 4);
    // 1600 - 1000, taken when the job is first seen.
    EXPECT_EQ(worker->resDuration, 600);
    // The end moves to 300 seconds after the start and the payload is emptied. The worker fetched
    // earlier shows both results, so seeding a known job updates its record in place: the duration
    // stays 600 and the building part becomes null.
    job.end_time = 1300;
    job.content = {};
    city->SeedWorker(job, false);
    EXPECT_EQ(worker->resDuration, 600) << "a speed-up keeps the first duration";
    EXPECT_EQ(worker->buildingWorker, nullptr);

    auto training = Job(1001, 0, 10, 45);
    // The unknown key with a text value must not disturb the two that are read.
    training.content = { { "t_type", 50001 }, { "t_count", 7 }, { "junk", "x" } };
    city->SeedWorker(training, false);
    auto trap = city->City.FindWorker(10, WorkerType::TRAP);
    ASSERT_TRUE(trap && trap->troopWorker);
    EXPECT_EQ(trap->troopWorker->t_type, 50001);
    EXPECT_EQ(trap->troopWorker->t_count, 7);

    struct Time {
        int32_t now, left;
    };
    // Time left is held between zero and the duration. At 900 the end is 700 seconds away but 600
    // is reported, at 1100 it is 1600 - 1100 = 500, and at 1700 the job is over.
    for (const Time t : { Time { 900, 600 }, Time { 1100, 500 }, Time { 1700, 0 } }) {
        Settings::SetServerTime(t.now - 1); // the clock sets one second ahead
        EXPECT_EQ(trap->Lefttime(), t.left) << "at " << t.now;
    }
}

// Id 1 is seeded twice and stays one record, now at level 6 with its collected flag taken from the
// second argument.
TEST_F(CityProxyTest, ABuildingIsUpdatedOrAddedAndGoesAtStatusMinusOne)
{
    city->SeedBuilding(Building(1, 5), false);
    city->SeedBuilding(Building(1, 6), true);
    city->SeedBuilding(Building(2, 1), false);
    ASSERT_EQ(city->City.buildings.size(), 2u);
    EXPECT_EQ(city->City.FindBuilding(1)->level, 6);
    EXPECT_TRUE(city->City.FindBuilding(1)->collected);
    city->SeedBuilding(Building(1, 6, -1), false);
    // A removal for an id the city does not hold adds nothing, leaving building 2 alone.
    city->SeedBuilding(Building(9, 1, -1), false);
    EXPECT_EQ(city->City.FindBuilding(1), nullptr);
    EXPECT_EQ(city->City.buildings.size(), 1u);
    // Five seeds give five announcements, the removal of the unknown id included.
    EXPECT_EQ(names->seen, std::vector<std::string>(5, "UpdateBuildingNotication"));
}

TEST_F(CityProxyTest, TheCityRecordTakesTheTargetKingdomAndTroopCountsMakeTheirRecords)
{
    ZRServer::ReceiveInitCityVO record;
    record.city_id = 2001;
    record.xCoord = 7;
    record.to_world_id = 3;
    city->Seed(record, false);
    EXPECT_EQ(city->City.id, 2001);
    EXPECT_EQ(city->City.xCoord, 7);
    EXPECT_EQ(ZRGameVO::CurrentKid, 3);
    record.to_world_id = 0;
    city->Seed(record, false);
    EXPECT_EQ(ZRGameVO::CurrentKid, 3) << "no target kingdom leaves the view";

    // The key that is not a number is passed over: its 5 is missing from the total below.
    city->SeedTroops({ { "10001", 100 }, { "10002", 20 }, { "x", 5 } });
    auto held = city->City.FindTroopById(10001);
    // A reply that lists one troop leaves the others as they were, so the total is 130 + 20 = 150.
    city->SeedTroops({ { "10001", 130 } });
    EXPECT_EQ(city->City.FindTroopById(10001), held) << "the same record";
    EXPECT_EQ(city->getTotalCityTroop(), 150);
    city->SeedTraps({ { "50001", 3 } });
    EXPECT_EQ(city->City.FindTrapById(50001)->count, 3);
    // The two city records send their pair of names each, then come the two troop seeds and the
    // trap seed. The order is part of the check.
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_city_defense", "cityStateUpdate", "update_city_defense", "cityStateUpdate", "updateTroops",
                               "updateTroops", "updateTraps" }));
}

}
