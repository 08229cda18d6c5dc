/*
 * Runs the shared checks over the reward records and adds two cases that compare against exact
 * JSON text, using the same fixture for the application and the log capture.
 */
#include "net/records/RewardRecords.h"
#include "net/transport/TimeSycVO.h"
#include "tests/net/records/RecordChecks.h"
#include <map>

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

ZR_RECORD_CHECKS(RewardRecords, {}, ZR_REWARD_RECORDS);

TEST_F(RecordsCases, ARewardBlockWithOnlyItsInventoryLeavesTheOtherPartsAbsent)
{
    auto rewards = JsonUtil::ToObject<ApiReceiveRewardsVO>(R"({"inventory":{"10001":3,"10002":0}})");
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(rewards->inventory);
    EXPECT_EQ(*rewards->inventory, (std::map<std::string, int32_t> { { "10001", 3 }, { "10002", 0 } }));
    EXPECT_FALSE(rewards->player_config);
    EXPECT_FALSE(rewards->player_resource);
    EXPECT_FALSE(rewards->alliance);
    EXPECT_FALSE(rewards->equip_list);
    // Parts that were not sent are written as explicit nulls, and an item with a count of 0 stays
    // in the map.
    EXPECT_EQ(JsonUtil::ToJson(*rewards), R"({"inventory":{"10001":3,"10002":0},"player_config":null,"player_resource":null,"alliance":null,"equip_list":null})");
}

TEST_F(RecordsCases, MembersAreWrittenInDeclarationOrder)
{
    // Two members are set out of the seven written. The whole text is compared, so adding,
    // renaming or moving a member of the record changes the expected string.
    ApiResourceVO res;
    res.food = 4294967296;
    res.gold = -3;
    EXPECT_EQ(JsonUtil::ToJson(res), R"({"id":0,"food":4294967296,"wood":0,"stone":0,"ore":0,"silver":0,"gold":-3})");
    TimeSycVO time;
    time.server_time = 1700000000;
    EXPECT_EQ(JsonUtil::ToJson(time), R"({"server_time":1700000000})");
}

}
