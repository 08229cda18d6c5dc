/*
 * Runs the shared record checks on the dragon records, with dragon_type listed as starting at -1,
 * then takes one dragon with nested lists and a free-form map through reading, writing and reading
 * again.
 */
#include "net/records/DragonRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

const RecordChecks::Defaults DEFAULTS {
    { "ZRServer::DragonInfoApi.dragon_type", -1 },
};

ZR_RECORD_CHECKS(DragonRecords, DEFAULTS, ZR_DRAGON_RECORDS);

TEST_F(RecordsCases, NestedArraysAndMapsOfAnyValueRoundTrip)
{
    const std::string text = R"({"travel_reward":[[1,2],[3]],"talent":[[4294967296,-1]],"skill":[],"dragon_type":2,)"
                             R"("talent_apply_effects":{"a":{"b":[true,null,1.5]},"c":"d"},"summon_rewards_status":[0,1]})";
    auto dragon = JsonUtil::ToObject<DragonInfoApi>(text);
    ASSERT_TRUE(dragon);
    EXPECT_EQ(dragon->travel_reward, (std::vector<std::vector<int32_t>> { { 1, 2 }, { 3 } }));
    EXPECT_EQ(dragon->talent[0][0], 4294967296);
    EXPECT_EQ(dragon->dragon_type, 2);
    DragonInfoApi again;
    ASSERT_TRUE(JsonUtil::FillObject(JsonUtil::ToJson(*dragon), again));
    // Compares the two written texts rather than the input, which names only some of the members.
    EXPECT_EQ(JsonUtil::ToJson(again), JsonUtil::ToJson(*dragon));
    // The 1.5 lies inside two objects and an array.
    EXPECT_EQ(again.talent_apply_effects.at("a").at("b").as_array()[2].as_double(), 1.5);
}

}
