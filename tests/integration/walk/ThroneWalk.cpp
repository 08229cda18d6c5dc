/*
 * Adds rows for the throne: its towers, details, kings, titles and gifts. Four of the reads are
 * walked twice, because the same call takes another way when another kingdom is on view.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "net/records/ThroneRecords.h"

namespace {

// In the player's own kingdom the four reads answer to 17000, 17002, 17003 and 17004. The guest
// rows make the identical calls but expect 11008 for all four, so only the kingdom on view decides
// which code is used, and the names carry a suffix to stay distinct.
[[maybe_unused]] const bool added = walk::Add({
    { "OnGetThroneTowers", 17001, [](NetProxy& n) { n.OnGetThroneTowers(); } },
    { "OnGetThroneDetails", 17000, [](NetProxy& n) { n.OnGetThroneDetails([] { }); } },
    { "OnGetThroneKingList", 17002, [](NetProxy& n) { n.OnGetThroneKingList([] { }); } },
    { "OnGetThroneTitles", 17003, [](NetProxy& n) { n.OnGetThroneTitles([] { }); } },
    { "OnGetThroneGiftsByPlayer", 17004, [](NetProxy& n) { n.OnGetThroneGiftsByPlayer(1001, [] { }); } },
    { "GetThronePlayerTitleInfo", 17007, [](NetProxy& n) { n.GetThronePlayerTitleInfo(1001, [](const ZRServer::ApiThroneTitleInfo&) { }); } },
    { "GrantPlayerThroneTitle", 17005, [](NetProxy& n) { n.GrantPlayerThroneTitle(1001, 2, [] { }); } },
    { "GrantPlayerThroneGift", 17006, [](NetProxy& n) { n.GrantPlayerThroneGift(1001, 1, [] { }); } },
    { "OnGetThroneDetails (another kingdom)", 11008, [](NetProxy& n) { n.OnGetThroneDetails([] { }); }, true },
    { "OnGetThroneKingList (another kingdom)", 11008, [](NetProxy& n) { n.OnGetThroneKingList([] { }); }, true },
    { "OnGetThroneTitles (another kingdom)", 11008, [](NetProxy& n) { n.OnGetThroneTitles([] { }); }, true },
    { "OnGetThroneGiftsByPlayer (another kingdom)", 11008, [](NetProxy& n) { n.OnGetThroneGiftsByPlayer(1001, [] { }); }, true },
});

}
