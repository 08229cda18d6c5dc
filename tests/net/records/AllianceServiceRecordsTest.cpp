/*
 * Runs the shared record checks on the alliance service records, then reads two replies whose
 * loosely shaped members must be written out again just as they came.
 */
#include "net/records/AllianceServiceRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

ZR_RECORD_CHECKS(AllianceServiceRecords, {}, ZR_ALLIANCE_SERVICE_RECORDS);

TEST_F(RecordsCases, AGiftsContentAndAClearedListArePassedOnAsTheyCame)
{
    auto gift = JsonUtil::ToObject<ApiAllianceGiftVO>(R"({"id":4294967296,"gift_content":[[1,4001,2]],"status":1})");
    ASSERT_TRUE(gift);
    // This is 2^32, one more than 32 bits can hold.
    EXPECT_EQ(gift->id, 4294967296);
    EXPECT_EQ(JsonUtil::ToJson(gift->gift_content), "[[1,4001,2]]");
    auto cleared = JsonUtil::ToObject<ReceiveClearAllianceGiftVO>(R"({"del_list":{"7":1}})");
    ASSERT_TRUE(cleared);
    EXPECT_EQ(JsonUtil::ToJson(cleared->del_list), R"({"7":1})");
}

}
