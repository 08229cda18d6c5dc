#include "tests/integration/walk/CatalogueWalk.h"

namespace {

[[maybe_unused]] const bool added = walk::Add({
    { "OnInitAllTimeTasklist", 16094, [](NetProxy& n) { n.OnInitAllTimeTasklist(); } },
});

}
