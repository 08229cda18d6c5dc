#include "game/items/GameRewardsProxy.h"
#include "game/alliance/AllianceProxy.h"
#include "game/equip/EquipProxy.h"
#include "core/utils/IdText.h"
#include "game/items/ItemProxy.h"
#include "net/records/AllianceRecords.h"
#include <algorithm>
#include <limits>

void GameRewardsProxy::SeedRewards(const ZRServer::ApiReceiveRewardsVO& rewards)
{
    if (rewards.inventory)
        if (auto items = ItemProxy::Instance())
            items->ChangePlayerItems(*rewards.inventory);
    if (rewards.equip_list)
        if (auto equipment = EquipProxy::Instance())
            equipment->ChangePlayerEquip(*rewards.equip_list);
    // player_resource and player_config wait for the player model to seed them.
    if (rewards.alliance)
        if (auto alliance = AllianceProxy::Instance())
            alliance->SeedAllianceVO(rewards.alliance, std::nullopt, 0, 0);
}

GameRewardsProxy::Counts GameRewardsProxy::GetChangeRewards(const std::optional<Counts>& inventory) const
{
    Counts changes;
    if (!inventory)
        return changes;
    auto items = ItemProxy::Instance();
    for (const auto& [key, count] : *inventory) {
        const auto id = ParseIdText(key);
        const int32_t held = id && items ? items->getPlayerItemCount(*id) : 0;
        const int64_t change = static_cast<int64_t>(count) - held;
        changes[key] = static_cast<int32_t>(std::clamp<int64_t>(change, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    return changes;
}
