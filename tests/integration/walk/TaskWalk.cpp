/*
 * Adds rows for ordinary tasks and for timed ones.
 */
#include "tests/integration/walk/CatalogueWalk.h"

namespace {

// The timed rows after the initial list all pass 2 first, so updating, starting, accepting and
// refreshing concern the same list.
[[maybe_unused]] const bool added = walk::Add({
    { "OnInitAllTimeTasklist", 16094, [](NetProxy& n) { n.OnInitAllTimeTasklist(); } },
    { "OnAcceptTask", 13152, [](NetProxy& n) { n.OnAcceptTask(101, [] { }); } },
    { "OnUpdateTimeTaskList", 16090, [](NetProxy& n) { n.OnUpdateTimeTaskList(2); } },
    { "OnStartTimeTask", 16091, [](NetProxy& n) { n.OnStartTimeTask(2, 1, [] { }); } },
    { "OnAcceptTimeTask", 16092, [](NetProxy& n) { n.OnAcceptTimeTask(2, 1, 5301, [] { }); } },
    { "OnRefreshTimeTaskList", 16093, [](NetProxy& n) { n.OnRefreshTimeTaskList(2, 10, [] { }); } },
});

}
