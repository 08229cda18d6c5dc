/*
 * Runs the shared record checks on the item records and checks how a peddler's offer turns its
 * reward and price texts into lists of numbers.
 */
#include "net/records/ItemRecords.h"
#include "tests/net/records/RecordChecks.h"
#include <limits>

namespace {

using RecordChecks::RecordsCases;

const RecordChecks::Defaults DEFAULTS {
    { "ZRServer::ReceiveUseItemVO.swords", std::numeric_limits<int32_t>::min() },
};

ZR_RECORD_CHECKS(ItemRecords, DEFAULTS, ZR_ITEM_RECORDS);

TEST_F(RecordsCases, PeddlerOffersReadTheirBraceListsAsNumberListsAndAnythingElseAsNone)
{
    using Lists = std::vector<std::vector<int32_t>>;
    struct Case {
        const char* text;
        Lists lists;
    };
    // One bad part empties the whole result: {{1,2},3} keeps nothing of its first list, and
    // 4294967296 doesn't fit an int32_t.
    const Case cases[] = {
        { "{{4001,2},{4002,1}}", { { 4001, 2 }, { 4002, 1 } } },
        { "[[1,2]]", { { 1, 2 } } },
        { "{}", {} },
        { "", {} },
        { "{{1,x}}", {} },
        { "{{1,2},3}", {} },
        { "{{1,4294967296}}", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ZRServer::PeddlerItem offer;
        offer.item_reward = c.text;
        offer.price = c.text;
        // Both start with a row in them, so a text that gives no lists has to clear its target.
        Lists reward { { 9 } }, price { { 9 } };
        offer.ParseItemReward(reward);
        offer.ParsePrice(price);
        EXPECT_EQ(reward, c.lists);
        EXPECT_EQ(price, c.lists);
    }
}

}
