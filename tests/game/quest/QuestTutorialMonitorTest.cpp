// The quest hint monitor: its inactivity timer on the manual clock, and which hint the
// mediator starts for a quest in which city, with the real tutorial engine.
#include "tests/game/quest/TutorialFixture.h"
#include "game/city/City.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/hud/HudRegionTemplates.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/QuestTutorialMonitor.h"
#include "game/quest/QuestTutorialMonitorMediator.h"
#include "game/quest/TaskNotification.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskVO.h"
#include "game/quest/TroopQuestTutorialTask.h"
#include "tests/game/quest/QuestCity.h"
#include <gtest/gtest.h>

namespace {

using namespace tutorialtest;

// Registers real player, city and task proxies, then builds a MainGame and a HUD for the mediator
// to inspect. A test sends a quest through the facade with Goto and reads the outcome from the
// tutorial proxy of the base fixture.
class QuestTutorialMonitorTest : public TutorialFixture {
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterProxy(city);
        facade.RegisterProxy(std::make_shared<TaskProxy>());
        // Marks the first-time tutorial as complete; with a lower step the inactivity timer
        // refuses to run.
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        // Seeds building id 1, type 1, at level 10 in slot 0. That is the castle, at the highest
        // level that still gets hints.
        questtest::SeedBuilding(*city, 1, 1, 10, 0);
        main = engine::SceneObject::Create("MainGame");
        game = main->AddComponent<MainGame>();
        hud = engine::SceneObject::Create("Chrome");
        auto chrome = hud->AddComponent<Chrome>();
        HudRegionTemplates::BuildRegions(*chrome, hud);
        game->chrome = chrome;
        // The quest button has to be visible, since a hidden one holds hints back.
        chrome->bottom.Get()->SetQuestVisible(true);
        auto object = engine::SceneObject::Create("questMonitor", main);
        monitor = object->AddComponent<QuestTutorialMonitor>();
        mediator = std::make_shared<QuestTutorialMonitorMediator>(monitor);
        facade.RegisterMediator(mediator);
        app.Step();
    }
    void TearDown() override
    {
        for (auto& o : { main, hud })
            engine::SceneObject::DestroyImmediate(o);
        TutorialFixture::TearDown();
    }
    // Builds a quest in memory, with no content table behind it. The mediator chooses the hint
    // from the mission type and target set here.
    static std::shared_ptr<ZRClient::TaskVO> Quest(int32_t missionType, int32_t target, int32_t count = 1)
    {
        auto quest = std::make_shared<ZRClient::TaskVO>(ZRServer::ApiTaskVO {});
        quest->TaskGDS = std::make_shared<TaskGDS>();
        quest->TaskGDS->mission_type = missionType;
        quest->TaskGDS->type_target = target;
        quest->TaskGDS->count = count;
        return quest;
    }
    void Goto(const std::shared_ptr<ZRClient::TaskVO>& quest)
    {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<TaskNotification>(quest));
    }
    // Press and release fall in separate frames, so the monitor gets one frame with the button
    // down and one with it up.
    void PressPointer()
    {
        engine::Input::InjectMouseButton(0, true);
        app.Step();
        engine::Input::InjectMouseButton(0, false);
        app.Step();
    }
    // Returns "-" when there is no task, no step or no highlight on the first step, so a failed
    // expectation prints a readable value instead of dereferencing null.
    std::string FirstTarget() const
    {
        const auto task = proxy->CurrentTask();
        if (!task || task->empty() || !(*task)[0].Highlights || (*task)[0].Highlights->empty())
            return "-";
        return (*task)[0].Highlights->front().TargetID;
    }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<engine::SceneObject> main, hud;
    std::shared_ptr<MainGame> game;
    std::shared_ptr<QuestTutorialMonitor> monitor;
    std::shared_ptr<QuestTutorialMonitorMediator> mediator;
};

TEST_F(QuestTutorialMonitorTest, ATapPushesTheNextRaiseToSixSecondsAfterItThenItRepeats)
{
    int raised = 0;
    monitor->SubscribeInactivity([&] { ++raised; });
    monitor->ResetInactivityTimer(false);
    app.StepFor(5);
    PressPointer();
    // The tap comes about 5 s after the reset. Another 5.8 s stays below six seconds from the tap,
    // and the next 0.3 s crosses it. A timer still counting from the reset would have raised
    // during the 5.8 s.
    app.StepFor(5.8);
    EXPECT_EQ(raised, 0);
    app.StepFor(0.3);
    EXPECT_EQ(raised, 1);
    app.StepFor(6);
    EXPECT_EQ(raised, 2);
}

TEST_F(QuestTutorialMonitorTest, BeforeTheFirstTimeTutorialIsCompleteNoTimerRuns)
{
    player->playerVO->fte_step = 20;
    // SetUp ran with the done step, so a timer may already be pending. Cancelling it leaves the
    // reset below as the one possible source of a raise.
    monitor->CancelInvoke();
    int raised = 0;
    monitor->SubscribeInactivity([&] { ++raised; });
    monitor->ResetInactivityTimer(true);
    // 13 s spans more than two six-second periods, so a timer that had started would show up here.
    app.StepFor(13);
    EXPECT_EQ(raised, 0);
}

TEST_F(QuestTutorialMonitorTest, ATroopQuestWaitsForIdleTrainingThenStartsAtOnceWithoutTheHudStep)
{
    // The last argument says whether the barracks job is active. The same quest is refused while
    // it is true and accepted once it is false.
    questtest::SeedJob(*city, 7, WorkerType::BARRACKS, true);
    Goto(Quest(2, 101));
    EXPECT_FALSE(proxy->CurrentTask()) << "the barracks train";
    questtest::SeedJob(*city, 7, WorkerType::BARRACKS, false);
    Goto(Quest(2, 101));
    ASSERT_TRUE(std::dynamic_pointer_cast<TroopQuestTutorialTask>(proxy->CurrentTask()));
    // The first highlight is already a slot of the circle menu, which shows that no step pointing
    // at the HUD comes before it.
    EXPECT_EQ(FirstTarget(), "CircleMenu_slot2");
    EXPECT_TRUE(view->IsTaskAbordable);
}

TEST_F(QuestTutorialMonitorTest, HintsStopAboveCastleTenAndNeverComeForAMonsterQuest)
{
    struct Case {
        int castle;
        int missionType;
        bool started;
    };
    // Levels 10 and 11 with mission type 3 pin the limit as inclusive. The third case uses castle
    // 5, well below the limit, so its refusal can come from mission type 4 alone.
    for (const Case c : { Case { 10, 3, true }, Case { 11, 3, false }, Case { 5, 4, false } }) {
        // Drops the task of the previous case directly, because a running task would itself block
        // the next hint.
        proxy->currentTask.reset();
        questtest::SeedBuilding(*city, 1, 1, c.castle, 0);
        Goto(Quest(c.missionType, 1001));
        EXPECT_EQ(proxy->CurrentTask() != nullptr, c.started) << c.castle << " " << c.missionType;
    }
}

TEST_F(QuestTutorialMonitorTest, AQuestButtonNotShownOrARunningTaskHoldsTheHintBack)
{
    Start({ Speech("other") });
    const auto other = proxy->CurrentTask();
    Goto(Quest(3, 1001));
    EXPECT_EQ(proxy->CurrentTask(), other);
    // With the other task gone, the hidden quest button is the one remaining reason for the second
    // refusal.
    proxy->currentTask.reset();
    game->chrome.Get()->bottom.Get()->SetQuestVisible(false);
    Goto(Quest(3, 1001));
    EXPECT_FALSE(proxy->CurrentTask());
}

}
