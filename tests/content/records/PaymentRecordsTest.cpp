/*
 * Runs the shared record checks over the payment records and reads a validation reply from JSON,
 * to show that its offers arrive as typed entries.
 */
#include "content/records/PaymentRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

// IapGDS keeps caches of its parsed cells beside the described columns.
ZR_RECORD_CHECKS(PaymentRecords, {}, ZRServer::ReceivePaymentVO, ZRServer::AcceptIAPList, ZRServer::AcceptIAPRandomList, ZRServer::AcceptDailyIAPList);

// Fields absent from the JSON stay unset rather than becoming empty objects: player_resource in
// the first reply and iap_cfg in "{}" both test false.
TEST_F(RecordsCases, AValidationCarriesItsOffersInTheShapeOfTheOfferTable)
{
    auto reply = JsonUtil::ToObject<ReceivePaymentVO>(R"({"weekly_card_end_time":1767600000,"iap_cfg":[{"iap_id":7,"iap_gold":500,"iap_type":4}]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->weekly_card_end_time, 1767600000);
    ASSERT_TRUE(reply->iap_cfg);
    ASSERT_EQ(reply->iap_cfg->size(), 1u);
    EXPECT_EQ(reply->iap_cfg->front().iap_id, 7);
    EXPECT_EQ(reply->iap_cfg->front().iap_gold, 500);
    EXPECT_FALSE(reply->player_resource);
    auto none = JsonUtil::ToObject<ReceivePaymentVO>("{}");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->iap_cfg);
}

}
