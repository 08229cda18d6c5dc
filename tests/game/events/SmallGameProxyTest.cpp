// The small game's state as the item-use reply stores it.
#include "content/tables/TroopTables.h"
#include "game/events/SmallGameProxy.h"
#include <gtest/gtest.h>

namespace {

TEST(SmallGameProxyTest, ValuesNotSentKeepTheStoredOnesAndTierRowsAreAddedOnce)
{
    SmallGameProxy game;
    struct Step {
        int32_t swords, free;
        int32_t keptSwords, keptFree;
    };
    // The steps build on one another in one model. 0 is a value that was sent and replaces the 5
    // swords, while NOT_SENT leaves the free attacks at 2.
    const Step steps[] = { { 5, 2, 5, 2 }, { SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT, 5, 2 }, { 0, SmallGameProxy::NOT_SENT, 0, 2 } };
    for (const Step& s : steps) {
        game.SeedMonsterInfo(nullptr, nullptr, s.swords, s.free);
        EXPECT_EQ(game.swords, s.keptSwords);
        EXPECT_EQ(game.free_attack_count, s.keptFree);
    }
    std::vector<MonsterGameGDS> rows(2);
    rows[0].monster_type = 1;
    rows[1].monster_type = 2;
    game.SeedMonsterInfo(nullptr, &rows, SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT);
    // The same two rows again must leave two, not four.
    game.SeedMonsterInfo(nullptr, &rows, SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT);
    EXPECT_EQ(game.monsterRows.size(), 2u);
    // Null was passed for the monster throughout, so none is stored.
    EXPECT_EQ(game.caveMonster, nullptr);
}

}
