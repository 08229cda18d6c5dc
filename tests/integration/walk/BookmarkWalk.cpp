/*
 * Adds rows for bookmarks, the king flag, the cave monsters, the evaluation gift and the two
 * searches on the map. The bookmark rows share one sample builder and differ only in the id they
 * give it. FindEntityCell and FindGPSList are different entries that answer to the same code,
 * 13010, so only the row name tells them apart.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/march/BookmarkProxy.h"
#include "net/records/BookmarkRecords.h"

namespace {

// Builds a fresh bookmark on each call, at (120, 230) in kingdom 1. The save row passes id 0,
// while the update row passes 8101 and the delete row 8102, so those two touch different
// bookmarks.
ZRClient::BookMarkVO Mark(int64_t id)
{
    ZRClient::BookMarkVO mark;
    mark.id = id;
    mark.kingdomId = 1;
    mark.x = 120;
    mark.y = 230;
    mark.name = "Gold mine";
    return mark;
}

// Mark runs inside the lambdas, so no bookmark exists until its row is walked.
[[maybe_unused]] const bool added = walk::Add({
    { "SaveBookMarkInfo", 13404, [](NetProxy& n) { n.SaveBookMarkInfo(Mark(0)); } },
    { "UpdateBookMarkInfo", 13405, [](NetProxy& n) { n.UpdateBookMarkInfo(Mark(8101)); } },
    { "GetBookMarkInfoList", 13403, [](NetProxy& n) { n.GetBookMarkInfoList([] { }); } },
    { "DeleteBookMarkInfo", 13406, [](NetProxy& n) { n.DeleteBookMarkInfo({ std::make_shared<ZRClient::BookMarkVO>(Mark(8102)) }, [] { }); } },
    { "ChooseKingFlag", 17009, [](NetProxy& n) { n.ChooseKingFlag(2); } },
    { "GetCaveMonsterInfo", 13190, [](NetProxy& n) { n.GetCaveMonsterInfo(1, [] { }, [] { }); } },
    { "AttackCaveMonster", 13191, [](NetProxy& n) { n.AttackCaveMonster(1, [](const std::map<std::string, int32_t>&) { }); } },
    { "SwitchAttackCaveMode", 13192, [](NetProxy& n) { n.SwitchAttackCaveMode(2, 1, [] { }); } },
    { "OpenCaveMonstChest", 13193, [](NetProxy& n) { n.OpenCaveMonstChest(1, 1, 1, [] { }); } },
    { "ClaimCaveMonstReward", 13194, [](NetProxy& n) { n.ClaimCaveMonstReward(1, [] { }, [](const std::map<std::string, int32_t>&) { }); } },
    { "GetPlayerEvaGift", 13137, [](NetProxy& n) { n.GetPlayerEvaGift(); } },
    { "ClaimPlayerEvaGift", 13138, [](NetProxy& n) { n.ClaimPlayerEvaGift({ 10, 20, 0 }, {}, [] { }); } },
    { "FindEntityCell", 13010, [](NetProxy& n) { n.FindEntityCell([](const std::array<int32_t, 2>&) { }, 3, 1); } },
    { "FindGPSList", 13010, [](NetProxy& n) { n.FindGPSList(1, 0, 0, [](const ZRServer::FindGPSListVO&) { }); } },
});

}
