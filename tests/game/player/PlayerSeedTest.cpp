// The player model as replies seed it: resources with their changes, the configuration,
// and another player's profile.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/OtherPlayerRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/GameServerFixture.h"
#include <gtest/gtest.h>

namespace {

ZRServer::ApiResourceVO Resources(int64_t food, int64_t wood, int64_t stone, int64_t ore, int32_t gold)
{
    ZRServer::ApiResourceVO r;
    r.food = food;
    r.wood = wood;
    r.stone = stone;
    r.ore = ore;
    r.gold = gold;
    return r;
}

class PlayerSeedTest : public nettest::GameServerFixture {
protected:
    void SetUp() override
    {
        GameServerFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterMediator(names);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        GameServerFixture::TearDown();
    }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "player_status_change" }) };
};

TEST_F(PlayerSeedTest, ResourcesRecordWhatEachChangedByAndOnlyRisesAreListed)
{
    player->SeedResource(Resources(100, 100, 100, 100, 10));
    player->SeedResource(Resources(150, 90, 100, 120, 15));
    EXPECT_EQ(player->player.food, 150);
    EXPECT_EQ(player->player.gold, 15);
    EXPECT_EQ(player->GetDiffResources(), (std::vector<std::array<int64_t, 2>> { { 1, 50 }, { 4, 20 }, { 6, 5 } }));
}

TEST_F(PlayerSeedTest, TheConfigurationClearsResourceChangesRecordsPowerAndExperienceAndAsksForANewAlliance)
{
    player->player.power = 1000;
    player->player.exp = 50;
    player->SeedResource(Resources(1, 1, 1, 1, 1));
    ZRServer::ApiPlayerConfig config;
    config.id = 1001;
    config.name = "DevLord";
    config.level = 6;
    config.power = 1200;
    config.exp = 40;
    config.alliance_id = 77;
    config.fte_step = 100;
    auto net = std::make_shared<NetProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(net);
    player->SeedConfig(config);
    EXPECT_EQ(player->player.player_name, "DevLord");
    EXPECT_EQ(player->player.level, 6);
    EXPECT_TRUE(player->FTEComplete());
    EXPECT_EQ(player->powerDiff, 200);
    EXPECT_EQ(player->expDiff, -10);
    EXPECT_TRUE(player->GetDiffResources().empty());
    EXPECT_EQ(names->seen, (std::vector<std::string> { "player_status_change" }));
    ASSERT_TRUE(ServerGot(16002, 1)) << "newly in an alliance";
    config.id = 0;
    player->SeedConfig(config);
    EXPECT_EQ(player->player.player_id, 1001) << "a configuration without its id keeps the player's";
    // A marker behind them: whatever the second configuration sent has arrived once it is answered.
    bool marked = false;
    ZR::Net::ZRNet::Instance().Send<std::map<std::string, std::string>>(NetAPI::GAME_SERVER, 19999, {}, [&](const auto&) { marked = true; });
    ASSERT_TRUE(Pump([&] { return marked; }));
    const auto got = server.ReceivedPackets();
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const auto& r) { return r.cmd == 16002; }), 1)
        << "already in it";
}

TEST_F(PlayerSeedTest, AnotherPlayersProfileHasItsTextsRatesAndLevelTotalsInOneRecord)
{
    auto gds = std::make_shared<GDSManager>();
    gds->SetGDSText(GDS::GDS_hero, "LEVEL,XP_REQUIRED,STAMINA_MAX\n3,4000,110\n");
    ZR::MVC::Facade::Instance().RegisterProxy(gds);
    struct Case {
        const char* name;
        int32_t level, won, lost;
        const char* profile;
    };
    const Case cases[] = {
        { "with battles", 3, 3, 1, "exp 77/4000 stamina 9/110 battles 3/1 rate 75 power 1,234,567 kills 12,000 loyalty 1,500 vip 4" },
        { "no battles", 9, 0, 0, "exp 77/0 stamina 9/0 battles 0/0 rate 0 power 1,234,567 kills 12,000 loyalty 1,500 vip 4" },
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
        EXPECT_EQ(profile, player->otherPlayerInfo) << "the one record";
        EXPECT_EQ("exp " + std::to_string(profile->currentEXP) + "/" + std::to_string(profile->totalEXP) + " stamina " + std::to_string(profile->currentStamina)
                + "/" + std::to_string(profile->totalStamina) + " battles " + std::to_string(profile->battles_won) + "/" + std::to_string(profile->battles_lost)
                + " rate " + std::to_string(profile->victory_rate) + " power " + profile->power + " kills " + profile->kills + " loyalty " + profile->loyalty
                + " vip " + profile->vip,
            c.profile);
    }
    ZRServer::OtherPlayerEquipInfo equipment;
    equipment.equip_list = std::vector<ZRServer::PlayerEqupment>(2);
    player->setOtherPlayerEquipInfo(*player->otherPlayerInfo, equipment);
    EXPECT_EQ(player->otherPlayerInfo->equip_list.size(), 2u);
    player->setOtherPlayerEquipInfo(*player->otherPlayerInfo, {});
    EXPECT_TRUE(player->otherPlayerInfo->equip_list.empty());
}

}
