/*
 * Adds rows for using and buying items and for the peddler's stock.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "net/records/ItemRecords.h"

namespace {

// The first three rows use one unit of item 4001 and differ only in the entry, so using, buying
// and doing both are each covered by a code of their own.
[[maybe_unused]] const bool added = walk::Add({
    { "OnUseItem", 13041, [](NetProxy& n) { n.OnUseItem(4001, 1, [] { }); } },
    { "OnBuyItem", 13040, [](NetProxy& n) { n.OnBuyItem(4001, 1, [] { }); } },
    { "OnBuyAndUseItem", 13042, [](NetProxy& n) { n.OnBuyAndUseItem(4001, 1, [] { }); } },
    { "GetPeddlerItems", 13043, [](NetProxy& n) { n.GetPeddlerItems([](const ZRServer::GetPeddlerItemsVO&) { }); } },
    { "BuyPeddlerItem", 13044, [](NetProxy& n) { n.BuyPeddlerItem(1, { 10, 20, 0 }, [](const ZRServer::BuyPeddlerItemVO&) { }); } },
    { "RefreshPeddlerItems", 13045, [](NetProxy& n) { n.RefreshPeddlerItems([](const ZRServer::RefreshPeddlerItemsVO&) { }); } },
});

}
