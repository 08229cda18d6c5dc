/*
 * Adds rows for the market check, reinforcements, VIP, the social settings and the in-app
 * purchases. The purchase row is the only one that needs outside data, a signed receipt, which it
 * makes from the test support's store.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "content/tables/ItemTables.h"
#include "tests/support/ScriptedStore.h"

namespace {

[[maybe_unused]] const bool added = walk::Add({
    { "RequestCheckMarket", 13160, [](NetProxy& n) { n.RequestCheckMarket(3003, [](int32_t, int32_t, int64_t, int32_t) { }); } },
    { "RequestGetReinforceList", 13033, [](NetProxy& n) { n.RequestGetReinforceList(); } },
    { "InitVIPConfig", 13170, [](NetProxy& n) { n.InitVIPConfig(); } },
    { "OnVIPStartItem", 13171, [](NetProxy& n) { n.OnVIPStartItem(4002, 0, [] { }); } },
    { "OnVIPPointItem", 13172, [](NetProxy& n) { n.OnVIPPointItem(4002, 0, 1, [] { }); } },
    { "OnSNSSettings", 13180, [](NetProxy& n) { n.OnSNSSettings("", -1, -1, -1, -1, -1, -1, -1, [] { }); } },
    // A receipt the world's store signed, for its pack.
    { "OnPayment", 13200,
        [](NetProxy& n) {
            // The transaction id "tx-1" goes into the receipt and is passed again beside it, and
            // the two have to agree. The receipt is signed with the key of the development world's
            // store, so a receipt made with another key would not match that world.
            n.OnPayment(testsupport::StoreReceipt(testsupport::DevWorldStoreKey(), "com.brelvo.hlv.4.99", "tx-1"), 9001, "tx-1", [](const IapGDS*) { },
                [](int32_t) { });
        } },
    { "OnIapList", 13201, [](NetProxy& n) { n.OnIapList([] { }, [] { }, 0, 0); } },
    { "OnIapRandomList", 13203, [](NetProxy& n) { n.OnIapRandomList([] { }, [] { }); } },
    { "OnDailyIapList", 13205, [](NetProxy& n) { n.OnDailyIapList([] { }, [] { }); } },
    { "OnDrawGoldByCard", 13202, [](NetProxy& n) { n.OnDrawGoldByCard(9002, [] { }, [] { }); } },
});

}
