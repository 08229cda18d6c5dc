/*
 * Adds rows for the player's own record, avatar, name and skills.
 */
#include "tests/integration/walk/CatalogueWalk.h"

namespace {

// Learning names a single skill, "1001", whereas the reset row names none.
[[maybe_unused]] const bool added = walk::Add({
    { "OnGetPlayerInfo", 13001, [](NetProxy& n) { n.OnGetPlayerInfo([] { }); } },
    { "OnChangePlayerAvatar", 13101, [](NetProxy& n) { n.OnChangePlayerAvatar(7, 50, [] { }); } },
    { "OnChangePlayerName", 13100, [](NetProxy& n) { n.OnChangePlayerName("DevKing", 0); } },
    { "OnLevelUpSkill", 13111, [](NetProxy& n) { n.OnLevelUpSkill("1001", 2, [] { }); } },
    { "OnResetSkill", 13112, [](NetProxy& n) { n.OnResetSkill(1, 100, [] { }); } },
});

}
