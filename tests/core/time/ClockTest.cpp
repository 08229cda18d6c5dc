/*
 * Tests conversion to Unix seconds and the settings built on it: the server clock, the
 * notification switch, the test identities and the push switches. The server clock is set once and
 * then follows the engine's steady time, so the fixture drives wall clock and steady time
 * separately to tell them apart.
 */
#include "tests/support/CoreTempFolder.h"
#include "core/utils/ExtraMethods.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include <gtest/gtest.h>
#include <chrono>
#include <climits>

namespace {

using namespace std::chrono;

// The nanoseconds count forward even from a negative second, so At(-1, 500'000'000) is half a
// second before the epoch, not one and a half.
ExtraMethods::DateTime At(int64_t seconds, int64_t nanos = 0)
{
    return ExtraMethods::DateTime(duration_cast<system_clock::duration>(std::chrono::seconds(seconds) + nanoseconds(nanos)));
}

TEST(ExtraMethods, ToUnixTimeRoundsHalfToEven)
{
    struct Case {
        ExtraMethods::DateTime date;
        int32_t want;
    };
    // Exact halves go to the even neighbour, so both 1.5 and 2.5 give 2, while one nanosecond more
    // takes 2.5 up to 3. Dates outside 32 bits are clamped to the nearest limit.
    const Case cases[] = {
        { At(0), 0 },
        { At(1, 500'000'000), 2 },
        { At(2, 500'000'000), 2 },
        { At(2, 500'000'001), 3 },
        { At(7, 499'999'999), 7 },
        { At(-1, 500'000'000), 0 },  // -0.5
        { At(-2, 500'000'000), -2 }, // -1.5
        { At(1700000000), 1700000000 },
        { At(int64_t { INT32_MAX } + 10), INT32_MAX },
        { At(int64_t { INT32_MIN } - 10), INT32_MIN },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtraMethods::ToUnixTime(c.date), c.want) << c.date.time_since_epoch().count();
}

class ServerClock : public ::testing::Test {
protected:
    // These settings are static and survive from test to test. Zero and -1 restore the state in
    // which no server time has been set, which the wall clock test relies on.
    void SetUp() override
    {
        Settings::serverTime = 0;
        Settings::localTime = -1;
        clock().SetUtcNow(At(1'700'000'000));
        clock().SetLocalOffset(hours { 2 });
    }
    engine::Clock& clock() { return app.GetClock(); }
    // Moves just the wall clock, as a user changing the device time would; AdvanceReal moves the
    // steady time.
    void Advance(seconds s) { clock().SetUtcNow(clock().UtcNow() + s); }

    // Declared before the application, so it is created first and destroyed last.
    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
};

TEST_F(ServerClock, ReadsOneMoreThanSetThenFollowsTheEngineSteadyTime)
{
    Settings::SetServerTime(1000);
    EXPECT_EQ(Settings::ServerTime(), 1001);
    clock().AdvanceReal(10);
    EXPECT_EQ(Settings::ServerTime(), 1011);
    clock().SetFrameLength(0.25);
    app.StepFrames(9); // the first frame is 0 long: 2 s
    EXPECT_EQ(Settings::ServerTime(), 1013);
    Settings::SetServerTime(5000);
    EXPECT_EQ(Settings::ServerTime(), 5001);
}

TEST_F(ServerClock, ChangingTheDeviceClockDoesNotMoveTheServerClock)
{
    Settings::SetServerTime(1000);
    clock().AdvanceReal(7);
    // The user sets the device an hour on, then changes its zone.
    Advance(hours { 1 });
    // 1000, the one extra second and the 7 steady seconds; the hour added to the wall clock leaves
    // no trace.
    EXPECT_EQ(Settings::ServerTime(), 1008);
    clock().SetLocalOffset(hours { 3 });
    EXPECT_EQ(Settings::ServerTime(), 1008);
    Advance(-hours { 2 });
    EXPECT_EQ(Settings::ServerTime(), 1008);
}

TEST_F(ServerClock, BeforeAnySettingReadsLocalWallClockSeconds)
{
    EXPECT_EQ(Settings::ServerTime(), 1'700'000'000 + 2 * 3600);
}

TEST_F(ServerClock, ExtremeValuesWrapInsteadOfOverflowing)
{
    Settings::SetServerTime(INT32_MAX);
    // The extra second is already added when the time is set, so the largest value wraps to the
    // smallest in the stored field.
    EXPECT_EQ(Settings::serverTime, INT32_MIN);
    EXPECT_EQ(Settings::ServerTime(), INT32_MIN);
}

TEST_F(ServerClock, TimerNotificationIsOnOnlyForOne)
{
    EXPECT_TRUE(Settings::TimerNotificationOn()); // absent: default 1
    for (auto [stored, on] : { std::pair { 1, true }, std::pair { 0, false }, std::pair { 2, false }, std::pair { -1, false } }) {
        engine::PlayerPrefs::SetInt("isTimeNotification", stored);
        EXPECT_EQ(Settings::TimerNotificationOn(), on) << stored;
    }
    Settings::SetTimerNotificationOn(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isTimeNotification"), 1);
    Settings::SetTimerNotificationOn(false);
    // The default of 9 shows that a 0 was really stored, as an absent key would read 9.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isTimeNotification", 9), 0);
}

TEST_F(ServerClock, TestIdentitiesAreNothingUntilStored)
{
    EXPECT_EQ(Settings::testUserId(), std::nullopt);
    EXPECT_EQ(Settings::testMobileId(), std::nullopt);
    Settings::SetTestUserId("");
    // A stored empty string is a value and must stay distinct from a key never stored.
    EXPECT_EQ(Settings::testUserId(), std::optional<std::string>(""));
    Settings::SetTestMobileId("dev-phone");
    EXPECT_EQ(Settings::testMobileId(), std::optional<std::string>("dev-phone"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("mobile_id"), "dev-phone");
}

TEST_F(ServerClock, PushSwitchesTakeTheKeysTheReplyHolds)
{
    Settings::snsSwitch = { 0, 0, 0, 0, 0, 0, 0 };
    Settings::SeedSnsSwitch({ { "worldmap", 1 }, { "buff", 1 }, { "event", 0 }, { "events", 1 }, { "bonus", 1 } });
    EXPECT_EQ(Settings::snsSwitch, (std::array<int32_t, 7> { 1, 0, 0, 0, 0, 0, 1 }));
    // The second seed merges: slots whose keys are absent keep their values, so the first and last
    // stay 1.
    Settings::SeedSnsSwitch({ { "alliance_war", 1 }, { "social", 1 } });
    EXPECT_EQ(Settings::snsSwitch, (std::array<int32_t, 7> { 1, 0, 1, 0, 1, 0, 1 }));
    Settings::snsSwitch = {};
    EXPECT_EQ(Settings::Instance().resolution, Settings::Resolution::HD);
    EXPECT_EQ(&Settings::Instance(), &Settings::Instance());
}

}
