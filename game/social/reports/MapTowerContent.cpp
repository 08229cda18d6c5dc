/*
 * Reads a view tower report and turns it into the texts and amounts a view shows. IsAttack() picks
 * one of two structures, and parsing, clearing and most texts follow that same choice, so the type
 * must be set before the content is parsed. The resource methods read only the attack structure,
 * and resDesc only the destroy structure.
 */
#include "game/social/reports/MapTowerContent.h"
#include "content/resources/ResourceManager.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "game/map/MapTypeConstants.h"
#include <algorithm>
#include <array>

namespace ZRClient {

namespace {

using M = MapTypeConstants;
// The order here is the order in which resource_types() lists the kinds.
constexpr std::array<M, 5> RESOURCES { M::FOOD, M::WOOD, M::STONE, M::ORE, M::GOLD };

// An empty name gives an empty string, so a tag is never shown in brackets without a player after
// it.
std::string Bracketed(const ZR::OutsideText& tag, const ZR::OutsideText& name) { return name.empty() ? std::string() : Utils::AddBrackets(tag, name); }

}

bool MapTowerContent::ParseContent(const std::string& text)
{
    return IsAttack() ? ReadSystemReport(text, attackJson, id) : ReadSystemReport(text, destroyJson, id);
}

// Resets only the structure that ParseContent fills for this type; the other one is not written by
// either method.
void MapTowerContent::ParseFail()
{
    if (IsAttack())
        attackJson = {};
    else
        destroyJson = {};
}

std::string MapTowerContent::SummaryTitle() const { return ZR::Translate(IsAttack() ? "common.viewtowerattacked" : "common.viewtowerdestory"); }

std::string MapTowerContent::subTitle() const
{
    if (IsAttack())
        return ZR::Translate(attackJson.destroyed == 1 ? "common.destorytowerget" : "common.attacktowerget",
            { { "defender", Bracketed(attackJson.def_alliance_tag, attackJson.def_player_name) } });
    // An attacker id below 1 means that nobody destroyed the tower, so the text names no attacker.
    if (destroyJson.att_player_id < 1)
        return ZR::Translate("common.towerarrivedtime");
    return ZR::Translate("common.towerbedestoryed", { { "attacker", Bracketed(destroyJson.att_alliance_tag, destroyJson.att_player_name) } });
}

std::string MapTowerContent::desc() const
{
    if (IsAttack())
        return ZR::Translate("common.costpower", { { "power", std::to_string(attackJson.stamina) } });
    if (destroyJson.att_player_level < 1)
        return {};
    return ZR::Translate("common.herolevel", { { "level", std::to_string(destroyJson.att_player_level) } });
}

std::string MapTowerContent::resDesc() const { return ZR::Translate("common.lostview", { { "count", std::to_string(destroyJson.view_radius) } }); }

std::vector<int32_t> MapTowerContent::resource_types() const
{
    std::vector<int32_t> kinds;
    // With food 500, wood 0 and gold 20 the result is FOOD, GOLD.
    for (M kind : RESOURCES)
        if (getGathered_amountByType(static_cast<int32_t>(kind)) > 0)
            kinds.push_back(static_cast<int32_t>(kind));
    return kinds;
}

int32_t MapTowerContent::getGathered_amountByType(int32_t kind) const
{
    int32_t amount = 0;
    switch (static_cast<M>(kind)) {
    case M::FOOD: amount = attackJson.food; break;
    case M::WOOD: amount = attackJson.wood; break;
    case M::STONE: amount = attackJson.stone; break;
    case M::ORE: amount = attackJson.ore; break;
    case M::GOLD: amount = attackJson.gold; break;
    default: break;
    }
    // A negative amount counts as nothing gained, which also keeps that kind out of
    // resource_types().
    return std::max(amount, 0);
}

std::string MapTowerContent::getResIcoByType(int32_t kind) { return ResourceManager::Instance().GetMapResourceIco(kind); }

std::string MapTowerContent::getResDescByType(int32_t kind)
{
    const auto name = MapTypeName(kind);
    // A kind without a name puts its number in the key: 99 would give "common.99.name".
    return ZR::Translate("common." + name.value_or(std::to_string(kind)) + ".name");
}

}
