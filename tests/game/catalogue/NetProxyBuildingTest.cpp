// Building, research and timed-job requests through the devserver: the body each sends,
// and what the world's reply does to the models, in order.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "game/city/BuildingVO.h"
#include "game/city/Worker.h"
#include "net/records/BuildingRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Each test calls a building, research or job request on net and checks what was sent, what the
// reply announced and what the models hold afterwards. Farm(), Barracks() and Hold() supply the
// arguments, and State() puts resources, jobs, buildings and items into one comparable string. One
// table covers the normal replies, while the other tests cover a purchase without enough gold, the
// item speed-up's handling of different jobs, and arguments for which no request may go out. The
// tables call ResetModels() for each row, since a reply changes resources and jobs that the next
// row would otherwise inherit.
class NetProxyBuildingTest : public CatalogueTest {
public:
    // A building the city does not hold yet. Its level is the one to be reached: the construct row
    // sends level 1 unchanged as "to_level":1.
    ZRClient::BuildingVO Farm() const
    {
        ZRClient::BuildingVO farm;
        farm.id = 3;
        farm.slot = 2;
        farm.type_id = 1016;
        farm.level = 1;
        return farm;
    }
    // Returns a copy, so a request cannot change the city through it. Building 2 must be held,
    // because the result of the lookup is dereferenced unchecked.
    ZRClient::BuildingVO Barracks() const { return *city->City.FindBuilding(2); }
    // A job the city holds.
    ZRClient::WorkerPtr Hold(int64_t id, WorkerType type, ZR::Json::SharedObject content = {})
    {
        // The job is looked up again by id and type together, since one id can be held under two
        // types, as the item speed-up test does with 5001. The pointer returned is the city's own
        // job and not the record built here.
        city->SeedWorker(Job(id, type, 1767000600, std::move(content)), false);
        return city->City.FindWorker(id, type);
    }
    std::string State() const { return Resources() + " | " + Workers() + " | " + Buildings() + " | " + Items(); }
    // Writes at once instead of returning a function, so calls wrap it in a lambda to have the
    // line appear when the reply is handled.
    void Callback(const std::string& what) { journal->lines.push_back(what); }
};

// This is the resource object sent when the caller passes no purchase map. Bodies are compared as
// text, so the order of the keys matters as much as the zeros.
constexpr const char* NINE_ZEROS = R"({"food":0,"wood":0,"stone":0,"ore":0,"gold":0,"item_id":0,"item_count":0,"item_id2":0,"item_count2":0})";

// The argument is taken by reference: a null pointer is replaced by a new map in the caller's own
// variable, and a given map is completed in place. Either way the returned pointer equals the
// caller's.
TEST_F(NetProxyBuildingTest, WrapResourcesCompletesThePurchaseMapInTheKeysOrderAndStoresANewOneBack)
{
    NetProxy::ResourcesPtr absent;
    auto made = NetProxy::WrapResources(absent);
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(made, absent);
    auto partial = std::make_shared<NetProxy::Resources>();
    // The keys are set out of the usual order and one is unknown, to show that completing the map
    // neither sorts, overwrites nor removes anything.
    partial->Set("gold", 120);
    partial->Set("food", 5000);
    partial->Set("other", 1);
    EXPECT_EQ(NetProxy::WrapResources(partial), partial);
    // Walks the map in its stored order, so comparing the text checks the positions as well as the
    // values.
    auto keys = [](const NetProxy::Resources& r) {
        std::string text;
        for (const auto& [key, value] : r)
            text += key + "=" + std::to_string(value) + " ";
        return text;
    };
    EXPECT_EQ(keys(*absent), "food=0 wood=0 stone=0 ore=0 gold=0 item_id=0 item_count=0 item_id2=0 item_count2=0 ");
    // The three keys that were set keep their places and values. The eight missing ones follow in
    // the usual order, with gold and food skipped because they are already there.
    EXPECT_EQ(keys(*partial), "gold=120 food=5000 other=1 wood=0 stone=0 ore=0 item_id=0 item_count=0 item_id2=0 item_count2=0 ");
}

TEST_F(NetProxyBuildingTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    // The body is a std::string and not a literal pointer because some rows join it from
    // NINE_ZEROS at run time.
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyBuildingTest&)> call;
        std::string body;
        Lines journal;
        const char* state;
    };
    // Some values in the bodies are converted on the way: research "1001" at level 0 is sent as
    // the number 1001 with "to_level":1, and a job's type goes out by name. For buildings the
    // level is not raised, so barracks at level 3 send 3. In the cancel row, building_id 3 comes
    // from the "b_id" in the job's content.
    const Case cases[] = {
        { "construct", 13011, [](auto& t) { t.net.OnBuildingConstruct(0, t.Farm(), nullptr); },
            R"({"city_id":2001,"building_id":3,"slot_id":2,"building_type":1016,"to_level":1,"jw_id":0,"resource":)" + std::string(NINE_ZEROS) + "}",
            { "UpdateBuildingNotication", "worker_start", "resource_change", "player_status_change", "player_item_change 4001=1" },
            "food 849000 wood 719000 gold 12500 | 5001_BUILDING_1 1767000000-1767000600 | 1:castle L5, 2:barracks L3, 31:ground L0 | 4001=1" },
        { "upgrade: 13011 as well", 13011, [](auto& t) { t.net.OnBuildingLevelup(7, t.Barracks(), nullptr); },
            R"({"city_id":2001,"building_id":2,"slot_id":1,"building_type":1002,"to_level":3,"jw_id":7,"resource":)" + std::string(NINE_ZEROS) + "}",
            { "UpdateBuildingNotication", "worker_start", "resource_change", "player_status_change", "player_item_change 4001=1" },
            "food 849000 wood 719000 gold 12500 | 5001_BUILDING_1 1767000000-1767000600 | 1:castle L5, 2:barracks L3, 31:ground L0 | 4001=1" },
        { "cancel: the type goes by name", 13014,
            [](auto& t) { t.net.OnBuildingCancelJob(*t.Hold(5001, WorkerType::BUILDING, { { "b_id", 3 }, { "slot", 2 } })); },
            R"({"building_id":3,"jw_id":5001,"type":"BUILDING","sub_type":0})", { "UpdateBuildingNotication", "resource_change", "player_status_change" },
            "food 850000 wood 720000 gold 12500 | 5001_BUILDING_1 0-0 | 1:castle L5, 2:barracks L3, 3:ground L-1, 31:ground L0 | " },
        { "demolish: the reply's building is left alone", 13013, [](auto& t) { t.net.OnBuildingDestruct(0, t.Barracks()); },
            R"({"city_id":2001,"building_id":2,"jw_id":0})", { "resource_change", "worker_start", "player_status_change" },
            "food 850000 wood 720000 gold 12500 | 5002_BUILDING_3 1767000000-1767000300 | 1:castle L5, 2:barracks L3, 4:ground L-1 | " },
        { "instant construction: city, items, toast with the name, then the callback", 13016,
            [](auto& t) { t.net.OnBuildingInstantConstruct(t.Barracks(), 50, [&t] { t.Callback("callback"); }, t.Busy()); },
            R"({"building_id":2,"slot_id":1,"building_type":1002,"to_level":3,"gems":50})",
            { "UpdateBuildingNotication", "resource_change", "player_status_change", "update_city_defense", "cityStateUpdate", "toast toaster.building.finished building_id=2 building_type=1002 buildname=building.barracks.name gems=50 slot_id=1 to_level=3 | common_tanhao", "callback" },
            "food 850000 wood 720000 gold 12450 |  | 1:castle L5, 2:barracks L3, 4:ground L10 | " },
        { "research: work_id, the id's number, the next level", 13121,
            [](auto& t) { t.net.OnStudyResearch("1001", 0, 5003, nullptr, t.Busy()); },
            R"({"work_id":5003,"tech_id":1001,"to_level":1,"resource":)" + std::string(NINE_ZEROS) + "}", { "resource_change" },
            "food 848000 wood 718000 gold 12500 | 5003_RESEARCH_0 1767000000-1767000900 | 1:castle L5, 2:barracks L3 | " },
        { "instant research", 13122, [](auto& t) { t.net.OnInstantStudyResearch("1001", 0, 30); },
            R"({"tech_id":1001,"to_level":1,"gold":30})",
            { "player_status_change", "resource_change", "toast toaster.research.research_finished research_name= | ico_research", "player_research_change" },
            "food 850000 wood 720000 gold 12470 |  | 1:castle L5, 2:barracks L3 | " },
        { "cancel research: work_id", 13123, [](auto& t) { t.net.OnCancelResearch(5003); }, R"({"work_id":5003})",
            { "player_status_change", "resource_change" }, "food 850000 wood 720000 gold 12500 | 5003_RESEARCH_0 0-0 | 1:castle L5, 2:barracks L3 | " },
        { "collect", 13015, [](auto& t) { t.net.OnResourceCollect(*t.city->City.FindBuilding(1), [&t] { t.Callback("callback"); }); },
            R"({"building_id":1})", { "UpdateBuildingNotication", "resource_change", "callback" },
            "food 850250 wood 720000 gold 12500 |  | 1:ground L10, 2:barracks L3 | " },
        { "speed-up by items: a held job; the farm it builds stands in its empty slot", 13050,
            [](auto& t) { t.net.OnJobWorkerSpeedupByItems(t.Hold(5001, WorkerType::BUILDING), 4001, 1, 0, [&t] { t.Callback("callback"); }); },
            R"({"jw_id":5001,"item_id":4001,"item_count":1,"gold":0})", { "resource_change", "callback" },
            "food 850000 wood 720000 gold 12500 | 5001_BUILDING_1 1767000000-1767000300 | 1:castle L5, 2:barracks L3, 31:ground L0 | " },
        { "instant job", 13051, [](auto& t) { t.net.OnInstantJob(t.Hold(5001, WorkerType::BUILDING), 120, 20, [&t] { t.Callback("callback"); }); },
            R"({"jw_id":5001,"time":120,"gems":20})",
            { "UpdateBuildingNotication", "update_city_defense", "cityStateUpdate", "player_status_change", "resource_change", "toast toaster.research.research_finished research_name= | ico_research", "player_research_change", "callback" },
            "food 850000 wood 720000 gold 12480 | 5001_BUILDING_1 0-0 | 1:castle L5, 2:barracks L3, 31:ground L1 | " },
        { "unlock a field slot", 13085, [](auto& t) { t.net.OnUnLockFieldAreaSlot(3, [&t] { t.Callback("callback"); }); }, R"({"slot_pos":3})",
            { "update_city_defense", "cityStateUpdate", "toast toaster.unlock.slot | common_tanhao", "callback" },
            "food 0 wood 0 gold 500 |  | 1:castle L5, 2:barracks L3 | " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each row: several of them hold job 5001 or change the gold, and State()
        // compares all of it.
        ResetModels();
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            // Lines written while the row prepared and sent its request are dropped here, which
            // leaves those caused by the reply.
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

// With too little gold the request must stop before sending and announce "gold_not_enough"
// instead. The callers' callbacks stay silent, except for the error callback of the instant job.
TEST_F(NetProxyBuildingTest, ShortGoldSendsNothingOpensThePurchaseAndOnlyTheInstantJobCallsItsErrorBack)
{
    // The player has 10 and every call asks for 11, the smallest shortfall, so a comparison that
    // is off by one would let a request through.
    player->playerVO->gold = 10;
    // Construct, upgrade and research take their price from this map. The other four calls take it
    // as a plain number.
    auto wanting = std::make_shared<NetProxy::Resources>();
    wanting->Set("gold", 11);
    std::vector<std::string> errors;
    const std::vector<std::pair<const char*, std::function<void()>>> calls {
        { "construct", [&] { net.OnBuildingConstruct(0, Farm(), wanting); } },
        { "upgrade", [&] { net.OnBuildingLevelup(0, Barracks(), wanting); } },
        { "research", [&] { net.OnStudyResearch("1001", 0, 5003, wanting, Busy()); } },
        { "instant research", [&] { net.OnInstantStudyResearch("1001", 0, 11); } },
        { "instant construction", [&] { net.OnBuildingInstantConstruct(Barracks(), 11, [&] { errors.push_back("callback"); }, Busy()); } },
        { "speed-up by items", [&] { net.OnJobWorkerSpeedupByItems(Hold(5001, WorkerType::BUILDING), 4001, 1, 11, {}, [&] { errors.push_back("error"); }); } },
        { "instant job", [&] {
             // The error arrives as a pointer. It is null here because no reply exists to build a
             // record from, so a handler must check it before reading.
             net.OnInstantJob(Hold(5001, WorkerType::BUILDING), 120, 11, {}, [&](const NetProxy::Error* e) { errors.push_back(e ? "error record" : "no record"); });
         } },
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        journal->lines.clear();
        EXPECT_EQ(SentBy(call), std::vector<int32_t> {});
        EXPECT_EQ(journal->lines, (Lines { "gold_not_enough" }));
        // Some calls are given a busy indicator. As no reply will come to remove it, none may
        // remain in the list.
        EXPECT_TRUE(NetIndicatorManager::Instance().IndicatorList.empty());
    }
    // One entry for all seven calls together: the instant construction's callback and the
    // speed-up's error callback would each have added another.
    EXPECT_EQ(errors, (std::vector<std::string> { "no record" }));
}

// The job in the reply, not the one passed in, decides what is seeded and who is told. Whatever
// becomes of the job, the resources, the item count and the callback still follow.
TEST_F(NetProxyBuildingTest, AnItemSpeedUpSeedsOnlyAHeldJobAndTellsTheQuestListAndTheDragon)
{
    // The job field is the JSON of the reply's job, and dragon says whether a dragon waiting on
    // job 6001 is seeded first.
    struct Case {
        const char* name;
        const char* job;
        bool dragon;
        Lines journal;
        const char* workers;
    };
    // In the quest row only the ALLIANCE_QUEST job moves to end time 5. The BUILDING job with the
    // same id 5001 keeps 1767000600, which shows that the type is matched as well as the id.
    const Case cases[] = {
        { "a job the city does not hold: nothing seeded, the rest applied", R"({"player_id":1001,"id":5999,"type":10,"end_time":5})", false,
            { "resource_change", "player_item_change 4001=0", "callback" }, "5001_BUILDING_0 0-1767000600" },
        { "a held quest job tells the quest list", R"({"player_id":1001,"id":5001,"type":80,"end_time":5})", false,
            { "updateAllianceTaskListNotification", "resource_change", "player_item_change 4001=0", "callback" }, "5001_BUILDING_0 0-1767000600, 5001_ALLIANCE_QUEST_0 0-5" },
        { "a stage job of no dragon is only logged", R"({"player_id":1001,"id":6001,"type":303,"end_time":5})", false,
            { "resource_change", "player_item_change 4001=0", "callback" }, "5001_BUILDING_0 0-1767000600" },
        { "a stage job of a dragon tells it", R"({"player_id":1001,"id":6001,"type":303,"end_time":5})", true,
            { "update_dragon_status 42", "resource_change", "player_item_change 4001=0", "callback" }, "5001_BUILDING_0 0-1767000600" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        items->SeedPlayerItem(4001, 1);
        auto held = Hold(5001, WorkerType::BUILDING);
        Hold(5001, WorkerType::ALLIANCE_QUEST);
        // The row's name steers the setup: the quest job stays only if the name contains "quest".
        // Renaming a row can therefore change what it tests.
        if (std::string(c.name).find("quest") == std::string::npos)
            std::erase_if(city->City.workers, [](const auto& w) { return w->type == WorkerType::ALLIANCE_QUEST; });
        if (c.dragon) {
            ZRServer::DragonInfoApi info;
            info.dragon_type = 1;
            info.dragon_id = 42;
            // This links the dragon to the reply's job 6001. Its dragon_id of 42 is what appears
            // in "update_dragon_status 42".
            info.stage_jw_id = 6001;
            dragons->SeedDragon(info, false);
        }
        server.SetReply(13050, std::string(R"({"job":)") + c.job + R"(,"item":{"4001":0},"player_resource":{"gold":500}})");
        journal->lines.clear();
        // The log is searched by count below. A message left by the row without a dragon would
        // also be counted in the next row, which expects 0.
        log.lines.clear();
        ASSERT_TRUE(Handled(13050, [&] { net.OnJobWorkerSpeedupByItems(held, 4001, 1, 0, [&] { Callback("callback"); }); }));
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(Workers(), c.workers);
        // The expected count depends on the name too: rows containing "no dragon" must log the
        // message once, all others not at all.
        EXPECT_EQ(log.Count("Dont find dragon for stage job:6001"), std::string(c.name).find("no dragon") != std::string::npos ? 1 : 0);
    }
}

// Research ids are held as text but sent as numbers, so an id that does not parse has nothing
// valid to send. Missing jobs and a job of the wrong type must likewise end the call before any
// request goes out.
TEST_F(NetProxyBuildingTest, WhatCannotBeSentIsNotSent)
{
    const std::vector<std::pair<const char*, std::function<void()>>> calls {
        { "a research id that is no number", [&] { net.OnStudyResearch("x12", 0, 5003, nullptr); } },
        { "an instant research id that is no number", [&] { net.OnInstantStudyResearch("", 0, 1); } },
        { "a speed-up without a job", [&] { net.OnJobWorkerSpeedupByItems(nullptr, 4001, 1, 0); } },
        { "an instant job without a job", [&] { net.OnInstantJob(nullptr, 1, 0, {}); } },
        { "cancelling a job that builds nothing", [&] { net.OnBuildingCancelJob(*Hold(5009, WorkerType::RESEARCH)); } },
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SentBy(call), std::vector<int32_t> {});
    }
}

}
}
