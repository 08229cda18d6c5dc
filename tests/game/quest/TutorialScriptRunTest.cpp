// The tutorial scripts run on the real tutorial engine, answered as their screens would
// answer them: each expected step is made ready by its awaited name and completed by a
// tap on its target, on the speech box or by its notification. A step out of order,
// missing or extra stalls the run or ends it early.
#include "tests/game/quest/TutorialFixture.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "game/city/Worker.h"
#include "game/city/WorkerNotication.h"
#include "game/quest/BuildingQuestTutorialTask.h"
#include "game/quest/BuildingTutorialTask.h"
#include "game/quest/CollegeTutorialTask.h"
#include "game/quest/DragonSmallTutorialTask.h"
#include "game/quest/DragonTutorialTask.h"
#include "game/quest/ForgeTutorialTask.h"
#include "game/quest/HospitalTutorialTask.h"
#include "game/quest/JoinAllianceTutorialTask.h"
#include "game/quest/LeaderboardTutorialTask.h"
#include "game/quest/NewFTETutorialTask.h"
#include "game/quest/ResearchQuestTutorialTask.h"
#include "game/quest/RuneTutorialTask.h"
#include "game/quest/SkillTutorialTask.h"
#include "game/quest/SmallGameTutorialTask.h"
#include "game/quest/SpeedupTutorialTask.h"
#include "game/quest/TentTutorialTask.h"
#include "game/quest/TroopQuestTutorialTask.h"
#include "game/quest/VipTutorialTask.h"
#include "game/quest/WishTreeTutorialTask.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace {

using namespace tutorialtest;

// One expected step: "say" (a speech, the box tapped), "tap T" (target T tapped),
// "on N" (completed by N); any of them may begin "after W " (made ready by W).
using Acts = std::vector<std::string>;

// Turns short texts into acts and plays them against a tutorial script, one act for each step.
// Parse splits a text, Place puts the targets it names on screen, and Run starts the task and
// answers each step by a notification or a tap. Run returns an empty string on success and
// otherwise says where it stopped, so a test compares the result with "". Placed targets stay
// until TearDown and are shared by all runs of one test.
struct Act {
    std::string wait, target, completes;
};

// "after show_free_noti on finishworker/10" gives wait "show_free_noti" and completes
// "finishworker/10". A plain "say" leaves all three fields empty, which Run takes as a speech. So
// does any word not known here, which means a typing error in an act is not reported as such.
Act Parse(const std::string& text)
{
    Act act;
    std::string rest = text;
    if (rest.rfind("after ", 0) == 0) {
        // The search starts at 6, the length of "after ". If no space follows the name, the name
        // runs to the end of the text and rest becomes empty.
        const auto space = rest.find(' ', 6);
        act.wait = rest.substr(6, space - 6);
        rest = space == std::string::npos ? "" : rest.substr(space + 1);
    }
    if (rest.rfind("tap ", 0) == 0)
        act.target = rest.substr(4);
    else if (rest.rfind("on ", 0) == 0)
        act.completes = rest.substr(3);
    return act;
}

class TutorialScriptRunTest : public TutorialFixture {
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        // Gives type 5 a table row, from which the building hint for type 5 can arrive at the
        // target BuildListItem_barracks.
        gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n5,Barracks,0,5,4,21\n");
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
    }
    static void Send(const std::string& name)
    {
        // "finishworker/T": a job of type T has finished.
        if (name.rfind(WorkerNotication::WORKER_FINISH, 0) == 0) {
            auto job = std::make_shared<ZRClient::Worker>();
            const auto slash = name.find('/');
            // The bare name counts as a research job. What follows a slash must be a number,
            // because std::stoi throws on anything else.
            job->type = slash == std::string::npos ? WorkerType::RESEARCH : static_cast<WorkerType>(std::stoi(name.substr(slash + 1)));
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::WORKER_FINISH, job));
            return;
        }
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>(name));
    }
    // Every target of the acts on screen at once, one per id, on a grid.
    void Place(const Acts& acts)
    {
        for (const auto& text : acts) {
            const auto act = Parse(text);
            // A target named by several acts, such as BuildButton, is placed once. Targets of an
            // earlier run in the same test are found here too and used again.
            if (act.target.empty() || at.count(act.target))
                continue;
            const int n = static_cast<int>(at.size());
            // Twelve columns, 100 apart. The 14th target has n = 13, so column 1 and row 1, which
            // puts it at (-460, 200).
            const engine::Vector2 local { -560.0f + 100.0f * static_cast<float>(n % 12), 300.0f - 100.0f * static_cast<float>(n / 12) };
            markers.push_back(Target(act.target, local.x, local.y)->ObjectPtr());
            at[act.target] = Screen(local.x, local.y);
        }
    }
    // Runs the task through the acts; returns where it stalled, empty when it ran to its end
    // exactly at the last act.
    std::string Run(std::shared_ptr<TutorialTaskVO> task, bool abortable, const Acts& acts)
    {
        // The targets must be on screen before the task starts, since its first step may already
        // look for one.
        Place(acts);
        proxy->StartTask(std::move(task), abortable);
        for (size_t i = 0; i < acts.size(); ++i) {
            const std::string where = "act " + std::to_string(i + 1) + " \"" + acts[i] + "\"";
            if (!proxy->CurrentTask())
                return where + ": the task has already ended";
            // An act that failed to complete its step shows up here, at the start of the next act.
            // The act named in the message is then the one after the cause.
            if (proxy->GetCurrentStepIndex() != static_cast<int32_t>(i))
                return where + ": at step index " + std::to_string(proxy->GetCurrentStepIndex()) + " ready " + std::to_string(view->isStepReady) + " box "
                    + std::to_string(quick->IsShowUI()) + " mouse " + std::to_string(camera->UseMouse);
            const auto act = Parse(acts[i]);
            Settle();
            if (!act.wait.empty()) {
                // Catches a script whose step does not wait for the name: it would be ready before
                // the name is sent.
                if (view->isStepReady)
                    return where + ": ready before " + act.wait;
                Send(act.wait);
                Frames(2);
                Settle();
            }
            // The opposite case: the step waits for something that the act does not mention, or
            // for a different name.
            if (!view->isStepReady)
                return where + ": not ready";
            if (!act.completes.empty())
                Send(act.completes);
            else if (!act.target.empty())
                Tap(at[act.target]);
            else {
                // A text still typing shows whole on the first tap; the next completes.
                Tap(Screen(300, -250));
                // Taps again only while the same step is current. If the first tap completed it, a
                // second one would fall on the next step.
                if (proxy->CurrentTask() && proxy->GetCurrentStepIndex() == static_cast<int32_t>(i))
                    Tap(Screen(300, -250));
            }
            // Gives the tutorial a few frames to move on before the next act checks the index.
            Frames(3);
        }
        // All acts are used up, so a task still running has more steps than expected, or its last
        // step was not completed.
        if (proxy->CurrentTask())
            return "the task goes on after the last act, at step index " + std::to_string(proxy->GetCurrentStepIndex());
        return {};
    }
    void TearDown() override
    {
        // The targets go first, while the fixture's scene is still up.
        for (auto& m : markers)
            engine::SceneObject::DestroyImmediate(m);
        TutorialFixture::TearDown();
    }
    // The script from its step index on.
    template <typename Task>
    static std::shared_ptr<TutorialTaskVO> From(size_t index)
    {
        // The steps are copied into a plain task, since the whole script is a local object. The
        // index counts from 0, so 37 starts at step 38, and it must not exceed the number of
        // steps.
        auto tail = std::make_shared<TutorialTaskVO>();
        Task whole;
        tail->assign(whole.begin() + static_cast<std::ptrdiff_t>(index), whole.end());
        return tail;
    }

    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    // The screen point of each placed target by its id. Its size also serves as the next free
    // place on the grid.
    std::map<std::string, engine::Vector2> at;
    // Kept only so that TearDown can destroy what Place created.
    std::vector<std::shared_ptr<engine::SceneObject>> markers;
};

// The nth line answers step n, so a line added or removed shifts all that follow. Step 12 takes
// the end of any job and is sent the bare name, while step 38 names type 10, the building job.
const Acts FIRST_TIME {
    "after introReady say",
    "say",
    "say",
    "after cityMoveToSlotComplete tap LoggingcampSlot",
    "after cityMoveToSlotComplete tap BuildListItem_loggingcamp",
    "tap BuildButton",
    "after show_free_noti tap FreeBuild",
    "say",
    "after cityMoveToSlotComplete tap BarracksSlot",
    "after cityMoveToSlotComplete tap BuildListItem_barracks",
    "tap BuildButton",
    "after show_free_noti on finishworker",
    "say",
    "after cityMoveToSlotComplete tap FarmSlot",
    "after cityMoveToSlotComplete tap BuildListItem_farm",
    "tap BuildButton",
    "after show_free_noti tap FreeBuild",
    "say",
    "after MenuListShowComplete tap CircleMenu_slot2",
    "tap TrainTroopsButton",
    "after reachendtime tap CollectTroopsButton",
    "say",
    "say",
    "tap SwitchToWorldButton",
    "after show_map_ready say",
    "after gotoExploreFogCellOk tap ExploreSmogCell",
    "after MenuListShowComplete tap CircleMenu_slot1",
    "say",
    "tap ExploreSmogCell",
    "after MenuListShowComplete tap CircleMenu_slot1",
    "tap SendTroops",
    "after GOTO_SELF_MAP_CASTLE_OK say",
    "tap SwitchToCityButton",
    "on show_city_ready",
    "after cityAdjustCameraComplete say",
    "after MenuListShowComplete tap CircleMenu_slot1",
    "tap BuildButton",
    "after show_free_noti on finishworker/10",
    "say",
    "say",
    "tap QuestHUDPortrait",
    "tap RecommendedQuestItemButton",
    "after taskViewClaimItemTransitionComplete tap DialogCloseButton",
    "say",
};

TEST_F(TutorialScriptRunTest, TheFirstTimeScriptRunsThroughItsFortyFourStepsSavingEachOnTheServer)
{
    // The task runs as not abortable here, unlike the small scripts below.
    EXPECT_EQ(Run(std::make_shared<NewFTETutorialTask>(), false, FIRST_TIME), "");
    Lines expected;
    for (int i = 1; i <= 44; ++i)
        expected.push_back(R"({"step":)" + std::to_string(i) + "}");
    EXPECT_EQ(Saved(), expected);
}

// Step 7 (index 6) and step 38 (index 37): ready on the free button's show, completed by
// its tap or a job's end, and at step 38 only by a building job's.
TEST_F(TutorialScriptRunTest, TheFreeFinishStepsWaitForTheButtonAndStepThirtyEightOnlyForABuildingJob)
{
    struct Case {
        const char* name;
        // An index into the script, one less than the step's number in the case name.
        size_t from;
        Acts acts;
    };
    const Case cases[] = {
        { "step 7 by a tap", 6, { "after show_free_noti tap FreeBuild", "say" } },
        { "step 7 by any job", 6, { "after show_free_noti on finishworker/20", "say" } },
        { "step 38 by a building job", 37, { "after show_free_noti on finishworker/10", "say" } },
        { "step 38 by a tap", 37, { "after show_free_noti tap FreeBuild", "say" } },
    };
    for (const Case& c : cases) {
        const auto tail = From<NewFTETutorialTask>(c.from);
        // Keeps the step under test and the speech after it. Run then ends at its second act,
        // which proves that the first one was completed.
        tail->erase(tail->begin() + 2, tail->end());
        EXPECT_EQ(Run(tail, false, c.acts), "") << c.name;
    }
    // Run expects every act to move the task on, so notifications that must change nothing are
    // sent by hand.
    const auto tail = From<NewFTETutorialTask>(37);
    proxy->StartTask(tail, false);
    Settle();
    // Sent first so that the step is ready. Otherwise the two job ends below could be ignored
    // merely because it was still waiting.
    Send("show_free_noti");
    Frames(2);
    Send("finishworker/20");
    Send("finishworker/41");
    Frames(3);
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0) << "a research or training job's end leaves step 38";
    // The same notification with type 10 does complete the step, so it was the job's type that
    // held the others back.
    Send("finishworker/10");
    Frames(3);
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 1);
}

TEST_F(TutorialScriptRunTest, StepThirtyFourShowsNothingAndTakesNoTapUntilTheCityIsShown)
{
    // Index 33 is step 34, so in the checks below index 0 means step 34 and index 1 means step 35.
    proxy->StartTask(From<NewFTETutorialTask>(33), false);
    Settle();
    EXPECT_FALSE(quick->IsShowUI()) << "no text";
    EXPECT_FALSE(view->currentStep.Highlights) << "no target";
    // The first point is the one Run uses to tap a speech box, the second lies well away from it.
    Tap(Screen(300, -250));
    Tap(Screen(-400, 200));
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0) << "taps do nothing";
    Send("show_city_ready");
    Frames(3);
    ASSERT_EQ(proxy->GetCurrentStepIndex(), 1);
    Settle();
    EXPECT_FALSE(view->isStepReady) << "step 35 waits for the camera";
    EXPECT_FALSE(quick->IsShowUI());
    // The awaited name only makes step 35 ready and brings up its text. It does not complete the
    // step.
    Send("cityAdjustCameraComplete");
    Frames(2);
    Settle();
    EXPECT_TRUE(view->isStepReady);
    EXPECT_TRUE(quick->IsShowUI()) << "its text shows";
}

TEST_F(TutorialScriptRunTest, TheSmallScriptsAndHintsRunThroughTheirSteps)
{
    struct Case {
        const char* name;
        // A function rather than a finished task, so each task is built when its turn comes in the
        // loop and not while the table is set up.
        std::function<std::shared_ptr<TutorialTaskVO>()> make;
        Acts acts;
    };
    // Fills only the type, the target and the count of a table row. The hints under test are built
    // from these, for example (2, 101, 5) leads to the target TroopItem_101.
    const auto row = [](int32_t type, int32_t target, int32_t count) {
        TaskGDS r;
        r.mission_type = type;
        r.type_target = target;
        r.count = count;
        return r;
    };
    const Case cases[] = {
        { "forge", [] { return std::make_shared<ForgeTutorialTask>(); },
            { "say", "after MenuListShowComplete tap CircleMenu_slot2", "tap ForgeWeaponButton", "tap FlangedButton", "tap DoResearch" } },
        { "rune", [] { return std::make_shared<RuneTutorialTask>(); },
            { "say", "after MenuListShowComplete tap CircleMenu_slot1", "tap RuneItemListButton", "tap RuneItemButton", "tap RuneActiveButton", "say" } },
        { "speed-up", [] { return std::make_shared<SpeedupTutorialTask>(); },
            { "say", "after MenuListShowComplete tap CircleMenu_slot1", "tap SpeedupItem_", "tap useSpeedup" } },
        { "skill", [] { return std::make_shared<SkillTutorialTask>(); }, { "say", "tap AvatarButton", "tap SkillButton" } },
        { "vip", [] { return std::make_shared<VipTutorialTask>(); }, { "say", "tap VipButton", "tap ActiveVipButton" } },
        { "wishing tree", [] { return std::make_shared<WishTreeTutorialTask>(); },
            { "say", "after cityMoveToSlotComplete tap WishTree", "after tween_wish_tree_ok_fte tap Wood", "say" } },
        { "market", [] { return std::make_shared<BuildingTutorialTask>(9); }, { "say", "after cityMoveToSlotComplete tap SmallFTETutorialSlot" } },
        { "leaderboard, college, hospital, tent, join alliance", [] {
             // Joins five short scripts into one task, to be answered by five speeches in a row.
             auto all = std::make_shared<TutorialTaskVO>();
             // The list copies each script as a plain TutorialTaskVO, so only its steps are kept,
             // and those are what gets joined.
             for (const TutorialTaskVO& t : std::initializer_list<TutorialTaskVO> { LeaderboardTutorialTask(), CollegeTutorialTask(), HospitalTutorialTask(),
                      TentTutorialTask(), JoinAllianceTutorialTask() })
                 all->insert(all->end(), t.begin(), t.end());
             return all;
         },
            { "say", "say", "say", "say", "say" } },
        { "dragon", [] { return std::make_shared<DragonTutorialTask>(); }, { "say", "say", "say" } },
        { "young dragon without a dragon", [] { return std::make_shared<DragonSmallTutorialTask>(); }, { "say", "tap BtnTravel" } },
        { "mini-game", [] { return std::make_shared<SmallGameTutorialTask>(); }, { "after goto_smallgame_position_fte_ok tap 5176235" } },
        { "building hint", [row] { return std::make_shared<BuildingQuestTutorialTask>(row(16, 5, 1), false); },
            { "tap QuestHUDLabel", "after cityMoveToSlotComplete tap QuestTutorialSlot", "after cityMoveToSlotComplete tap BuildListItem_barracks",
                "tap BuildButton" } },
        { "upgrade hint", [row] { return std::make_shared<BuildingQuestTutorialTask>(row(1, 5, 2), true); },
            { "after MenuListShowComplete tap CircleMenu_slot1", "tap BuildButton" } },
        { "troop hint", [row] { return std::make_shared<TroopQuestTutorialTask>(row(2, 101, 5), true); },
            { "after MenuListShowComplete tap CircleMenu_slot2", "tap TroopItem_101", "tap TrainTroopsButton" } },
        { "research hint", [row] { return std::make_shared<ResearchQuestTutorialTask>(row(3, 1004, 1), false); },
            { "tap QuestHUDLabel", "after MenuListShowComplete tap CircleMenu_slot2", "tap ResearchCat", "tap ResearchItem_1004", "tap DoResearch" } },
    };
    for (const Case& c : cases) {
        // A failure is reported with the case's name and the loop goes on, so one broken script
        // does not hide the others.
        EXPECT_EQ(Run(c.make(), true, c.acts), "") << c.name;
        // A stalled run leaves its task going. Stopping and clearing here keeps it out of the next
        // case, and after a run that ended by itself the stop does no harm.
        proxy->StopCurrentTask();
        view->Clear();
        Settle();
    }
}

// Checks Run itself: if it returned an empty string for acts that do not fit the script, the other
// tests here would prove nothing.
TEST_F(TutorialScriptRunTest, AStepOutOfOrderStallsTheRun)
{
    // The forge's third and fourth targets swapped: the tap on the fourth aborts.
    EXPECT_NE(Run(std::make_shared<ForgeTutorialTask>(), true,
                  { "say", "after MenuListShowComplete tap CircleMenu_slot2", "tap FlangedButton", "tap ForgeWeaponButton", "tap DoResearch" }),
        "");
}

}
