// The tutorial view and its mediator on the manual clock: how each kind of step is
// completed by taps and notifications, waiting steps, aborts and the worker filter.
#include "content/LanguageManager.h"
#include "game/city/Worker.h"
#include "game/city/WorkerNotication.h"
#include "tests/game/quest/TutorialFixture.h"

namespace {

using namespace tutorialtest;

class TutorialViewTest : public TutorialFixture {
protected:
    void Send(const std::string& name) { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>(name)); }
    std::shared_ptr<TutorialViewMediator> Mediator()
    {
        return std::dynamic_pointer_cast<TutorialViewMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(TutorialViewMediator::NAME));
    }
    // Asks the mediator anew at each call, because the list changes with the current step: an
    // awaited name joins the three permanent ones until it arrives or its step is passed.
    Lines Interests()
    {
        Lines out;
        for (const auto& i : Mediator()->ListNotificationInterests())
            out.push_back(i.Name);
        return out;
    }
    // Compares whole journal lines, so a step whose text merely starts with this one is not
    // counted.
    int Triggered(const std::string& text) const { return static_cast<int>(std::count(journal->lines.begin(), journal->lines.end(), "TriggerTutorialStep " + text)); }
};

TEST_F(TutorialViewTest, TheTemplateMakesOneHiddenViewWithItsMediatorTemplatesHandlerAndSpeechBox)
{
    ASSERT_TRUE(view);
    EXPECT_EQ(TutorialView::instance.Get(), view);
    EXPECT_FALSE(view->Object()->ActiveSelf());
    ASSERT_TRUE(Mediator());
    EXPECT_EQ(Interests(), (Lines { "TriggerTutorialStep", "StopTutorial", "StartTutorial" }));
    EXPECT_TRUE(view->HighlightsHandler());
    EXPECT_TRUE(view->SpeechBox.Get());
    Lines ids;
    for (const auto& p : view->HighlightPrefabs) {
        ids.push_back(p.ID);
        EXPECT_TRUE(p.Prefab) << p.ID;
    }
    EXPECT_EQ(ids, (Lines { "Slot", "Default", "AbordableDefault", "CircleDefault" }));
    EXPECT_TRUE(view->IsInteractivityEnabled());
    EXPECT_TRUE(camera->UseMouse && camera->UseTouch);
}

TEST_F(TutorialViewTest, AStepWithAnEmptyListAndNoTextIsCompletedByAnyTap)
{
    // An empty list is not a missing one: with neither targets nor text to hold the step, a tap at
    // any point passes it, so the two taps lead from step 0 over 1 to 2.
    Start({ Targets({}), Targets({}), Speech("last") });
    Frames(2);
    EXPECT_TRUE(view->Object()->ActiveSelf());
    EXPECT_TRUE(view->isStepReady);
    EXPECT_FALSE(quick->IsShowUI()) << "no text, no box";
    Tap(Screen(300, -200));
    Tap(Screen(-500, 250));
    EXPECT_EQ(Triggered("last"), 1);
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 2);
}

TEST_F(TutorialViewTest, AStepWithoutListButWithTextIsCompletedOnlyByTheBoxAndNeverAborts)
{
    // The task is started as abortable on purpose: a tap off the target could stop such a task,
    // and the test shows that a step with no highlight list is exempt.
    Start({ Speech("Hello"), Speech("World") }, true);
    Settle();
    ASSERT_TRUE(quick->IsShowUI());
    EXPECT_EQ(quick->CurrentContentId(), "tutorialSpeechBox");
    // The box's button covers the screen: a tap anywhere is a tap on it.
    Tap(Screen(500, -300));
    EXPECT_EQ(journal->lines, (Lines { "StartTutorial", "TriggerTutorialStep Hello", "TriggerTutorialStep World" }));
    Settle();
    EXPECT_TRUE(proxy->CurrentTask()) << "no abort without a highlight list";
    // Without the box nothing completes the step.
    view->SpeechBox.Get()->Clear();
    // With the box emptied the same tap finds no button, so the index stays at 1 and the task goes
    // on.
    Frames(2);
    Tap(Screen(500, -300));
    EXPECT_TRUE(proxy->CurrentTask());
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 1);
}

TEST_F(TutorialViewTest, OneTapOnTheBoxOfAStepWithOnlyUnclickableTargetsCompletesThatStepAlone)
{
    auto target = Target("t", 0, 0);
    Start({ Targets({ On("t", false) }, "Look"), Speech("next"), Speech("last") });
    Settle();
    ASSERT_TRUE(view->isStepReady);
    // The press arms the release, and the release is the box's button too.
    Tap(Screen(500, -300));
    // The tap could complete the step in two ways, and only one may count: with both, the index
    // would be 2 and "last" would already be triggered.
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 1);
    EXPECT_EQ(Triggered("last"), 0);
    Settle();
    Tap(Screen(500, -300));
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 2);
    // The task is stopped and the view cleared before the target is destroyed, so that no running
    // step still refers to it.
    proxy->StopCurrentTask();
    view->Clear();
    Frames(2);
    engine::SceneObject::DestroyImmediate(target->ObjectPtr());
}

TEST_F(TutorialViewTest, ACompletionNameArrivingTwiceInOneFramePassesOneStep)
{
    auto first = Speech("first");
    first.Notifications.CompleteStepIfReceived = "X";
    Start({ first, Speech("second"), Speech("third") });
    Settle();
    // The first X passes step 0. The second comes in the same frame and must not count against the
    // step that follows, or the index would be 2.
    Send("X");
    Send("X");
    Frames(3);
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 1);
}

// Step 1 completes on "X" or on a tap on its target; step 2 waits for "X".
TEST_F(TutorialViewTest, AStepWaitingForTheNameThatCompletedThePreviousOneIsShownAtOnce)
{
    for (const bool byNotification : { true, false }) {
        SCOPED_TRACE(byNotification ? "completed by X" : "completed by a tap");
        auto target = Target("t", 0, 0);
        auto first = Targets({ On("t") });
        first.Notifications.CompleteStepIfReceived = "X";
        auto second = Targets({ On("t") }, "second");
        second.Notifications.WaitBeforeStepReady = "X";
        Start({ first, second });
        Settle();
        if (byNotification)
            Send("X");
        else
            Tap(Screen(0, 0));
        Frames(3);
        EXPECT_EQ(proxy->GetCurrentStepIndex(), 1);
        // An X that completed step 0 also answers step 1's wait for X, so that step is ready at
        // once. After a tap no X has come yet: the step waits, the camera takes no mouse input and
        // X is listed once as an interest.
        EXPECT_EQ(view->isStepReady, byNotification);
        EXPECT_EQ(camera->UseMouse, byNotification) << "no input while the step waits";
        const Lines interests = Interests();
        EXPECT_EQ(std::count(interests.begin(), interests.end(), "X"), byNotification ? 0 : 1);
        if (!byNotification) {
            Send("X");
            // The name ends the wait, but readiness follows only with the next frame, so a tap
            // sent straight after it would come too early.
            EXPECT_FALSE(view->isStepReady) << "ready one frame after the awaited name";
            Frames(1);
            EXPECT_TRUE(view->isStepReady);
            EXPECT_TRUE(camera->UseMouse);
            EXPECT_EQ(Interests().size(), 3u);
        }
        proxy->StopCurrentTask();
        view->Clear();
        Frames(2);
        // The next pass creates a target with the same id, so this one has to be gone before then.
        engine::SceneObject::DestroyImmediate(target->ObjectPtr());
    }
}

TEST_F(TutorialViewTest, AStepCompletedBeforeItsAwaitedNameCameNoLongerWaitsForIt)
{
    auto target = Target("t", 0, 0);
    auto first = Targets({ On("t") });
    first.Notifications.WaitBeforeStepReady = "W";
    first.Notifications.CompleteStepIfReceived = "X";
    auto second = Targets({ On("t") }, "second");
    auto third = Targets({ On("t") }, "third");
    third.Notifications.WaitBeforeStepReady = "W";
    Start({ first, second, third });
    Settle();
    ASSERT_FALSE(view->isStepReady) << "the first step waits for W";
    // Completion does not need readiness: X passes step 0 while that step is still waiting for W.
    Send("X");
    Frames(3);
    ASSERT_EQ(proxy->GetCurrentStepIndex(), 1);
    const Lines interests = Interests();
    EXPECT_EQ(std::count(interests.begin(), interests.end(), "W"), 0) << "the passed step's wait went with it";
    Tap(Screen(0, 0));
    Frames(3);
    ASSERT_EQ(proxy->GetCurrentStepIndex(), 2);
    EXPECT_FALSE(view->isStepReady) << "the third step waits for a W of its own";
    Send("W");
    Frames(2);
    EXPECT_TRUE(view->isStepReady);
    proxy->StopCurrentTask();
    view->Clear();
    Frames(2);
    engine::SceneObject::DestroyImmediate(target->ObjectPtr());
}

TEST_F(TutorialViewTest, InAnAbortableTaskATapOnTheTargetCompletesAndATapElsewhereStopsAndClears)
{
    Target("t", 0, 0);
    Start({ Targets({ On("t") }, "one"), Targets({ On("t") }, "two") }, true);
    Settle();
    Tap(Screen(0, 0));
    EXPECT_EQ(Triggered("two"), 1);
    EXPECT_TRUE(proxy->CurrentTask()) << "the target's tap is no abort";
    Settle();
    // This point is off the target at 0, 0, so the tap stops the abortable task. The step's data,
    // the view and the camera's input are back to rest at once, while the box is checked only
    // after the frames have settled.
    Tap(Screen(400, -250));
    EXPECT_EQ(journal->lines.back(), "StopTutorial task");
    EXPECT_FALSE(proxy->CurrentTask());
    EXPECT_FALSE(view->currentStep.Highlights);
    EXPECT_EQ(view->currentStep.SpeechText, "");
    EXPECT_FALSE(view->Object()->ActiveSelf());
    EXPECT_TRUE(camera->UseMouse);
    Settle();
    EXPECT_FALSE(quick->IsShowUI());
}

TEST_F(TutorialViewTest, AWorkerNotificationCompletesOnlyForTheStepsWorkerType)
{
    // The test makes no object for this id, so the step is left to be completed by the
    // notification.
    auto step = Targets({ On("nothing") });
    step.Notifications.CompleteStepIfReceived = std::string(WorkerNotication::WORKER_FINISH);
    step.Notifications.CompleteStepWorkerType = static_cast<int32_t>(WorkerType::BUILDING);
    Start({ step, Speech("after") });
    Settle();
    const auto finish = [](WorkerType type) {
        auto job = std::make_shared<ZRClient::Worker>();
        job->type = type;
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_FINISH, job));
    };
    finish(WorkerType::RESEARCH);
    // There is no job here to read a type from; the filter has to take that as no match.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_FINISH, nullptr));
    Frames(3);
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0) << "a research job, or none, is no building job";
    finish(WorkerType::BUILDING);
    Frames(3);
    EXPECT_EQ(Triggered("after"), 1);
}

TEST_F(TutorialViewTest, InARightToLeftLanguageTheViewIsMirrored)
{
    // The view takes its mirroring from the language at the time it is built. The setting is
    // static, so English is restored before the ASSERT, which could otherwise end the test with
    // Arabic still set.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    auto mirrored = TutorialTemplates::BuildView(uiRoot);
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->Object()->LocalScale().x, -1);
    EXPECT_EQ(view->Object()->LocalScale().x, 1);
    EXPECT_EQ(TutorialView::instance.Get(), mirrored) << "the newest view is the one";
}

}
