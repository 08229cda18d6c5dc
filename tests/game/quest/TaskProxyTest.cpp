/*
 * Feeds a quest proxy record lists directly and checks what it then holds, what it announced and
 * which warnings it logged. The base fixture registers the proxy and a counting mediator with the
 * shared facade before each test and takes them out afterwards, so nothing carries over. Compact
 * entries become records and rows through the helpers, and results are read back in list order,
 * since order and position are much of what is checked. The derived fixture adds a city proxy with
 * jobs and a set server time, because a timed quest's completion comes from its kind's job as well
 * as its own status.
 */
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "game/quest/TaskProxy.h"
#include "core/time/Settings.h"
#include "game/city/CityProxy.h"
#include "net/records/CityRecords.h"
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ZRServer::ApiAllianceTaskVO;
using ZRServer::GDSAllianceTaskVO;

// The row's mission_id is ten times the quest id, so a test can tell whether a quest got its own
// row: quest 5 must carry 50. Type 1 marks a recommended quest, and the default 0 does not.
ZRServer::ApiTaskVO Task(int32_t id, int32_t type = 0, int32_t status = 0)
{
    ZRServer::ApiTaskVO t;
    t.id = id;
    t.type = type;
    t.status = status;
    // The row is held by shared pointer, so each quest needs a new one; a row shared between
    // quests would show the last mission_id in all of them.
    t.current_gds = std::make_shared<TaskGDS>();
    t.current_gds->mission_id = id * 10;
    return t;
}

// The brace lists in the tests rely on this field order. The first three go into the record,
// limitHelp into the row. Status 0 is to do, 1 started and 2 claimed.
struct Timed {
    int32_t mid, pos, status, limitHelp;
};

class TaskProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(tasks);
        facade.RegisterMediator(updates);
        // The callback captures this, so the returned id has to be kept for removing it before the
        // fixture is destroyed.
        m_log = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Warning)
                warnings.push_back(m);
        });
    }
    void TearDown() override
    {
        engine::Log::Remove(m_log);
        auto& facade = ZR::MVC::Facade::Instance();
        // Must match the name that the constructor of Updates passes to Mediator, as removal goes
        // by name.
        facade.RemoveMediator("TaskUpdates");
        facade.RemoveProxy(TaskProxy::NAME);
    }

    // Counts the kingdom-quest and timed-list announcements.
    struct Updates final : ZR::MVC::Mediator {
        Updates() : Mediator("TaskUpdates") { }
        int tasks { 0 }, timed { 0 };
        // The handlers ignore the payload and only count, which lets a test require exactly one
        // announcement for an operation and none for another.
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            return { { DefaultNotication::UPDATE_TASK_LIST, [this](const ZR::MVC::NotificationPtr&) { ++tasks; } },
                { DefaultNotication::UPDATE_TIME_TASK_LIST, [this](const ZR::MVC::NotificationPtr&) { ++timed; } } };
        }
    };

    // Splits each entry into a record and a row with the same id, in the same order. The rows
    // argument caps the rows handed over: three quests with rows 2 give three records and two
    // rows, while the default passes a row for each record.
    void InitTimed(int32_t type, const std::vector<Timed>& quests, size_t rows = SIZE_MAX)
    {
        std::vector<ApiAllianceTaskVO> list;
        std::vector<GDSAllianceTaskVO> gds;
        for (const Timed& q : quests) {
            ApiAllianceTaskVO r;
            r.mid = q.mid;
            r.pos = q.pos;
            r.status = q.status;
            list.push_back(r);
            GDSAllianceTaskVO g;
            g.id = q.mid;
            g.limit_help = q.limitHelp;
            if (gds.size() < rows)
                gds.push_back(g);
        }
        tasks->initPlayerTimeTasks(list, gds, type);
    }
    // Dereferences the list unchecked, so the type must be one for which getTimeTaskList does not
    // return null. It also expects row and record ids to agree, so it does not suit a merge
    // without rows, where they may differ.
    std::vector<int32_t> Mids(int32_t type) const
    {
        std::vector<int32_t> out;
        for (const auto& q : *tasks->getTimeTaskList(type)) {
            EXPECT_EQ(q->Gds.id, q->id); // each record kept its own row
            out.push_back(q->id);
        }
        return out;
    }

    // Declared first so that it is constructed before the proxy and the mediator and destroyed
    // after them; members go in reverse order of declaration.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<TaskProxy> tasks = std::make_shared<TaskProxy>();
    std::shared_ptr<Updates> updates = std::make_shared<Updates>();
    std::vector<std::string> warnings;

private:
    engine::Log::Id m_log {};
};

// The second load must leave nothing of the first: 1 and 2 go, the entry with id 0 is dropped, and
// 7, 5, 9 stay in the order sent. Two announcements for two loads show that it is one per call,
// not one per quest.
TEST_F(TaskProxyTest, TheKingdomQuestsAreRebuiltInServerOrderWithoutIdZeroAndAnnouncedOnce)
{
    tasks->initPlayerTasks({ Task(1), Task(2) });
    tasks->initPlayerTasks({ Task(7, 0, 1), Task(0, 1), Task(5, 1), Task(9, 1) });
    EXPECT_EQ(updates->tasks, 2);
    EXPECT_EQ(updates->timed, 0);
    const auto& list = tasks->getPlayerTasks();
    ASSERT_EQ(list.size(), 3u);
    std::vector<int32_t> ids;
    for (const auto& t : list)
        ids.push_back(t->id);
    EXPECT_EQ(ids, (std::vector<int32_t> { 7, 5, 9 }));
    EXPECT_TRUE(list[0]->isTaskCompleted());
    EXPECT_FALSE(list[1]->isTaskCompleted());
    ASSERT_TRUE(list[1]->TaskGDS);
    EXPECT_EQ(list[1]->TaskGDS->mission_id, 50);

    // An empty load is valid: it clears the list and still announces, taking the count from 2 to
    // 3.
    tasks->initPlayerTasks({});
    EXPECT_TRUE(tasks->getPlayerTasks().empty());
    EXPECT_EQ(updates->tasks, 3);
}

// Kingdom quests are matched by place in the update, not by id. With 1, 2, 3 held, an update of 4,
// 5, 6 puts new ids into the objects already there. Ids alone would look the same after a full
// rebuild, so the test also compares the object at the front.
TEST_F(TaskProxyTest, MergingKingdomQuestsGoesByPositionReseedingInPlaceAppendingAndTrimming)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiTaskVO> update;
        std::vector<int32_t> ids;
        // Whether the object at the front is the one held before the merge. It is false for an
        // emptied list, which has no front to compare.
        bool sameFirst;
    };
    const Case cases[] = {
        { "the same length: re-seeded in place", { Task(4), Task(5), Task(6) }, { 4, 5, 6 }, true },
        { "longer: the rest appended", { Task(1), Task(2), Task(3), Task(8) }, { 1, 2, 3, 8 }, true },
        { "shorter: the rest trimmed, id 0 taking no place", { Task(0), Task(3) }, { 3 }, true },
        { "empty: all trimmed", {}, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tasks->initPlayerTasks({ Task(1), Task(2), Task(3) });
        // Copied rather than bound by reference, because the merge changes the list it comes from.
        const auto first = tasks->getPlayerTasks().front();
        // The load above has already announced, so the counter is cleared to leave only the
        // merge's own announcement.
        updates->tasks = 0;
        tasks->updatePlayerTasks(c.update);
        std::vector<int32_t> ids;
        for (const auto& t : tasks->getPlayerTasks())
            ids.push_back(t->id);
        EXPECT_EQ(ids, c.ids);
        // The emptiness check has to come first, as front() on an empty list is undefined.
        EXPECT_EQ(!tasks->getPlayerTasks().empty() && tasks->getPlayerTasks().front() == first, c.sameFirst);
        EXPECT_EQ(updates->tasks, 1);
    }
}

// Timed quests are matched by pos, and the row is separate from the record. Without rows, mid 21
// arriving at pos 1 takes over the quest there but leaves it row 11, hence 21/11@1. Held quests
// left over once the records are used up are trimmed, and the remainder is sorted.
TEST_F(TaskProxyTest, MergingATimedListGoesByPositionAndAddsUnlistedQuestsOnlyWithTheirRows)
{
    struct Case {
        const char* name;
        std::vector<Timed> update;
        bool rows;
        std::vector<std::string> quests; // mid/row id@pos, in the list's order
    };
    // Held: mid 11 at pos 1, 12 at pos 2, 13 at pos 3, all to do.
    const Case cases[] = {
        { "re-seeded by pos with the new rows", { { 21, 1, 0, 0 }, { 12, 2, 0, 0 }, { 13, 3, 0, 0 } }, true,
            { "21/21@1", "12/12@2", "13/13@3" } },
        { "without rows a quest keeps its row", { { 21, 1, 0, 0 }, { 12, 2, 0, 0 }, { 13, 3, 0, 0 } }, false,
            { "21/11@1", "12/12@2", "13/13@3" } },
        { "server order moves quests into place, then the list sorts", { { 13, 3, 1, 0 }, { 11, 1, 0, 0 } }, false,
            { "13/13@3", "11/11@1" } },
        { "claimed records leave their quests out", { { 11, 1, 2, 0 }, { 12, 2, 0, 0 } }, false, { "12/12@2" } },
        { "an unlisted pos is added with its row", { { 11, 1, 0, 0 }, { 14, 4, 0, 0 } }, true, { "11/11@1", "14/14@4" } },
        { "an unlisted pos without rows is not made", { { 14, 4, 0, 0 } }, false, { "11/11@1" } },
        // The second record finds the quest already placed at 0: swapped with the quest at
        // p (12), then re-seeded.
        { "a repeated pos moves its placed quest to p", { { 11, 1, 0, 0 }, { 15, 1, 0, 0 } }, false, { "15/11@1", "12/12@2" } },
        { "a row-less new pos keeps the quest at p, and a later match is swapped in", { { 14, 4, 0, 0 }, { 11, 1, 1, 0 } }, false,
            { "11/11@1", "12/12@2" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitTimed(2, { { 11, 1, 0, 0 }, { 12, 2, 0, 0 }, { 13, 3, 0, 0 } });
        // InitTimed announces nothing by itself; this clears the count left by the previous case's
        // merge.
        updates->timed = 0;
        std::vector<ApiAllianceTaskVO> list;
        std::vector<GDSAllianceTaskVO> gds;
        for (const Timed& q : c.update) {
            ApiAllianceTaskVO r;
            r.mid = q.mid;
            r.pos = q.pos;
            r.status = q.status;
            list.push_back(r);
            // The entry's limitHelp is not copied here, so setting it in an update would not
            // affect the order.
            GDSAllianceTaskVO g;
            g.id = q.mid;
            gds.push_back(g);
        }
        tasks->updatePlayerTimeTasks(list, c.rows ? &gds : nullptr, 2);
        std::vector<std::string> quests;
        for (const auto& q : *tasks->getTimeTaskList(2))
            quests.push_back(std::to_string(q->id) + "/" + std::to_string(q->Gds.id) + "@" + std::to_string(q->pos));
        EXPECT_EQ(quests, c.quests);
        EXPECT_EQ(updates->timed, 1);
    }
    // The counter still holds the 1 of the last case, so finding 1 again shows that type 9 added
    // no announcement.
    tasks->updatePlayerTimeTasks({}, nullptr, 9);
    EXPECT_EQ(updates->timed, 1) << "an unknown list type changes and announces nothing";
}

// Started quests come before those to do. Started ones go by pos and ignore limit_help, so help 9
// at pos 3 still comes last. Those to do go by larger limit_help, then by pos: in the fourth case
// help 2 at pos 3 and 4 gives 4, 2, then help 0 gives 3 and help -4 gives 1.
TEST_F(TaskProxyTest, ATimedListLeavesOutListedQuestsAndSortsStartedThenByHelpAndPosition)
{
    struct Case {
        const char* name;
        std::vector<Timed> quests;
        std::vector<int32_t> mids;
    };
    const Case cases[] = {
        { "started before to do, whatever the position", { { 1, 1, 0, 0 }, { 2, 2, 1, 0 }, { 3, 3, 0, 5 } }, { 2, 3, 1 } },
        { "started ones by position", { { 1, 3, 1, 9 }, { 2, 1, 1, 0 }, { 3, 2, 1, 0 } }, { 2, 3, 1 } },
        { "to do: larger limit_help first", { { 1, 1, 0, 1 }, { 2, 2, 0, 3 } }, { 2, 1 } },
        { "to do: special before normal, equal help by position", { { 1, 1, 0, -4 }, { 2, 4, 0, 2 }, { 3, 2, 0, 0 }, { 4, 3, 0, 2 } },
            { 4, 2, 3, 1 } },
        { "status 2 is not listed", { { 1, 1, 2, 0 }, { 2, 2, 0, 0 }, { 3, 3, 2, 9 } }, { 2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitTimed(2, c.quests);
        EXPECT_EQ(Mids(2), c.mids);
    }
    EXPECT_EQ(updates->timed, 0); // the reply of the whole load announces once
}

// Lists are kept per type, but the refresh time is shared: the second call, made for type 3,
// replaces the value set for type 1, and the three types then read 1700000500.
TEST_F(TaskProxyTest, RebuildingOneTypeKeepsTheOthersAndOneRefreshTimeServesAll)
{
    InitTimed(1, { { 11, 1, 0, 0 } });
    InitTimed(3, { { 31, 1, 0, 0 }, { 32, 2, 0, 0 } });
    InitTimed(1, { { 12, 1, 0, 0 } });
    EXPECT_EQ(Mids(1), (std::vector<int32_t> { 12 }));
    // A known type that was not loaded gives an empty list, while 0 and 4, just outside the range,
    // give null. Callers have to tell the two apart before dereferencing.
    EXPECT_TRUE(Mids(2).empty());
    EXPECT_EQ(Mids(3), (std::vector<int32_t> { 31, 32 }));
    EXPECT_EQ(tasks->getTimeTaskList(0), nullptr);
    EXPECT_EQ(tasks->getTimeTaskList(4), nullptr);

    tasks->updateTimeTaskRefreshTime(1700000000, 1);
    tasks->updateTimeTaskRefreshTime(1700000500, 3);
    for (int32_t type : { 1, 2, 3 })
        EXPECT_EQ(tasks->getTimeTaskRefreshTime(type), 1700000500);
}

// Input that does not fit is cut down and logged. Three records with two rows keep the two quests
// that have rows and log one warning; an unknown type logs another.
TEST_F(TaskProxyTest, OutsideListsThatDoNotFitAreReportedNotTrusted)
{
    InitTimed(1, { { 11, 1, 0, 0 }, { 12, 2, 0, 0 }, { 13, 3, 0, 0 } }, 2);
    EXPECT_EQ(Mids(1), (std::vector<int32_t> { 11, 12 }));
    // ASSERT rather than EXPECT, because the next line indexes the warnings and would read past
    // the end if none had been logged.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("3 records but 2 rows"), std::string::npos) << warnings[0];

    InitTimed(7, { { 71, 1, 0, 0 } });
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("unknown list type 7"), std::string::npos) << warnings[1];

    // Statuses the order does not know compare equal to every other: no order at all, so
    // only completeness can be asked of the result.
    std::vector<Timed> odd;
    // Positions run backwards from 40 and statuses mix 5, 0 and 1: i = 0 gives { 1, 40, 5, 0 }, i
    // = 1 gives { 2, 39, 1, 1 }, i = 2 gives { 3, 38, 0, 2 }. Status 2 never occurs, so no quest
    // may be left out and 40 must come back.
    for (int32_t i = 0; i < 40; ++i)
        odd.push_back({ i + 1, 40 - i, i % 3 == 0 ? 5 : i % 2, i % 7 });
    InitTimed(2, odd);
    auto mids = Mids(2);
    // Sorting the ids makes the checks on both ends independent of the arrangement the proxy
    // arrived at.
    std::sort(mids.begin(), mids.end());
    ASSERT_EQ(mids.size(), 40u);
    EXPECT_EQ(mids.front(), 1);
    EXPECT_EQ(mids.back(), 40);
}

}

namespace {

// Entries with id 0 are skipped before places are counted. In the update 5, 0, 7 the 7 is
// therefore second and goes into the object that held 2, not the one that held 3, and the third
// quest is trimmed.
TEST_F(TaskProxyTest, KingdomIdsZeroTakeNoPlaceAndTheFirstRecommendedQuestIsTheOne)
{
    tasks->initPlayerTasks({ Task(1), Task(2), Task(3) });
    const auto first = tasks->getPlayerTasks()[0], second = tasks->getPlayerTasks()[1];
    tasks->updatePlayerTasks({ Task(5, 1), Task(0, 1), Task(7, 1) });
    ASSERT_EQ(tasks->getPlayerTasks().size(), 2u);
    EXPECT_EQ(tasks->getPlayerTasks()[0], first) << "position 0 re-seeded";
    EXPECT_EQ(tasks->getPlayerTasks()[1], second) << "position 1 re-seeded";
    EXPECT_EQ(first->id, 5);
    EXPECT_EQ(second->id, 7);
    ASSERT_TRUE(tasks->getPlayerRecommendedTask());
    EXPECT_EQ(tasks->getPlayerRecommendedTask()->id, 5) << "two recommended: the first";
    // Quest 8 has type 0, so no recommended quest is left and the getter must return null, even
    // though the object now holding 8 was the recommended one a moment ago.
    tasks->updatePlayerTasks({ Task(8) });
    EXPECT_EQ(tasks->getPlayerRecommendedTask(), nullptr);
}

// An unmatched record uses up a place even when no quest can be made for it. Three of them carry
// the place beyond the two held quests, so when 21 matches the quest at the front, that quest goes
// to the end: 12, then 21. It keeps row 11, as no rows were passed.
TEST_F(TaskProxyTest, ARowLessMergePastTheEndMovesTheMatchedQuestToTheEnd)
{
    // Statuses 3 compare equal to all, so the sort keeps the merge's order for them.
    InitTimed(2, { { 11, 1, 3, 0 }, { 12, 2, 3, 0 } });
    std::vector<ApiAllianceTaskVO> list;
    for (auto [mid, pos, status] : std::vector<std::array<int32_t, 3>> { { 13, 3, 3 }, { 14, 4, 3 }, { 15, 5, 3 }, { 21, 1, 3 } }) {
        ApiAllianceTaskVO r;
        r.mid = mid;
        r.pos = pos;
        r.status = status;
        list.push_back(r);
    }
    // p: 13 keeps 11 at 0, 14 keeps 12 at 1, 15 passes the end; 21 (pos 1) then matches 11.
    tasks->updatePlayerTimeTasks(list, nullptr, 2);
    std::vector<std::string> quests;
    for (const auto& q : *tasks->getTimeTaskList(2))
        quests.push_back(std::to_string(q->id) + "/" + std::to_string(q->Gds.id) + "@" + std::to_string(q->pos));
    EXPECT_EQ(quests, (std::vector<std::string> { "12/12@2", "21/11@1" }));
    EXPECT_EQ(updates->timed, 1);
}

// The city's time-quest jobs decide completion: one per list kind, done or running.
class TimedQuestJobTest : public TaskProxyTest {
protected:
    void SetUp() override
    {
        TaskProxyTest::SetUp();
        // Jobs are placed relative to NOW, so the server clock has to start there for them to be
        // running or run out as a test intends.
        Settings::SetServerTime(NOW);
        ZR::MVC::Facade::Instance().RegisterProxy(city);
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveProxy(CityProxy::NAME);
        TaskProxyTest::TearDown();
    }
    // secondsLeft counts from NOW: 300 is a running job, 0 or less one that has run out. The start
    // lies 600 seconds back, so the whole length is 600 + secondsLeft, that is 900 for 300 and 595
    // for -5.
    void QuestJob(int64_t id, WorkerType type, int32_t secondsLeft)
    {
        ZRServer::ApiJobVO job;
        job.id = id;
        job.type = static_cast<int32_t>(type);
        job.status = 1;
        job.start_time = NOW - 600;
        job.end_time = NOW + secondsLeft;
        city->SeedWorker(job, false);
    }
    // The kind goes into the row's main_type, which selects the city job the quest looks at. Kind
    // 1 goes with ALLIANCE_QUEST and 2 with PERSONAL_QUEST.
    static std::shared_ptr<ZRClient::AllianceTaskVO> Quest(int32_t mid, int32_t pos, int32_t status, int32_t kind)
    {
        ApiAllianceTaskVO r;
        r.mid = mid;
        r.pos = pos;
        r.status = status;
        GDSAllianceTaskVO g;
        g.id = mid;
        g.main_type = kind;
        return std::make_shared<ZRClient::AllianceTaskVO>(r, g);
    }

    static constexpr int32_t NOW = 1'700'000'000;
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
};

// Completion takes both status 1 and a job of the quest's kind that has run out. The last case has
// such a job but status 0, so it is neither complete nor ongoing. A started quest without a job
// counts as ongoing.
TEST_F(TimedQuestJobTest, AStartedQuestIsCompleteOnceItsKindsJobHasRunOut)
{
    QuestJob(1, WorkerType::ALLIANCE_QUEST, 300);
    QuestJob(2, WorkerType::PERSONAL_QUEST, -5);
    // The server clock runs on from NOW: the job's values are taken at the clock's time.
    const int64_t now = Settings::ServerTime();
    struct Case {
        const char* name;
        int32_t status, kind;
        bool completed, ongoing;
        int64_t end, duration; // the kind's job; duration 0: none
    };
    for (const Case& c : {
             Case { "running", 1, 1, false, true, NOW + 300, 900 },
             Case { "run out", 1, 2, true, false, NOW - 5, 595 },
             Case { "no job of the kind", 1, 3, false, true, 0, 0 },
             Case { "to do, its kind's job run out", 0, 2, false, false, NOW - 5, 595 },
         }) {
        SCOPED_TRACE(c.name);
        auto q = Quest(1, 1, c.status, c.kind);
        EXPECT_EQ(q->isTaskCompleted(), c.completed);
        EXPECT_EQ(q->isTaskOngoing(), c.ongoing);
        // Time left stops at zero, so an end of NOW - 5 gives 0 and not -5. Progress is the time
        // since the start, written below as now + duration - end, over the duration: at NOW the
        // running job gives 600 / 900, about 0.667, and the other 600 / 595, about 1.008.
        EXPECT_EQ(q->leftTime(), c.duration ? std::max<int64_t>(0, c.end - now) : 0);
        // Progress past the end is not clamped; 1 without a job.
        EXPECT_NEAR(q->percent(), c.duration ? static_cast<float>(now + c.duration - c.end) / static_cast<float>(c.duration) : 1.0f, 1e-4);
        EXPECT_EQ(TaskProxy::isTimeTaskCompleted(*q, c.kind), c.completed);
    }
}

// The alliance job has run out from the beginning, yet a quest built from the record alone has no
// main_type to find it by. Seeding a row with main_type 1 completes the quest without any change
// to the job.
TEST_F(TimedQuestJobTest, ARecordWithoutItsRowHasNoJobKindUntilASeedBringsOne)
{
    QuestJob(1, WorkerType::ALLIANCE_QUEST, -5);
    ApiAllianceTaskVO r;
    r.mid = 7;
    r.status = 1;
    ZRClient::AllianceTaskVO q(r);
    EXPECT_EQ(q.leftTime(), 0);
    EXPECT_FLOAT_EQ(q.percent(), 1.0f);
    EXPECT_FALSE(q.isSpecialTask());
    EXPECT_FALSE(q.isTaskCompleted()) << "no kind: no job";
    EXPECT_TRUE(q.isTaskOngoing());
    GDSAllianceTaskVO row;
    row.id = 7;
    row.main_type = 1;
    row.limit_help = 2;
    q.Seed(r, row);
    EXPECT_TRUE(q.isTaskCompleted());
    EXPECT_TRUE(q.isSpecialTask());
    r.status = 2;
    // The job is still run out here, so status 2 alone has to stop the quest from counting as
    // completed or ongoing.
    q.Seed(r);
    EXPECT_EQ(q.Gds.main_type, 1) << "a seed without a row keeps the held one";
    EXPECT_TRUE(q.isTaskClaimed());
    EXPECT_FALSE(q.isTaskCompleted());
    EXPECT_FALSE(q.isTaskOngoing());
}

// Quest 2 has the later pos but the finished job, so it goes ahead of quest 1. Each pair is asked
// both ways, since a comparison that holds in both directions is no order to sort by.
TEST_F(TimedQuestJobTest, StartedQuestsSortCompleteFirstThenByPos)
{
    QuestJob(1, WorkerType::ALLIANCE_QUEST, 300);
    // Zero seconds left puts the end at NOW itself, which already has to count as run out.
    QuestJob(2, WorkerType::PERSONAL_QUEST, 0);
    auto running = Quest(1, 1, 1, 1), done = Quest(2, 2, 1, 2), alsoRunning = Quest(3, 3, 1, 1);
    EXPECT_TRUE(TaskProxy::TimeTaskBefore(*done, *running)) << "only the second complete: it first";
    EXPECT_FALSE(TaskProxy::TimeTaskBefore(*running, *done));
    EXPECT_TRUE(TaskProxy::TimeTaskBefore(*running, *alsoRunning)) << "both incomplete: by pos";
    EXPECT_FALSE(TaskProxy::TimeTaskBefore(*alsoRunning, *running));
}

// The two reward strings are read independently, so text that is not a list adds nothing without
// blocking the other: "oops{" beside {{6,5}} gives just { 6, 5 }. The result is then held for as
// long as mid stays the same.
TEST(AllianceTaskRewards, RewardsAreTheRewardListThenTheAllianceRewardsReadOnceAndDroppedForAnotherQuest)
{
    engine::Application app { engine::Clock::Mode::Manual };
    struct Case {
        const char* name;
        std::string rewards, alliance;
        std::vector<std::vector<int32_t>> read;
    };
    for (const Case& c : {
             Case { "braces", "{{1,100,5,1},{2,200}}", "{{9,4001,1,1}}", { { 1, 100, 5, 1 }, { 2, 200 }, { 9, 4001, 1, 1 } } },
             Case { "brackets, one empty", "[[3,7]]", "", { { 3, 7 } } },
             Case { "not a list: none from it", "oops{", "{{6,5}}", { { 6, 5 } } },
             Case { "none", "", "", {} },
         }) {
        SCOPED_TRACE(c.name);
        ApiAllianceTaskVO r;
        r.mid = 1;
        r.reward_list = c.rewards;
        r.alliance_reward = c.alliance;
        ZRClient::AllianceTaskVO q(r, {});
        EXPECT_EQ(q.ApiRewards(), c.read);
        // Only the reward text changes while mid stays 1, so the rewards already read must survive
        // this seed.
        r.reward_list = "{{8,8}}";
        q.Seed(r);
        EXPECT_EQ(q.ApiRewards(), c.read) << "read once for the same quest";
        // The new mid is what drops the held rewards. The alliance text is cleared as well, so
        // that nothing but { 8, 8 } can come out.
        r.mid = 2;
        r.alliance_reward.clear();
        q.Seed(r);
        EXPECT_EQ(q.ApiRewards(), (std::vector<std::vector<int32_t>> { { 8, 8 } })) << "another quest reads its own";
    }
}

}
