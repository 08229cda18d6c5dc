/*
 * Adds the alliance's help, shop, gift and research calls to the walk's table during static
 * initialisation. Each row keeps its call in a lambda, so building the table sends nothing through
 * NetProxy; the call is made when the lambda is handed one. The callbacks are empty, so a row
 * supplies the arguments and checks nothing in the answer itself.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "net/records/AllianceServiceRecords.h"

namespace {

using namespace ZRServer;

// Rows share literal ids, so changing one means changing its partners: 77 runs through the help
// and shop rows, both purchases pass 4001, 1, 100, the single gift is opened and cleared as 701,
// and three research rows use 801. The callback parameter types must fit what NetProxy declares,
// or the row does not compile. OnGetAllianceStoreTotalHistoryList's counterpart here,
// GetAllianceStoreTotalHistoryList, takes its list by pointer, so a callback that reads it has to
// allow for null.
[[maybe_unused]] const bool added = walk::Add({
    { "RequestTimeQuestHelp", 16063, [](NetProxy& n) { n.RequestTimeQuestHelp(5001, 77, [] { }, [] { }); } },
    { "GetAllianceHelpList", 16064, [](NetProxy& n) { n.GetAllianceHelpList(77, [](const ReceiveAllianceHelpListVO&) { }); } },
    { "HelpAllianceMembers", 16062, [](NetProxy& n) { n.HelpAllianceMembers(5201, [] { }); } },
    { "HelpAll", 16065, [](NetProxy& n) { n.HelpAll(77, [] { }); } },
    { "BuyCatalogToAllianceShop", 16082, [](NetProxy& n) { n.BuyCatalogToAllianceShop(77, 4001, 1, 100, [] { }); } },
    { "BuyAllianceShopItem", 16081, [](NetProxy& n) { n.BuyAllianceShopItem(77, 4001, 1, 100, [] { }); } },
    { "GetAllianceStoreList", 16080, [](NetProxy& n) { n.GetAllianceStoreList(77, [](const std::vector<ApiShopItemVO>&) { }); } },
    { "GetAllianceStoreTotalHistoryList", 16083, [](NetProxy& n) { n.GetAllianceStoreTotalHistoryList(77, [](const std::vector<ApiAllianceShopVO>*) { }); } },
    { "GetAllianceStoreBuyHistoryList", 16084, [](NetProxy& n) { n.GetAllianceStoreBuyHistoryList(77, [](const std::vector<ApiAllianceShopBuyVO>&) { }); } },
    { "OnGetAllianceGiftList", 16100, [](NetProxy& n) { n.OnGetAllianceGiftList([](const std::vector<ApiAllianceGiftVO>&) { }); } },
    { "OnOpenAllAllianceGift", 16099,
        [](NetProxy& n) { n.OnOpenAllAllianceGift([](const std::map<std::string, int32_t>&) { }, [](const NetProxy::ResourceRises&) { }); } },
    { "OnOpenAllianceGift", 16101, [](NetProxy& n) { n.OnOpenAllianceGift(701, [](const ReceiveOpenAllianceGiftVO&) { }, [](const NetProxy::ResourceRises&) { }); } },
    { "OnClearAllianceGift", 16102, [](NetProxy& n) { n.OnClearAllianceGift(701, [](const boost::json::value&) { }); } },
    { "OnClearAllAllianceGift", 16103, [](NetProxy& n) { n.OnClearAllAllianceGift([](const boost::json::value&) { }); } },
    { "AllianceResearchList", 16106, [](NetProxy& n) { n.AllianceResearchList([] { }); } },
    { "AllianceResearchGetDonate", 16111, [](NetProxy& n) { n.AllianceResearchGetDonate([] { }); } },
    { "AllianceResearchDonate", 16107, [](NetProxy& n) { n.AllianceResearchDonate(1, 801, 1, 0, [](const std::vector<int32_t>&) { }, [] { }); } },
    { "AllianceResearchBuyCount", 16108, [](NetProxy& n) { n.AllianceResearchBuyCount(1, [] { }, [] { }); } },
    { "AllianceResearchResearching", 16109, [](NetProxy& n) { n.AllianceResearchResearching(801, 2, [] { }, [] { }); } },
    { "AllianceResearchSetRecommend", 16110, [](NetProxy& n) { n.AllianceResearchSetRecommend(801, 1, [] { }, [] { }); } },
    { "RequestAllianceDonateRankList", 16112, [](NetProxy& n) { n.RequestAllianceDonateRankList(1); } },
});

}
