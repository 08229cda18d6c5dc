/*
 * Adds the activity calls to the walk's table during static initialisation, each as a lambda whose
 * callbacks, where it passes some, ignore what they receive.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/events/activity/ActivityVO.h"
#include "game/events/activity/Activity_PaymentDataVO.h"

namespace {

// A number can repeat: OnGetActivityInfo and OnGetActivityInfoInstant both carry 13301, so the
// number alone does not identify a row.
[[maybe_unused]] const bool added = walk::Add({
    { "OnGetActivityList", 13300, [](NetProxy& n) { n.OnGetActivityList({}, [](const std::optional<std::vector<ZRClient::ActivityPtr>>&) { }); } },
    { "OnGetActivityInfo", 13301, [](NetProxy& n) { n.OnGetActivityInfo(900002); } },
    { "OnGetActivityInfoInstant", 13301, [](NetProxy& n) { n.OnGetActivityInfoInstant(900002, [](const ZRView::PaymentDataPtr&) { }); } },
    { "OnGetActivityLog", 13302, [](NetProxy& n) { n.OnGetActivityLog(900002, 1, 1); } },
    { "OnGetActivityLordLog", 13303, [](NetProxy& n) { n.OnGetActivityLordLog(900002, 1, 1); } },
    { "InitViewPoints", 13402, [](NetProxy& n) { n.InitViewPoints(); } },
});

}
