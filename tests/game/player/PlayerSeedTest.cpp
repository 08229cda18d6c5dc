// The player record, its three seedings with their changes and notifications, and the
// operations that read or change it.
#include "core/utils/TimeText.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemServices.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/march/MapFogProxy.h"
#include "game/player/GameSupportManager.h"
#include "game/player/PlayerAvatarVO.h"
#include "tests/game/player/PlayerFixture.h"
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

using namespace playertest;

namespace {

// The tests here seed a player record, then compare the record, the stored changes and the journal
// of notifications with literal expectations. A row of this type carries one field's label, actual
// value and expected value, widened to 64 bits so that fields of different widths fit in one
// table.
struct Fields {
    const char* name;
    int64_t got;
    int64_t expected;
};

// EXPECT_EQ does not stop the test, so one run reports every mismatching field, each with its
// label.
void ExpectFields(const std::vector<Fields>& fields)
{
    for (const auto& f : fields)
        EXPECT_EQ(f.got, f.expected) << f.name;
}

// The number fields all have different values, so a field filled from the wrong key shows up.
// Experience, power, food, dragon power and the alliance id exceed 32 bits, so a narrowing copy
// shows up as well.
ZRServer::ReceiveInitPlayerVO FullReply()
{
    ZRServer::ReceiveInitPlayerVO r;
    r.player_id = 1001;
    r.player_name = "Ann";
    r.title = 3;
    r.avatar = 4;
    r.level = 5;
    r.exp = 6000000000;
    r.power = 7000000000;
    r.vip_level = 8;
    r.gold = 9;
    r.food = 10000000000;
    r.wood = 11;
    r.stone = 12;
    r.ore = 13;
    r.silver = 14;
    r.monster_level = 15;
    r.hero_skill_point = 16;
    r.hero_monster_point = 17;
    r.stamina = 18;
    r.stamina_update = 19;
    r.active_rune_group_id = 20;
    r.dragon_power = 21000000000;
    r.alliance_id = 22000000000;
    r.create_time = 23;
    r.levelup_time = 24;
    r.alliance_pos = 25;
    r.clan_point = 26;
    r.fte_step = 27;
    r.attacks_won = 28;
    r.attacks_lost = 29;
    r.defenses_won = 30;
    r.defenses_lost = 31;
    r.scout_count = 32;
    r.troops_killed = 33;
    r.troops_lost = 34;
    r.troops_healed = 35;
    r.traps_detroyed = 36;
    r.traps_lost = 37;
    r.monsters_killed = 38;
    r.vip_exp = 39;
    r.vip_continu_day = 40;
    r.view_point = 41;
    r.last_view_update_time = 42;
    r.states = { 1, 5 };
    r.equip_max_slot = 43;
    r.campsite_action = 44;
    r.campsite_atk_level = 45;
    r.campsite_action_time = 46;
    r.alliance_campsite_attack = 47;
    r.player_hero_status = 48;
    r.bundle_version_cachebreaker = 49;
    r.forbid_chat_endtime = 50;
    return r;
}

// The id equals the full reply's, so the block counts as the same player's; the other numbers
// differ from that reply, so a field that was not copied is noticed. Tests override level, VIP
// level or alliance when they don't want the side effects those changes bring.
ZRServer::ApiPlayerConfig ConfigBlock()
{
    ZRServer::ApiPlayerConfig c;
    c.id = 1001;
    c.name = "Bob";
    c.title = 1;
    c.avatar = 104;
    c.level = 105;
    c.exp = 106;
    c.power = 107;
    c.vip_level = 108;
    c.status = 109;
    c.monster_level = 110;
    c.hero_skill_point = 111;
    c.hero_monster_point = 112;
    c.stamina = 113;
    c.stamina_update = 114;
    c.active_rune_group_id = 115;
    c.alliance_id = 116;
    c.create_time = 117;
    c.levelup_time = 118;
    c.alliance_pos = 119;
    c.clan_point = 120;
    c.fte_step = 121;
    c.vip_exp = 122;
    c.vip_continu_day = 123;
    c.view_point = 124;
    c.last_view_update_time = 125;
    c.states = { 9 };
    c.equip_max_slot = 126;
    c.campsite_action = 127;
    c.campsite_atk_level = 128;
    c.campsite_action_time = 129;
    c.alliance_campsite_attack = 130;
    return c;
}

// Gold and silver come last and are 32-bit, the four before them 64-bit. Callers pass bare
// numbers, so the order matters: Resources(90, 210, 300, 401, 55, 99) means gold 55 and silver 99.
ZRServer::ApiResourceVO Resources(int64_t food, int64_t wood, int64_t stone, int64_t ore, int32_t gold, int32_t silver)
{
    ZRServer::ApiResourceVO r;
    r.id = 77;
    r.food = food;
    r.wood = wood;
    r.stone = stone;
    r.ore = ore;
    r.gold = gold;
    r.silver = silver;
    return r;
}

// diffFood, diffWood, diffStone, diffOre, diffPower, diffGold, diffExp, diffSilver.
using Diffs = std::array<int64_t, 8>;
// The order differs from that of Resources: power stands before gold, and experience between gold
// and silver. The array is a copy, so it can also be kept as a snapshot from before a seeding.
Diffs DiffsOf(const PlayerProxy& p) { return { p.diffFood, p.diffWood, p.diffStone, p.diffOre, p.diffPower, p.diffGold, p.diffExp, p.diffSilver }; }

class PlayerSeedTest : public PlayerTest { };

}

TEST_F(PlayerSeedTest, TheFullReplyFillsEveryFieldFromItsKey)
{
    player->Seed(FullReply());
    const auto& vo = *player->playerVO;
    EXPECT_EQ(vo.name.Raw(), "Ann");
    // Several fields are named differently on the two sides: clan_point becomes loyalty,
    // hero_skill_point becomes skillPointNormal and stamina_update becomes staminaTime. The reply
    // sets no status, so 0 is expected. The chat ban's end goes to the model itself, not to the
    // record.
    ExpectFields({ { "id", vo.id, 1001 }, { "title", vo.title, 3 }, { "avatar", vo.avatar, 4 }, { "level", vo.level, 5 },
        { "totalExp", vo.totalExp, 6000000000 }, { "power", vo.power, 7000000000 }, { "vip", vo.vip, 8 }, { "gold", vo.gold, 9 },
        { "food", vo.food, 10000000000 }, { "wood", vo.wood, 11 }, { "stone", vo.stone, 12 }, { "ore", vo.ore, 13 }, { "silver", vo.silver, 14 },
        { "status", vo.status, 0 }, { "monsterLevel", vo.monsterLevel, 15 }, { "skillPointNormal", vo.skillPointNormal, 16 },
        { "skillPointMonster", vo.skillPointMonster, 17 }, { "stamina", vo.stamina, 18 }, { "staminaTime", vo.staminaTime, 19 },
        { "activeRuneID", vo.activeRuneID, 20 }, { "dragonPower", vo.dragonPower, 21000000000 }, { "allianceID", vo.allianceID(), 22000000000 },
        { "createTime", vo.createTime, 23 }, { "levelupTime", vo.levelupTime, 24 }, { "alliancePos", vo.alliancePos, 25 },
        { "loyalty", vo.loyalty, 26 }, { "fte_step", vo.fte_step, 27 }, { "attacks_won", vo.attacks_won, 28 }, { "attacks_lost", vo.attacks_lost, 29 },
        { "defenses_won", vo.defenses_won, 30 }, { "defenses_lost", vo.defenses_lost, 31 }, { "scout_count", vo.scout_count, 32 },
        { "troops_killed", vo.troops_killed, 33 }, { "troops_lost", vo.troops_lost, 34 }, { "troops_healed", vo.troops_healed, 35 },
        { "traps_detroyed", vo.traps_detroyed, 36 }, { "traps_lost", vo.traps_lost, 37 }, { "monsters_killed", vo.monsters_killed, 38 },
        { "vip_exp", vo.vip_exp, 39 }, { "vip_continu_day", vo.vip_continu_day, 40 }, { "currentViewPoint", vo.currentViewPoint, 41 },
        { "last_view_update_time", vo.last_view_update_time, 42 }, { "equip_max_slot", vo.equip_max_slot, 43 },
        { "campsite_action", vo.campsite_action, 44 }, { "campsite_atk_level", vo.campsite_atk_level, 45 },
        { "campsite_action_time", vo.campsite_action_time, 46 }, { "alliance_campsite_attack", vo.alliance_campsite_attack, 47 },
        { "banEndtime", player->banEndtime, 50 } });
    EXPECT_EQ(vo.states, (std::vector<int32_t> { 1, 5 }));
    EXPECT_FALSE(vo.haveInvite);
}

TEST_F(PlayerSeedTest, TheConfigurationBlockLeavesResourcesTheDragonAndTheBattleStatisticsAlone)
{
    player->Seed(FullReply());
    // The full reply goes first so that the fields the block lacks hold recognisable values: gold
    // has to stay 9 while the level goes from 5 to 105.
    player->SeedConfig(ConfigBlock());
    const auto& vo = *player->playerVO;
    EXPECT_EQ(vo.name.Raw(), "Bob");
    ExpectFields({ { "id", vo.id, 1001 }, { "title", vo.title, 1 }, { "avatar", vo.avatar, 104 }, { "level", vo.level, 105 },
        { "totalExp", vo.totalExp, 106 }, { "power", vo.power, 107 }, { "vip", vo.vip, 108 }, { "status", vo.status, 109 },
        { "monsterLevel", vo.monsterLevel, 110 }, { "skillPointNormal", vo.skillPointNormal, 111 }, { "skillPointMonster", vo.skillPointMonster, 112 },
        { "stamina", vo.stamina, 113 }, { "staminaTime", vo.staminaTime, 114 }, { "activeRuneID", vo.activeRuneID, 115 },
        { "allianceID", vo.allianceID(), 116 }, { "createTime", vo.createTime, 117 }, { "levelupTime", vo.levelupTime, 118 },
        { "alliancePos", vo.alliancePos, 119 }, { "loyalty", vo.loyalty, 120 }, { "fte_step", vo.fte_step, 121 }, { "vip_exp", vo.vip_exp, 122 },
        { "vip_continu_day", vo.vip_continu_day, 123 }, { "currentViewPoint", vo.currentViewPoint, 124 },
        { "last_view_update_time", vo.last_view_update_time, 125 }, { "equip_max_slot", vo.equip_max_slot, 126 },
        { "campsite_action", vo.campsite_action, 127 }, { "campsite_atk_level", vo.campsite_atk_level, 128 },
        { "campsite_action_time", vo.campsite_action_time, 129 }, { "alliance_campsite_attack", vo.alliance_campsite_attack, 130 },
        // Untouched by the block:
        { "gold", vo.gold, 9 }, { "food", vo.food, 10000000000 }, { "wood", vo.wood, 11 }, { "stone", vo.stone, 12 }, { "ore", vo.ore, 13 },
        { "silver", vo.silver, 14 }, { "dragonPower", vo.dragonPower, 21000000000 }, { "attacks_won", vo.attacks_won, 28 },
        { "traps_detroyed", vo.traps_detroyed, 36 }, { "monsters_killed", vo.monsters_killed, 38 } });
    // The states are replaced as a whole: { 1, 5 } becomes { 9 }, not a union of the two.
    EXPECT_EQ(vo.states, (std::vector<int32_t> { 9 }));
}

TEST_F(PlayerSeedTest, AConfigurationWithoutItsIdKeepsThePlayers)
{
    player->Seed(FullReply());
    auto block = ConfigBlock();
    // An id of 0 counts as "not given" and the block still applies, unlike a different non-zero
    // id, which makes the whole block be ignored.
    block.id = 0;
    player->SeedConfig(block);
    EXPECT_EQ(player->playerVO->id, 1001);
    EXPECT_EQ(player->playerVO->name.Raw(), "Bob") << "the rest is copied";
}

TEST_F(PlayerSeedTest, AnotherPlayersConfigurationLeavesTheOwnPlayerAlone)
{
    player->Seed(FullReply()); // player 1001, level 5, in alliance 22000000000 at rank 25
    auto other = ConfigBlock();
    other.id = 2002;
    // Alliance 0, level 105 and VIP 108 would each count as a change against 22000000000, 5 and 8,
    // so a block that was applied even in part would leave a trace in the journal.
    other.alliance_id = 0;
    journal.clear();
    // The changes left by the full reply are kept for comparison, because a foreign block must not
    // reset them to zero either.
    const Diffs before = DiffsOf(*player);
    player->SeedConfig(other);
    // The overload taking a shared pointer has to apply the same id check as the one taking a
    // reference.
    player->SeedConfig(std::make_shared<ZRServer::ApiPlayerConfig>(other));
    EXPECT_EQ(DiffsOf(*player), before);
    const auto& vo = *player->playerVO;
    EXPECT_EQ(vo.name.Raw(), "Ann");
    ExpectFields({ { "id", vo.id, 1001 }, { "level", vo.level, 5 }, { "vip", vo.vip, 8 }, { "allianceID", vo.allianceID(), 22000000000 },
        { "alliancePos", vo.alliancePos, 25 }, { "power", vo.power, 7000000000 } });
    EXPECT_EQ(journal, Journal {}) << "no status change, no alliance change, no level-up";
}

TEST_F(PlayerSeedTest, TheConfigurationsLevelRunsTheLevelUpFlowBeforeAnythingIsCopied)
{
    player->Seed(FullReply()); // player 1001 at level 5, VIP 8
    auto config = ConfigBlock();
    config.id = 1001;
    // VIP level and alliance are set to what the record already holds, so the level is the one
    // difference that can add a VIP toast, alliance note or level note to the journal.
    config.vip_level = 8;
    config.alliance_id = FullReply().alliance_id;
    config.level = 9;
    journal.clear();
    player->SeedConfig(config);
    // A device that never showed this player a panel counts the level it had as seen.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1001", 0), 5);
    EXPECT_EQ(journal, (Journal { "player_status_change", "track level 9" }));
    EXPECT_FALSE(player->isLevelUping);

    journal.clear();
    player->SeedConfig(config);
    // The record is already at 9, so no level is tracked this time. The panel comes because 9 is
    // above the stored 5: levels 6, 7, 8 and 9 are unseen, and the last three start at 7. Its note
    // stands before the status change, which shows that the flow runs ahead of the copying.
    EXPECT_EQ(journal, (Journal { "playerlevelup 7", "player_status_change" })) << "the last three of 6 .. 9";
    EXPECT_TRUE(player->isLevelUping);
}

TEST_F(PlayerSeedTest, EachSeedingRecordsItsChangesAndAnnouncesThemInOrder)
{
    auto first = FullReply();
    auto second = FullReply();
    second.food = first.food - 500;
    // Against the first reply, wood goes from 11 to 111 for a change of 100, gold from 9 to 4 for
    // -5, and silver from 14 to 20 for 6.
    second.wood = 111;
    second.power = first.power + 40;
    second.gold = 4;
    second.exp = first.exp + 70;
    second.silver = 20;
    auto config = ConfigBlock();
    config.level = first.level; // no level-up panel here
    config.vip_level = first.vip_level; // and no VIP toast
    config.power = second.power + 3;
    config.exp = second.exp + 9;
    config.alliance_id = second.alliance_id; // still in the same alliance

    struct Step {
        const char* name;
        std::function<void()> run;
        Diffs diffs;
        Journal notes;
    };
    // The steps build on each other, so their order matters: each change is measured against what
    // the previous step left. After the second reply, the resource block gives ore 20 - 13 = 7,
    // gold 10 - 4 = 6 and silver 1 - 20 = -19. It sets the power change to 0 but keeps experience
    // at 70. The configuration then clears the resource changes, and absent blocks alter neither
    // changes nor journal.
    const Step steps[] = {
        { "first full reply", [&] { player->Seed(first); },
            Diffs { first.food, first.wood, first.stone, first.ore, first.power, first.gold, first.exp, first.silver },
            { "resource_change", "init_player_status" } },
        { "second full reply", [&] { player->Seed(second); }, Diffs { -500, 100, 0, 0, 40, -5, 70, 6 }, { "resource_change", "init_player_status" } },
        { "resources", [&] { player->SeedResource(Resources(second.food + 5, 0, second.stone, 20, 10, 1)); },
            Diffs { 5, -111, 0, 7, 0, 6, 70, -19 }, { "resource_change" } },
        { "absent resources", [&] { player->SeedResource(std::shared_ptr<ZRServer::ApiResourceVO>()); }, Diffs { 5, -111, 0, 7, 0, 6, 70, -19 }, {} },
        { "configuration", [&] { player->SeedConfig(config); }, Diffs { 0, 0, 0, 0, 3, 0, 9, 0 }, { "player_status_change" } },
        { "absent configuration", [&] { player->SeedConfig(std::shared_ptr<ZRServer::ApiPlayerConfig>()); }, Diffs { 0, 0, 0, 0, 3, 0, 9, 0 }, {} },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        journal.clear();
        step.run();
        EXPECT_EQ(DiffsOf(*player), step.diffs);
        EXPECT_EQ(journal, step.notes);
    }
    EXPECT_EQ(player->Food(), second.food + 5) << "the configuration block leaves the resources";
}

TEST_F(PlayerSeedTest, ChangesOfExtremeServerValuesWrapInsteadOfOverflowing)
{
    auto reply = FullReply();
    reply.food = std::numeric_limits<int64_t>::max();
    reply.gold = std::numeric_limits<int32_t>::max();
    player->Seed(reply);
    // Going from the largest to the smallest value is a change of -(2^64 - 1) for food and -(2^32
    // - 1) for gold; both wrap to 1 at their own width. Signed overflow is undefined in C++, so
    // the subtraction must not be done as plain signed arithmetic.
    player->SeedResource(Resources(std::numeric_limits<int64_t>::min(), 0, 0, 0, std::numeric_limits<int32_t>::min(), 0));
    EXPECT_EQ(player->diffFood, 1);
    EXPECT_EQ(player->diffGold, 1);
}

TEST_F(PlayerSeedTest, OnlyRisesOfFoodWoodStoneOreAndGoldFlyAfterTheResourcesAndNoneAfterTheConfiguration)
{
    player->SeedResource(Resources(100, 200, 300, 400, 50, 60));
    player->SeedResource(Resources(90, 210, 300, 401, 55, 99));
    using Pairs = std::vector<std::array<int64_t, 2>>;
    // Each pair is a resource number and its gain. Wood rose from 200 to 210, ore from 400 to 401
    // and gold from 50 to 55. Food fell, stone stayed the same, and silver is left out although it
    // rose by 39.
    EXPECT_EQ(player->GetDiffResources(), (Pairs { { 2, 10 }, { 4, 1 }, { 6, 5 } }));
    auto config = ConfigBlock();
    // Level 0 and alliance 0 match the unseeded record, so neither the level-up flow nor an
    // alliance change takes part here.
    config.level = 0;
    config.alliance_id = 0;
    // Seeding the configuration sets the resource changes back to zero, which is what empties the
    // list; without that, the gains above would be offered a second time.
    player->SeedConfig(config);
    EXPECT_TRUE(player->GetDiffResources().empty());
}

TEST_F(PlayerSeedTest, BothSeedingsRestartTheExploreCountFromTheRecord)
{
    auto fog = std::make_shared<MapFogProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(fog);
    SetServerTime(1'800'000'000);
    struct Case {
        const char* name;
        int32_t stamp;
        int32_t expected;
    };
    // A stamp of 42 is taken over as it is, while 0 stands for "no stamp" and is replaced by the
    // server time set above.
    for (const Case& c : { Case { "full reply", 42, 42 }, Case { "full reply without a stamp", 0, 1'800'000'000 } }) {
        SCOPED_TRACE(c.name);
        // Any non-zero count will do here; it lets the check for 0 tell a restart from a count
        // that was untouched.
        fog->_currentPoint = 9;
        auto reply = FullReply();
        reply.last_view_update_time = c.stamp;
        player->Seed(reply);
        EXPECT_EQ(fog->_currentPoint, 0);
        EXPECT_EQ(fog->last_update_time, c.expected);
    }
    fog->_currentPoint = 9;
    auto config = ConfigBlock();
    // Keeping the level unchanged leaves the level-up flow out of this seeding. The 125 expected
    // below is the block's own last_view_update_time.
    config.level = player->Level();
    player->SeedConfig(config);
    EXPECT_EQ(fog->_currentPoint, 0);
    EXPECT_EQ(fog->last_update_time, 125);
}

TEST_F(PlayerSeedTest, TheVipToastAndTheLevelEventComeOnlyForAChangeFromAKnownValue)
{
    struct Case {
        const char* name;
        int32_t vip, level;
        Journal extra;
    };
    // Every panel counts as shown already.
    player->playerVO->id = ConfigBlock().id;
    // The shown level is kept per player id, so the id has to be set first. 1000 is above every
    // level in the table, which keeps the level-up panel out of the journal.
    player->SetShownLevel(1000);
    // Each row is compared with what the row before it left. The old value decides: 0 means not
    // known yet, so 0 to 3 is silent, while 6 to 0 is a change and brings the toast. When both
    // values change, the toast comes before the level event.
    const Case cases[] = {
        { "fresh record: vip 3, level 4", 3, 4, {} },
        { "the same again", 3, 4, {} },
        { "vip 5", 5, 4, { "toast toaster.vip.vip_levelup | common_tanhao" } },
        { "level 6", 5, 6, { "track level 6" } },
        { "both", 6, 7, { "toast toaster.vip.vip_levelup | common_tanhao", "track level 7" } },
        { "back to 0", 0, 0, { "toast toaster.vip.vip_levelup | common_tanhao", "track level 0" } },
        { "from 0 again", 2, 3, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto config = ConfigBlock();
        config.vip_level = c.vip;
        config.level = c.level;
        config.alliance_id = 0;
        player->SeedConfig(config);
        Journal expected { "player_status_change" };
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(PlayerSeedTest, RemovalResetsTheRecordAndRegistrationStartsAFreshOne)
{
    player->Seed(FullReply());
    // The extra reference keeps the old record readable after the model has moved on to a new one.
    auto record = player->playerVO;
    ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
    EXPECT_EQ(PlayerProxy::Instance(), nullptr);
    // Removal clears the record in place, so whoever still holds the pointer sees an empty player
    // and not the previous one's data.
    EXPECT_EQ(record->id, 0);
    EXPECT_TRUE(record->name.empty());
    EXPECT_EQ(record->totalExp, 0);
    EXPECT_EQ(record->allianceID(), 0);
    EXPECT_EQ(record->vip_exp, 0);
    EXPECT_EQ(record->campsite_action_time, 0);
    // The states become absent, which is different from an empty list.
    EXPECT_FALSE(record->states.has_value());
    // The day count is the exception among the reset fields: it starts at 1, not 0.
    EXPECT_EQ(record->vip_continu_day, 1);

    // The old record is marked so that its reuse would show: after registration, the model's level
    // has to be 0 and not 9.
    record->level = 9;
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    EXPECT_EQ(PlayerProxy::Instance(), player);
    EXPECT_NE(player->playerVO, record);
    EXPECT_EQ(player->playerVO->level, 0);
    EXPECT_EQ(player->playerVO->vip_continu_day, 1);
    EXPECT_EQ(ZRClient::PlayerAvatarVO().avatar, 0);
}

TEST_F(PlayerSeedTest, TitlesAndTheKing)
{
    // The values sit on both sides of the limits: 0 and 18 are just outside the titled range of 1
    // to 17, and title 1 is also the king's.
    for (int32_t title : { -1, 0, 1, 2, 17, 18, 100 }) {
        ZRClient::PlayerVO vo;
        vo.title = title;
        const bool titled = title >= 1 && title <= 17;
        EXPECT_EQ(vo.HasTitle(), titled) << title;
        EXPECT_EQ(PlayerProxy::HaveTitle(title), titled) << title;
        EXPECT_EQ(vo.IsKing(), title == 1) << title;
    }
}

TEST_F(PlayerSeedTest, OneTimeAttributesAreLookedUpInTheStates)
{
    EXPECT_FALSE(player->IsExistFirstAttr(FIRST_ATTR::PAYING_USER)) << "no states";
    // An empty list has to give the same answer as the absent one above.
    player->playerVO->states = std::vector<int32_t> {};
    EXPECT_FALSE(player->IsExistFirstAttr(FIRST_ATTR::PAYING_USER));
    player->playerVO->states = std::vector<int32_t> { 1, 5, 21 };
    EXPECT_TRUE(player->IsExistFirstAttr(FIRST_ATTR::PAYING_USER));
    EXPECT_TRUE(player->IsExistFirstAttr(FIRST_ATTR::SiegeOverkill));
    EXPECT_FALSE(player->IsExistFirstAttr(FIRST_ATTR::ASH_ITEM));
    // The states hold plain numbers, so each enumerator's value is part of the data format: { 1,
    // 5, 21 } answers yes for PAYING_USER because that is 5. Renumbering an enumerator would make
    // the lookup read a different attribute.
    const std::pair<FIRST_ATTR, int32_t> values[] = { { FIRST_ATTR::FIRST_JOIN_ALLIANCE, 1 }, { FIRST_ATTR::FIRST_OPEN_ALLIANCE_DIALOG, 3 },
        { FIRST_ATTR::PAYING_USER, 5 }, { FIRST_ATTR::ASH_ITEM, 8 }, { FIRST_ATTR::ADVANCED_ASH_ITEM, 9 }, { FIRST_ATTR::TotalRescue, 10 },
        { FIRST_ATTR::Massacre, 12 }, { FIRST_ATTR::InfantryOverkill, 15 }, { FIRST_ATTR::CavalryOverkill, 16 }, { FIRST_ATTR::SecretScout, 19 },
        { FIRST_ATTR::ArcherOverkill, 20 }, { FIRST_ATTR::SiegeOverkill, 21 } };
    for (const auto& [attr, value] : values)
        EXPECT_EQ(static_cast<int32_t>(attr), value);
}

TEST_F(PlayerSeedTest, ReadsAndTheirHudTexts)
{
    // This is read before any seeding, while the stored VIP level is still 0.
    EXPECT_EQ(player->VIP(), 1) << "VIP 0 reads 1";
    auto reply = FullReply();
    // The amounts show how the short form works: 1099 gives 1.09 K, cut off and not rounded to
    // 1.10; an even 3000000000 drops its decimals; 999 stays as it is. Gold, silver, power and VIP
    // are written in full, with commas from a thousand up.
    reply.food = 1099;
    reply.wood = 2500000;
    reply.stone = 3000000000;
    reply.ore = 999;
    reply.gold = 1234567;
    reply.silver = 0;
    reply.power = 9876543210;
    reply.vip_level = 1200;
    player->Seed(reply);
    EXPECT_EQ(player->VIP(), 1200);
    const std::vector<std::string> texts { player->GetFood(), player->GetWood(), player->GetStone(), player->GetOre(), player->GetGold(),
        player->GetSilver(), player->GetPower(), player->GetVip() };
    EXPECT_EQ(texts, (std::vector<std::string> { "1.09 K", "2.50 M", "3 B", "999", "1,234,567", "0", "9,876,543,210", "1,200" }));
    EXPECT_EQ(player->FTEStep(), 27);
    EXPECT_EQ(player->equipSlot(), 43);
    EXPECT_EQ(player->campsiteAttackedLv(), 45);
    EXPECT_EQ(player->CurrentExp(), reply.exp);
}

TEST_F(PlayerSeedTest, TheTutorialIsCompleteAtStepOneHundredOrWhenSwitchedOff)
{
    // The switch is static and shared by all tests. The replacement refers to a local variable, so
    // the saved function has to be put back before this test returns.
    const auto saved = PlayerProxy::tutorialSkipped;
    bool skipped = false;
    PlayerProxy::tutorialSkipped = [&] { return skipped; };
    // Step 100 completes the tutorial without the switch; 99 is one short and completes only with
    // it.
    for (auto [step, skip, complete] : std::vector<std::tuple<int32_t, bool, bool>> { { 100, false, true }, { 99, false, false }, { 99, true, true } }) {
        player->playerVO->fte_step = step;
        skipped = skip;
        EXPECT_EQ(PlayerProxy::FTEComplete(), complete) << step << " " << skip;
    }
    ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
    // The last row left the switch on, so this false comes from the missing player model.
    EXPECT_FALSE(PlayerProxy::FTEComplete()) << "no player model, even when switched off";
    PlayerProxy::tutorialSkipped = saved;
}

TEST_F(PlayerSeedTest, OnlyTheFourResourcesCanBeEnough)
{
    // Gold and silver are plentiful on purpose: when a need of 1 is refused below, the kind of
    // resource is the reason and not the amount.
    player->SeedResource(Resources(10, 20, 30, 40, 1000, 1000));
    struct Case {
        ResourceConstants resource;
        int64_t need;
        bool enough;
    };
    // Holding exactly the need is enough, as with food 10 for 10, and a negative need is met as
    // well. A kind outside the four is refused even for a need of 0.
    const Case cases[] = {
        { ResourceConstants::FOOD, 10, true },
        { ResourceConstants::FOOD, 11, false },
        { ResourceConstants::WOOD, 20, true },
        { ResourceConstants::STONE, 31, false },
        { ResourceConstants::ORE, -5, true },
        { ResourceConstants::GOLD, 1, false },
        { ResourceConstants::SLIVER, 1, false },
        { ResourceConstants::ANY, 0, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(player->IsEnoughRes(c.resource, c.need), c.enough) << static_cast<int>(c.resource) << " " << c.need;
}

TEST_F(PlayerSeedTest, AllianceMembershipChangesInAConfigurationBlock)
{
    struct Case {
        const char* name;
        int64_t from, to;
        bool notified;
    };
    // The note comes for a change from membership to none, and both 0 and -1 mean none. Going from
    // 5 straight to 7 is not reported, although the new id is stored.
    const Case cases[] = {
        { "stays out", 0, 0, false },
        { "leaves", 5, 0, true },
        { "leaves to -1", 5, -1, true },
        { "moves to another alliance", 5, 7, false },
        { "stays", 7, 7, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting alliance is set before the journal is cleared, so the notes compared below
        // come from the seeding alone.
        player->playerVO->setAllianceID(c.from);
        journal.clear();
        auto config = ConfigBlock();
        config.level = 0;
        config.alliance_id = c.to;
        player->SeedConfig(config);
        Journal expected { "player_status_change" };
        if (c.notified)
            expected.push_back("alliance_change_notifaction");
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(player->allianceID(), c.to);
    }
}

TEST_F(PlayerSeedTest, QuittingTheAllianceLeavesMinusOneAndRankZero)
{
    player->playerVO->setAllianceID(5);
    player->setAlliancePos(4);
    player->QuitAlliance();
    // Quitting stores -1 where a fresh record has 0, so code asking whether the player is in an
    // alliance has to treat both as outside.
    EXPECT_EQ(player->allianceID(), -1);
    EXPECT_EQ(player->alliancePos(), 0);
    EXPECT_EQ(journal, (Journal { "alliance_change_notifaction" }));
    player->sendAvatarChangeNotification();
    // The journal was not cleared after quitting, so just its newest entry is compared.
    EXPECT_EQ(journal.back(), "player_avatar_change");
}

TEST_F(PlayerSeedTest, CrossingZeroReloadsTheAllianceNoticesOnlyOnceStartUpIsDone)
{
    auto tips = std::make_shared<AllianceTipProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(tips);
    // A reload without an alliance empties the counters and says so (joining is seen by
    // the alliance's own request, which this model does not send).
    struct Case {
        const char* name;
        int64_t from;
        bool initDone;
        std::function<void()> change;
        bool reloaded;
    };
    // A reload needs two things: the id crosses between membership and none, and start-up is done.
    // 5 to 0 qualifies, 5 to 7 and 0 to -1 do not cross, and quitting before start-up is done
    // reloads nothing.
    const Case cases[] = {
        { "leaving before start-up is done", 5, false, [&] { player->QuitAlliance(); }, false },
        { "leaving", 5, true, [&] { player->QuitAlliance(); }, true },
        { "0 to -1 stays out", 0, true, [&] { player->playerVO->setAllianceID(-1); }, false },
        { "5 to 7 stays in", 5, true, [&] { player->playerVO->setAllianceID(7); }, false },
        { "5 to 7 before start-up is done", 5, false, [&] { player->playerVO->setAllianceID(7); }, false },
        { "5 to 0", 5, true, [&] { player->playerVO->setAllianceID(0); }, true },
        { "5 to 0 before start-up is done", 5, false, [&] { player->playerVO->setAllianceID(0); }, false },
        { "leaving in a configuration block", 5, true,
            [&] {
                auto config = ConfigBlock();
                config.level = 0;
                config.alliance_id = 0;
                player->SeedConfig(config);
            },
            true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Start-up counts as unfinished while the starting alliance is set; otherwise going from
        // one row's 0 back to the next row's 5 could itself cause a reload.
        Settings::InitDone = false;
        player->playerVO->setAllianceID(c.from);
        Settings::InitDone = c.initDone;
        // The 3 is a marker: a reload without an alliance sets it to 0, and without a reload it
        // stays.
        tips->tipsDic[AllianceTipConstants::HELP] = 3;
        journal.clear();
        c.change();
        EXPECT_EQ(tips->tipsDic[AllianceTipConstants::HELP], c.reloaded ? 0 : 3);
        // Leaving can write other notes too, such as the alliance change, so this one is counted
        // and the whole journal is not compared.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "update_notice_tip"), c.reloaded ? 1 : 0);
    }
}

TEST_F(PlayerSeedTest, BanNotices)
{
    const int32_t end = 1'750'000'000;
    // The expected text uses the local time zone of the machine running the test, so it is built
    // with a formatter and not written out.
    const std::string local = Utils::formatterTimestampToLocal(end);
    struct Case {
        const char* name;
        int32_t type, ornot;
        Journal notes;
    };
    // Type 1 is the login ban and type 2 the chat ban. For the second number, 0 lifts the ban and
    // other values impose it, as the 7 shows. An unknown type still stores the end time but shows
    // nothing.
    const Case cases[] = {
        { "login ban", 1, 1, { "show alert/alert 3 2 2 common.warning | common.ban.msg time=" + local + " | common.contact" } },
        { "login ban lifted, its alert not showing", 1, 0, {} },
        { "chat ban", 2, 7, { "toast toaster.silence.msg time=" + local + " | common_tanhao" } },
        { "chat ban lifted", 2, 0, {} },
        { "another kind", 3, 1, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Clearing the end time for each row proves that the row's own call stored it.
        player->banEndtime = 0;
        player->SeedBan(c.type, c.ornot, end);
        EXPECT_EQ(player->banEndtime, end);
        EXPECT_EQ(journal, c.notes);
    }
    // The login ban's one button opens the support page.
    player->SeedBan(1, 1, end);
    // A fatal check, because the lines below call through this alert.
    ASSERT_TRUE(recorder->lastAlert);
    // The list of opened addresses is reset just before the button is pressed, so the one entry
    // expected comes from that press.
    engine::SystemServices::ResetForTests();
    recorder->lastAlert->confirmCallBack();
    EXPECT_EQ(engine::SystemServices::OpenedURLs(), (std::vector<std::string> { std::string(GameSupportManager::SUPPORT_URL) }));
}

TEST_F(PlayerSeedTest, TheChatBanHoldsUntilItsEndByTheServerClock)
{
    const int32_t end = 1'700'000'100;
    struct Case {
        int32_t now;
        bool silenced;
    };
    player->banEndtime = end;
    // The end is exclusive: one second before it the player is silenced, at the end itself no
    // longer. A check that finds the player silenced also writes one note, so calling it is not a
    // silent query.
    for (const Case& c : { Case { end - 100, true }, Case { end - 1, true }, Case { end, false }, Case { end + 5, false } }) {
        journal.clear();
        SetServerTime(c.now);
        EXPECT_EQ(player->CheckIsSilence(), c.silenced) << c.now;
        EXPECT_EQ(journal.size(), c.silenced ? 1u : 0u) << c.now;
    }
    // An end time of 0 lies before any current server time, so a player who was never banned
    // passes the same comparison.
    player->banEndtime = 0;
    EXPECT_FALSE(player->CheckIsSilence()) << "no ban was ever sent";
}

TEST_F(PlayerSeedTest, AMarchOnThePlayerNamesTheMarcherInQuotes)
{
    // An empty name means there is no marcher to announce, so no alert is shown.
    player->NotifyPlayerMarch("");
    EXPECT_TRUE(journal.empty());
    player->NotifyPlayerMarch("Zed");
    EXPECT_EQ(journal, (Journal { "show alert/alert 1 2 2  | alert.warning.marchtotarget name=\"Zed\" | " + OkLabel() }));
}

TEST_F(PlayerSeedTest, TheDelayedResourcesArriveAfterTheirSecondsOnTheMainObject)
{
    // Without a main scene nothing holds the gain back.
    auto block = std::make_shared<ZRServer::ApiResourceVO>(Resources(5, 0, 0, 0, 0, 0));
    player->delaySeedResource(block, 3);
    EXPECT_EQ(player->Food(), 5);
    // An absent block must be accepted and change nothing, also when there is no main scene to
    // wait on.
    player->delaySeedResource(nullptr, 3);
    EXPECT_EQ(player->Food(), 5) << "an absent block";

    auto root = engine::SceneObject::Create("MainGame");
    root->AddComponent<MainGame>();
    // With half a second per frame, the five steps below make 2.5 s, still short of the 3 s delay.
    // Two more make 3.5 s, so the check does not depend on the exact frame in which the wait ends.
    app.GetClock().SetFrameLength(0.5f);
    player->delaySeedResource(std::make_shared<ZRServer::ApiResourceVO>(Resources(9, 0, 0, 0, 0, 0)), 3);
    EXPECT_EQ(player->Food(), 5);
    for (int frame = 0; frame < 5; ++frame)
        app.Step();
    EXPECT_EQ(player->Food(), 5) << "2.5 s";
    app.Step();
    app.Step();
    EXPECT_EQ(player->Food(), 9);

    // The routine goes with the main scene.
    player->delaySeedResource(std::make_shared<ZRServer::ApiResourceVO>(Resources(12, 0, 0, 0, 0, 0)), 3);
    // The scene is destroyed before a single frame has passed. Eight frames are 4 s, longer than
    // the delay, so food staying at 9 and not reaching 12 shows that the wait was dropped and not
    // merely unfinished.
    engine::SceneObject::DestroyImmediate(root);
    for (int frame = 0; frame < 8; ++frame)
        app.Step();
    EXPECT_EQ(player->Food(), 9);
}
