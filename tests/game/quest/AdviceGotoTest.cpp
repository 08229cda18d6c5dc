// Where the adviser and a quest's "go" lead: a building goal to its building, its running
// job or a free slot, troop goals to their training building, the idle builder to the
// recommended building quest or the lowest building, a free training building at random,
// and the builder bars' taps through the HUD mediator.
#include "core/mvc/Facade.h"
#include "tests/game/city/CitySlots.h"
#include "game/mainscene/MainGame.h"
#include "game/city/Slot.h"
#include "game/city/City.h"
#include "game/city/BuildingElement.h"
#include "content/tables/GDS.h"
#include "content/GDSManager.h"
#include "core/services/II18n.h"
#include "core/time/Settings.h"
#include "engine/Random.h"
#include "game/city/BuildingWorker.h"
#include "game/city/CityProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/city/MoveSlotNotication.h"
#include "game/hud/BuildingWorkerBar.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/HudTemplates.h"
#include "game/hud/LeftButtonList.h"
#include "game/quest/HelperProxy.h"
#include "game/quest/TaskNotification.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskType.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "ui/toast/ToasterProxy.h"
#include <boost/json.hpp>
#include "tests/game/quest/QuestCity.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using questtest::NOW;

// The slot moves asked for: the slot and whether the building's menu opens with it.
struct Moves final : ZR::MVC::Mediator {
    struct Move {
        int32_t slot;
        bool menu;
        // Compared member by member, so that whole lists of moves can be checked with EXPECT_EQ.
        bool operator==(const Move&) const = default;
    };
    Moves() : Mediator("AdviceGotoMoves") { }
    // The two notifications are told apart by the flag: GOTO_SLOT is recorded with the menu,
    // MOVE_SLOT without it. Both go into one list, so their order is kept as well.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { std::string(GotoSlotNotication::GOTO_SLOT),
                [this](const ZR::MVC::NotificationPtr& n) { seen.push_back({ std::static_pointer_cast<GotoSlotNotication>(n)->slot, true }); } },
            { std::string(MoveSlotNotication::MOVE_SLOT),
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto move = std::static_pointer_cast<MoveSlotNotication>(n);
                    // Every plain move asks for the same duration, checked here once for all tests
                    // that cause one.
                    EXPECT_FLOAT_EQ(move->time, 1.0f);
                    seen.push_back({ move->slot, false });
                } },
            { std::string(TaskNotification::TASK_GOTO), [this](const ZR::MVC::NotificationPtr&) { ++questGotos; } },
        };
    }
    std::vector<Move> seen;
    // Counts the notices that a quest's "go" was followed, apart from the moves it leads to.
    int questGotos { 0 };
};

class AdviceGotoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings::SetServerTime(NOW);
        // Texts come back as their keys, so toasts can be compared by key.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        auto& facade = ZR::MVC::Facade::Instance();
        // HelperProxy::Goto is called without an object, so the proxies it needs have to be found
        // through the facade. The list names its element type because the pointers are of
        // different types.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { city, tasks, helper, std::make_shared<ToasterProxy>() })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(moves);
        facade.RegisterMediator(toasts);
    }
    void TearDown() override
    {
        // The facade is one shared instance. It is emptied after each test, so that no proxy or
        // mediator of one test answers in the next.
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
    }
    void Building(int32_t id, int32_t type, int32_t level, int32_t slot) { questtest::SeedBuilding(*city, id, type, level, slot); }
    void Job(int32_t id, WorkerType type, bool busy, const std::string& payload = "") { questtest::SeedJob(*city, id, type, busy, payload); }
    // Two quests are given: the first is left plain, the second has type 1 and a goal.
    // getPlayerRecommendedTask must pick the second, id 2. Calling this again gives the tasks
    // proxy a new list.
    void RecommendedQuest(int32_t missionType, int32_t target)
    {
        ZRServer::ApiTaskVO other, quest;
        other.id = 1;
        quest.id = 2;
        quest.type = 1;
        quest.current_gds = std::make_shared<TaskGDS>();
        quest.current_gds->mission_type = missionType;
        quest.current_gds->type_target = target;
        tasks->initPlayerTasks({ other, quest });
    }
    std::vector<Moves::Move> Seen() const { return moves->seen; }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<TaskProxy> tasks { std::make_shared<TaskProxy>() };
    std::shared_ptr<HelperProxy> helper { std::make_shared<HelperProxy>() };
    std::shared_ptr<Moves> moves { std::make_shared<Moves>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
};

using Move = Moves::Move;
using Moves_ = std::vector<Move>;

TEST_F(AdviceGotoTest, TroopGoalsLeadToTheirTrainingBuildingOrTheWallsWithTheMenu)
{
    Building(1, 5, 3, 6);  // barracks
    Building(2, 7, 2, 5);  // range
    Building(3, 2, 4, 1);  // walls
    struct Case {
        int32_t target;
        Moves_ moves;
    };
    // Target 250 leads to the range in slot 5, 101 to the barracks in slot 6, 500 and 650 both to
    // the walls in slot 1. Target 50 belongs to no building, so nothing moves.
    for (const Case& c : { Case { 250, { { 5, true } } }, Case { 101, { { 6, true } } }, Case { 500, { { 1, true } } },
                           Case { 650, { { 1, true } } }, Case { 50, {} } }) {
        SCOPED_TRACE(c.target);
        // All cases share the recorder, so each starts with an empty list.
        moves->seen.clear();
        tasks->taskGoto(static_cast<int32_t>(TaskType::TROOP), c.target);
        EXPECT_EQ(Seen(), c.moves);
    }
}

TEST_F(AdviceGotoTest, ABuildingGoalGoesToTheHighestBuildingWithTheMenuOnceBuilt)
{
    const int32_t building = static_cast<int32_t>(TaskType::BUILDING);
    Building(1, 16, 0, 100); // a farm not built yet: no menu
    // Equal in level to the first farm: on a tie the earlier one, slot 100, is taken.
    Building(2, 16, 0, 101);
    tasks->taskGoto(building, 16);
    EXPECT_EQ(Seen(), (Moves_ { { 100, false } }));

    moves->seen.clear();
    // Level 4 beats the two farms at 0, although it was added last, and a built farm opens its
    // menu.
    Building(3, 16, 4, 102);
    tasks->taskGoto(building, 16);
    EXPECT_EQ(Seen(), (Moves_ { { 102, true } }));

    moves->seen.clear();
    // No building of type 10 is in the city. The slot can only come from the payload of the
    // running job.
    Job(10, WorkerType::BUILDING, true, R"({"b_type":10,"slot":13})");
    tasks->taskGoto(building, 10);
    EXPECT_EQ(Seen(), (Moves_ { { 13, false } })) << "an embassy raised for the first time stands at level 0: no menu";

    moves->seen.clear();
    // Neither an unknown goal type nor a hero level goal leads to a slot. Both must return without
    // moving.
    tasks->taskGoto(99, 1);
    tasks->taskGoto(static_cast<int32_t>(TaskType::HERO_LEVEL), 1);
    EXPECT_EQ(Seen(), Moves_ {});
}

TEST_F(AdviceGotoTest, AQuestGoSaysSoBeforeLeading)
{
    Building(1, 11, 2, 8);
    RecommendedQuest(static_cast<int32_t>(TaskType::BUILDING), 11);
    ASSERT_TRUE(tasks->getPlayerRecommendedTask());
    EXPECT_EQ(tasks->getPlayerRecommendedTask()->id, 2);
    // This overload takes the quest itself. It sends TASK_GOTO and then leads by the quest's goal,
    // while the overload with type and target, used in the tests above, takes a bare goal.
    tasks->taskGoto(tasks->getPlayerRecommendedTask());
    EXPECT_EQ(moves->questGotos, 1);
    EXPECT_EQ(Seen(), (Moves_ { { 8, true } }));
}

TEST_F(AdviceGotoTest, AnIdleBuilderFollowsABuildingQuestElseGoesToTheLowestBuildingButTheHallOfWar)
{
    // Levels are 5, 1, 2 and 3. With the hall of war left out, the farm at level 2 in slot 100 is
    // the lowest.
    Building(1, 1, 5, 0);
    Building(2, 12, 1, 14); // hall of war: never the lowest
    Building(3, 16, 2, 100);
    Building(4, 11, 3, 8);
    HelperProxy::Goto(HelperConstants::BUILDING);
    EXPECT_EQ(Seen(), (Moves_ { { 100, true } })) << "without the tables nothing can start: the lowest building";
    EXPECT_EQ(moves->questGotos, 0);

    moves->seen.clear();
    // The same city, but now with a recommended quest that asks for a new building. The result
    // must stay the lowest building, and no quest notice may be sent.
    RecommendedQuest(static_cast<int32_t>(TaskType::BUILD_BUILDING), 9);
    HelperProxy::Goto(HelperConstants::BUILDING);
    EXPECT_EQ(Seen(), (Moves_ { { 100, true } })) << "a new-building quest is not followed";
    EXPECT_EQ(moves->questGotos, 0);

    moves->seen.clear();
    // The goal now names a building that stands, type 11 in slot 8. It wins over the lower farm,
    // and the quest notice shows that the quest's own way was taken.
    RecommendedQuest(static_cast<int32_t>(TaskType::BUILDING), 11);
    HelperProxy::Goto(HelperConstants::BUILDING);
    EXPECT_EQ(Seen(), (Moves_ { { 8, true } }));
    EXPECT_EQ(moves->questGotos, 1);
}

TEST_F(AdviceGotoTest, AnIdleBuilderWithNothingToRaiseIsToldSo)
{
    // Only the hall of war stands, and it is never chosen, so no candidate is left.
    Building(2, 12, 1, 14);
    HelperProxy::Goto(HelperConstants::BUILDING);
    EXPECT_EQ(Seen(), Moves_ {});
    // An ASSERT, since the next line reads the first toast.
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0].message, "toaster.helper.building.disable");
}

TEST_F(AdviceGotoTest, EachKindGoesToItsBuildingAndTrainingPicksAFreeOneAtRandom)
{
    Building(1, 14, 1, 10); // college
    Building(2, 11, 1, 8);  // blacksmith
    Building(3, 2, 1, 1);   // walls
    // Five calls, three moves: research goes to the college, equipment to the blacksmith, traps to
    // the walls. The hospital is missing, and NONE has no building at all.
    HelperProxy::Goto(HelperConstants::RESEARCH);
    HelperProxy::Goto(HelperConstants::EQUIPMENT);
    HelperProxy::Goto(HelperConstants::TRAP);
    HelperProxy::Goto(HelperConstants::HOSPITAL);
    HelperProxy::Goto(HelperConstants::NONE);
    EXPECT_EQ(Seen(), (Moves_ { { 10, true }, { 8, true }, { 1, true } })) << "no hospital: nowhere";

    // Of these four training buildings the barracks are taken by job 20 and the range by job 21.
    // The stables in slot 12 and the workshop in slot 4 remain.
    Building(4, 5, 1, 6);  // barracks, training
    Building(5, 6, 1, 12); // stables
    Building(6, 7, 1, 5);  // range, being raised by the building job
    Building(7, 8, 1, 4);  // chariot workshop
    Job(20, WorkerType::BARRACKS, true);
    Job(21, WorkerType::BUILDING, false, R"({"b_type":7,"slot":5})");
    std::set<int32_t> chosen;
    // A fixed seed makes the sequence of picks the same on each run.
    engine::Random::InitState(7);
    // With two equally likely buildings, 40 picks would miss one of them about once in 2^39 runs,
    // so both are expected to turn up.
    for (int i = 0; i < 40; ++i) {
        moves->seen.clear();
        HelperProxy::Goto(HelperConstants::TRAIN);
        // Exactly one move for each call, checked before the first one is read.
        ASSERT_EQ(Seen().size(), 1u);
        chosen.insert(Seen()[0].slot);
    }
    EXPECT_EQ(chosen, (std::set<int32_t> { 12, 4 }));
}

TEST_F(AdviceGotoTest, BuilderBarTapsFinishFreeGoToTheSlotOrLeadAnIdleBuilder)
{
    auto hud = engine::SceneObject::Create("Chrome");
    auto chrome = hud->AddComponent<Chrome>();
    // The bars must be in place before the mediator is registered, since the taps below reach it
    // through their handlers.
    chrome->leftLayout = HudTemplates::BuildLeftButtonList(hud);
    auto mediator = std::make_shared<ChromeMediator>(chrome);
    ZR::MVC::Facade::Instance().RegisterMediator(mediator);
    auto left = chrome->leftLayout.Get();
    // The only building, so an idle builder can be led nowhere but to slot 100.
    Building(1, 16, 2, 100);

    // A null job is how a bar without a running job reports its tap.
    left->freeBuildingWorker.Get()->OnJobHandler.Raise(nullptr);
    EXPECT_EQ(Seen(), (Moves_ { { 100, true } })) << "an idle free builder is led to work";

    moves->seen.clear();
    Job(30, WorkerType::BUILDING, true, R"({"b_type":16,"slot":100})");
    // The first building job, id 30, which is busy. Job 31 is added behind it later and is read
    // with back().
    auto job = city->GetWorkers(WorkerType::BUILDING).front();
    left->freeBuildingWorker.Get()->OnJobHandler.Raise(job);
    EXPECT_EQ(Seen(), (Moves_ { { 100, true } })) << "an hour left is past the free allowance: its slot is tapped";

    moves->seen.clear();
    Job(31, WorkerType::BUILDING, false);
    // Here the bar passes a job that exists but is not busy. It must count as idle, just like the
    // null above.
    left->payBuildingWorker.Get()->OnJobHandler.Raise(city->GetWorkers(WorkerType::BUILDING).back());
    EXPECT_EQ(Seen(), (Moves_ { { 100, true } })) << "an idle rented builder is led to work too";

    // The test still holds the mediator, so it is not destroyed here. That the tap does nothing
    // afterwards shows that removal itself takes the handlers off.
    ZR::MVC::Facade::Instance().RemoveMediator(ChromeMediator::NAME);
    moves->seen.clear();
    left->freeBuildingWorker.Get()->OnJobHandler.Raise(nullptr);
    EXPECT_EQ(Seen(), Moves_ {}) << "unsubscribed on removal";
    engine::SceneObject::DestroyImmediate(hud);
}

// The slot search over a city whose slots are, in list order: 0 ground, 1 walls, "x", 105
// ground, 100 a farm, 101 to 104 ground, 110 ground.
class TargetSlotTest : public AdviceGotoTest {
protected:
    void SetUp() override
    {
        AdviceGotoTest::SetUp();
        // LOCATION 0 marks the inner buildings and 1 the field ones, which decides in which group
        // of slots an empty one is searched. Type 99 has no row on purpose.
        gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,3\n2,Walls,0,2,1,3\n"
                                            "16,Farm,1,16,2,3\n18,Quarry,1,18,0,3\n21,Miracle,0,21,1,3\n");
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        main = engine::SceneObject::Create("MainGame");
        auto game = main->AddComponent<MainGame>();
        main->SetActive(false);
        auto city = engine::SceneObject::Create("City", main)->AddComponent<City>();
        game->city = city;
        // Slots count only while shown: the layer stands under a root of its own.
        root = engine::SceneObject::Create("root");
        // The order matters: 105 stands before 100, so the first empty field slot in the list is
        // not the one with the lowest number. "x" is a name without a number and must not upset
        // the search.
        layer = citytest::MakeLayer(root, { "0", "1", "x", "105", "100", "101", "102", "103", "104", "110" });
        city->buildings = layer;
        // Type -1 is empty ground. Slot "x" gets no view.
        for (const auto& [id, type] : std::vector<std::pair<int32_t, int32_t>> { { 0, -1 }, { 1, 2 }, { 105, -1 }, { 100, 16 }, { 101, -1 },
                 { 102, -1 }, { 103, -1 }, { 104, -1 }, { 110, -1 } })
            View(id, type);
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(root);
        engine::SceneObject::DestroyImmediate(main);
        AdviceGotoTest::TearDown();
    }
    // Puts a new building view on the slot with this id. Called again for a slot that holds
    // ground, it turns that slot into a taken one, as the test below does.
    void View(int32_t slot, int32_t type)
    {
        auto object = engine::SceneObject::Create("view");
        auto view = object->AddComponent<BuildingElement>();
        view->type_id = type;
        for (const auto& weak : layer->slotList)
            if (auto held = weak.Get(); held && held->Id() == slot)
                held->AddBuilding(view, true);
    }
    static int32_t Target(int32_t type, bool upgrade)
    {
        auto slot = TaskProxy::GetTargetSlot(type, upgrade);
        // -1 stands for no slot found, so that a missing one can sit in the table of cases.
        return slot ? slot->Id() : -1;
    }

    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<engine::SceneObject> main, root;
    std::shared_ptr<BuildingLayer> layer;
};

TEST_F(TargetSlotTest, ARecommendedSlotFirstThenTheGroupsFirstEmptySlot)
{
    struct Case {
        int32_t type;
        bool upgrade;
        int32_t slot;
    };
    // Upgrading looks for the slot where the type already stands; otherwise an empty slot is
    // wanted. For the farm this gives 100 and 101, since 100 is taken.
    for (const Case& c : {
             Case { 16, false, 101 }, // a farm prefers the empty slots 100 to 104
             Case { 16, true, 100 },  // upgrading, the slot it stands on
             Case { 18, false, 105 }, // a quarry has none of its own: the first empty field slot
             Case { 1, false, 0 },
             Case { 2, true, 1 },
             Case { 21, false, 0 },  // a miracle's slot 15 is missing: the first empty inner slot
             Case { 99, false, -1 }, // no row
         }) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Target(c.type, c.upgrade), c.slot);
    }
    // With 100 already a farm, this fills the whole range a farm prefers. The search falls back to
    // the first empty field slot in list order: 105, ahead of 110.
    for (int32_t slot : { 101, 102, 103, 104 })
        View(slot, 16);
    EXPECT_EQ(Target(16, false), 105) << "the farm's own slots are taken";
    // A new-building goal uses the same search. The slot is empty, so the move comes without a
    // menu.
    tasks->taskGoto(static_cast<int32_t>(TaskType::BUILD_BUILDING), 16);
    EXPECT_EQ(Seen(), (Moves_ { { 105, false } }));
}

}

