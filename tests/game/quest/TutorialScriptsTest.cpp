// The tutorial scripts as data: every step's text, target, sends, waits and completion,
// texts translated when the script is built, and the branches each script takes.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/MovePosNotification.h"
#include "game/city/MoveSlotNotication.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/quest/BuildingQuestTutorialTask.h"
#include "game/quest/BuildingTutorialTask.h"
#include "game/quest/CollegeTutorialTask.h"
#include "game/quest/DragonSmallTutorialTask.h"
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
#include "game/quest/TutorialTroops.h"
#include "engine/render/Animator.h"
#include "game/quest/VipTutorialTask.h"
#include "game/quest/WishTreeTutorialTask.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Texts are "<key>" unless set; none are formatted with arguments.
struct TableI18n final : II18n {
    std::map<std::string, std::string> texts;
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override
    {
        // A key with no entry comes back in angle brackets, fte.1 as <fte.1>, so an expected text
        // shows which key the script asked for.
        auto it = texts.find(std::string(key));
        return it == texts.end() ? "<" + std::string(key) + ">" : it->second;
    }
    bool Contain(std::string_view) override { return true; }
};

// One step as "text | target[/Slot][@angle][+bounds] | sends | waits | completes[/worker] | #step";
// a step without a highlight list shows "-" for its target.
std::string Describe(const TutorialStepVO& s)
{
    // A missing list keeps the dash, while a list that is present but empty gives an empty field,
    // so an expected line can tell the two apart. Several targets would be joined with no
    // separator.
    std::string target = "-";
    if (s.Highlights) {
        target.clear();
        for (const auto& h : *s.Highlights) {
            target += h.TargetID;
            if (!h.PrefabID.empty())
                target += "/" + h.PrefabID;
            // The cast drops any fraction, so an angle of 90.5 would print as @90; an angle of
            // exactly 0 prints nothing.
            if (h.Angle != 0)
                target += "@" + std::to_string(static_cast<int>(h.Angle));
            if (h.UseWidgetBounds)
                target += "+bounds";
            // Clickable and not a mesh renderer is the normal case and stays unprinted. Any other
            // combination adds !odd, so an expected line without that mark also checks both flags.
            if (!h.Clickable || h.IsMeshRenderer)
                target += "!odd";
        }
    }
    const auto& n = s.Notifications;
    std::string complete = n.CompleteStepIfReceived;
    if (n.CompleteStepWorkerType != 0)
        complete += "/" + std::to_string(n.CompleteStepWorkerType);
    // Empty fields keep their separators, so a step with only a target ends in bars and a trailing
    // space. Of the sent notification only the name is printed; its slot or body has to be checked
    // separately.
    std::string out = s.SpeechText + " | " + target + " | " + (n.SendOnStepStart ? n.SendOnStepStart->Name() : "") + " | "
        + n.WaitBeforeStepReady + " | " + complete;
    // The small scripts are expected without this last field, which also checks that their step
    // numbers stay 0.
    if (s.step != 0)
        out += " | #" + std::to_string(s.step);
    return out;
}

Lines Describe(const TutorialTaskVO& task)
{
    Lines out;
    for (const auto& s : task)
        out.push_back(Describe(s));
    return out;
}

class TutorialScriptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Service<II18n>::Install(i18n);
        // The rows pair with the ids used below: 5 and 14 lead to BuildListItem_barracks and
        // BuildListItem_college, in lower case although the table has capitals, while 77 is left
        // out to try a missing row.
        gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n5,Barracks,0,5,4,21\n14,College,0,14,1,21\n");
        // Type 10 makes unit 501 the trap behind CircleMenu_slot3, and type 1 puts unit 101 behind
        // CircleMenu_slot2. Unit 999 has no row and gets the troop's slot.
        gds->SetGDSText(GDS::GDS_units_levels, "ID,TYPE,TYPE_NAME,LEVEL,NAME\n101,1,infantry,1,t\n501,10,trap,1,t\n");
        gds->SetGDSText(GDS::GDS_research, "ID,TYPE,NAME,MAX_LEVEL\n1004,3,r,1\n");
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
    }
    // The facade and the service are reached through static calls, so what SetUp put into them
    // would otherwise outlive this fixture and reach the next test.
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
    }

    // Members are built in the order they stand and destroyed in reverse, so app exists before the
    // texts and the tables and outlives the fixture's hold on them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<TableI18n> i18n { std::make_shared<TableI18n>() };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
};

TEST_F(TutorialScriptsTest, TheFirstTimeScriptHasItsFortyFourStepsNumberedInOrder)
{
    // Entry i describes step i + 1, so #4 is task[3]; the tests below index the task with that
    // shift. Building repeats a run that ends in BuildButton and FreeBuild, completed by
    // finishworker, and only #38 also names a worker type.
    const Lines expected {
        "<fte.1> | - | initializeIntro | introReady |  | #1",
        "<fte.2> | - |  |  |  | #2",
        "<fte.3> | - | hideCitySmoke |  |  | #3",
        " | LoggingcampSlot/Slot | MOVE_SLOT | cityMoveToSlotComplete |  | #4",
        " | BuildListItem_loggingcamp |  | cityMoveToSlotComplete |  | #5",
        " | BuildButton |  |  |  | #6",
        " | FreeBuild+bounds |  | show_free_noti | finishworker | #7",
        "<fte.4> | - |  |  |  | #8",
        " | BarracksSlot/Slot | MOVE_SLOT | cityMoveToSlotComplete |  | #9",
        " | BuildListItem_barracks |  | cityMoveToSlotComplete |  | #10",
        " | BuildButton |  |  |  | #11",
        " | FreeBuild+bounds |  | show_free_noti | finishworker | #12",
        "<fte.5> | - |  |  |  | #13",
        " | FarmSlot/Slot | MOVE_SLOT | cityMoveToSlotComplete |  | #14",
        " | BuildListItem_farm |  | cityMoveToSlotComplete |  | #15",
        " | BuildButton |  |  |  | #16",
        " | FreeBuild+bounds |  | show_free_noti | finishworker | #17",
        "<fte.6> | - |  |  |  | #18",
        " | CircleMenu_slot2 | OPEN_BARRACK | MenuListShowComplete |  | #19",
        " | TrainTroopsButton |  |  |  | #20",
        " | CollectTroopsButton+bounds |  | reachendtime |  | #21",
        "<fte.7> | - |  |  |  | #22",
        "<fte.8> | - |  |  |  | #23",
        " | SwitchToWorldButton |  |  |  | #24",
        "<fte.9> | - |  | show_map_ready |  | #25",
        " | ExploreSmogCell | gotoExploreFogCell | gotoExploreFogCellOk |  | #26",
        " | CircleMenu_slot1 |  | MenuListShowComplete |  | #27",
        "<fte.10> | - |  |  |  | #28",
        " | ExploreSmogCell |  |  |  | #29",
        " | CircleMenu_slot1 |  | MenuListShowComplete |  | #30",
        " | SendTroops |  |  |  | #31",
        "<fte.11> | - | GOTO_SELF_MAP_CASTLE | GOTO_SELF_MAP_CASTLE_OK |  | #32",
        " | SwitchToCityButton |  |  |  | #33",
        " | - |  |  | show_city_ready | #34",
        "<fte.12> | - |  | cityAdjustCameraComplete |  | #35",
        " | CircleMenu_slot1 | openCastleMenu | MenuListShowComplete |  | #36",
        " | BuildButton |  |  |  | #37",
        " | FreeBuild+bounds |  | show_free_noti | finishworker/10 | #38",
        "<fte.13> | - |  |  |  | #39",
        "<fte.14> | - |  |  |  | #40",
        " | QuestHUDPortrait |  |  |  | #41",
        " | RecommendedQuestItemButton |  |  |  | #42",
        " | DialogCloseButton@180 |  | taskViewClaimItemTransitionComplete |  | #43",
        "<fte.15> | - |  |  |  | #44",
    };
    EXPECT_EQ(Describe(NewFTETutorialTask()), expected);
}

TEST_F(TutorialScriptsTest, TheFirstTimeMovesCarryTheirSlotAndTimeAndNoCallback)
{
    NewFTETutorialTask task;
    // Indexes 3, 8 and 13 are steps #4, #9 and #14, the three that send MOVE_SLOT. Describe shows
    // only that name, so slot and time are read from the notification itself.
    for (const auto& [index, slot] : std::vector<std::pair<size_t, int32_t>> { { 3, 101 }, { 8, 6 }, { 13, 102 } }) {
        // The cast gives null for a plain notification that merely carries the same name, and the
        // ASSERT then ends the test before move is dereferenced.
        auto move = std::dynamic_pointer_cast<MoveSlotNotication>(task[index].Notifications.SendOnStepStart);
        ASSERT_TRUE(move) << "step " << index + 1;
        EXPECT_EQ(move->slot, slot);
        EXPECT_FLOAT_EQ(move->time, 2.0f);
        EXPECT_FALSE(move->callback);
    }
}

TEST_F(TutorialScriptsTest, FirstTimeTextsOneToElevenLoseDoubledBracesAndKeepBadOnes)
{
    // Each doubled brace becomes a single one and the rest is kept: {{a}} }} turns into {a} },
    // while the lone } and {0} in fte.2 do not change. fte.12 has doubled braces too, to show that
    // it is left as it is.
    i18n->texts = { { "fte.1", "Hi {{lord}}" }, { "fte.2", "lone } and {0} stay" }, { "fte.11", "{{a}} }}" }, { "fte.12", "kept {{as is}}" } };
    NewFTETutorialTask task;
    EXPECT_EQ(task[0].SpeechText, "Hi {lord}");
    EXPECT_EQ(task[1].SpeechText, "lone } and {0} stay");
    // Steps are not numbered like their texts: fte.11 is spoken in step #32, index 31, and fte.12
    // in step #35, index 34.
    EXPECT_EQ(task[31].SpeechText, "{a} }");
    EXPECT_EQ(task[34].SpeechText, "kept {{as is}}") << "fte.12 is used as translated";

    i18n->texts["fte.1"] = "changed later";
    EXPECT_EQ(task[0].SpeechText, "Hi {lord}") << "translated when built";
}

TEST_F(TutorialScriptsTest, QuestHintsChooseTheirStepsByTheQuest)
{
    struct Case {
        const char* name;
        int32_t kind; // 0 building, 1 troop, 2 research
        int32_t type, target, count;
        // Passed as the constructor's second argument; where it is true, the leading QuestHUDLabel
        // step is left out.
        bool skip;
        Lines targets;
    };
    // Type 16 leads to a new building even with a count of 3. Type 1 does so with a count of 1,
    // but with 2 the college is upgraded through CircleMenu_slot1. A missing table row does not
    // shorten a script: the target loses its tail, as in BuildListItem_, or the troop's slot is
    // used.
    const Case cases[] = {
        { "construct by type 16", 0, 16, 5, 3, false, { "QuestHUDLabel", "QuestTutorialSlot/Slot", "BuildListItem_barracks", "BuildButton" } },
        { "construct by type 1 count 1", 0, 1, 14, 1, true, { "QuestTutorialSlot/Slot", "BuildListItem_college", "BuildButton" } },
        { "type 1 count 2 upgrades", 0, 1, 14, 2, false, { "QuestHUDLabel", "CircleMenu_slot1", "BuildButton" } },
        { "no building row", 0, 16, 77, 1, true, { "QuestTutorialSlot/Slot", "BuildListItem_", "BuildButton" } },
        { "trap", 1, 2, 501, 5, false, { "QuestHUDLabel", "CircleMenu_slot3", "TroopItem_501", "TrainTroopsButton" } },
        { "troop", 1, 21, 101, 5, true, { "CircleMenu_slot2", "TroopItem_101", "TrainTroopsButton" } },
        { "unit without a row", 1, 2, 999, 5, true, { "CircleMenu_slot2", "TroopItem_999", "TrainTroopsButton" } },
        { "research", 2, 3, 1004, 1, false, { "QuestHUDLabel", "CircleMenu_slot2", "ResearchCat3", "ResearchItem_1004", "DoResearch" } },
        { "research without a row", 2, 22, 88, 1, true, { "CircleMenu_slot2", "ResearchCat", "ResearchItem_88", "DoResearch" } },
    };
    for (const Case& c : cases) {
        TaskGDS row;
        row.mission_type = c.type;
        row.type_target = c.target;
        row.count = c.count;
        std::unique_ptr<QuestTutorialTask> task;
        if (c.kind == 0)
            task = std::make_unique<BuildingQuestTutorialTask>(row, c.skip);
        else if (c.kind == 1)
            task = std::make_unique<TroopQuestTutorialTask>(row, c.skip);
        else
            task = std::make_unique<ResearchQuestTutorialTask>(row, c.skip);
        Lines targets;
        for (const auto& s : *task) {
            // front() on an empty list is undefined, so the list and its size are asserted first.
            // This also holds each hint step to exactly one target.
            ASSERT_TRUE(s.Highlights) << c.name;
            ASSERT_EQ(s.Highlights->size(), 1u) << c.name;
            const auto& h = s.Highlights->front();
            targets.push_back(h.TargetID + (h.PrefabID.empty() ? "" : "/" + h.PrefabID));
        }
        EXPECT_EQ(targets, c.targets) << c.name;
        // The task keeps the row it was given, also when no table row matches the target, as with
        // 77, 999 and 88.
        EXPECT_EQ(task->m_taskGDS.type_target, c.target) << c.name;
    }
}

TEST_F(TutorialScriptsTest, TheQuestHintsSendAndWaitWhereTheirScreensAnswer)
{
    TaskGDS row;
    row.mission_type = 16;
    row.type_target = 5;
    EXPECT_EQ(Describe(BuildingQuestTutorialTask(row, true)),
        (Lines { " | QuestTutorialSlot/Slot | initBuildSlotMarker | cityMoveToSlotComplete | ", " | BuildListItem_barracks |  | cityMoveToSlotComplete | ",
            " | BuildButton |  |  | " }));
    // The same row, still with target 5, now means an upgrade because type 1 has a count of 4:
    // three steps shrink to two, and the first waits for the circle menu instead of the camera's
    // move to the slot.
    row.mission_type = 1;
    row.count = 4;
    EXPECT_EQ(Describe(BuildingQuestTutorialTask(row, true)), (Lines { " | CircleMenu_slot1 |  | MenuListShowComplete | ", " | BuildButton |  |  | " }));
}

TEST_F(TutorialScriptsTest, TheSmallScriptsHaveTheirTableSteps)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TutorialTaskVO>()> make;
        Lines steps;
    };
    // Where the fixture has no data the script still has its steps: the speed-up hint ends in a
    // bare SpeedupItem_ with no id after it. Building type 5 has no text in its first step and
    // type 9 has the market's, but both send the slot marker there and highlight the slot in the
    // second step.
    const Case cases[] = {
        { "forge", [] { return std::make_unique<ForgeTutorialTask>(); },
            { "<fte.blacksmith.tips> | - |  |  | ", " | CircleMenu_slot2 | OPEN_BLACKSMITH | MenuListShowComplete | ", " | ForgeWeaponButton |  |  | ",
                " | FlangedButton |  |  | ", " | DoResearch |  |  | " } },
        { "rune", [] { return std::make_unique<RuneTutorialTask>(); },
            { "<fte.rune.speech_1> | - |  |  | ", " | CircleMenu_slot1 | OPEN_RUNE | MenuListShowComplete | ", " | RuneItemListButton |  |  | ",
                " | RuneItemButton |  |  | ", " | RuneActiveButton |  |  | ", "<fte.rune.speech_2> | - |  |  | " } },
        { "speed-up without items", [] { return std::make_unique<SpeedupTutorialTask>(); },
            { "<fte.speedup.tips> | - |  |  | ", " | CircleMenu_slot1 | CLICK_CASTLE_FTE | MenuListShowComplete | ", " | SpeedupItem_ |  |  | ",
                " | useSpeedup@90 |  |  | " } },
        { "skill", [] { return std::make_unique<SkillTutorialTask>(); },
            { "<fte.skill.tips> | - |  |  | ", " | AvatarButton@-90+bounds |  |  | ", " | SkillButton@-90+bounds |  |  | " } },
        { "vip", [] { return std::make_unique<VipTutorialTask>(); },
            { "<fte.vip.tips> | - |  |  | ", " | VipButton@-90+bounds |  |  | ", " | ActiveVipButton+bounds |  |  | " } },
        { "wishing tree without a city", [] { return std::make_unique<WishTreeTutorialTask>(); },
            { "<fte.unlock.dialogue.wishtree1> | - |  |  | ", " | WishTree | MOVE_POS | cityMoveToSlotComplete | ", " | Wood |  | tween_wish_tree_ok_fte | ",
                "<fte.unlock.dialogue.wishtree2> | - |  |  | " } },
        { "leaderboard", [] { return std::make_unique<LeaderboardTutorialTask>(); }, { "<fte.unlock.dialogue.leaderboard> | - |  |  | " } },
        { "college", [] { return std::make_unique<CollegeTutorialTask>(); }, { "<fte.college.tips> | - |  |  | " } },
        { "hospital", [] { return std::make_unique<HospitalTutorialTask>(); }, { "<fte.unlock.dialogue.hospital> | - |  |  | " } },
        { "tent", [] { return std::make_unique<TentTutorialTask>(); }, { "<fte.unlock.dialogue.tent> | - |  |  | " } },
        { "join alliance", [] { return std::make_unique<JoinAllianceTutorialTask>(); }, { "<fte.alliance.teleport.speech1> | - |  |  | " } },
        { "mini-game", [] { return std::make_unique<SmallGameTutorialTask>(); }, { " | 5176235 |  | goto_smallgame_position_fte_ok | " } },
        { "building of another type, no slot", [] { return std::make_unique<BuildingTutorialTask>(5); },
            { " | - | INIT_BUILD_SLOT_MARKER_NAME |  | ", " | SmallFTETutorialSlot/Slot |  | cityMoveToSlotComplete | " } },
        { "market, no slot", [] { return std::make_unique<BuildingTutorialTask>(9); },
            { "<fte.unlock.dialogue.market> | - | INIT_BUILD_SLOT_MARKER_NAME |  | ", " | SmallFTETutorialSlot/Slot |  | cityMoveToSlotComplete | " } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(*c.make()), c.steps) << c.name;
}

TEST_F(TutorialScriptsTest, UnlockTextsByBuildingTypeAndTheTypeAsBody)
{
    for (const auto& [type, key] : std::vector<std::pair<int32_t, std::string>> { { 9, "market" }, { 10, "embassy" }, { 11, "blacksmith" }, { 12, "hallofwall" } }) {
        BuildingTutorialTask task(type);
        EXPECT_EQ(task[0].SpeechText, "<fte.unlock.dialogue." + key + ">");
        // The pointer form of any_cast gives null, not an exception, when the body is empty or of
        // another type. The match is exact, so the script has to store an int32_t. The pointer
        // refers into the notification, which task keeps alive here.
        const auto* body = std::any_cast<int32_t>(&task[0].Notifications.SendOnStepStart->Obj());
        ASSERT_TRUE(body);
        EXPECT_EQ(*body, type);
    }
    EXPECT_TRUE(BuildingTutorialTask(13)[0].SpeechText.empty()) << "no speech box";
}

TEST_F(TutorialScriptsTest, TheYoungDragonScriptEndsAfterTravelWhenTheDragonCannotTravel)
{
    // The largest time used below, NOW + 100'000, is 1'800'100'000 and still fits an int32_t,
    // whose maximum is 2'147'483'647.
    constexpr int32_t NOW = 1'800'000'000;
    Settings::SetServerTime(NOW);
    auto dragons = std::make_shared<DragonProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(dragons);
    EXPECT_EQ(DragonSmallTutorialTask().size(), 2u) << "no dragon";

    auto dragon = std::make_shared<DragonVO>();
    // The list shares this object, so the changes made through dragon in the loop are what the
    // next script sees.
    dragons->dragonList = { dragon };
    // The first three rows each spoil one condition: a trip with 600 seconds left, a pending
    // reward, or a love time that ended 5 seconds ago. In the last row all hold, and a reward
    // already claimed does not stand in the way.
    struct Case {
        const char* name;
        DragonStatus status;
        int32_t endTime, loveEndTime;
        DragonTravalRewardStatus reward;
        size_t steps;
    } cases[] = {
        { "travelling with time left", DragonStatus::TRAVALING, NOW + 600, NOW + 100'000, DragonTravalRewardStatus::NONE, 2 },
        { "a reward pending", DragonStatus::IDLE, 0, NOW + 100'000, DragonTravalRewardStatus::PENDING, 2 },
        { "no love", DragonStatus::IDLE, 0, NOW - 5, DragonTravalRewardStatus::NONE, 2 },
        { "ready to travel", DragonStatus::IDLE, 0, NOW + 100'000, DragonTravalRewardStatus::CLAIMED, 13 },
    };
    for (const Case& c : cases) {
        dragon->status = c.status;
        dragon->endTime = c.endTime;
        dragon->loveEndTime = c.loveEndTime;
        dragon->travalRewardStatus = c.reward;
        dragon->_maxLoveValue = 50;
        // The script settles its length while it is constructed, so the dragon's fields must be
        // set before this line.
        DragonSmallTutorialTask task;
        ASSERT_EQ(task.size(), c.steps) << c.name;
        // Index 2 is the first step the short script lacks and index 12 the last of the thirteen,
        // so the checks cover where the long branch starts and ends.
        if (c.steps == 13) {
            EXPECT_EQ(Describe(task[2]), " | ConfirmTravel |  |  | netErrorNotification");
            EXPECT_EQ(Describe(task[3]), " | GotoMapBtn |  | ALREADY_DRAGON_EYE | ");
            EXPECT_EQ(Describe(task[12]), "<fte.dragon_small_fte.speech_6> | - |  |  | ");
        }
    }
}

TEST_F(TutorialScriptsTest, TutorialTroopsWalkOnlyWhileTheirGroupIsActive)
{
    auto root = engine::SceneObject::Create("content");
    auto group = engine::SceneObject::Create("gather", root);
    group->SetActive(false);
    auto animator = group->AddComponent<engine::Animator>();
    auto troops = root->AddComponent<TutorialTroops>();
    troops->gatherWalkingGroup = group;
    troops->ShowGather();
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_TRUE(animator->IsTriggerSet("walking"));

    // Without the reset the trigger from the first call would still be set, and the last check
    // would fail whatever the second call did.
    animator->ResetTrigger("walking");
    // The group keeps its own active flag, but its parent is now off, so it is inactive in the
    // hierarchy. That state, not ActiveSelf, decides whether the walk is triggered.
    root->SetActive(false);
    troops->ShowGather();
    EXPECT_FALSE(animator->IsTriggerSet("walking")) << "the group is not active in the hierarchy";
    engine::SceneObject::DestroyImmediate(root);
}

}
