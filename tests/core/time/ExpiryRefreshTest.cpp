/*
 * Tests a retry delay that doubles up to a cap, and a refresh that uses growing waits to decide
 * when to ask again about a time that has ended. The tests pass the time in as plain numbers, so
 * no clock is involved.
 */
#include "core/time/ExpiryRefresh.h"
#include "core/time/RetryDelay.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// The seconds (0 to until, polled once a second as a countdown ticks) at which a refresh
// asks while its time stays ended.
std::vector<int> AsksWhileEnded(ExpiryRefresh& refresh, int from, int until)
{
    std::vector<int> asked;
    for (int now = from; now <= until; ++now)
        if (refresh.Due(true, now))
            asked.push_back(now);
    return asked;
}

}

TEST(RetryDelayTest, TheWaitDoublesUpToTheCapAndResetGoesBackToTheFirst)
{
    struct Case {
        const char* name;
        double first, cap;
        std::vector<double> waits;
    };
    // Doubling 160 would give 320, so the third row stops at 300. In the last row the cap is
    // already below the first wait, which then stays at 10.
    const Case cases[] = {
        { "the peddler's", 1.5, 48, { 1.5, 3, 6, 12, 24, 48, 48 } },
        { "the tutorial completion's", 2, 60, { 2, 4, 8, 16, 32, 60, 60 } },
        { "a cap that is no power of two stops at the cap", 5, 300, { 5, 10, 20, 40, 80, 160, 300, 300 } },
        { "a cap below the first keeps the first", 10, 4, { 10, 10 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RetryDelay delay { c.first, c.cap };
        std::vector<double> waits;
        for (size_t i = 0; i < c.waits.size(); ++i) {
            waits.push_back(delay.Wait());
            delay.Lengthen();
        }
        EXPECT_EQ(waits, c.waits);
        delay.Reset();
        EXPECT_EQ(delay.Wait(), c.first);
    }
}

TEST(ExpiryRefreshTest, AnEndedTimeAsksOnceAtTheEndThenEverMoreRarelyUpToTheCap)
{
    struct Case {
        const char* name;
        ExpiryRefresh refresh;
        int until;
        std::vector<int> asked;
    };
    // The numbers are moments, not waits: 0, then 5, 5 + 10 = 15, 15 + 20 = 35, and from 315 on
    // steps of 300.
    Case cases[] = {
        { "the sale lists: 5, 10, 20 s ... up to 5 min", ExpiryRefresh {}, 1300, { 0, 5, 15, 35, 75, 155, 315, 615, 915, 1215 } },
        { "the quest lists: 30, 60 s ... up to 10 min", ExpiryRefresh { 30, 600 }, 2500, { 0, 30, 90, 210, 450, 930, 1530, 2130 } },
    };
    // Taken by reference because asking changes the refresh's state.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsksWhileEnded(c.refresh, 0, c.until), c.asked);
    }
}

TEST(ExpiryRefreshTest, ATimeAheadNeverAsksAndArmsTheNextEndWithTheFirstWait)
{
    ExpiryRefresh refresh;
    EXPECT_FALSE(refresh.Due(false, 0));
    EXPECT_EQ(AsksWhileEnded(refresh, 10, 50), (std::vector<int> { 10, 15, 25, 45 }));
    // Without this call the next ask after 45 would come 40 seconds later, at 85. A time ahead
    // drops the grown wait, so the new end is asked about at once, at 60.
    EXPECT_FALSE(refresh.Due(false, 51)) << "the answer brought a time ahead";
    EXPECT_EQ(AsksWhileEnded(refresh, 60, 75), (std::vector<int> { 60, 65, 75 })) << "asked at the new end, then 5 s on again";
}

TEST(ExpiryRefreshTest, ACallerPollingMoreOftenThanOnceASecondStillAsksOnSchedule)
{
    ExpiryRefresh refresh;
    std::vector<double> asked;
    // The 161 polls cover 16 seconds and still yield three asks, as the wait is measured by the
    // time passed in and not by the number of calls.
    for (int tenth = 0; tenth <= 160; ++tenth)
        if (refresh.Due(true, tenth / 10.0))
            asked.push_back(tenth / 10.0);
    EXPECT_EQ(asked, (std::vector<double> { 0, 5, 15 }));
}
