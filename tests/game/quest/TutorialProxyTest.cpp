// The tutorial proxy through its notifications and the step saves the devserver records.
#include "tests/game/quest/TutorialFixture.h"

namespace {

using namespace tutorialtest;

// Calls the proxy directly and compares two records: the journal of tutorial notifications and the
// step saves. A step's number is saved when the step is passed, not when it is shown. Saved()
// hands back what came in since its last call, so each check covers just the calls before it.
class TutorialProxyTest : public TutorialFixture {
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        // The model alone: the view would complete and stop steps itself.
        ZR::MVC::Facade::Instance().RemoveMediator(TutorialViewMediator::NAME);
    }
    // Steps named "1", "2", ... with their own position as number.
    static std::vector<Step> Numbered(int count)
    {
        std::vector<Step> steps;
        for (int i = 1; i <= count; ++i) {
            auto s = Speech(std::to_string(i));
            s.step = i;
            steps.push_back(s);
        }
        return steps;
    }
};

TEST_F(TutorialProxyTest, ATaskWithoutStepsStartsAndStopsWithItselfAsBodyAndSavesNothing)
{
    Start({});
    EXPECT_EQ(journal->lines, (Lines { "StartTutorial", "StopTutorial task" }));
    EXPECT_FALSE(proxy->CurrentTask());
    EXPECT_EQ(Saved(), Lines {});
}

TEST_F(TutorialProxyTest, AOneStepTaskPassedByATapSavesItsNumberThenStops)
{
    auto s = Speech("only");
    s.step = 7;
    Start({ s });
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0);
    EXPECT_EQ(Saved(), Lines {}) << "nothing for the first shown step";
    // Passing the last step saves its number first and then ends the task, so no further
    // TriggerTutorialStep follows.
    proxy->TriggerNextStep(false);
    EXPECT_EQ(journal->lines, (Lines { "StartTutorial", "TriggerTutorialStep only", "StopTutorial task" }));
    EXPECT_EQ(Saved(), Lines { R"({"step":7})" });
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 1) << "a stop leaves the index";
}

// Steps 3 to 5 complete on "X", 6 on another name; a step number 0 is never saved.
TEST_F(TutorialProxyTest, ACompletionByNotificationPassesTheRunOfStepsOnTheSameNameATapOnlyOne)
{
    struct Case {
        const char* name;
        bool byNotification;
        int fifthNumber;
        Lines saved;
        std::string shown;
        int index;
    };
    const Case cases[] = {
        { "by X", true, 5, { R"({"step":5})" }, "6", 5 },
        { "by X, step 5 unnumbered", true, 0, {}, "6", 5 },
        { "by a tap", false, 5, { R"({"step":3})" }, "4", 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto steps = Numbered(7);
        for (int i : { 2, 3, 4 })
            steps[static_cast<size_t>(i)].Notifications.CompleteStepIfReceived = "X";
        // Zero in the second case. The run still passes steps 3 to 5 but saves nothing, as it does
        // not fall back to the number of step 3 or 4.
        steps[4].step = c.fifthNumber;
        // Step 6 completes on "x": the comparison is case-sensitive, so the run ends there.
        steps[5].Notifications.CompleteStepIfReceived = "x";
        Start(steps);
        // Two taps pass steps 1 and 2 and leave step 3, at index 2, as the current one.
        proxy->TriggerNextStep(false);
        proxy->TriggerNextStep(false);
        EXPECT_EQ(Saved(), (Lines { R"({"step":1})", R"({"step":2})" }));
        journal->lines.clear();
        // By notification the run goes from index 2 to 5 and saves only the last number passed, 5.
        // By a tap it goes to index 3 and saves 3.
        proxy->TriggerNextStep(c.byNotification);
        EXPECT_EQ(Saved(), c.saved);
        EXPECT_EQ(journal->lines, Lines { "TriggerTutorialStep " + c.shown });
        EXPECT_EQ(proxy->GetCurrentStepIndex(), c.index);
        // Steps 6 and 7 or more are still open here. The stop saves nothing, or the next case
        // would find more than steps 1 and 2 in its first check.
        proxy->StopCurrentTask();
        journal->lines.clear();
    }
}

TEST_F(TutorialProxyTest, TheFirstTimeNumberingSavesEachStepUpToFortyFourBeforeTheStop)
{
    Start(Numbered(44));
    for (int i = 0; i < 44; ++i)
        proxy->TriggerNextStep(false);
    Lines expected;
    for (int i = 1; i <= 44; ++i)
        expected.push_back("{\"step\":" + std::to_string(i) + "}");
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(journal->lines.back(), "StopTutorial task");
    // One StartTutorial, 44 TriggerTutorialStep and one StopTutorial make 46.
    EXPECT_EQ(journal->lines.size(), 46u);
    proxy->TriggerNextStep(false);
    EXPECT_EQ(journal->lines.size(), 46u) << "no task: nothing";
}

TEST_F(TutorialProxyTest, AStopWhileIdleHasNoBodyAndAStartOverARunningTaskSendsNoStop)
{
    // Before the first task the index is -1, which sets "never started" apart from "at the first
    // step".
    EXPECT_EQ(proxy->GetCurrentStepIndex(), -1);
    proxy->StopCurrentTask();
    EXPECT_EQ(journal->lines, Lines { "StopTutorial none" });
    journal->lines.clear();
    Start({ Speech("a"), Speech("b") });
    proxy->TriggerNextStep(false);
    // Replaces the running task while it is at index 1. The index must return to 0 and the steps
    // must be those of the new task.
    Start({ Speech("c") });
    EXPECT_EQ(journal->lines, (Lines { "StartTutorial", "TriggerTutorialStep a", "TriggerTutorialStep b", "StartTutorial", "TriggerTutorialStep c" }));
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0);
    ASSERT_TRUE(proxy->CurrentTask());
    EXPECT_EQ(proxy->CurrentTask()->front().SpeechText, "c");
}

TEST_F(TutorialProxyTest, RemovingTheProxyForgetsThatTheIntroWasSetUp)
{
    // The flag is static and outlives any one proxy, so only an explicit reset on removal can
    // clear it.
    TutorialProxy::initFTE = true;
    ZR::MVC::Facade::Instance().RemoveProxy(TutorialProxy::NAME);
    EXPECT_FALSE(TutorialProxy::initFTE);
}

}
