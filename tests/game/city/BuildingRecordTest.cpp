// The building record over its static rows, the city's finders and the building queue
// queries the dialogs ask.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Mediator.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/city/ResBuildingNotication.h"
#include "game/city/ShowResourceNotification.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The designated initialisers in Levels() must follow the declaration order of these fields. A
// field left out is 0, which stands for no cost, requirement or effect.
struct Level {
    int type, level;
    int time = 0;
    int64_t food = 0, wood = 0;
    int item = 0, itemCount = 0;
    int req1 = 0, req1Level = 0;
    int effect1 = 0, value1 = 0, effect2 = 0, value2 = 0;
    int power = 0;
};

// Rows are read by position, since the header line in Levels() holds no column names. Each value
// must keep its place among the fixed filler fields; one comma more or less shifts the columns
// after it.
std::string Row(const Level& l)
{
    const auto n = [](auto v) { return std::to_string(v); };
    return n(l.type) + ",t," + n(l.level) + ",0," + n(l.time) + "," + n(l.food) + "," + n(l.wood) + ",0,0," + n(l.item) + "," + n(l.itemCount) + "," + n(l.req1)
        + "," + n(l.req1Level) + ",0,0,0," + n(l.power) + "," + n(l.effect1) + "," + n(l.value1) + "," + n(l.effect2) + "," + n(l.value2) + ",0,0,0,0,,,0,0\n";
}

constexpr int CASTLE = 1, WALLS = 2, WATCHTOWER = 3, FARM = 16, QUARRY = 18;
constexpr const char* TYPES = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                              "1,Castle,0,1,1,3\n"
                              "2,Walls,0,2,1,3\n"
                              "3,WatchTower,0,3,1,3\n"
                              "16,Farm,1,16,2,3\n"
                              "18,Quarry,1,18,0,3\n";

// A record's own getters read the row of its level, while CheckRequirements reads the row after
// it. Castle row 2, with 500 food and a farm of level 3, is therefore what a level 1 castle must
// meet. No type has a row 4.
std::string Levels()
{
    std::string text = "header\n";
    for (const Level& l : std::vector<Level> {
             { .type = CASTLE, .level = 1, .food = 100, .power = 7 },
             { .type = CASTLE, .level = 2, .food = 500, .req1 = FARM, .req1Level = 3 },
             { .type = CASTLE, .level = 3, .food = 10 },
             { .type = WALLS, .level = 1 },
             { .type = WATCHTOWER, .level = 1 },
             { .type = FARM, .level = 1, .time = 60, .food = 50, .effect1 = 2012011, .value1 = 3600, .effect2 = 2012021, .value2 = 95 },
             { .type = FARM, .level = 2, .food = 500, .item = 40404, .itemCount = 3, .effect1 = 2012011, .value1 = 7200 },
             { .type = FARM, .level = 3, .wood = 5 },
             { .type = QUARRY, .level = 1, .effect1 = 2013011, .value1 = 100, .effect2 = 2013021, .value2 = 500 },
         })
        text += Row(l);
    return text;
}

// Food costs 0.01 gold a unit and wood 0.08; other resources have no price. The levels priced in
// the instant price test take no build time, so the gold_formula values do not enter its results.
class Prices final : public IGameConfigGDS {
public:
    int32_t chat_wait_time() override { return 5; }
    int32_t gold_formula_first() override { return 190; }
    float gold_formula_second() override { return -0.16f; }
    int32_t gold_formula_percent_limit() override { return 40; }
    std::optional<float> TimeResGold(std::string_view name) override
    {
        if (name == "Food")
            return 0.01f;
        if (name == "Wood")
            return 0.08f;
        return std::nullopt;
    }
};

// Status -1 makes SeedBuilding remove the building, as the removal test does; the default 0 adds
// or updates it.
ZRServer::ApiBuildingVO Building(int64_t id, int32_t type, int32_t level, int32_t slot, int32_t status = 0)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = id;
    b.type_id = type;
    b.level = level;
    b.slot = slot;
    b.status = status;
    return b;
}

// Status 1 is a busy queue and 0 an idle one. The slot in content ties the job to its building,
// and the lookups by building match on it.
ZRServer::ApiJobVO BuildJob(int64_t id, int32_t end, int32_t slot, int32_t status = 1)
{
    ZRServer::ApiJobVO job;
    job.id = id;
    job.type = static_cast<int32_t>(WorkerType::BUILDING);
    job.start_time = 0;
    job.end_time = end;
    job.status = status;
    job.content = { { "b_id", 900 + id }, { "b_type", FARM }, { "to_level", 1 }, { "slot", slot } };
    return job;
}

// An empty content string leaves job.content as constructed. Other text must be a JSON object,
// because parse or as_object throws otherwise. The end time of 20000 lies after the server time of
// the fixture, so the job is still running.
ZRServer::ApiJobVO Job(int64_t id, WorkerType type, int32_t status = 1, int32_t subType = 0, std::string content = "")
{
    ZRServer::ApiJobVO job;
    job.id = id;
    job.type = static_cast<int32_t>(type);
    job.sub_type = subType;
    job.start_time = 0;
    job.end_time = 20000;
    job.status = status;
    if (!content.empty())
        job.content = ZR::Json::SharedObject(boost::json::parse(content).as_object());
    return job;
}

// Entries are kept in arrival order. A note of another type or without its record becomes -1, or
// an empty list for SHOW_RESOURCE, so it shows up as a failed comparison and not as a crash.
struct Notes final : ZR::MVC::Mediator {
    Notes() : Mediator("Notes") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { UpdateBuildingNotication::UPDATE_BUILDING,
                     [this](const ZR::MVC::NotificationPtr& n) {
                         auto note = std::dynamic_pointer_cast<UpdateBuildingNotication>(n);
                         updated.push_back(note && note->BuildingVO() ? note->BuildingVO()->id : -1);
                     } },
            { ShowResourceNotification::SHOW_RESOURCE,
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto note = std::dynamic_pointer_cast<ShowResourceNotification>(n);
                    shown.push_back(note ? note->buildList : std::vector<int64_t> {});
                } },
            { ResBuildingNotication::RES_BUILDING_COLLECT, [this](const ZR::MVC::NotificationPtr& n) {
                 auto note = std::dynamic_pointer_cast<ResBuildingNotication>(n);
                 collected.push_back(note && note->build ? note->build->id : -1);
             } } };
    }
    std::vector<int64_t> updated, collected;
    std::vector<std::vector<int64_t>> shown;
};

class BuildingRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        gds->SetGDSText(GDS::GDS_buildings, TYPES);
        gds->SetGDSText(GDS::GDS_building_levels, Levels());
        gds->SetGDSText(GDS::GDS_store, "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n1,40404,1,20,10,0\n");
        gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                        "40404,1,1,item.a,icon_a,,,,,1,1,0,,0,0\n");
        auto& facade = ZR::MVC::Facade::Instance();
        for (const auto& proxy : std::vector<ZR::MVC::ProxyPtr> { gds, city, player, items })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(notes);
        Service<IGameConfigGDS>::Install(std::make_shared<Prices>());
        // The production test counts from 10000: a collection at 10000 - 10 yields 10 units at one
        // a second. With 9999 set here, the records read the time as 10000.
        Settings::SetServerTime(10000 - 1);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<IGameConfigGDS>::Install(nullptr);
    }
    // This uses the same entry as later updates, so it also sends UPDATE_BUILDING. For an id
    // already in the city the existing record is updated, and pointers from earlier calls see the
    // new values.
    ZRClient::BuildingPtr Seed(int64_t id, int32_t type, int32_t level, int32_t slot)
    {
        city->SeedBuilding(Building(id, type, level, slot), false);
        return city->City.FindBuildingById(id);
    }
    // Both amounts are overwritten, so Hold(1000) also sets wood to 0.
    void Hold(int64_t food, int64_t wood = 0)
    {
        player->playerVO->food = food;
        player->playerVO->wood = wood;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<Notes> notes { std::make_shared<Notes>() };
};

TEST_F(BuildingRecordTest, LevelZeroReadsTheFirstRowAndALevelChangeDropsTheCachedRows)
{
    auto farm = Seed(7, FARM, 0, 100);
    EXPECT_EQ(farm->type_name(), "farm");
    EXPECT_EQ(farm->buildTime(), 60);
    EXPECT_EQ(farm->costFood(), 50);
    EXPECT_EQ(farm->effect(PropertyConstants::FOOD_INCOME), 3600) << "an effect id names its property";
    EXPECT_FALSE(farm->IsLevelChange);

    city->SeedBuilding(Building(7, FARM, 2, 100), false);
    EXPECT_TRUE(farm->IsLevelChange);
    EXPECT_EQ(farm->costFood(), 500);
    EXPECT_EQ(farm->buildTime(), 0);
    EXPECT_EQ(farm->needItemID(), 40404);
    EXPECT_EQ(farm->needItemID2(), 0);
    EXPECT_EQ(*farm->cost().Find(CostConstants::COST_ITEM), 3);
    // Seeding the same level again clears the flag: it tells about the latest update, not about
    // changes since the record was made.
    city->SeedBuilding(Building(7, FARM, 2, 100), false);
    EXPECT_FALSE(farm->IsLevelChange);

    farm->level = 3; // a plain assignment drops the rows too
    EXPECT_EQ(farm->costWood(), 5);
    EXPECT_EQ(farm->costFood(), 0);
    // Three seeds give three notes, the one with an unchanged level included; the plain assignment
    // to level sends none.
    EXPECT_EQ(notes->updated, (std::vector<int64_t> { 7, 7, 7 }));
}

TEST_F(BuildingRecordTest, PicturesCountsAndLimits)
{
    auto walls = Seed(2, WALLS, 7, 2);
    auto tower = Seed(3, WATCHTOWER, 1, 3);
    auto farm = Seed(4, FARM, 1, 100);
    // The picture number is a stage and not the level: walls of level 7 use picture 2. No row for
    // level 7 is needed to find it.
    EXPECT_EQ(walls->picPath(), "Textures/Building/walls/walls_ui_2");
    EXPECT_EQ(tower->picPath(), "Textures/Building/watchtower/watchtower_1");
    EXPECT_EQ(farm->picPath(), "Textures/Building/farm/farm_ui");
    EXPECT_EQ(farm->ico(), "Textures/Building/farm/farm_1");
    EXPECT_EQ(farm->count(), 1);
    EXPECT_FALSE(farm->ReachMaxCount());
    Seed(5, FARM, 0, 101);
    EXPECT_EQ(farm->count(), 2) << "a farm under construction counts";
    EXPECT_TRUE(farm->ReachMaxCount());
    EXPECT_FALSE(Seed(6, QUARRY, 1, 102)->ReachMaxCount()) << "a limit of 0 is none";

    // This record is never seeded and only refers to the city. Type 99 has no static row, so the
    // getters must answer with defaults.
    ZRClient::BuildingVO unknown(&city->City);
    unknown.type_id = 99;
    EXPECT_EQ(unknown.type_name(), "ground");
    EXPECT_EQ(unknown.maxLevel(), 0);
    EXPECT_TRUE(unknown.cost().empty());
}

TEST_F(BuildingRecordTest, RequirementsNeedAFreeQueueTheRequiredLevelsAndTheResourcesButNoItems)
{
    auto castle = Seed(1, CASTLE, 1, 1);
    Hold(1000);
    EXPECT_FALSE(castle->CheckRequirements()) << "no farm";
    Seed(10, FARM, 2, 100);
    EXPECT_FALSE(castle->CheckRequirements()) << "the farm is below level 3";
    // One farm of level 3 is enough; the level 2 farm beside it does not spoil the requirement.
    Seed(11, FARM, 3, 101);
    EXPECT_TRUE(castle->CheckRequirements());
    Hold(499);
    EXPECT_FALSE(castle->CheckRequirements()) << "food short";
    Hold(1000);

    auto farm = Seed(10, FARM, 1, 100);
    // 500 food is exactly the cost of farm level 2, so holding the bare price is enough.
    Hold(500);
    EXPECT_TRUE(farm->CheckRequirements()) << "level 2 wants items, which do not count";

    // With no build job in the list the queue counted as free; this one busy job is enough to
    // block it.
    city->SeedWorker(BuildJob(1, 20000, 100), false);
    EXPECT_FALSE(farm->CheckRequirements()) << "the only queue is busy";
    city->SeedWorker(BuildJob(2, 20000, 101, 0), false);
    EXPECT_TRUE(farm->CheckRequirements()) << "a second queue is free";

    castle->level = 3;
    // Queue 2 is seeded idle again, so the check below fails on the level and not for want of a
    // queue.
    city->SeedWorker(BuildJob(2, 20000, 101, 0), false);
    EXPECT_FALSE(castle->CheckRequirements()) << "the top level";
}

TEST_F(BuildingRecordTest, BusyBuildQueues)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiJobVO> jobs;
        int64_t busy; // 0: none
    };
    // GetBusyBuildWorker returns nothing while some queue is idle, and otherwise the job that ends
    // first. 15000 comes before 20000, so job 2 wins there; on a tie the first seeded job wins.
    const std::vector<Case> cases {
        { "none", {}, 0 },
        { "one busy", { BuildJob(1, 20000, 100) }, 1 },
        { "one idle", { BuildJob(1, 20000, 100, 0) }, 0 },
        { "two, one idle", { BuildJob(1, 20000, 100), BuildJob(2, 20000, 101, 0) }, 0 },
        { "two busy, the second ends first", { BuildJob(1, 20000, 100), BuildJob(2, 15000, 101) }, 2 },
        { "two busy, equal", { BuildJob(1, 20000, 100), BuildJob(2, 20000, 101) }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        city->City.workers.clear();
        for (const auto& job : c.jobs)
            city->SeedWorker(job, false);
        const auto busy = city->GetBusyBuildWorker();
        EXPECT_EQ(busy ? busy->id : 0, c.busy);
    }
    // The jobs of the last case are still in the city: job 1 on slot 100 and job 2 on slot 101.
    // The record gets nothing but a slot, so the lookup must go by that.
    ZRClient::BuildingVO onSlot(&city->City);
    onSlot.slot = 101;
    ASSERT_TRUE(city->GetBusyBuildWorkerByBuilding(onSlot));
    EXPECT_EQ(city->GetBusyBuildWorkerByBuilding(onSlot)->id, 2);
    onSlot.slot = 102;
    EXPECT_FALSE(city->GetBusyBuildWorkerByBuilding(onSlot));
    EXPECT_EQ(city->GetWorkers(WorkerType::BUILDING).size(), 2u);
    EXPECT_FALSE(city->GetResearchWorker());
}

TEST_F(BuildingRecordTest, FindersAndRemoval)
{
    Seed(1, CASTLE, 4, 1);
    Seed(2, FARM, 4, 100);
    Seed(3, FARM, 7, 101);
    Seed(4, FARM, 7, 102);
    Seed(5, QUARRY, 0, 103);
    auto& c = city->City;
    EXPECT_EQ(c.CastleID, 1);
    EXPECT_EQ(c.FindHighLevelBuildingByType(FARM)->id, 3) << "the first of the highest";
    EXPECT_FALSE(c.FindHighLevelBuildingByType(QUARRY)) << "never a building of level 0";
    EXPECT_EQ(c.FindBuildingsByType(FARM).size(), 3u);
    EXPECT_TRUE(c.FindBuildingsByType(WALLS).empty());
    EXPECT_EQ(c.Farms().size(), 3u);
    // The level 0 quarry is counted here, although FindHighLevelBuildingByType passes it over.
    EXPECT_EQ(c.Stones().size(), 1u);
    EXPECT_EQ(c.FindBuildingBySlot(101)->id, 3);

    city->SeedBuilding(Building(3, FARM, 7, 101, -1), false);
    EXPECT_EQ(c.Farms().size(), 2u);
    EXPECT_FALSE(c.FindBuildingById(3));
    city->SeedBuilding(Building(1, CASTLE, 4, 1, -1), false);
    EXPECT_EQ(c.CastleID, 1) << "the castle's id stays";
    // A CastleID does not prove that the castle exists; code that needs the record has to test
    // getCastleBuilding() for null.
    EXPECT_FALSE(c.getCastleBuilding());
    city->SeedBuilding(Building(9, FARM, 1, 104, -1), false);
    EXPECT_FALSE(c.FindBuildingById(9));
    EXPECT_EQ(notes->updated.back(), 9) << "an unseen building removed at once is still announced with its record";
}

TEST_F(BuildingRecordTest, ProductionFromTheLastCollection)
{
    auto farm = Seed(7, FARM, 1, 100); // 3600 an hour, a store of 95
    // 3600 an hour is one unit a second, so the amount equals the seconds since collect_time.
    farm->Produce();
    EXPECT_EQ(farm->collect_time, 10000 - 1) << "no collection yet starts a second ago";
    EXPECT_FLOAT_EQ(farm->currentProduceNum, 1);
    EXPECT_EQ(farm->minCollectNum(), 10);

    farm->collect_time = 10000 - 10;
    farm->Produce();
    EXPECT_FALSE(farm->NeedShowProduce()) << "10 is not more than 10";
    farm->collect_time = 10000 - 11;
    // No Produce call comes after the new collect_time, so CheckAllResources must count anew: 11
    // units exceed the minimum of 10.
    EXPECT_EQ(city->City.CheckAllResources(), (std::vector<int64_t> { 7 }));
    farm->ShowCollectResource();
    EXPECT_TRUE(city->City.CheckAllResources().empty()) << "the flag shows already";

    city->CheckResources();
    EXPECT_TRUE(notes->shown.empty()) << "nothing due, nothing sent";
    farm->HideCollectResource();
    city->CheckResources();
    EXPECT_EQ(notes->shown, (std::vector<std::vector<int64_t>> { { 7 } }));

    farm->collect_time = 10000 - 100;
    farm->Produce();
    // 100 seconds give 100 units against a store of 95, about 1.05, so the share is not capped at
    // 1.
    EXPECT_GT(farm->resourcePercent(), 1);
    EXPECT_TRUE(farm->RearchMaxCapacity());
    // The store is full 95 seconds after the collection, at 9995, which is already past.
    EXPECT_EQ(farm->CollectTime(), 10000 - 100 + 95);
    farm->CollectResource();
    EXPECT_FALSE(farm->haveCollectResource);
    EXPECT_EQ(farm->currentProduceNum, 0);

    auto castle = Seed(1, CASTLE, 1, 1);
    EXPECT_EQ(castle->Output(), 0);
    EXPECT_EQ(castle->CollectTime(), INT32_MAX) << "never full";
    EXPECT_EQ(castle->resourcePercent(), 0) << "no store, no division";
}

TEST_F(BuildingRecordTest, ShakeCollectsTheResourceBuildingsShowingTheirFlag)
{
    auto farm = Seed(7, FARM, 1, 100);
    auto quarry = Seed(8, QUARRY, 1, 101);
    // The castle shows its flag too but is no resource building, so the first shake collects
    // nothing.
    Seed(1, CASTLE, 1, 1)->ShowCollectResource();
    city->ShakeCollect();
    EXPECT_TRUE(notes->collected.empty());
    quarry->ShowCollectResource();
    farm->ShowCollectResource();
    city->ShakeCollect();
    // The quarry's flag was raised first, yet the farm leads, so the order is not that of the
    // flags. No Produce has run; the flag alone decides.
    EXPECT_EQ(notes->collected, (std::vector<int64_t> { 7, 8 }));
}

TEST_F(BuildingRecordTest, InstantPriceOfTheNextLevel)
{
    auto farm = Seed(7, FARM, 1, 100);
    // The probe stands outside the city, and its level is the target level itself, so next(2)
    // prices the row of level 2.
    const auto next = [&](int level) {
        ZRClient::BuildingVO probe(&city->City);
        probe.type_id = FARM;
        probe.level = level;
        return city->City.instantBuildingCostGold(probe);
    };
    Hold(300);
    EXPECT_EQ(next(2), 2 + 30) << "200 food at 0.01 and three items at 10";
    items->SeedPlayerItems(ZR::IdCounts { { "40404", 1 } });
    // Food is still 200 short, and with one of three items held two are left to buy: 2 + 2 * 10 =
    // 22.
    EXPECT_EQ(next(2), 2 + 20);
    Hold(1000, 5);
    EXPECT_EQ(next(3), 0) << "everything held, no time";
    Hold(1000, 0);
    // Level 3 costs 5 wood, and 5 * 0.08 = 0.4 is rounded up to a whole coin.
    EXPECT_EQ(next(3), 1) << "0.4 gold costs one";
    EXPECT_EQ(next(4), 0) << "above the top level";
    EXPECT_EQ(farm->level, 1);
}

TEST_F(BuildingRecordTest, JobQueriesReadTheListInSeedingOrder)
{
    for (const auto& job : { Job(1, WorkerType::BARRACKS, 0), Job(2, WorkerType::BARRACKS), Job(3, WorkerType::HOSPITAL), Job(4, WorkerType::HOSPITAL),
             Job(5, WorkerType::PERSONAL_QUEST, 0), Job(6, WorkerType::RESEARCH, 0), Job(7, WorkerType::BUILDING, 1, 0, R"({"slot":5})") })
        city->SeedWorker(job, false);
    const auto id = [](const ZRClient::WorkerPtr& w) { return w ? w->id : 0; };
    EXPECT_EQ(id(city->GetTimeQuestWorker(2)), 5) << "of any status";
    EXPECT_EQ(id(city->GetTimeQuestWorker(4)), 0);
    // GetTrainWorker takes the first barracks job even though it is idle, whereas
    // GetBusyWorkerByBuilding below passes over it to job 2.
    EXPECT_EQ(id(city->GetTrainWorker(7)), 1) << "another troop type looks for the barracks";
    EXPECT_EQ(id(city->GetResearchWorker()), 6);
    EXPECT_EQ(city->GetBusyBuildWorkers().size(), 1u);

    ZRClient::BuildingVO b(&city->City);
    const auto busyOn = [&](int type, int slot) {
        b.type_id = type;
        b.slot = slot;
        return id(city->GetBusyWorkerByBuilding(b));
    };
    EXPECT_EQ(busyOn(5, 9), 2) << "the busy training job of the barracks";
    // Slot 5 stands in the content of job 7, a building job, and that match outranks the training
    // job that type 5 would give.
    EXPECT_EQ(busyOn(5, 5), 7) << "the building's own job comes first";
    EXPECT_EQ(busyOn(15, 9), 3) << "the first of two busy hospital jobs";
    EXPECT_EQ(busyOn(14, 9), 0) << "the research job is idle";
    EXPECT_EQ(busyOn(16, 9), 0);

    EXPECT_FALSE(city->HaveProtection());
    // Both states are set together, so the two checks below do not tell which state grants which
    // protection.
    city->City.states = { 3, 25 };
    EXPECT_TRUE(city->HaveProtection());
    EXPECT_TRUE(city->HaveDepotProtection());
}

TEST_F(BuildingRecordTest, TheLordMarchesWhileAMonsterAttackOrItsWayBackRuns)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiJobVO> jobs;
        bool marching;
    };
    const std::string monster = R"({"target_objtype":3})", home = R"({"target_objtype":3,"last_march_type":1})";
    // The sub type is 1 for the attack and 2 for the return. The false marches miss by a single
    // value: target type 1 instead of 3 on the way out, or last march type 6 instead of 1 on the
    // way back.
    const std::vector<Case> cases {
        { "none", {}, false },
        { "attacking a monster", { Job(1, WorkerType::MARCH, 1, 1, monster) }, true },
        { "attacking a city", { Job(1, WorkerType::MARCH, 1, 1, R"({"target_objtype":1})") }, false },
        { "on the way back", { Job(1, WorkerType::MARCH, 1, 2, home) }, true },
        { "back from something else", { Job(1, WorkerType::MARCH, 1, 2, R"({"target_objtype":3,"last_march_type":6})") }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        city->City.workers.clear();
        for (const auto& job : c.jobs)
            city->SeedWorker(job, false);
        EXPECT_EQ(city->IsLordMarching(), c.marching);
    }
}

}
