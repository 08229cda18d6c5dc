// The quest rows: the timed row's button by state and its reward cells, the kingdom row's
// progress, button and cells, and the claim sequence of both.
#include "core/mvc/DefaultNotication.h"
#include "game/quest/TaskType.h"
#include "tests/game/GameFakes.h"
#include "tests/game/quest/TaskViewFixture.h"
#include <gtest/gtest.h>

namespace {

using questtest::TASK_NOW;
using questtest::TaskViewTest;
using Lines = std::vector<std::string>;

constexpr int32_t BUILDING = static_cast<int32_t>(TaskType::BUILDING);

// Follows one started special quest through three button states: speed-up without an alliance,
// help once there is one, and speed-up again after help was asked. The row object stays the same
// throughout.
TEST_F(TaskViewTest, ASpecialQuestOffersHelpOnlyInAnAllianceAndUntilHelpWasAsked)
{
    player->playerVO->setAllianceID(0);
    QuestJob(2, 5301, TASK_NOW + 600);
    SeedTimed(2, { { 1, 21, 1, "{{2,1,500,1}}", 3 } });
    ASSERT_TRUE(Open(int32_t { 2 }));
    auto row = Rows<AllianceTaskItem>().at(0);
    EXPECT_EQ(ButtonText(*row), "common.speedup") << "no alliance";
    EXPECT_TRUE(Shown(row->leftTime));
    EXPECT_FALSE(Shown(row->time));
    EXPECT_EQ(row->bg.Get()->GetColor(), AllianceTaskItem::TASK_ONGOING_COLOR);

    player->playerVO->setAllianceID(77);
    Wait(1);
    ASSERT_EQ(ButtonText(*row), "common.help");
    // The reply has to be in place before the click that asks for it. It repeats job 5301 with the
    // same end time but with for_help 1, which is what takes the help button away again.
    server.SetReply(16063, R"({"job":{"player_id":1001,"id":5301,"type":81,"start_time":)" + std::to_string(TASK_NOW - 100) + R"(,"end_time":)"
            + std::to_string(TASK_NOW + 600) + R"(,"status":1,"for_help":1}})");
    // Clears what opening the view sent, so that the body checked below belongs to this click.
    server.ClearReceived();
    row->onClickButton();
    Frames(2);
    EXPECT_EQ(Body(16063), R"({"job_id":5301,"alliance_id":77})");
    Wait(1);
    EXPECT_EQ(ButtonText(*row), "common.speedup");
}

// Seven entries compete for four cells. The second is dropped for its amount of 0 and the fourth
// for its last number of 0; neither uses up a cell, so the item comes second. The seventh is valid
// but finds no cell left.
TEST_F(TaskViewTest, TimedRewardsFollowTheKindTableAndSkipEmptyEntries)
{
    SeedTimed(2, { { 1, 21, 0, "{{2,7,300,1},{2,1,0,1},{1,4001,2,1},{2,3,10,0},{3,2,50,1},{4,1,9,1},{2,2,70,1}}" } });
    ASSERT_TRUE(Open(int32_t { 2 }));
    auto row = Rows<AllianceTaskItem>().at(0);
    EXPECT_EQ(Cells(*row), (Lines { "ico_xp +300", "item +2", "common_gold +50", "common_sliver +9" }))
        << "kind 2 id 7 is experience; amount 0 and a fourth number 0 are not shown; four cells";
    EXPECT_EQ(ButtonText(*row), "common.begin");
    // A quest still to do shows the time label; a started one shows leftTime in its place, as the
    // first test expects.
    EXPECT_TRUE(Shown(row->time));
    EXPECT_EQ(Text(row->time), "00:15:00");
    EXPECT_EQ(row->rewardBg.Get()->GetColor(), row->rewardBgColor);
}

// The reply's list is empty, so no quest follows the claimed one. The row must still stay in
// itemList until its sequence has played, and only then leave and let the empty notice appear.
TEST_F(TaskViewTest, AClaimedTimedQuestWithoutNewDataRemovesItsRowAfterTheFlip)
{
    // Ends one second before TASK_NOW, so the started quest is complete and its button claims.
    QuestJob(2, 5301, TASK_NOW - 1);
    SeedTimed(2, { { 1, 21, 1 } });
    ASSERT_TRUE(Open(int32_t { 2 }));
    auto row = Rows<AllianceTaskItem>().at(0);
    ASSERT_EQ(ButtonText(*row), "common.claim");
    EXPECT_EQ(row->bg.Get()->GetColor(), AllianceTaskItem::TASK_COMPLETE_COLOR);
    server.SetReply(16092, R"({"refresh":)" + std::to_string(TASK_NOW + 3600) + R"(,"list":[]})");
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "taskViewClaimItemTransitionComplete" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    row->onClickButton();
    // Enough frames for the reply to arrive and the sequence to start, but not to finish, so the
    // state in between can be checked. The five seconds waited further down outlast the sequence.
    Frames(2);
    ASSERT_TRUE(row->isAcceptAnimation());
    EXPECT_TRUE(Shown(row->reward)) << "the panel opens";
    EXPECT_EQ(view->itemList.size(), 1u) << "kept while it claims";
    Wait(5);
    // The test's own shared pointer keeps the row readable after the view has dropped it; the
    // missing Object() is how its removal shows.
    EXPECT_FALSE(row->Object());
    EXPECT_TRUE(view->itemList.empty());
    EXPECT_TRUE(Shown(view->emptyWarning));
    EXPECT_TRUE(Shown(view->lblEmptyWarning));
    EXPECT_FALSE(names->seen.empty());
}

// Experience comes first, then food, wood, stone and ore. The second quest has all five for four
// cells, so the last one is left out.
TEST_F(TaskViewTest, KingdomRewardCellsFillFromTheFirstAndStopWhenTheCellsRunOut)
{
    auto items = Kingdom(1, BUILDING, 0, 2, false);
    // Kingdom gives a quest 100 experience, as the second row shows. Set to 0 it takes no cell,
    // and the items start at the first.
    items.current_gds->reward_exp = 0;
    items.current_gds->item_id1 = 4001;
    items.current_gds->item_count1 = 2;
    items.current_gds->item_id2 = 4002;
    items.current_gds->item_count2 = 1500;
    auto many = Kingdom(2, BUILDING, 0, 2, false);
    many.current_gds->reward_food = 10;
    many.current_gds->reward_wood = 20;
    many.current_gds->reward_stone = 30;
    many.current_gds->reward_ore = 40;
    tasks->initPlayerTasks({ items, many });
    ASSERT_TRUE(Open());
    auto rows = Rows<TaskItem>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Cells(*rows[0]), (Lines { "item +2", "item +1,500" }));
    EXPECT_EQ(Cells(*rows[1]), (Lines { "ico_xp +100", "ico_food +10", "ico_wood +20", "ico_stone +30" })) << "no cell is left for the ore";
}

// A complete quest shows its goal on both sides whatever its count: 12 of 3000 reads 3,000/3,000.
// Completion also decides the button first, so a hero level, which has none while open, still gets
// one to claim.
TEST_F(TaskViewTest, KingdomProgressAndButtonFollowTheGoalKind)
{
    struct Case {
        const char* name;
        int32_t type, count, goal;
        bool complete;
        const char* progress;
        const char* button; // "" when hidden
    };
    const Case cases[] = {
        { "a building goal", BUILDING, 1500, 3000, false, "1,500/3,000", "common.goto" },
        { "complete: the goal itself", BUILDING, 12, 3000, true, "3,000/3,000", "common.claim" },
        { "joining an alliance has no progress", static_cast<int32_t>(TaskType::JOIN_ALLIANCE), 0, 1, false, "", "common.goto" },
        { "a hero level has no button", static_cast<int32_t>(TaskType::HERO_LEVEL), 3, 5, false, "3/5", "" },
        { "a complete hero level claims", static_cast<int32_t>(TaskType::HERO_LEVEL), 3, 5, true, "5/5", "common.claim" },
    };
    std::vector<ZRServer::ApiTaskVO> quests;
    // Ids start at 1 because the proxy drops quests with id 0; a dropped quest would leave one row
    // too few and shift the others against their cases.
    for (size_t i = 0; i < std::size(cases); ++i)
        quests.push_back(Kingdom(static_cast<int32_t>(i + 1), cases[i].type, cases[i].count, cases[i].goal, cases[i].complete));
    tasks->initPlayerTasks(quests);
    ASSERT_TRUE(Open());
    auto rows = Rows<TaskItem>();
    // Rows and cases are paired by index below, so the counts have to agree before going on.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(Text(rows[i]->number), cases[i].progress);
        // A hidden button is read as an empty text, so that a leftover label on it does not count.
        EXPECT_EQ(Shown(rows[i]->button) ? ButtonText(*rows[i]) : "", cases[i].button);
    }
}

// Three clicks may send only one request: two come before any reply and the third after a few
// frames, with the claim under way. The new quest is held in acceptTempVO while the row still
// shows the old text, and becomes taskVO by the end of the sequence.
TEST_F(TaskViewTest, AKingdomClaimSendsOneRequestAndShowsTheNewQuestOnlyAfterTheFlipBack)
{
    tasks->initPlayerTasks({ Kingdom(1, BUILDING, 2, 2, true), Kingdom(2, BUILDING, 0, 2, false) });
    ASSERT_TRUE(Open());
    auto row = Rows<TaskItem>().at(0);
    const std::string before = Text(row->desc);
    auto next = Kingdom(7, static_cast<int32_t>(TaskType::RESEARCH), 0, 1, false);
    // Quest 7 takes the claimed quest's place and quest 2 comes back unchanged, so the first row
    // has a successor to show and is not removed.
    server.SetReply(13152, R"({"mission_list":[{"type":0,"mtype":1,"id":7,"count":0,"status":0,"current_gds":{"mission_id":7,"mission_type":3,"type_target":1004,"count":1,"reward_exp":5}},)"
                           R"({"type":0,"mtype":1,"id":2,"count":0,"status":0,"current_gds":{"mission_id":2,"mission_type":1,"type_target":1,"count":2,"reward_exp":100}}]})");
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "taskViewClaimItemTransitionComplete" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    server.ClearReceived();
    row->onClickButton();
    row->onClickButton();
    Frames(3);
    row->onClickButton();
    Frames(2);
    EXPECT_EQ(Count(13152), 1);
    EXPECT_EQ(Body(13152), R"({"mission_id":1})");
    ASSERT_TRUE(row->isAcceptAnimation());
    EXPECT_EQ(Text(row->desc), before) << "the new list waits";
    ASSERT_TRUE(row->acceptTempVO);
    Wait(5);
    EXPECT_FALSE(row->isAcceptAnimation());
    EXPECT_EQ(row->taskVO->id, 7);
    EXPECT_NE(Text(row->desc), before);
    EXPECT_TRUE(Enabled(*row));
    EXPECT_EQ(names->seen.size(), 2u) << "the flip and the flip back";
}

// A claim whose reply leaves the claimed row no place: the row plays its sequence to the
// end, tells the dialog (the first-time tutorial waits for that), and leaves; the rows
// left show the reply's quests with their buttons usable.
TEST_F(TaskViewTest, AKingdomClaimWhoseReplyDropsItsRowEndsItsSequenceAndTheRowLeaves)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiTaskVO> before;
        size_t claimed;
        const char* missionList;
        std::vector<int32_t> after;
    };
    // In the first case quest 5 is claimed from the second row and the reply holds only quest 7.
    // The first row takes 7 over, which leaves the claimed row without a quest. In the second case
    // no row is left at all.
    const Case cases[] = {
        { "only the next quest, the claimed one second", { Kingdom(6, BUILDING, 1, 3, false, true), Kingdom(5, BUILDING, 1, 1, true) }, 1,
            R"([{"type":0,"mtype":1,"id":7,"count":0,"status":0,"current_gds":{"mission_id":7,"mission_type":3,"type_target":1004,"count":1,"reward_exp":5}}])",
            { 7 } },
        { "an empty list", { Kingdom(5, BUILDING, 1, 1, true) }, 0, "[]", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tasks->initPlayerTasks(c.before);
        ASSERT_TRUE(Open());
        auto row = Rows<TaskItem>().at(c.claimed);
        server.SetReply(13152, std::string(R"({"mission_list":)") + c.missionList + "}");
        auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "taskViewClaimItemTransitionComplete" });
        ZR::MVC::Facade::Instance().RegisterMediator(names);
        row->onClickButton();
        Frames(3);
        ASSERT_TRUE(row->isAcceptAnimation());
        EXPECT_EQ(view->itemList.back(), row) << "kept at the end while it claims";
        Wait(5);
        // One notification and not two: a row that leaves makes the flip but no flip back, unlike
        // one that goes on to show another quest.
        EXPECT_EQ(names->seen.size(), 1u) << "the sequence ended";
        EXPECT_FALSE(row->Object()) << "the row left";
        std::vector<int32_t> shown;
        for (const auto& left : Rows<TaskItem>()) {
            // Checked before taskVO is read, since a null row would be dereferenced on the next
            // line.
            ASSERT_TRUE(left && left->Object());
            shown.push_back(left->taskVO->id);
            EXPECT_TRUE(Enabled(*left));
            EXPECT_FALSE(left->isAcceptAnimation());
        }
        EXPECT_EQ(shown, c.after);
        EXPECT_EQ(Shown(view->emptyWarning), c.after.empty());
        EXPECT_FALSE(Shown(view->lblEmptyWarning)) << "no countdown on the kingdom tab";
        // Each case registers a new mediator and opens the view anew, so the old one is removed by
        // name and the window closed before the next round.
        ZR::MVC::Facade::Instance().RemoveMediator(names->MediatorName());
        frame->CloseAllOpenWindows();
        Frames(2);
    }
}

// Rewards or not, the claim sequence goes on to the flip and shows the next quest.
TEST_F(TaskViewTest, AKingdomClaimWithoutRewardCellsStillEndsWithTheNextQuest)
{
    // Two ways to have nothing to show: without rewards the quest's only amount is set to 0,
    // without cells the row has nowhere to put an amount that does exist. The sequence must not
    // depend on a cell being there to animate.
    struct Case {
        const char* name;
        bool rewards;
        bool cells;
    };
    const Case cases[] = {
        { "a quest without rewards: every cell hidden", false, true },
        { "a row without reward cells", true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto quest = Kingdom(1, BUILDING, 2, 2, true);
        if (!c.rewards)
            quest.current_gds->reward_exp = 0;
        tasks->initPlayerTasks({ quest });
        ASSERT_TRUE(Open());
        auto row = Rows<TaskItem>().at(0);
        // Done after opening, because the row with its cells exists only from then on.
        if (!c.cells)
            row->rewardItems.clear();
        EXPECT_TRUE(Cells(*row).empty());
        server.SetReply(13152, R"({"mission_list":[{"type":0,"mtype":1,"id":7,"count":0,"status":0,"current_gds":{"mission_id":7,"mission_type":3,"type_target":1004,"count":1,"reward_exp":5}}]})");
        auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "taskViewClaimItemTransitionComplete" });
        ZR::MVC::Facade::Instance().RegisterMediator(names);
        row->onClickButton();
        Frames(3);
        ASSERT_TRUE(row->isAcceptAnimation());
        Wait(5);
        EXPECT_FALSE(row->isAcceptAnimation());
        // The panel opened for the claim has to be closed again by the time the next quest is
        // shown.
        EXPECT_EQ(row->ExtendStatus, TaskExtendItem::CLOSED);
        EXPECT_EQ(row->taskVO->id, 7);
        EXPECT_EQ(ButtonText(*row), "common.goto");
        EXPECT_TRUE(Enabled(*row));
        EXPECT_EQ(names->seen.size(), 2u) << "the flip and the flip back";
        ZR::MVC::Facade::Instance().RemoveMediator(names->MediatorName());
        frame->CloseAllOpenWindows();
        Frames(2);
    }
}

// A row's variant is settled when it is made, while its quest can change. Row 0 was made for a
// recommended quest and stays TaskRecommendItem with the plain quest 3; row 1 stays TaskItem
// although quest 4 is recommended. Only the third row, which did not exist before, is made to suit
// its quest.
TEST_F(TaskViewTest, ARowKeepsItsVariantWhenReusedForAnotherQuest)
{
    tasks->initPlayerTasks({ Kingdom(1, BUILDING, 0, 2, false, true), Kingdom(2, BUILDING, 0, 2, false) });
    ASSERT_TRUE(Open());
    auto rows = Rows<TaskItem>();
    ASSERT_EQ(rows.at(0)->Type(), "TaskRecommendItem");
    EXPECT_EQ(Text(std::dynamic_pointer_cast<TaskRecommendItem>(rows[0])->title), "common.recommend");
    tasks->initPlayerTasks({ Kingdom(3, BUILDING, 0, 2, false), Kingdom(4, BUILDING, 0, 2, false, true), Kingdom(5, BUILDING, 0, 2, false, true) });
    auto after = Rows<TaskItem>();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], rows[0]) << "reused by index";
    EXPECT_EQ(after[0]->Type(), "TaskRecommendItem");
    EXPECT_EQ(after[1]->Type(), "TaskItem");
    EXPECT_EQ(after[2]->Type(), "TaskRecommendItem") << "made for the recommended quest";
    EXPECT_EQ(after[0]->taskVO->id, 3);
}

// Opening reports OPEN and the full height straight after the tap, but closing passes through
// CLOSING and reaches CLOSED only once it has played. A tap in that phase must not open the panel
// again.
TEST_F(TaskViewTest, ABodyTapOpensAndClosesThePanelAndAClosingPanelIgnoresTaps)
{
    tasks->initPlayerTasks({ Kingdom(1, BUILDING, 0, 2, false) });
    ASSERT_TRUE(Open());
    auto row = Rows<TaskItem>().at(0);
    // Taken while the panel is closed, as both the open height and the height being closed to are
    // checked against it.
    const float body = row->getHeight();
    row->onClickBody();
    EXPECT_EQ(row->ExtendStatus, TaskExtendItem::OPEN);
    EXPECT_TRUE(Shown(row->reward));
    EXPECT_FLOAT_EQ(row->getHeight(), row->getExtendedHeight());
    EXPECT_FLOAT_EQ(row->getExtendedHeight(), 130 + body + 6);
    // Lets the opening play out, so that the next tap meets a panel at rest.
    Wait(0.5);
    row->onClickBody();
    EXPECT_EQ(row->ExtendStatus, TaskExtendItem::CLOSING);
    // Already the closed height, although the panel is still on its way there.
    EXPECT_FLOAT_EQ(row->getAcceptingHeight(), body);
    row->onClickBody();
    EXPECT_EQ(row->ExtendStatus, TaskExtendItem::CLOSING) << "a closing panel is left alone";
    Wait(0.5);
    EXPECT_EQ(row->ExtendStatus, TaskExtendItem::CLOSED);
    EXPECT_FALSE(Shown(row->reward));
    // Compared with a tolerance, since the angle is a floating-point result of the rotation.
    EXPECT_NEAR(row->statu.Get()->LocalEulerAngles().z, 90, 1e-3);
}

}
