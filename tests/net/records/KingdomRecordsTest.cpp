/*
 * Runs the shared record checks on the kingdom records, then reads a list of two servers, the
 * second with nothing but its world_id.
 */
#include "net/records/KingdomRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

ZR_RECORD_CHECKS(KingdomRecords, {}, ZR_KINGDOM_RECORDS);

TEST_F(RecordsCases, TheKingdomListReadsInReplyOrder)
{
    auto list = JsonUtil::ToObject<ReceiveKingDomVO>(R"({"servers":[{"world_id":3,"ip":"127.0.0.1","port":8080,"x_max":799,
        "maintaince_time":1700000000,"king_player_name":"k"},{"world_id":1}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->servers.size(), 2u);
    EXPECT_EQ(list->servers[0].world_id, 3);
    EXPECT_EQ(list->servers[0].maintaince_time, 1700000000);
    EXPECT_EQ(list->servers[0].king_player_name.Raw(), "k");
    EXPECT_EQ(list->servers[1].world_id, 1);
    // The second server was sent without an ip and must not take over the first one's.
    EXPECT_EQ(list->servers[1].ip, "");
}

}
