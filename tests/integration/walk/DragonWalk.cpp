/*
 * Adds rows for dragons and for the player's runes. Eight of the dragon entries share code 13409,
 * so a reply with that code does not tell which of them was sent, and the row names have to. Seven
 * of the eight pass a distinct number first, such as 11 for UpgradeDragon and 18 for StepDragon.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/dragon/DragonVO.h"
#include "net/records/RewardRecords.h"

namespace {

// The sample dragon, type 1 with id 9101. Rows that take no DragonVO pass 9101 and 1 as plain
// numbers, so a change here must be repeated in them.
std::shared_ptr<DragonVO> Ember()
{
    auto dragon = std::make_shared<DragonVO>();
    dragon->dragon_type = 1;
    dragon->dragon_id = 9101;
    return dragon;
}

// The two GetDragonInfo rows send the same code; -1 asks for all dragons and 1 for a single one.
[[maybe_unused]] const bool added = walk::Add({
    { "GetDragonInfo all", 13408, [](NetProxy& n) { n.GetDragonInfo(-1, [] { }); } },
    { "GetDragonInfo one", 13408, [](NetProxy& n) { n.GetDragonInfo(1, [] { }); } },
    { "GetDragonGift", 13410, [](NetProxy& n) { n.GetDragonGift(1); } },
    { "OnDragonStageCancel", 13409, [](NetProxy& n) { n.OnDragonStageCancel(5301, 1); } },
    { "UpgradeDragon", 13409, [](NetProxy& n) { n.UpgradeDragon(11, Ember(), 0); } },
    { "StepDragon", 13409, [](NetProxy& n) { n.StepDragon(18, Ember()); } },
    { "FeedDragonXP", 13409, [](NetProxy& n) { n.FeedDragonXP(16, Ember(), 0, 4003, [] { }); } },
    { "ConfirmUpgrade", 13409, [](NetProxy& n) { n.ConfirmUpgrade(13, 9101, 1); } },
    { "UpgradeSkillStar", 13409, [](NetProxy& n) { n.UpgradeSkillStar(14, 2, 9101, 1); } },
    { "UseDragonTalent", 13409, [](NetProxy& n) { n.UseDragonTalent(12, 3, 9101, 0, 1); } },
    { "SetDragonInfo", 13409, [](NetProxy& n) { n.SetDragonInfo(8, [](const ZRServer::ApiReceiveRewardsVO*) { }, 0, 0, 0, {}, "Blaze", 9101, 1); } },
    { "OnClaimDragonSevenDaysItem", 13411, [](NetProxy& n) { n.OnClaimDragonSevenDaysItem(0, 1, [](const ZRServer::ApiReceiveRewardsVO&) { }); } },
    { "OnActivePlayerRune", 13802, [](NetProxy& n) { n.OnActivePlayerRune(3, [] { }); } },
    { "OnRusePlayerRune", 13803, [](NetProxy& n) { n.OnRusePlayerRune(4001, 2); } },
    { "OnBreakPlayerRune", 13804, [](NetProxy& n) { n.OnBreakPlayerRune(4002, 1); } },
});

}
