// The profile dialog's one record: filled for the own player with the power breakdown,
// or from another player's data; each fill leaves what it does not name.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "game/city/CityProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/OtherPlayerRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

// Level 3 is the own player's row and level 1 the other player's, so the totals in the record show
// whose level was looked up.
constexpr const char* HERO = "LEVEL,XP_REQUIRED,POWER_GAIN,STAMINA_MAX\n1,100,50,100\n3,4000,700,110\n";
// Troop 101 and trap 1001 by count; the barracks by its level's row.
constexpr const char* UNITS = "ID,TYPE,REWARD_POWER\n101,1,3\n1001,10,2\n";
// The powers 10, 20 and 40 tell the possible readings apart: a level 2 barracks must give 20,
// while adding up the levels reached would give 30.
constexpr const char* BUILDING_LEVELS = "ID,TYPE,LEVEL,INSTANT_BUILD,COST_TIME,COST_FOOD,COST_WOOD,COST_STONE,COST_ORE,COST_ITEM,COST_ITEM_CNT,"
                                        "REQ_BUILDING1,REQ_BUILDING1_LV,REQ_BUILDING2,REQ_BUILDING2_LV,REWARD_XP,REWARD_POWER,EFFECT_1,"
                                        "EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,EFFECT_4,EFFECT_4_VALUE,EFFECTS,UNLOCK,"
                                        "COST_ITEM_2,COST_ITEM_CNT_2\n"
                                        "5,barracks,1,0,0,0,0,0,0,0,0,0,0,0,0,0,10,0,0,0,0,0,0,0,0,,,0,0\n"
                                        "5,barracks,2,0,0,0,0,0,0,0,0,0,0,0,0,0,20,0,0,0,0,0,0,0,0,,,0,0\n"
                                        "5,barracks,3,0,0,0,0,0,0,0,0,0,0,0,0,0,40,0,0,0,0,0,0,0,0,,,0,0\n";
constexpr const char* CLASSES = "C,T,L,N,TIME,S,M,O,G,GO,OPEN,EFF\n10,1,1,n,600,10,[],0,,0,1,0\n";
// The item belongs to class 10, the row in CLASSES. Its power of 25 is the whole equipment line of
// the expected breakdown.
constexpr const char* EQUIPS = "ID,C,Q,ICON,BG,BUFF,RT,DEC,P,SET,H1,H2,H3,H4\n1001,10,1,icon_sword,bg,[],,[],25,0,0,0,0,0\n";

class ProfileRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // The clock equals the staminaTime set below, so no stamina has refilled and the stored 60
        // is shown unchanged.
        Settings::SetServerTime(1000);
        gds->SetGDSText(GDS::GDS_hero, HERO);
        gds->SetGDSText(GDS::GDS_units_levels, UNITS);
        gds->SetGDSText(GDS::GDS_building_levels, BUILDING_LEVELS);
        gds->SetGDSText(GDS::GDS_equip_class, CLASSES);
        gds->SetGDSText(GDS::GDS_equip, EQUIPS);
        auto& facade = ZR::MVC::Facade::Instance();
        // The list fixes the order: the table store is registered first, with its texts already
        // set, and the proxies that depend on it follow.
        for (const ZR::MVC::ProxyPtr& p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, player, city, equip })
            facade.RegisterProxy(p);
        auto& vo = *player->playerVO;
        vo.id = 7;
        vo.name = "Ann";
        vo.level = 3;
        vo.title = 4;
        vo.totalExp = 1234;
        vo.avatar = 5;
        // The parts below add up to only 1380, so this figure shows that the total is taken from
        // the player's data and not summed.
        vo.power = 9876543;
        vo.troops_killed = 12000;
        // A stored 0 appears as 1 in the record's text.
        vo.vip = 0;
        vo.loyalty = 1500;
        vo.dragonPower = 321;
        vo.stamina = 60;
        vo.staminaTime = 1000;
        // Battles are summed over attack and defence: 20 + 10 won and 6 + 4 lost, which gives
        // 30/10 and a rate of 75.
        vo.attacks_won = 20;
        vo.defenses_won = 10;
        vo.attacks_lost = 6;
        vo.defenses_lost = 4;
        vo.scout_count = 3;
        vo.campsite_atk_level = 2;
        // The city already has an entry for this troop, so only its count is set. The trap and the
        // barracks have to be created and added.
        city->GetTroop(101)->count = 100;
        auto trap = std::make_shared<ZRClient::TroopVO>();
        trap->type_id = 1001;
        trap->count = 7;
        city->City.AddTraps(trap);
        auto barracks = std::make_shared<ZRClient::BuildingVO>();
        barracks->type_id = 5;
        barracks->level = 2;
        city->City.buildings.push_back(barracks);
        // The 1001 here is the row in EQUIPS and has nothing to do with trap 1001 in UNITS. The 55
        // identifies this one item, and the next call uses it to mark the item as worn.
        equip->SeedPlayerEquip(1001, 55, {}, {}, 1, 0, 0);
        equip->SeedEquipedList({ { "1", 55 } });
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // The order is total, lord, troops, buildings, science, traps, equipment, dragon. The expected
    // strings depend on it.
    static std::string Powers(const ZRServer::ApiPlayerInfoVO& p)
    {
        return std::to_string(p.TotalPower) + " " + std::to_string(p.LordPower) + " " + std::to_string(p.TroopPower) + " " + std::to_string(p.BuildingPower)
            + " " + std::to_string(p.SciencePower) + " " + std::to_string(p.TrapPower) + " " + std::to_string(p.EquipmentPower) + " "
            + std::to_string(p.DragonPower);
    }
    // Power, kills, vip and loyalty are already text in the record and are added as they stand, so
    // the thousands separators are checked too. The remaining numbers are converted here.
    static std::string Shown(const ZRServer::ApiPlayerInfoVO& p)
    {
        return std::to_string(p.id) + " " + p.name + " L" + std::to_string(p.level) + " t" + std::to_string(p.title) + " a" + std::to_string(p.avatar)
            + " exp " + std::to_string(p.currentEXP) + "/" + std::to_string(p.totalEXP) + " stamina " + std::to_string(p.currentStamina) + "/"
            + std::to_string(p.totalStamina) + " power " + p.power + " kills " + p.kills + " vip " + p.vip + " loyalty " + p.loyalty + " battles "
            + std::to_string(p.battles_won) + "/" + std::to_string(p.battles_lost) + " rate " + std::to_string(p.victory_rate) + " alliance "
            + std::to_string(p.alliance_id) + " equipment " + std::to_string(p.equip_list.size());
    }

    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
};

// Defences won and attacks lost are not set and count as 0, so the battles are 1/2. At level 1 the
// totals come from that row, 100 for both experience and stamina. The clan points end up in the
// loyalty text.
ZRServer::ServerResponseOtherPlayerInfo Other()
{
    ZRServer::ServerResponseOtherPlayerInfo info;
    info.player_id = 2002;
    info.alliance_id = 88;
    info.player_name = "Bob";
    info.level = 1;
    info.title = 0;
    info.exp = 77;
    info.stamina = 9;
    info.avatar = 2;
    info.power = 1000;
    info.vip_level = 1234;
    info.clan_point = 5;
    info.troops_killed = 6;
    info.attacks_won = 1;
    info.defenses_lost = 2;
    return info;
}

}

TEST_F(ProfileRecordTest, TheOwnFillHasTheEightPowerLinesAndTheTexts)
{
    const auto record = player->getApiPlayerInfoVO();
    EXPECT_EQ(record, player->apivo);
    // Total and dragon as sent; lord from the level row; troops 100x3, the barracks
    // level-2 row, traps 7x2, the worn sword; no research power in this build.
    EXPECT_EQ(Powers(*record), "9876543 700 300 20 0 14 25 321");
    // The alliance and the equipment list are untouched on a new record. The worn sword adds to
    // the power but does not appear in the list.
    EXPECT_EQ(Shown(*record), "7 Ann L3 t4 a5 exp 1234/4000 stamina 60/110 power 9,876,543 kills 12,000 vip 1 loyalty 1,500 battles 30/10 rate 75 "
                              "alliance 0 equipment 0");
}

// The steps share one player and build on each other, so their order matters: the last one still
// shows alliance 88 and two items from the step before it.
TEST_F(ProfileRecordTest, EachFillLeavesWhatItDoesNotName)
{
    struct Step {
        const char* name;
        bool own;
        const char* shown;
        const char* powers;
    };
    // Other players set no power lines; the own fill sets neither the alliance nor the list.
    const Step steps[] = {
        { "own", true, "7 Ann L3 t4 a5 exp 1234/4000 stamina 60/110 power 9,876,543 kills 12,000 vip 1 loyalty 1,500 battles 30/10 rate 75 alliance 0 equipment 0",
            "9876543 700 300 20 0 14 25 321" },
        { "other after own", false,
            "2002 Bob L1 t0 a2 exp 77/100 stamina 9/100 power 1,000 kills 6 vip 1,234 loyalty 5 battles 1/2 rate 33 alliance 88 equipment 2",
            "9876543 700 300 20 0 14 25 321" },
        { "own after other", true,
            "7 Ann L3 t4 a5 exp 1234/4000 stamina 60/110 power 9,876,543 kills 12,000 vip 1 loyalty 1,500 battles 30/10 rate 75 alliance 88 equipment 2",
            "9876543 700 300 20 0 14 25 321" },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        std::shared_ptr<ZRServer::ApiPlayerInfoVO> record;
        if (s.own) {
            record = player->getApiPlayerInfoVO();
        } else {
            record = player->getOtherPlayerInfo(Other());
            ZRServer::OtherPlayerEquipInfo worn;
            // Two default entries are enough, since only the length of the list is shown.
            worn.equip_list = std::vector<ZRServer::PlayerEqupment>(2);
            // The equipment arrives separately from the player info, so a full profile of another
            // player takes both calls.
            player->setOtherPlayerEquipInfo(*record, worn);
        }
        // Since the same object is refilled, a pointer kept from an earlier profile shows the
        // newer player's data.
        EXPECT_EQ(record, player->apivo) << "one record for every profile";
        EXPECT_EQ(Shown(*record), s.shown);
        EXPECT_EQ(Powers(*record), s.powers);
    }
    player->setOtherPlayerEquipInfo(*player->apivo, ZRServer::OtherPlayerEquipInfo {});
    EXPECT_TRUE(player->apivo->equip_list.empty()) << "an empty equipment reply clears the list";
}

// The function is static and needs no proxies, hence a plain test without the fixture.
TEST(ProfileVictoryRate, WholePercentOfTheBattlesWon)
{
    struct Case {
        int64_t won, lost;
        int32_t rate;
    };
    // The rate is won * 100 / (won + lost), cut to a whole number: 100 / 3 gives 33, and the last
    // case stays at 99 although it is almost 100. With no battles at all the sum is 0, and the
    // answer is 0 instead of a division by zero.
    const Case cases[] = { { 30, 10, 75 }, { 1, 2, 33 }, { 0, 0, 0 }, { 0, 5, 0 }, { 5, 0, 100 },
        // Counts summed from two int32 fields: the product stays exact in 64 bits.
        { 4'000'000'000LL, 1, 99 } };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerProxy::VictoryRate(c.won, c.lost), c.rate) << c.won << "/" << c.lost;
}
