// A login chest's reward table as the server sends it: every entry read keeps the shape the
// obtain chest dialog splits into its fixed and random lists.
#include "fuzz/FuzzTarget.h"
#include "game/events/loginchest/LoginChestRewardTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size_t skipped = 0;
    const auto entries = LoginChestRewardTable::Parse(fuzz::Text(data, size), skipped);
    if (!entries) {
        fuzz::Check(skipped == 0, "nothing skipped in a table that does not read");
        return 0;
    }
    for (const auto& e : *entries)
        fuzz::Check(e.IsFixed() == (e.n > LoginChestRewardEntry::FIXED_ABOVE), "fixed above 99 only");
    return 0;
}
