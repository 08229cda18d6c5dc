// The small game's model: its tiers, the monster now fought and the counters.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "content/records/CaveMonsterRecords.h"
#include "content/tables/TroopTables.h"
#include "core/mvc/Facade.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Sets just the fields these tests read. The two full values differ on purpose, so a reader of the
// wrong mode shows: 1500 hit points are 0.5 of 3000 but 1.5 of 1000.
MonsterGameGDS Tier(int32_t type, int32_t cost = 1, int32_t hpJunior = 1000, int32_t hpAdvanced = 3000)
{
    MonsterGameGDS row;
    row.monster_type = type;
    row.cost_junior = cost;
    row.hp_junior = hpJunior;
    row.hp_advanced = hpAdvanced;
    return row;
}

// The chests are blank entries, because the tests here depend on how many there are and not on
// what they hold. can_claim is left alone, so a test that needs it sets it on the returned record.
std::shared_ptr<ZRServer::ApiCaveMonsterVO> Monster(int32_t type, int32_t hp, int32_t mode = 0, std::optional<size_t> chests = std::nullopt)
{
    auto record = std::make_shared<ZRServer::ApiCaveMonsterVO>();
    record->mon_type_id = type;
    record->mon_hp = hp;
    record->attack_mode = mode;
    if (chests)
        record->rewards.resize(*chests);
    return record;
}

}

TEST(SmallGameProxyTest, ValuesNotSentKeepTheStoredOnesAndTierRowsAreAddedOnce)
{
    // One model lives through all the seeds below, so each step's expected values include what the
    // earlier steps left.
    SmallGameProxy game;
    struct Step {
        int32_t swords, free;
        int32_t keptSwords, keptFree;
    };
    // The last step shows that 0 is a real value: swords drop from 5 to 0, while NOT_SENT beside
    // it leaves the free attacks at 2.
    const Step steps[] = { { 5, 2, 5, 2 }, { SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT, 5, 2 }, { 0, SmallGameProxy::NOT_SENT, 0, 2 } };
    for (const Step& s : steps) {
        game.SeedMonsterInfo(nullptr, nullptr, s.swords, s.free);
        EXPECT_EQ(game.swords, s.keptSwords);
        EXPECT_EQ(game.free_attack_count, s.keptFree);
    }
    std::vector<MonsterGameGDS> rows(2);
    rows[0].monster_type = 1;
    rows[1].monster_type = 2;
    // The same two types are seeded twice, and the list must hold 2 rows afterwards, not 4. No
    // monster comes with them, so the info exists while its record stays null.
    game.SeedMonsterInfo(nullptr, &rows, SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT);
    game.SeedMonsterInfo(nullptr, &rows, SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT);
    EXPECT_EQ(game.gdsList.size(), 2u);
    EXPECT_EQ(game.CaveInfo()->api, nullptr);
}

TEST(SmallGameProxyTest, AHeldTierIsNeverReplacedAndAMonsterFindsTheTierOfItsOwnReplyInTheSameMonsterInfo)
{
    SmallGameProxy game;
    // Taken before the first seed and kept to the end: whoever holds this pointer must see later
    // monsters through it, so seeding has to fill the object in place.
    const auto info = game.CaveInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->gds, nullptr);
    const std::vector<MonsterGameGDS> first { Tier(1001, 1) };
    game.SeedMonsterInfo(Monster(1001, 500), &first, 3, 0);
    ASSERT_NE(info->gds, nullptr);
    EXPECT_EQ(info->gds->monster_type, 1001);

    // Type 1001 is already held at cost 1, so its new cost of 9 is ignored. Type 1004 is new and
    // is appended, which gives two rows with 1001 still first.
    const std::vector<MonsterGameGDS> second { Tier(1001, 9), Tier(1004, 2) };
    // The row for 1004 arrives in the same call as its monster, so the rows have to be taken in
    // before the monster looks up its tier.
    game.SeedMonsterInfo(Monster(1004, 700), &second, 3, 0);
    EXPECT_EQ(game.CaveInfo(), info) << "re-seeded in place, never replaced";
    ASSERT_EQ(game.gdsList.size(), 2u);
    EXPECT_EQ(game.gdsList[0]->cost_junior, 1) << "the held row keeps its costs";
    ASSERT_NE(info->gds, nullptr);
    EXPECT_EQ(info->gds->monster_type, 1004) << "the new tier came with the monster";
    EXPECT_EQ(info->api->mon_hp, 700);

    // An unknown type must clear the tier. If the pointer to 1004 stayed, the new monster would be
    // measured by another tier's values.
    game.SeedMonsterInfo(Monster(4242, 1), nullptr, SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT);
    EXPECT_EQ(info->gds, nullptr) << "a tier the model does not hold";
}

TEST(SmallGameProxyTest, TheStateOfPlayFollowsTheRecordAlone)
{
    struct Case {
        const char* name;
        std::shared_ptr<ZRServer::ApiCaveMonsterVO> record;
        int32_t canClaim;
        bool advanced, attack, claim;
    };
    // Attacking is open as long as no chests are dealt, and three chests close it. Claiming
    // follows can_claim, and of the modes tried only 1 counts as advanced, so a test for "not 0"
    // would fail on mode 2.
    const Case cases[] = {
        { "no record yet", nullptr, 0, false, true, false },
        { "no chests sent", Monster(1001, 1, 0), 0, false, true, false },
        { "an empty chest list", Monster(1001, 1, 0, 0), 0, false, true, false },
        { "mode 2 is normal", Monster(1001, 1, 2, 3), 0, false, false, false },
        { "mode 1 is advanced, claim allowed", Monster(1001, 1, 1, 3), 1, true, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallGameProxy game;
        // The null case is never seeded, so the three questions are put to a model whose record is
        // still null and must answer without reading it.
        if (c.record) {
            c.record->can_claim = c.canClaim;
            game.SeedMonsterInfo(c.record, nullptr, SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT);
        }
        EXPECT_EQ(game.isAdvanceMode(), c.advanced);
        EXPECT_EQ(game.isCanAttackMonster(), c.attack);
        EXPECT_EQ(game.isCanClaim(), c.claim);
    }
}

TEST(SmallGameProxyTest, HitPointsAreAShareOfTheModesFullHitPointsAndZeroWithoutARowOrFullHitPoints)
{
    struct Case {
        const char* name;
        std::optional<MonsterGameGDS> tier;
        int32_t hp, mode;
        float percent;
    };
    // The share is hit points over the full value of the record's mode: 1500 in mode 1 is 1500 /
    // 3000 = 0.5. A full value of 0 must be caught before the division.
    const Case cases[] = {
        { "none left", Tier(1001), 0, 0, 0.f },
        { "full in normal mode", Tier(1001), 1000, 0, 1.f },
        { "advanced reads its own full", Tier(1001), 1500, 1, 0.5f },
        { "no tier row", std::nullopt, 500, 0, 0.f },
        { "full hit points of 0", Tier(1001, 1, 0, 0), 500, 0, 0.f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallGameProxy game;
        std::vector<MonsterGameGDS> rows;
        if (c.tier)
            rows.push_back(*c.tier);
        game.SeedMonsterInfo(Monster(1001, c.hp, c.mode), &rows, SmallGameProxy::NOT_SENT, SmallGameProxy::NOT_SENT);
        EXPECT_FLOAT_EQ(game.CaveInfo()->hpPercent(), c.percent);
    }
    EXPECT_FLOAT_EQ(CaveMonsterInfo {}.hpPercent(), 0.f) << "nothing seeded";
}

TEST(SmallGameProxyTest, AMonsterTheTableLacksHasAvatarTen)
{
    // The facade is shared by the whole process, so it is emptied first to make sure that no table
    // manager answers the first lookup.
    testsupport::EmptyFacade();
    EXPECT_EQ(SmallGameProxy::getMonsterAvatar(1001), SmallGameProxy::DEFAULT_AVATAR) << "no table at all";
    auto gds = std::make_shared<GDSManager>();
    ZR::MVC::Facade::Instance().RegisterProxy(gds);
    // The table holds 1004 alone, with avatar 11. That differs from the default, so the lookup is
    // shown to read the row, while 1001 falls back although a table is now there.
    gds->SetGDSText(GDS::GDS_monster, "ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,EXP_H,EXP_L,"
                                      "BUILD_COST,ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,MATERIAL_ID,MATERIAL_NUM,"
                                      "MATERIAL_RANDOM,ALLIANCE_GIFT\n"
                                      "1004,1,4,11,bandit,0,1000,3600,50,5,0,0,0,0,,,,,,0,0,0,0,0,\n");
    EXPECT_EQ(SmallGameProxy::getMonsterAvatar(1004), 11);
    EXPECT_EQ(SmallGameProxy::getMonsterAvatar(1001), SmallGameProxy::DEFAULT_AVATAR);
    // Leaves no table behind for whichever test runs next.
    testsupport::EmptyFacade();
}
