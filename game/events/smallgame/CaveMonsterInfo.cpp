/*
 * Pairs the server's record of a monster with its tier row and derives the health fraction from
 * both.
 */
#include "game/events/smallgame/CaveMonsterInfo.h"
#include "content/records/CaveMonsterRecords.h"
#include "content/tables/TroopTables.h"
#include <algorithm>

void CaveMonsterInfo::Seed(const std::shared_ptr<ZRServer::ApiCaveMonsterVO>& record, const std::vector<std::shared_ptr<MonsterGameGDS>>& tiers)
{
    api = record;
    // Cleared first, so a type without a row does not keep the former tier.
    gds = nullptr;
    if (!record)
        return;
    const auto found = std::find_if(tiers.begin(), tiers.end(), [&](const auto& row) { return row && row->monster_type == record->mon_type_id; });
    if (found != tiers.end())
        gds = *found;
}

float CaveMonsterInfo::hpPercent() const
{
    if (!gds || !api)
        return 0;
    const int32_t full = api->attack_mode == 1 ? gds->hp_advanced : gds->hp_junior;
    if (full == 0)
        return 0;
    // 30 of 120 gives 0.25; the result is not clamped.
    return static_cast<float>(api->mon_hp) / static_cast<float>(full);
}
