// The map cells single-cell replies update.
#include "core/records/ZRGameVO.h"
#include "game/map/MapProxy.h"
#include "net/records/MapRecords.h"
#include <gtest/gtest.h>

namespace {

TEST(MapProxyTest, TheStreakGoesToTheOwnKingdomsLoadedCellOfTheSameObjectAndOnlyAMonsterKeepsIt)
{
    struct Case {
        const char* name;
        int32_t kid;
        int64_t objectOnCell;
        int32_t type;
        const char* cell;
    };
    const Case cases[] = {
        { "a monster", 1, 7, 3, "type 3 attack 50 streak 2" },
        { "another object type", 1, 7, 14, "type 14 no extra" },
        { "another object", 1, 8, 3, "type -1 no extra" },
        { "a cell of another kingdom", 2, 7, 3, "not loaded" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapProxy map;
        ZRGameVO::kid = 1;
        map.MapVO().LoadCell(c.kid, 4, 5)->obj_id = c.objectOnCell;
        ZRServer::ServerResponseTileInfo info;
        info.x = 4;
        info.y = 5;
        info.obj_id = 7;
        info.obj_type = c.type;
        info.attack_time = 50;
        info.streak_level = 2;
        map.SeedHeroAttackStreakInfo(info);
        auto cell = map.MapVO().GetCell(1, 4, 5);
        const std::string text = !cell ? "not loaded"
            : "type " + std::to_string(cell->obj_type)
                + (cell->extraInfo ? " attack " + std::to_string(cell->extraInfo->attack_time) + " streak " + std::to_string(cell->extraInfo->streak_level)
                                   : " no extra");
        EXPECT_EQ(text, c.cell);
    }
}

}
