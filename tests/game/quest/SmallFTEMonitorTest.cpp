// The small feature tutorial monitor: its timer on the manual clock, which tutorials its
// mediator starts for which city and flags with the real tutorial engine, the done keys
// in the preference store, and the small jobs it does for the scripts' steps.
#include "tests/game/quest/TutorialFixture.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/BuildingLayer.h"
#include "game/city/City.h"
#include "game/city/GotoSlotNotication.h"
#include "game/city/Slot.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/VIPProxy.h"
#include "game/quest/BuildingQuestTutorialTask.h"
#include "game/quest/BuildingTutorialTask.h"
#include "game/quest/CollegeTutorialTask.h"
#include "game/quest/DragonSmallTutorialTask.h"
#include "game/quest/ForgeTutorialTask.h"
#include "game/quest/HospitalTutorialTask.h"
#include "game/quest/LeaderboardTutorialTask.h"
#include "game/quest/QuestTutorialTask.h"
#include "game/quest/RuneTutorialTask.h"
#include "game/quest/SkillTutorialTask.h"
#include "game/quest/SmallFTEMonitor.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/quest/SmallFteVipAnimation.h"
#include "game/quest/SpeedupTutorialTask.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TentTutorialTask.h"
#include "game/quest/TutorialDefaultHighlight.h"
#include "game/quest/TutorialSlotTargetMarker.h"
#include "game/quest/VipTutorialTask.h"
#include "game/quest/WishTreeTutorialTask.h"
#include "tests/game/city/CitySlots.h"
#include "tests/game/quest/QuestCity.h"
#include "ui/frame/ZRFrame.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <typeinfo>

namespace {

using namespace tutorialtest;
using Keys = SmallFTEMonitorMediator::Keys;

// Some tests spell this id out in literal keys such as "1234567_wishTreeFte", so both must change
// together.
constexpr int32_t PLAYER = 1234567;
// Every key suffix of the monitor, for listing what a check stored.
const std::string_view ALL_KEYS[] = { Keys::WISH_TREE, Keys::MARKET, Keys::BLACKSMITH, Keys::HALL_OF_WAR, Keys::EMBASSY, Keys::LEADERBOARD,
    Keys::VIP, Keys::HOSPITAL, Keys::TENT, Keys::MEDICAL_TENT, Keys::COLLEGE, Keys::SKILL, Keys::FORGE, Keys::RUNE, Keys::SPEEDUP,
    Keys::SMALL_DRAGON };

// The slots "goto_slot" asked for.
struct GotoSlots final : ZR::MVC::Mediator {
    // Mediator name under which the facade registers this recorder.
    GotoSlots() : Mediator("SmallFTEGotoSlots") { }
    std::vector<int32_t> slots;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { GotoSlotNotication::GOTO_SLOT, [this](const ZR::MVC::NotificationPtr& n) {
                      // A notification of another class is recorded as -99, so it breaks the
                      // comparison of slots instead of going unnoticed.
                      auto g = std::dynamic_pointer_cast<GotoSlotNotication>(n);
                      slots.push_back(g ? g->slot : -99);
                  } } };
    }
};

// Builds a small city with a real monitor and mediator, then lets tests call Check directly or
// drive the timer. Results are read from the running task, the abort flag of the view and the done
// keys in the preference store. Settings::InitDone gates the check, so the fixture controls when
// city changes may start a tutorial.
class SmallFTEMonitorTest : public TutorialFixture {
protected:
    // Building ids are their type ids; empty ground on the market, blacksmith, embassy and
    // hall of war slots.
    void SetUp() override
    {
        TutorialFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        // Only these five building types have a row. The marker test uses type 77 as one that has
        // none.
        gds->SetGDSText(GDS::GDS_buildings,
            "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,25\n9,Market,0,9,1,25\n10,Embassy,0,10,1,25\n11,Blacksmith,0,11,1,25\n"
            "12,HallOfWar,0,12,1,25\n");
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { gds, player, city, vip, std::make_shared<TaskProxy>() })
            facade.RegisterProxy(model);
        facade.RegisterMediator(gotos);
        player->playerVO->id = PLAYER;
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        main = engine::SceneObject::Create("MainGame");
        game = main->AddComponent<MainGame>();
        auto frameObject = engine::SceneObject::Create("frame", main);
        frame = frameObject->AddComponent<ZRFrame>();
        game->frame = frame;
        auto cityObject = engine::SceneObject::Create("City", main);
        cityView = cityObject->AddComponent<City>();
        // Slot 7 serves the market (type 9) and slot 8 the blacksmith (type 11); the marker test
        // depends on this pairing.
        auto layer = citytest::MakeLayer(cityObject, { "7", "8", "13", "14" });
        for (const auto& weak : layer->slotList) {
            auto slot = weak.Get();
            auto ground = engine::SceneObject::Create("ground")->AddComponent<BaseBuilding>();
            // A building row needs a slot holding empty ground. Taking the ground away is how a
            // later test leaves the rows without a target.
            slot->AddBuilding(ground, true);
            slot->SetVisible(true);
        }
        cityView->buildings = layer;
        game->city = cityView;
        Castle(10);
        auto object = engine::SceneObject::Create("smallFteMonitor", main);
        monitor = object->AddComponent<SmallFTEMonitor>();
        mediator = std::make_shared<SmallFTEMonitorMediator>(monitor);
        facade.RegisterMediator(mediator);
        // Raised only after the city is seeded and the mediator registered, so nothing starts
        // during the setup itself.
        Settings::InitDone = true;
        app.Step();
        // The tests drive the checks; the timer's own test starts it again.
        monitor->CancelInvoke();
    }
    void TearDown() override
    {
        // This flag and the two run flags are static and outlive the fixture, so a value left
        // behind would leak into the next test.
        Settings::InitDone = false;
        SkillTutorialTask::run = false;
        SpeedupTutorialTask::run = false;
        // The frame, the city and the monitor were all created under this object.
        engine::SceneObject::DestroyImmediate(main);
        TutorialFixture::TearDown();
    }

    // Seeds without the check the building notification runs.
    void Seed(int32_t type, int32_t level, int32_t slot)
    {
        // Restores the earlier value instead of assuming true, because SetUp calls Castle while
        // the flag is still false.
        const bool was = Settings::InitDone;
        Settings::InitDone = false;
        // The type doubles as the building id, so Castle(21) after Castle(10) addresses the same
        // building, id 1, in slot 0.
        questtest::SeedBuilding(*city, type, type, level, slot);
        Settings::InitDone = was;
    }
    void Castle(int32_t level) { Seed(1, level, 0); }
    void Check() { mediator->CheckIfStartTutorial(); }
    static bool Done(std::string_view suffix) { return engine::PlayerPrefs::HasKey(std::to_string(PLAYER) + std::string(suffix)); }
    // The result follows the order of ALL_KEYS, not the order in which keys were stored. Expected
    // lists with several keys must use that order too.
    static std::vector<std::string> StoredKeys()
    {
        std::vector<std::string> out;
        for (const auto suffix : ALL_KEYS)
            if (Done(suffix))
                out.emplace_back(suffix);
        return out;
    }
    // Compares the exact dynamic type, so a task of a derived class does not match. Market,
    // blacksmith and embassy all run as BuildingTutorialTask; tests tell them apart by the
    // building type in the first step's notification.
    template <typename Task>
    bool Running() const
    {
        const auto* task = proxy->CurrentTask().get();
        return task && typeid(*task) == typeid(Task);
    }
    std::string RunningName() const
    {
        const auto* task = proxy->CurrentTask().get();
        return task ? typeid(*task).name() : "none";
    }
    // Ends the running task and lets its speech box slide away.
    void EndTask()
    {
        // Stops the task without touching its done key, so the next check moves on to another
        // tutorial.
        proxy->StopCurrentTask();
        Settle();
    }
    // A building upgrade hint (three steps) shown up to its step index.
    void StartHint(int32_t atStep)
    {
        TaskGDS row;
        row.mission_type = 1;
        row.type_target = 9;
        row.count = 2;
        proxy->StartTask(std::make_shared<BuildingQuestTutorialTask>(row, false), true);
        // With atStep 0 the loop does not run and the hint stays on its first step, where a check
        // may replace it. With atStep 1 it advances once, to a step that blocks the check.
        for (int32_t i = 0; i < atStep; ++i)
            proxy->TriggerNextStep(false);
    }
    // The default highlight template's id; "" when not exactly one.
    std::string DefaultHighlight() const
    {
        std::string id;
        for (const auto& p : view->HighlightPrefabs)
            if (p.IsDefault) {
                if (!id.empty())
                    return "";
                id = p.ID;
            }
        return id;
    }
    // Counts journal lines equal to the whole text; a line that merely contains it is not counted.
    size_t Count(std::string_view line) const { return static_cast<size_t>(std::count(journal->lines.begin(), journal->lines.end(), line)); }

    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<VIPProxy> vip { std::make_shared<VIPProxy>() };
    std::shared_ptr<GotoSlots> gotos { std::make_shared<GotoSlots>() };
    std::shared_ptr<engine::SceneObject> main;
    std::shared_ptr<MainGame> game;
    std::shared_ptr<ZRFrame> frame;
    std::shared_ptr<City> cityView;
    std::shared_ptr<SmallFTEMonitor> monitor;
    std::shared_ptr<SmallFTEMonitorMediator> mediator;
};

TEST_F(SmallFTEMonitorTest, TheTimerRaisesEveryTwoSecondsOnlyAfterTheFirstTimeTutorialAndTapsDoNotMoveIt)
{
    int raised = 0;
    monitor->SubscribeInactivity([&] { ++raised; });
    monitor->ResetInactivityTimer();
    // 1.5 s, one frame and 0.3 s end shortly before the 2 s mark, and the next 0.25 s crosses it.
    // Had the tap restarted the timer, the raise would not come until about 3.5 s.
    app.StepFor(1.5);
    engine::Input::InjectMouseButton(0, true);
    app.Step();
    engine::Input::InjectMouseButton(0, false);
    app.StepFor(0.3);
    EXPECT_EQ(raised, 0);
    app.StepFor(0.25);
    EXPECT_EQ(raised, 1) << "2 s after the reset, the tap notwithstanding";
    app.StepFor(2);
    EXPECT_EQ(raised, 2);

    player->playerVO->fte_step = 20;
    // The timer started above is still repeating. Cancelling it makes the following reset the
    // thing under test, and 5 s would hold two raises if it had started one.
    monitor->CancelInvoke();
    monitor->ResetInactivityTimer();
    app.StepFor(5);
    EXPECT_EQ(raised, 2) << "no timer before the first-time tutorial is complete";
}

TEST_F(SmallFTEMonitorTest, TheRaiseRunsTheCheckWhileRegisteredAndNotOnceRemoved)
{
    // Castle seeds silently, so no tutorial starts until the timer raises.
    Castle(4);
    monitor->ResetInactivityTimer();
    app.StepFor(2.1);
    EXPECT_TRUE(Running<WishTreeTutorialTask>()) << RunningName();
    // Clears the way on purpose: with the wishing tree marked and stopped, the market would be
    // next if the mediator still listened during the two raises that follow.
    proxy->StopCurrentTask();
    ZR::MVC::Facade::Instance().RemoveMediator(std::string(SmallFTEMonitorMediator::NAME));
    app.StepFor(4);
    EXPECT_FALSE(proxy->CurrentTask()) << "the removed mediator no longer hears the monitor";
}

TEST_F(SmallFTEMonitorTest, AtCastleFourTheWishingTreeThenTheMarketThenTheBlacksmithThenTheEmbassyEachAfterThePreviousEnds)
{
    Castle(4);
    Check();
    ASSERT_TRUE(Running<WishTreeTutorialTask>()) << RunningName();
    EXPECT_TRUE(view->IsTaskAbordable);
    EXPECT_EQ(DefaultHighlight(), "AbordableDefault");
    // The key is stored as soon as the tutorial starts, not when it ends.
    EXPECT_EQ(StoredKeys(), (std::vector<std::string> { "_wishTreeFte" }));
    const auto wish = proxy->CurrentTask();
    Check();
    EXPECT_EQ(proxy->CurrentTask(), wish) << "a running small tutorial blocks the next";

    EndTask();
    Check();
    ASSERT_TRUE(Running<BuildingTutorialTask>()) << RunningName();
    // The building type travels as the body of the first step's start notification. The chain
    // gives 9, then 11, then 10. The cast throws if the body is not an int32_t.
    EXPECT_EQ(std::any_cast<int32_t>((*proxy->CurrentTask())[0].Notifications.SendOnStepStart->Obj()), 9);
    EndTask();
    Check();
    ASSERT_TRUE(Running<BuildingTutorialTask>()) << RunningName();
    EXPECT_EQ(std::any_cast<int32_t>((*proxy->CurrentTask())[0].Notifications.SendOnStepStart->Obj()), 11);
    EXPECT_EQ(StoredKeys(), (std::vector<std::string> { "_wishTreeFte", "_marketFte", "_blacksmithFte" }));
    EndTask();
    Check();
    ASSERT_TRUE(Running<BuildingTutorialTask>()) << "group B once A is done: the embassy";
    EXPECT_EQ(std::any_cast<int32_t>((*proxy->CurrentTask())[0].Notifications.SendOnStepStart->Obj()), 10);
    EndTask();
    // All four rows due at castle 4 now have their keys, so this check finds nothing to start.
    Check();
    EXPECT_FALSE(proxy->CurrentTask()) << "each runs once";
}

TEST_F(SmallFTEMonitorTest, TheDoneKeyIsThePlayerIdAndTheSuffixHoldingOne)
{
    Castle(4);
    // The value is deliberately not "1". The wishing tree is still skipped, and the market that
    // starts in its place stores "1".
    engine::PlayerPrefs::SetString("1234567_wishTreeFte", "anything");
    Check();
    EXPECT_EQ(engine::PlayerPrefs::GetString("1234567_marketFte"), "1");
    EXPECT_TRUE(Running<BuildingTutorialTask>()) << "only the key's presence counts";
}

// What one check starts and stores, by city and flags.
TEST_F(SmallFTEMonitorTest, EachCheckStartsOnlyTheFirstDueRowInOrderOfPrecedence)
{
    struct Case {
        const char* name;
        int32_t castle;
        std::vector<std::pair<int32_t, int32_t>> buildings; // type, level
        bool skill, speedup, vipActive;
        std::vector<std::string> keys;
        // Null means that the check must start nothing; the type is compared exactly otherwise.
        const std::type_info* running;
        bool abortable;
    };
    // Most cases use castle 9, which starts nothing by its level alone, as the case with the hall
    // of war already built shows. The buildings and flags listed therefore decide the result.
    // Cases with two candidates fix the precedence, and the single key expected proves that the
    // losing row was not marked.
    const Case cases[] = {
        { "castle 6: the leaderboard holds the hospital back", 6, { { 15, 1 } }, false, false, false, { "_leaderboardFte" },
            &typeid(LeaderboardTutorialTask), true },
        { "hospital and college: the hospital alone, the college waits", 9, { { 15, 1 }, { 14, 1 } }, false, false, false, { "_hospitalFte" },
            &typeid(HospitalTutorialTask), true },
        { "tents at level 0: the military tent alone", 9, { { 20, 0 }, { 22, 0 } }, false, false, false, { "_tentFte" }, &typeid(TentTutorialTask),
            true },
        { "the medical tent once the military one is done", 9, { { 22, 0 } }, false, false, false, { "_medicalTentFte" }, &typeid(TentTutorialTask),
            true },
        { "C holds the skill row back", 9, { { 14, 1 }, { 11, 1 } }, true, false, false, { "_collegeFte" }, &typeid(CollegeTutorialTask), true },
        { "the skill row holds the forge back", 9, { { 11, 1 } }, true, false, false, { "_skillFte" }, &typeid(SkillTutorialTask), false },
        { "C holds the forge back", 9, { { 15, 1 }, { 11, 1 } }, false, false, false, { "_hospitalFte" }, &typeid(HospitalTutorialTask), true },
        { "the forge alone", 9, { { 11, 1 } }, false, false, false, { "_forgeFte" }, &typeid(ForgeTutorialTask), true },
        { "runes before speed-ups", 20, {}, false, true, false, { "_runeFte" }, &typeid(RuneTutorialTask), true },
        { "VIP in group B holds C back", 9, { { 15, 1 } }, false, false, true, { "_vipFte" }, &typeid(VipTutorialTask), false },
        { "the hall of war by the embassy's level, not the castle's", 9, { { 10, 4 } }, false, false, false, { "_hallofwallFte" },
            &typeid(BuildingTutorialTask), true },
        { "the hall of war already built", 9, { { 10, 4 }, { 12, 1 } }, false, false, false, {}, nullptr, false },
        { "castle 4 with a market and a blacksmith: the wishing tree, group B waits", 4, { { 9, 1 }, { 11, 1 } }, false, false, false, { "_wishTreeFte" },
            &typeid(WishTreeTutorialTask), true },
        { "castle 21: nothing", 21, { { 15, 1 } }, true, true, true, {}, nullptr, false },
    };
    for (const Case& c : cases) {
        // Keys, running task and buildings of the previous case would each change what is due, so
        // all three are cleared first.
        engine::PlayerPrefs::DeleteAll();
        EndTask();
        city->City.buildings.clear();
        Castle(c.castle);
        // Puts a hospital (type 15) in slot 35, for example. All types used here land at 29 or
        // above, clear of the castle in slot 0 and of the ground slots 7, 8, 13 and 14.
        for (const auto& [type, level] : c.buildings)
            Seed(type, level, 20 + type);
        SkillTutorialTask::run = c.skill;
        SpeedupTutorialTask::run = c.speedup;
        vip->sfte_vip_active = c.vipActive ? 1 : 0;
        // An abortable case leaves "AbordableDefault" as the default template. Setting it back
        // lets a later case that cannot be aborted prove that it keeps "Default".
        MakeDefaultHighlight("Default");
        Check();
        EXPECT_EQ(StoredKeys(), c.keys) << c.name;
        if (!c.running) {
            EXPECT_FALSE(proxy->CurrentTask()) << c.name;
            continue;
        }
        const auto* task = proxy->CurrentTask().get();
        // The assertion leaves the whole test, so the dereference below is never reached with a
        // null task.
        ASSERT_TRUE(task) << c.name;
        EXPECT_TRUE(typeid(*task) == *c.running) << c.name << ": " << RunningName();
        EXPECT_EQ(view->IsTaskAbordable, c.abortable) << c.name;
        EXPECT_EQ(DefaultHighlight(), c.abortable ? "AbordableDefault" : "Default") << c.name;
    }
}

TEST_F(SmallFTEMonitorTest, ABuildingRowWithoutATargetSlotIsNotMarkedAndLetsTheNextRowStart)
{
    Castle(4);
    // With the wishing tree marked as done, the building rows come first in line at castle 4.
    engine::PlayerPrefs::SetString("1234567_wishTreeFte", "1");
    for (const auto& slot : cityView->SlotViews())
        slot->RemoveBuilding();
    // Makes a row of lower precedence due, so the test can tell skipping the building rows from
    // stopping at them.
    SpeedupTutorialTask::run = true;
    Check();
    EXPECT_FALSE(Done(Keys::MARKET)) << "waits for a check that finds a slot";
    EXPECT_FALSE(Done(Keys::BLACKSMITH));
    EXPECT_FALSE(Done(Keys::EMBASSY));
    EXPECT_TRUE(Done(Keys::SPEEDUP));
    const auto* task = proxy->CurrentTask().get();
    ASSERT_TRUE(task);
    EXPECT_TRUE(typeid(*task) == typeid(SpeedupTutorialTask)) << RunningName();
}

TEST_F(SmallFTEMonitorTest, AHintOnItsFirstStepIsStoppedAndClearedASecondStepHintBlocks)
{
    Castle(4);
    // The hint is past its first step, so the check must neither stop it nor store a key.
    StartHint(1);
    Check();
    EXPECT_TRUE(std::dynamic_pointer_cast<QuestTutorialTask>(proxy->CurrentTask())) << "a hint past its first step blocks";
    EXPECT_TRUE(StoredKeys().empty());

    StartHint(0);
    // Cleared after the hint has started, so the single "StartTutorial" counted below belongs to
    // the wishing tree and not to the hint.
    journal->lines.clear();
    Check();
    EXPECT_TRUE(Running<WishTreeTutorialTask>()) << RunningName();
    EXPECT_EQ(Count("StopTutorial task"), 1u) << "the hint is stopped";
    EXPECT_EQ(Count("StartTutorial"), 1u);
}

TEST_F(SmallFTEMonitorTest, TheCheckWaitsForStartUpTheCityAndNoWindowOrMenu)
{
    // The hospital is due at castle 10, so each refusal in the loop comes from the obstacle set by
    // that case.
    Seed(15, 1, 11);
    struct Case {
        const char* name;
        // set puts up one obstacle and reset takes it away again, so obstacles never overlap and
        // the final check runs with none.
        std::function<void()> set, reset;
    };
    const Case cases[] = {
        { "start-up not done", [] { Settings::InitDone = false; }, [] { Settings::InitDone = true; } },
        { "on the map", [] { MainGame::state = SceneState::MAP; }, [] { MainGame::state = SceneState::CITY; } },
        { "a window open", [this] { frame->windowLib.push_back({ "somewindow", nullptr }); }, [this] { frame->windowLib.clear(); } },
        { "castle above 20", [this] { Castle(21); }, [this] { Castle(10); } },
    };
    for (const Case& c : cases) {
        c.set();
        Check();
        EXPECT_FALSE(proxy->CurrentTask()) << c.name;
        c.reset();
    }
    Check();
    EXPECT_TRUE(Running<HospitalTutorialTask>()) << RunningName();
}

TEST_F(SmallFTEMonitorTest, TheSkillStartWhileAWindowIsOpenWaitsForTheFirstCheckAfterItCloses)
{
    frame->windowLib.push_back({ "levelup", nullptr });
    // The run flag stays set after the refused start and no key is stored, so the tutorial is
    // still due when a later check comes.
    SkillTutorialTask::run = true;
    DefaultNotication::Send(SkillTutorialTask::NotificationNames::SKILL_FTE_START);
    EXPECT_FALSE(proxy->CurrentTask());
    EXPECT_FALSE(Done(Keys::SKILL));
    frame->windowLib.clear();
    // No second start notification is sent; the timer's next raise, 2 s on, has to pick the
    // tutorial up.
    monitor->ResetInactivityTimer();
    app.StepFor(2.1);
    EXPECT_TRUE(Running<SkillTutorialTask>()) << RunningName();
    EXPECT_FALSE(view->IsTaskAbordable);
}

TEST_F(SmallFTEMonitorTest, TheStartNotificationsAndABuildingChangeRunTheCheck)
{
    for (std::string_view name : { VipTutorialTask::NotificationNames::SMALL_FTE_VIP_START, SpeedupTutorialTask::NotificationNames::SPEEDUP_FTE_START,
             std::string_view(CityProxy::UPDATE_BUILDING) }) {
        engine::PlayerPrefs::DeleteAll();
        EndTask();
        // Seeded silently, so the leaderboard can start only through the notification sent next.
        // It starts for all three names, since each merely runs the common check and the first due
        // row wins.
        Castle(6);
        DefaultNotication::Send(name);
        EXPECT_TRUE(Running<LeaderboardTutorialTask>()) << name;
    }
    engine::PlayerPrefs::DeleteAll();
    EndTask();
    // Calls the seeding helper directly with InitDone still true, unlike Castle, so the model's
    // own notification reaches the mediator.
    questtest::SeedBuilding(*city, 1, 1, 6, 0);
    EXPECT_TRUE(Running<LeaderboardTutorialTask>()) << "the city model's building notification";
}

TEST_F(SmallFTEMonitorTest, TheYoungDragonRunsOnceWhateverTheCastleAndBehindAFirstStepHintOnly)
{
    // A castle above 20 and an open window each stop the ordinary check. Both are in place here to
    // show that the dragon request ignores them.
    Castle(21);
    frame->windowLib.push_back({ "dragon", nullptr });
    StartHint(1);
    DefaultNotication::Send(DefaultNotication::OPEN_SMALL_DRAGON_FTE);
    // The refused request leaves no key, so the same notification can still start the tutorial
    // below.
    EXPECT_FALSE(Done(Keys::SMALL_DRAGON)) << "a hint past its first step blocks";
    StartHint(0);
    DefaultNotication::Send(DefaultNotication::OPEN_SMALL_DRAGON_FTE);
    ASSERT_TRUE(Running<DragonSmallTutorialTask>()) << RunningName();
    EXPECT_TRUE(view->IsTaskAbordable);
    EXPECT_TRUE(Done(Keys::SMALL_DRAGON));
    EXPECT_EQ(StoredKeys(), (std::vector<std::string> { "_smallDragonFte" }));
    EndTask();
    // No task is running any more, so the stored key alone turns this request down.
    DefaultNotication::Send(DefaultNotication::OPEN_SMALL_DRAGON_FTE);
    EXPECT_FALSE(proxy->CurrentTask()) << "once per player";
}

TEST_F(SmallFTEMonitorTest, TheSlotMarkerFollowsTheBuildingTypeAndStaysOne)
{
    // Wraps any body type, so the test can also send one that the mediator should ignore.
    auto notify = [](std::any body) {
        ZR::MVC::Facade::Instance().SendNotification(
            std::make_shared<ZR::MVC::Notification>(BuildingTutorialTask::NotificationNames::INIT_BUILD_SLOT_MARKER_NAME, std::move(body)));
    };
    // Counts the markers on the slot's object instead of testing for presence, so a duplicate
    // would show as 2.
    const auto markers = [this](int32_t slot) { return cityView->FindSlot(slot)->Object()->GetComponents<TutorialSlotTargetMarker>().size(); };
    notify(int32_t { 9 });
    ASSERT_EQ(markers(7), 1u);
    EXPECT_EQ(cityView->FindSlot(7)->Object()->GetComponent<TutorialSlotTargetMarker>()->ID, "SmallFTETutorialSlot");
    notify(int32_t { 9 });
    // The repeated 9 must not add a second marker to slot 7, and 11 then moves the marker to slot
    // 8.
    notify(int32_t { 11 });
    EXPECT_EQ(markers(7), 0u);
    EXPECT_EQ(markers(8), 1u) << "the earlier marker goes";
    // The same digits as text, not an int32_t; the marker stays where it is.
    notify(std::string("11"));
    EXPECT_EQ(markers(8), 1u) << "a body that is no building type changes nothing";
    // Unlike the text body this is a valid type, but it has no row and so no slot: the old marker
    // is removed and none replaces it.
    notify(int32_t { 77 });
    EXPECT_EQ(markers(8), 0u);
    EXPECT_FALSE(mediator->m_CurrentMarker.Get()) << "no slot for a type without a row";
}

TEST_F(SmallFTEMonitorTest, TheScriptsSmallJobsOpenTheCastleTheBlacksmithAndHighlightTheShrine)
{
    DefaultNotication::Send(SmallFTEMonitorMediator::NotificationNames::CLICK_CASTLE_FTE);
    // Sent before a blacksmith exists, which asks for slot -1. Once one is seeded in slot 8, the
    // same notification asks for 8. The leading 0 in the expected list is the castle's slot.
    DefaultNotication::Send(SmallFTEMonitorMediator::NotificationNames::OPEN_BLACKSMITH);
    Seed(11, 3, 8);
    DefaultNotication::Send(SmallFTEMonitorMediator::NotificationNames::OPEN_BLACKSMITH);
    EXPECT_EQ(gotos->slots, (std::vector<int32_t> { 0, -1, 8 }));

    // Sent while the city has no shrine, to check that the request is harmless then. The second
    // send, after the shrine is set, has to turn the effect on.
    DefaultNotication::Send(SmallFTEMonitorMediator::NotificationNames::OPEN_RUNE);
    auto shrine = engine::SceneObject::Create("goddess", cityView->ObjectPtr());
    engine::SceneObject::Create("Slot", shrine);
    auto goddess = shrine->AddComponent<BuildingGoddess>();
    cityView->goddess = goddess;
    DefaultNotication::Send(SmallFTEMonitorMediator::NotificationNames::OPEN_RUNE);
    EXPECT_TRUE(goddess->hitEffect) << "the shrine's looping highlight";
}

TEST_F(SmallFTEMonitorTest, TheVipStarsSwitchOffTwoSecondsAfterEachShow)
{
    auto stars = engine::SceneObject::Create("stars", main);
    stars->AddComponent<SmallFteVipAnimation>();
    app.StepFor(1.9);
    EXPECT_TRUE(stars->ActiveSelf());
    app.StepFor(0.2);
    EXPECT_FALSE(stars->ActiveSelf());
    // Showing the stars again starts a fresh 2 s: they are still on after 1.9 s and off after 2.1
    // s, as the first time.
    stars->SetActive(true);
    app.StepFor(1.9);
    EXPECT_TRUE(stars->ActiveSelf());
    app.StepFor(0.2);
    EXPECT_FALSE(stars->ActiveSelf());
}

}
