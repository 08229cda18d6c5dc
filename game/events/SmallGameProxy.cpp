#include "game/events/SmallGameProxy.h"
#include "content/tables/TroopTables.h"
#include <algorithm>

void SmallGameProxy::SeedMonsterInfo(const std::shared_ptr<ZRServer::ApiCaveMonsterVO>& cave, const std::vector<MonsterGameGDS>* rows,
    int32_t swordsNow, int32_t freeAttacks)
{
    if (rows) {
        for (const auto& row : *rows) {
            const bool held = std::any_of(monsterRows.begin(), monsterRows.end(), [&](const auto& r) { return r->monster_type == row.monster_type; });
            if (!held)
                monsterRows.push_back(std::make_shared<MonsterGameGDS>(row));
        }
    }
    if (cave)
        caveMonster = cave;
    if (swordsNow != NOT_SENT)
        swords = swordsNow;
    if (freeAttacks != NOT_SENT)
        free_attack_count = freeAttacks;
}
