// Throne records from throne details, and the city's travel to another kingdom.
#include "game/war/ThroneVO.h"
#include "net/records/MarchRecords.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>

namespace {

using maptest::NOW;

// Adds nothing to the map fixture; it gives these tests a suite name of their own.
class ThroneAndTravelTest : public maptest::MapTest { };

TEST_F(ThroneAndTravelTest, StatesOfTheContest)
{
    struct Case {
        int32_t state, firstOne;
        bool peace, notLaunched, prepare;
    };
    // State 1 is the one state here that is not peace. -1 is peace too but counts as not launched,
    // and state 0 with the first-contest flag reads as prepare.
    const Case cases[] = {
        { -1, 0, true, true, false },
        { 0, 1, true, false, true },
        { 1, 1, false, false, false },
        { 2, 0, true, false, false },
    };
    for (const auto& c : cases) {
        ZRServer::ApiThroneDetailsVO details;
        details.state = c.state;
        details.is_first_one = c.firstOne;
        details.start_time = NOW + 30;
        details.occupy_end_time = NOW + 40;
        ZRClient::ThroneVO throne;
        throne.SeedDetails(details);
        EXPECT_EQ(throne.IsPeace(), c.peace) << c.state;
        EXPECT_EQ(throne.IsNotLaunched(), c.notLaunched) << c.state;
        EXPECT_EQ(throne.IsPrepare(), c.prepare) << c.state;
        // Both times are returned as seconds left, not as moments: NOW+30 less NOW gives 30.
        EXPECT_EQ(throne.nextBattleTime(), 30);
        EXPECT_EQ(throne.occupyTime(), 40);
        // These details name no alliance, and without one no king is made.
        EXPECT_FALSE(throne.king);
    }
}

TEST_F(ThroneAndTravelTest, TheCityTravelsWhileItNamesAKingdom)
{
    const auto cross = CrossKVKProxy::Instance();
    ASSERT_TRUE(cross);
    EXPECT_FALSE(cross->isTravelingToAnotherKingdom());
    city->City.to_world_id = 3;
    EXPECT_TRUE(cross->isTravelingToAnotherKingdom());
    // A negative destination counts as home, just as 0 does.
    city->City.to_world_id = -1;
    EXPECT_FALSE(cross->isTravelingToAnotherKingdom());
    testsupport::EmptyFacade();
    // A proxy built by hand after the facade was emptied finds no city to ask and answers no.
    EXPECT_FALSE(CrossKVKProxy().isTravelingToAnotherKingdom()); // no city
}


TEST_F(ThroneAndTravelTest, TheContestRunsAndShowsWithBothEndsIncluded)
{
    const auto cross = CrossKVKProxy::Instance();
    ASSERT_TRUE(cross && cross->crossData) << "a fresh record on registration";
    EXPECT_FALSE(cross->IsKvKongoing(-1));
    // The fresh record's end time is 0, so the time left is 0 - NOW.
    EXPECT_EQ(cross->endTime(), -NOW);
    ZRServer::kvkCrossDataVO data;
    data.is_open = 1;
    data.cross_world_list = { 1, 3 };
    data.start_time = NOW - 10;
    data.end_time = NOW + 10;
    data.show_time = NOW - 20;
    data.show_end_time = NOW + 20;
    cross->SeedCrossServer(data, false);
    struct Case {
        int32_t now;
        bool ongoing, showing;
    };
    // The moments need not run forward, since the clock is set afresh for each and the proxy keeps
    // nothing between calls. NOW-11 and NOW+11 fall just outside the contest but inside the
    // announcement.
    for (const Case& c : { Case { NOW - 10, true, true }, Case { NOW + 10, true, true }, Case { NOW - 11, false, true },
             Case { NOW + 11, false, true }, Case { NOW - 20, false, true }, Case { NOW + 21, false, false } }) {
        SetServerTime(c.now);
        EXPECT_EQ(cross->IsKvKongoing(-1), c.ongoing) << c.now - NOW;
        EXPECT_EQ(cross->IsKvKongoing(3), c.ongoing) << c.now - NOW;
        EXPECT_EQ(cross->isKvKshowingUp(), c.showing) << c.now - NOW;
        EXPECT_FALSE(cross->IsKvKongoing(2)) << "outside the list";
    }
    // Back inside the contest, with 10 of its seconds left, so that the travel checks below do not
    // fail on the window.
    SetServerTime(NOW);
    EXPECT_EQ(cross->endTime(), 10);
    EXPECT_TRUE(cross->canTravelTo(3));
    EXPECT_FALSE(cross->canTravelTo(2));
    EXPECT_FALSE(cross->canTravelBack(1));
    // With the city under way from 1 to 3, even its destination is refused as a new journey, and
    // kingdom 1 is the only way back.
    city->City.to_world_id = 3;
    city->City.from_world_id = 1;
    EXPECT_FALSE(cross->canTravelTo(3)) << "travelling";
    EXPECT_TRUE(cross->canTravelBack(1));
    EXPECT_FALSE(cross->canTravelBack(3));
    // The clock is still at NOW and the list unchanged, so closing the contest is what ends it for
    // kingdom 3.
    data.is_open = 0;
    cross->SeedCrossServer(data, true);
    EXPECT_FALSE(cross->IsKvKongoing(3)) << "closed";
    ZR::MVC::Facade::Instance().RemoveProxy(std::string(CrossKVKProxy::NAME));
    EXPECT_FALSE(cross->crossData) << "none on removal";
}

}
