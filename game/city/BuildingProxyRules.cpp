/*
 * Answers two questions about a building from the player's stock and the static tables: which
 * resource its cost is short of, and which effects a type has at a level. Missing data is no error
 * here: without a row the effects are an empty map.
 */
#include "content/GDSManager.h"
#include "game/city/BuildingProxy.h"
#include "game/player/PlayerProxy.h"

namespace {

// The quick-get kind of a resource cost key; NONE for time and items.
ItemTypeConstants QuickGetKind(CostConstants key)
{
    switch (key) {
    case CostConstants::COST_WOOD:
        return ItemTypeConstants::WOOD;
    case CostConstants::COST_FOOD:
        return ItemTypeConstants::FOOD;
    case CostConstants::COST_STONE:
        return ItemTypeConstants::STONE;
    case CostConstants::COST_ORE:
        return ItemTypeConstants::ORE;
    default:
        return ItemTypeConstants::NONE;
    }
}

}

ItemTypeConstants BuildingProxy::IsEnoughResource(const ZRClient::BuildingVO& obj)
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return ItemTypeConstants::NONE;
    // Stops at the first short resource in the cost map's order, so one call names one resource.
    // NONE stands both for enough of everything and for no player to ask.
    for (const auto& [key, amount] : obj.cost()) {
        const auto kind = QuickGetKind(key);
        // COST_FOOD .. COST_ORE are the same-numbered resources.
        if (kind != ItemTypeConstants::NONE && !player->IsEnoughRes(static_cast<ResourceConstants>(key), amount))
            return kind;
    }
    return ItemTypeConstants::NONE;
}

EffectMap BuildingProxy::GetEffectsByBuildingTypeAndLevel(int32_t type_id, int32_t level)
{
    auto gds = GDSManager::Instance();
    auto row = gds ? gds->GetBuildingLevelGDS(type_id, level) : nullptr;
    return row ? row->ParseEffect() : EffectMap {};
}
