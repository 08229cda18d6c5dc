/*
 * Runs the shared record checks on the market records, with a reinforcement's dragon_type listed
 * as starting at -1, and reads one sent without it.
 */
#include "net/records/MarketRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

const RecordChecks::Defaults DEFAULTS {
    { "ZRServer::ApiEmbassyReinforce.dragon_type", -1 },
};

ZR_RECORD_CHECKS(MarketRecords, DEFAULTS, ZR_MARKET_RECORDS);

TEST_F(RecordsCases, AReinforcementSentWithoutItsDragonHasNone)
{
    auto list = JsonUtil::ToObject<ApiEmbassyReinforceList>(R"({"list":[{"job_id":4294967296,"troops":{"10001":20}}]})");
    ASSERT_TRUE(list);
    // Checked first, since list[0] on an empty vector is undefined.
    ASSERT_EQ(list->list.size(), 1u);
    EXPECT_EQ(list->list[0].job_id, 4294967296);
    EXPECT_EQ(list->list[0].dragon_type, -1);
}

}
