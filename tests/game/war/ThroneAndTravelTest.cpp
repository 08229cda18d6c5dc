// Throne records from throne details, and the city's travel to another kingdom.
#include "game/war/ThroneVO.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>

namespace {

using maptest::NOW;

class ThroneAndTravelTest : public maptest::MapTest { };

TEST_F(ThroneAndTravelTest, StatesOfTheContest)
{
    struct Case {
        int32_t state, firstOne;
        bool peace, notLaunched, prepare;
    };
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
        EXPECT_EQ(throne.nextBattleTime(), 30);
        EXPECT_EQ(throne.occupyTime(), 40);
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
    city->City.to_world_id = -1;
    EXPECT_FALSE(cross->isTravelingToAnotherKingdom());
    testsupport::EmptyFacade();
    EXPECT_FALSE(CrossKVKProxy().isTravelingToAnotherKingdom()); // no city
}

}
