// Another player's profile: one record filled from their data, with its texts, rates and
// the totals of their level.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "game/player/PlayerProxy.h"
#include "net/records/OtherPlayerRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

class OtherPlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto gds = std::make_shared<GDSManager>();
        // Level 3 is the one row of this table, which lets the level 9 case run without any data
        // for its totals.
        gds->SetGDSText(GDS::GDS_hero, "LEVEL,XP_REQUIRED,STAMINA_MAX\n3,4000,110\n");
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        ZR::MVC::Facade::Instance().RegisterProxy(player);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
};

}

TEST_F(OtherPlayerInfoTest, OneRecordWithItsTextsRatesAndLevelTotals)
{
    struct Case {
        const char* name;
        int32_t level, won, lost;
        const char* profile;
    };
    // Three battles won and one lost give 3 * 100 / (3 + 1) = 75. With none fought the rate is 0,
    // so the division by zero has to be avoided. A level missing from the table gives totals of 0
    // and leaves the current values, 77 and 9, as they came.
    const Case cases[] = {
        { "with battles", 3, 3, 1, "exp 77/4000 stamina 9/110 battles 3/1 rate 75 power 1,234,567 kills 12,000 loyalty 1,500 vip 4" },
        { "no battles, a level without its row", 9, 0, 0, "exp 77/0 stamina 9/0 battles 0/0 rate 0 power 1,234,567 kills 12,000 loyalty 1,500 vip 4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZRServer::ServerResponseOtherPlayerInfo info;
        info.level = c.level;
        info.exp = 77;
        info.stamina = 9;
        info.attacks_won = c.won;
        info.defenses_lost = c.lost;
        info.power = 1234567;
        info.troops_killed = 12000;
        info.clan_point = 1500;
        info.vip_level = 4;
        auto profile = player->getOtherPlayerInfo(info);
        // The caller gets the model's own record, not a copy, so a change made through either
        // pointer shows in the other.
        EXPECT_EQ(profile, player->otherPlayerInfo) << "the one record";
        // Joining all fields into one line lets a mismatch show the whole profile at once. Power,
        // kills and loyalty are already texts with thousands separators, while the other numbers
        // are converted here or come as plain text.
        EXPECT_EQ("exp " + std::to_string(profile->currentEXP) + "/" + std::to_string(profile->totalEXP) + " stamina " + std::to_string(profile->currentStamina)
                + "/" + std::to_string(profile->totalStamina) + " battles " + std::to_string(profile->battles_won) + "/" + std::to_string(profile->battles_lost)
                + " rate " + std::to_string(profile->victory_rate) + " power " + profile->power + " kills " + profile->kills + " loyalty " + profile->loyalty
                + " vip " + profile->vip,
            c.profile);
    }
}

TEST_F(OtherPlayerInfoTest, TheirEquipmentReplacesTheListOrEmptiesIt)
{
    ZRServer::OtherPlayerEquipInfo equipment;
    equipment.equip_list = std::vector<ZRServer::PlayerEqupment>(2);
    // No profile was loaded in this test, so the record has to exist from the moment the player
    // model is built.
    player->setOtherPlayerEquipInfo(*player->otherPlayerInfo, equipment);
    EXPECT_EQ(player->otherPlayerInfo->equip_list.size(), 2u);
    // An empty reply must clear the two items set above; otherwise one player's equipment would
    // show up in the profile of the next.
    player->setOtherPlayerEquipInfo(*player->otherPlayerInfo, {});
    EXPECT_TRUE(player->otherPlayerInfo->equip_list.empty());
}
