// The cross-kingdom contest's rules: a fresh record while registered, the announcement and
// travel windows with both ends included, the player's own kingdom as -1, and travelling
// there and back.
#include "game/social/chat/ChatNotification.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/MarchRecords.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using maptest::NOW;

// Heard "ACTIVE_CROSS_CHANNEL" notifications, by their first-activation flag.
struct Channels final : ZR::MVC::Mediator {
    Channels() : Mediator("CrossKVKTestChannels") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ChatNotification::ACTIVE_CROSS_CHANNEL, [this](const ZR::MVC::NotificationPtr& n) {
                      // The cast yields null for a notification of another type, and the assertion
                      // then leaves the handler before the flag is read. A fatal assertion needs a
                      // function that returns void, as this lambda does.
                      auto chat = std::dynamic_pointer_cast<ChatNotification>(n);
                      ASSERT_NE(chat, nullptr);
                      firstFlags.push_back(chat->isFirstActive);
                  } } };
    }
    std::vector<bool> firstFlags;
};

// Works on the proxy that is already registered when a test starts. The contest is fed in by hand
// through SeedCrossServer, and the clock and the city's travel fields are changed directly.
class CrossKVKProxyTest : public maptest::MapTest {
protected:
    // The own kingdom 1 and kingdom 3 take part; announced NOW-20..NOW+20, under way NOW-10..NOW+10.
    static ZRServer::kvkCrossDataVO Contest(int32_t open = 1, std::vector<int32_t> kingdoms = { 1, 3 })
    {
        // The travel window lies inside the announcement window, so a moment between the two
        // starts or the two ends tells them apart: at NOW-11 the contest is announced but not yet
        // under way.
        ZRServer::kvkCrossDataVO data;
        data.is_open = open;
        data.cross_world_list = std::move(kingdoms);
        data.show_time = NOW - 20;
        data.show_end_time = NOW + 20;
        data.start_time = NOW - 10;
        data.end_time = NOW + 10;
        return data;
    }
    // The shared pointer keeps the proxy alive after the facade has dropped it, which the removal
    // checks rely on when they still call it.
    std::shared_ptr<CrossKVKProxy> Cross() const { return CrossKVKProxy::Instance(); }
};

TEST_F(CrossKVKProxyTest, BeforeTheFirstRecordEveryAnswerIsNoAndTheEndIsZeroMinusNow)
{
    auto cross = Cross();
    ASSERT_NE(cross, nullptr);
    ASSERT_NE(cross->crossData, nullptr) << "a fresh record on registration";
    EXPECT_TRUE(cross->crossData->cross_world_list.empty());
    EXPECT_EQ(cross->crossData->is_open, 0);
    EXPECT_FALSE(cross->isKvKshowingUp());
    // -1 asks for the player's own kingdom and the others are plain ids. With an empty list and a
    // closed contest none of them may pass.
    for (int32_t kid : { -1, 0, 1, 2 }) {
        EXPECT_FALSE(cross->IsKvKongoing(kid)) << kid;
        EXPECT_FALSE(cross->canTravelTo(kid)) << kid;
    }
    // The end is the record's end time less the server time, without a floor at zero. A fresh
    // record ends at 0, so the answer is 0 - NOW.
    EXPECT_EQ(cross->endTime(), -NOW);
}

TEST_F(CrossKVKProxyTest, TheSeedReplacesTheRecordAndActivatesTheCrossChannelWithItsFlag)
{
    auto channels = std::make_shared<Channels>();
    ZR::MVC::Facade::Instance().RegisterMediator(channels);
    auto cross = Cross();
    cross->SeedCrossServer(Contest(), false);
    EXPECT_TRUE(cross->IsKvKongoing(-1));
    // Open and under way by its times, so only the missing list can turn the answer to no. Had the
    // earlier list { 1, 3 } survived the second seed, the own kingdom would still pass.
    ZRServer::kvkCrossDataVO noList;
    noList.is_open = 1;
    noList.start_time = NOW - 10;
    noList.end_time = NOW + 10;
    cross->SeedCrossServer(noList, true);
    EXPECT_FALSE(cross->IsKvKongoing(-1)) << "replaced whole: a record without a list has none";
    // One notification for each seed, in order, carrying the flag that seed was given.
    EXPECT_EQ(channels->firstFlags, (std::vector<bool> { false, true }));
    ZR::MVC::Facade::Instance().RemoveProxy(std::string(CrossKVKProxy::NAME));
    EXPECT_EQ(cross->crossData, nullptr) << "none on removal";
    EXPECT_FALSE(cross->IsKvKongoing(1));
    EXPECT_FALSE(cross->isKvKshowingUp());
    // Without a record the end reads 0, unlike the fresh record, where it reads -NOW.
    EXPECT_EQ(cross->endTime(), 0);
}

TEST_F(CrossKVKProxyTest, TheWindowsIncludeBothEndsAndOnlyListedKingdomsCount)
{
    auto cross = Cross();
    cross->SeedCrossServer(Contest(), false);
    struct Case {
        int32_t at;
        bool showing, ongoing;
        int64_t endTime;
    };
    // The last column is NOW+10 less the moment asked: 10 - (-21) = 31 at the first row, 0 at the
    // closing second, which still counts as under way, and -1 one second later.
    const std::vector<Case> cases {
        { NOW - 21, false, false, 31 },
        { NOW - 20, true, false, 30 },
        { NOW - 11, true, false, 21 },
        { NOW - 10, true, true, 20 },
        { NOW, true, true, 10 },
        { NOW + 10, true, true, 0 },
        { NOW + 11, true, false, -1 },
        { NOW + 20, true, false, -10 },
        { NOW + 21, false, false, -11 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at - NOW);
        // Only the clock moves and the record stays as seeded, so each answer has to be worked out
        // at the call and not when the record arrives.
        SetServerTime(c.at);
        EXPECT_EQ(cross->isKvKshowingUp(), c.showing);
        EXPECT_EQ(cross->IsKvKongoing(-1), c.ongoing) << "the own kingdom";
        EXPECT_EQ(cross->IsKvKongoing(1), c.ongoing);
        EXPECT_EQ(cross->IsKvKongoing(3), c.ongoing);
        EXPECT_FALSE(cross->IsKvKongoing(2)) << "not taking part";
        EXPECT_EQ(cross->endTime(), c.endTime);
    }
}

TEST_F(CrossKVKProxyTest, AClosedContestOrOneWithoutTheOwnKingdomAnswersForItsListOnly)
{
    auto cross = Cross();
    // Same windows and list as the open contest; is_open alone turns every answer to no.
    cross->SeedCrossServer(Contest(0), false);
    EXPECT_FALSE(cross->isKvKshowingUp());
    EXPECT_FALSE(cross->IsKvKongoing(-1));
    EXPECT_FALSE(cross->IsKvKongoing(3));
    cross->SeedCrossServer(Contest(1, { 2, 3 }), false);
    EXPECT_FALSE(cross->isKvKshowingUp()) << "the own kingdom 1 is not listed";
    EXPECT_FALSE(cross->IsKvKongoing(-1));
    EXPECT_TRUE(cross->IsKvKongoing(3));
    // The own kingdom is read at each call, so changing it alters the answers without a new seed.
    ZRGameVO::kid = 3;
    EXPECT_TRUE(cross->isKvKshowingUp());
    EXPECT_TRUE(cross->IsKvKongoing(-1));
}

TEST_F(CrossKVKProxyTest, TravellingThereNeedsTheCityHomeAndBackNeedsItAwayToItsHome)
{
    auto cross = Cross();
    // All three kingdoms take part and the travel window is open, so a refusal in the table can
    // only come from the city's travel fields.
    cross->SeedCrossServer(Contest(1, { 1, 2, 3 }), false);
    struct Case {
        int32_t to, from;
        bool travelling;
        std::vector<bool> to123, back123;
    };
    // A destination above 0 means the city is away; 0 and -1 both mean home, whatever the origin
    // says, as the second row shows with its origin 1. Once away, no kingdom can be travelled to,
    // and the way back leads to the origin alone: from 2 gives { false, true, false }.
    const std::vector<Case> cases {
        { 0, 0, false, { true, true, true }, { false, false, false } },
        { -1, 1, false, { true, true, true }, { false, false, false } },
        { 3, 1, true, { false, false, false }, { true, false, false } },
        { 1, 2, true, { false, false, false }, { false, true, false } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.to) + " from " + std::to_string(c.from));
        city->City.to_world_id = c.to;
        city->City.from_world_id = c.from;
        EXPECT_EQ(cross->isTravelingToAnotherKingdom(), c.travelling);
        for (int32_t kid = 1; kid <= 3; ++kid) {
            // Kingdom ids start at 1 and the expected answers at index 0, hence kid - 1.
            EXPECT_EQ(cross->canTravelTo(kid), c.to123[static_cast<size_t>(kid - 1)]) << kid;
            EXPECT_EQ(cross->canTravelBack(kid), c.back123[static_cast<size_t>(kid - 1)]) << kid;
        }
    }
    // The city is put back home first, so that the clock is the one reason left for the refusal.
    city->City.to_world_id = 0;
    SetServerTime(NOW + 11);
    EXPECT_FALSE(cross->canTravelTo(2)) << "the travel window is over";
}

}
