// The war list's records as the views read them: a 13035 reply stored and folded, then
// each entry turned into an attack or a defence record (counts, slots, button, texts).
#include "tests/support/SourcePaths.h"
#include "core/json/JsonUtil.h"
#include "core/mvc/Facade.h"
#include "game/alliance/AllianceProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/AllianceWarDefendItemVO.h"
#include "game/war/AllianceWaryRallyItemVO.h"
#include "game/war/RallyStatusNotication.h"
#include "net/records/WarRecords.h"
#include "tests/support/EmptyFacade.h"
#include "tools/devserver/World.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ZRServer;

// The player id that SetUp gives the player's record. GATHERING names the same id as its leader,
// so a record made from that entry is the player's own rally until a test changes a_player_id.
constexpr int32_t ME = 1001;

// The records are seeded from JSON alone and are never told who the player is. What they answer
// about him, such as isSpecial() or displayControl(), therefore rests on the proxies that SetUp
// registers.
class AllianceWarItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is one instance shared by the whole test program, so it is emptied before the
        // proxies go in and again in TearDown. Otherwise a proxy of an earlier test could answer
        // for this one.
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterProxy(player);
        player->playerVO->id = ME;
        // Being in an alliance is a condition of isWarHappen(). The number differs from the 88 of
        // the building stored further down, which makes that building another alliance's.
        player->playerVO->setAllianceID(77);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // Stores a 13035 reply as sent.
    void Store(const std::string& json)
    {
        auto reply = JsonUtil::ToObject<HallofwarRallyListResponseVO>(json);
        // A fatal assertion ends only this helper, and the calling test goes on. A reply that does
        // not parse is thus reported here with its JSON, and the list stored before it stays.
        ASSERT_TRUE(reply) << json;
        proxy->SetRallyListResponse(std::make_shared<HallofwarRallyListResponseVO>(*reply));
    }
    static RallyAttackVO Attack(const std::string& json)
    {
        auto e = JsonUtil::ToObject<RallyAttackVO>(json);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a bad entry is
        // recorded as a failure and an empty one is returned for the test to go on with.
        EXPECT_TRUE(e) << json;
        return e ? *e : RallyAttackVO {};
    }
    static AllianceWarAttackItemVO AttackItem(const std::string& json)
    {
        AllianceWarAttackItemVO item;
        item.Seed(std::any(Attack(json)));
        return item;
    }
    // The slot list as status letters: J joined, U unlocked, L locked, C closed; counted runs.
    static std::string Slots(AllianceWarItemVO& item)
    {
        std::string text;
        char last = 0;
        int run = 0;
        // Writes the finished run, with a space before every run but the first. It does nothing
        // while the run is 0, which is the state at the first slot and for an empty list. Slots J
        // J J U give "3J 1U".
        auto flush = [&] {
            if (run)
                text += (text.empty() ? "" : " ") + std::to_string(run) + last;
        };
        for (const auto& s : item.Rally_Members()) {
            // The status is used as an index into the letters: 1 is J, 2 is U, 3 is L, 4 is C. Any
            // other value takes index 0 and shows as a question mark instead of reading outside
            // the string.
            const char c = "?JULC"[s->status >= 1 && s->status <= 4 ? s->status : 0];
            if (c != last) {
                flush();
                last = c;
                run = 0;
            }
            ++run;
        }
        // The loop writes a run only when the letter changes, so the last run has to be written
        // here.
        flush();
        return text;
    }

    std::shared_ptr<AllianceProxy> proxy { std::make_shared<AllianceProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
};

// Ten slots, three members (the leader the second), one reserved slot.
const std::string GATHERING = R"({"a_player_id":1001,"a_hallofwar_capacity":500,"a_slots_num":10,"a_march_type":8,
  "a_slots_special":{"3003":"Ally","x7":"Bad"},
  "rally_members":[{"player_id":2002,"job_id":21,"march_id":31,"start_time":30,"troops":{"10001":5}},
                   {"player_id":1001,"job_id":11,"march_id":4294967296,"start_time":10,"troops":{"10001":40,"10002":60}},
                   {"player_id":3003,"job_id":23,"march_id":33,"start_time":20,"troops":{"10003":7}}]})";

TEST_F(AllianceWarItemTest, ANewRecordHoldsZerosWithTroopsUnsent)
{
    AllianceWarAttackItemVO attack;
    AllianceWarDefendItemVO defend;
    AllianceWarItemVO base;
    // The three records are read through the base pointer, so one loop checks that both derived
    // kinds start with the same values. Here -1 means not sent, which a count of 0 could not
    // express.
    for (const AllianceWarItemVO* r : { static_cast<AllianceWarItemVO*>(&attack), static_cast<AllianceWarItemVO*>(&defend), &base }) {
        EXPECT_EQ(r->troops_num, -1);
        EXPECT_EQ(r->troops_capacity, -1);
        EXPECT_EQ(r->d_objtype, 0);
    }
    EXPECT_EQ(base.GetTroopCount(), 0);
    EXPECT_EQ(base.job_id(), 0);
    EXPECT_FALSE(base.isInRally());
    EXPECT_TRUE(base.Rally_Members().empty());
    base.Seed(std::any(Attack(GATHERING)));
    EXPECT_EQ(base.a_player_id, 0) << "the base takes no entry";
    attack.Seed(std::any(RallyDefendVO {}));
    EXPECT_EQ(attack.d_objtype, 0) << "an entry of the other kind changes nothing";
}

// The same entry under four march types. Type 8 fills the list up to 50 with locked slots, 10
// closes what is not taken, 2 leaves the members alone, and 9 shows open slots but no locked ones.
TEST_F(AllianceWarItemTest, GatheringReservedSetOffAndReturningSlotLists)
{
    struct Case {
        int32_t marchType;
        const char* slots;
    };
    const Case cases[] = {
        { 8, "3J 7U 40L" }, // two reserved entries (one with a bad key), 10 - 2 - 3 free
        { 10, "3J 7C" },
        { 2, "3J" },
        { 9, "3J 7U" },
    };
    for (const auto& c : cases) {
        auto item = AttackItem(GATHERING);
        // Changed after seeding: the slot list is worked out from the record's present fields when
        // it is asked for, not fixed by Seed.
        item.a_march_type = c.marchType;
        EXPECT_EQ(Slots(item), c.slots) << c.marchType;
    }
    auto item = AttackItem(GATHERING);
    const auto slots = item.Rally_Members();
    // The order is members at 0 to 2, reserved slots at 3 and 4, free ones at 5 to 9 and locked
    // ones at 10 to 49. The indexes below depend on it.
    ASSERT_EQ(slots.size(), 50u);
    ASSERT_TRUE(slots[3]->slot && slots[4]->slot);
    EXPECT_EQ(slots[3]->slot->first + "=" + slots[3]->slot->second.Raw() + " " + slots[4]->slot->first, "3003=Ally x7") << "reserved slots as sent";
    EXPECT_FALSE(slots[5]->slot);
    EXPECT_TRUE(slots[0]->member && slots[0]->isAttack && slots[49]->isAttack);
}

TEST_F(AllianceWarItemTest, OneReservedSlotGathersAsThreeOneSixForty)
{
    auto item = AttackItem(R"({"a_player_id":1001,"a_slots_num":10,"a_march_type":8,"a_slots_special":{"3003":"Ally"},
      "rally_members":[{"player_id":1},{"player_id":2},{"player_id":3}]})");
    // The text is the same as with two reserved slots, since reserved and free ones both count as
    // U: 1 + 6 here, 2 + 5 there. Only leftSlot() tells them apart, with 10 - 3 - 1 = 6.
    EXPECT_EQ(Slots(item), "3J 7U 40L");
    EXPECT_EQ(item.leftSlot(), 6);
    item.a_march_type = 10;
    EXPECT_EQ(Slots(item), "3J 7C");
}

TEST_F(AllianceWarItemTest, OverfullOrOutOfRangeSlotCountsGiveNoNegativeOrHugeLists)
{
    struct Case {
        const char* json;
        const char* slots;
        int32_t left;
    };
    // The list is limited but leftSlot() is not. With 1 slot and 2 members it gives 1 - 2 = -1, no
    // open slot is added, and the locked ones are 50 - 1 = 49, counted from the slots and not from
    // the members. With 60 slots the list stops at 50 while leftSlot() still says 60.
    const Case cases[] = {
        { R"({"a_slots_num":1,"a_march_type":8,"rally_members":[{"player_id":1},{"player_id":2}]})", "2J 49L", -1 },
        { R"({"a_slots_num":60,"a_march_type":8})", "50U", 60 },
        { R"({"a_slots_num":2147483647,"a_march_type":10})", "50C", 2147483647 },
        { R"({"a_slots_num":-5,"a_march_type":8})", "50L", -5 },
    };
    for (const auto& c : cases) {
        auto item = AttackItem(c.json);
        EXPECT_EQ(Slots(item), c.slots) << c.json;
        EXPECT_EQ(item.leftSlot(), c.left) << c.json;
    }
}

TEST_F(AllianceWarItemTest, TheLeadersMarchCountsAndJobs)
{
    auto item = AttackItem(GATHERING);
    // 5 + 40 + 60 + 7 = 112, over all three members and each kind of troop they bring.
    EXPECT_EQ(item.GetTroopCount(), 112) << "troops_num unsent: the members' sum";
    // 500 from the hall plus the 40 + 60 troops of member 1001, the leader. The other two members
    // add nothing to the capacity.
    EXPECT_EQ(item.GetCapacity(), 600) << "hall of war plus the leader's own";
    // This id is 2 to the power of 32, so a march id cut to 32 bits anywhere on the way would come
    // out as 0.
    EXPECT_EQ(item.march_id(), 4294967296);
    EXPECT_EQ(item.job_id(), 11);
    EXPECT_EQ(item.rallyJobID(), 11);
    EXPECT_TRUE(item.isInRally());
    EXPECT_TRUE(item.isAttack());
    // Sorting goes by start_time: 1001 at 10, 3003 at 20, 2002 at 30. The entry was sent in
    // another order, with 2002 first.
    item.SortMembers();
    EXPECT_EQ(item.rally_members[0].player_id, 1001);
    EXPECT_EQ(item.rally_members[2].player_id, 2002);

    // Both 0 and -1 make the record add up its members. Only a count above zero, like the 3 below,
    // is taken as sent.
    for (int32_t sent : { 0, -1 }) {
        auto counted = AttackItem(GATHERING);
        counted.troops_num = sent;
        EXPECT_EQ(counted.GetTroopCount(), 112) << sent;
    }
    auto sent = AttackItem(GATHERING);
    sent.troops_num = 3;
    EXPECT_EQ(sent.GetTroopCount(), 3);

    // Neither the leader, 9, nor the player is among these members. The ids fall back to -1 and
    // the capacity stays at the hall's 50, with no troops of a leader to add.
    auto led = AttackItem(R"({"a_player_id":9,"a_hallofwar_capacity":50,"rally_members":[{"player_id":2,"job_id":5},{"player_id":3,"job_id":6}]})");
    EXPECT_EQ(led.march_id(), -1);
    EXPECT_EQ(led.job_id(), -1);
    EXPECT_EQ(led.GetCapacity(), 50);
    EXPECT_EQ(led.rallyJobID(), 0) << "nothing stored yet";
    // Called for its side effect: building the slot list stores a job id, which rallyJobID()
    // returns when the leader's march is not there. Before this call the same question gave 0.
    led.Rally_Members();
    EXPECT_EQ(led.rallyJobID(), 6) << "the last member's, stored by the slot list";
    EXPECT_FALSE(led.isInRally());
}

TEST_F(AllianceWarItemTest, ReservedForThePlayerOnlyOnAWholeDecimalKey)
{
    // The whole key must read as a number equal to the player's id. A leading zero is accepted,
    // while a trailing letter, a leading space, a minus sign or an empty key is not. The 20-digit
    // key is too large for 64 bits and must be refused, not wrapped round.
    const char* keys[][2] = { { "1001", "1" }, { "01001", "1" }, { "1001x", "0" }, { "x", "0" }, { "", "0" }, { "99999999999999999999", "0" },
        { "-1001", "0" }, { " 1001", "0" } };
    for (const auto& k : keys) {
        AllianceWarAttackItemVO item;
        item.a_slots_special.insert_or_assign(std::string(k[0]), std::string("v"));
        EXPECT_EQ(item.isSpecial(), k[1][0] == '1') << k[0];
    }
    // With no reserved slots at all the answer is no.
    AllianceWarAttackItemVO none;
    EXPECT_FALSE(none.isSpecial());
}

// For the leader, march type 8 gives the cancel label, 10 the disband label, and 2 takes the
// button away. The title changes along with it, from the rally's to the battle's.
TEST_F(AllianceWarItemTest, TheLeadersControlLabelFollowsTheMarchAndOthersGetNone)
{
    auto item = AttackItem(GATHERING);
    EXPECT_TRUE(item.displayControl());
    EXPECT_EQ(item.displayControlLabel(), "common.cancel");
    EXPECT_EQ(item.title(), "common.war_rally");
    item.a_march_type = 10;
    EXPECT_EQ(item.displayControlLabel(), "common.disband");
    EXPECT_EQ(item.title(), "common.battle.details");
    EXPECT_TRUE(item.isAttackMaster());
    EXPECT_EQ(item.rallyStatus(), 1);
    item.a_march_type = 2;
    EXPECT_FALSE(item.displayControl()) << "returning: no button";
    EXPECT_EQ(item.rallyStatus(), 2);

    auto other = AttackItem(GATHERING);
    // Only the leader is changed. The march type is still 8, so the missing button and the empty
    // label come from the player not leading the rally.
    other.a_player_id = 5;
    EXPECT_FALSE(other.displayControl());
    EXPECT_EQ(other.displayControlLabel(), "");
}

TEST_F(AllianceWarItemTest, AnUnlockTakesASlotCountAboveZeroAndASentReservedMap)
{
    auto item = AttackItem(GATHERING);
    auto reply = JsonUtil::ToObject<WarRallUnlockSlotResponseVO>(R"({"slots_num":0})");
    ASSERT_TRUE(reply);
    // A count of 0 and an absent map both mean no change: the 10 slots and the two reserved
    // entries stay.
    item.SeedUnlockSlot(*reply);
    EXPECT_EQ(item.a_slots_num, 10);
    EXPECT_EQ(item.a_slots_special.size(), 2u);
    reply = JsonUtil::ToObject<WarRallUnlockSlotResponseVO>(R"({"slots_num":12,"slots_special":{"9":"b","1001":"a"}})");
    ASSERT_TRUE(reply);
    item.SeedUnlockSlot(*reply);
    EXPECT_EQ(item.a_slots_num, 12);
    // A map sorted by its string keys would put "1001" before "9". Finding "9" first shows that
    // the order of arrival is kept, and that the new map replaced the old one.
    EXPECT_EQ(item.a_slots_special.begin()->first, "9") << "kept as sent";
    EXPECT_TRUE(item.isSpecial());
}

TEST_F(AllianceWarItemTest, ADefenceCountsReinforcingMembersButListsThemAll)
{
    Store(R"({"rally_defend":[{"d_objtype":2,"d_city_id":2001,"d_obj_id":2001,"d_player_id":1001,"d_embassy_capacity":300}],
      "reinforce":[{"city_id":2001,"objtype":2,"obj_id":2001,"reinforce_members":[
          {"player_id":3003,"march_type":3,"troops":{"10001":20}},{"player_id":4004,"march_type":1,"troops":{"10001":70}}]},
        {"city_id":2001,"reinforce_members":[{"player_id":5005,"march_type":11,"troops":{"10002":5}}]},
        {"city_id":9,"reinforce_members":[{"player_id":6006,"march_type":3,"troops":{"10002":900}}]}]})");
    AllianceWarDefendItemVO item;
    item.Seed(std::any(proxy->RallyListResponse()->rally_defend->at(0)));
    // 20 + 5 = 25. The member with march type 1 and 70 troops is left out, and so are the 900
    // troops sent to city 9. The second group names no objtype or obj_id and still counts through
    // its city id.
    EXPECT_EQ(item.GetTroopCount(), 25);
    EXPECT_EQ(item.GetCapacity(), 300);
    const auto slots = item.Rally_Members();
    // Two members from the first group and one from the second, whatever their march type, so this
    // list is longer than the one behind the troop count.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1]->member->player_id, 4004) << "marching members listed too";
    for (const auto& s : slots)
        EXPECT_TRUE(s->status == AllianceWaryRallyItemVO::STATUS_JOINED && !s->slot && !s->isAttack);
    EXPECT_TRUE(item.isDefendPlayer());
    // The player owns the attacked city but is not among the reinforcing members 3003, 4004 and
    // 5005.
    EXPECT_FALSE(item.isInReiforceMembers());
    EXPECT_EQ(item.title(), "common.war.defense");
    EXPECT_EQ(item.displayControlLabel(), "common.reinforce");
    // A sent count wins over the sum of 25, as it does for an attack.
    item.troops_num = 4;
    EXPECT_EQ(item.GetTroopCount(), 4);

    // The reply is still stored here, but a record that was never seeded must not pick up the
    // reinforcements in it.
    AllianceWarDefendItemVO bare;
    EXPECT_EQ(bare.GetTroopCount(), 0);
    EXPECT_TRUE(bare.Rally_Members().empty());
}

TEST_F(AllianceWarItemTest, TheDefencesButtonByTarget)
{
    struct Case {
        int32_t objtype, owner;
        bool shown;
    };
    // Target type 2 hides the button from its owner and shows it to others. Types 11 and 15 show
    // it in the cases tried, and type 13 with another owner hides it.
    const Case cases[] = { { 11, ME, true }, { 13, 5, false }, { 2, ME, false }, { 2, 5, true }, { 15, 5, true } };
    for (const auto& c : cases) {
        AllianceWarDefendItemVO item;
        item.d_objtype = c.objtype;
        item.d_player_id = c.owner;
        EXPECT_EQ(item.displayControl(), c.shown) << c.objtype << " " << c.owner;
    }
}

TEST_F(AllianceWarItemTest, ADestroyedBuildingHasNoDetailsAndItsOwnMiddleSprite)
{
    Store(R"({"war_buildings":[{"building_id":301,"alliance_id":88,"building_type":13,"building_typeid":2,"x":140,"y":240,
      "troops_num":10,"troops_capacity":100,"join_members":[{"march_id":5,"job_id":6,"player_id":1001,"player_name":"DevLord","troops":{"10001":4}}],
      "owner_alliance":{"alliance_id":88,"alliance_tag":"DVC"}}]})");
    const auto& reply = *proxy->RallyListResponse();
    // The reply sends neither list. Storing it creates both, and the building becomes an attack
    // entry while the defence list stays empty.
    ASSERT_TRUE(reply.rally_attack && reply.rally_defend);
    ASSERT_EQ(reply.rally_attack->size(), 1u);
    EXPECT_TRUE(reply.rally_defend->empty());
    AllianceWarAttackItemVO item;
    item.Seed(reply.rally_attack->at(0));
    EXPECT_TRUE(item.NoDetails());
    EXPECT_TRUE(item.IsDestoryAllianceBuilding());
    EXPECT_EQ(item.midIcoName(), "rally_building_destroy");
    EXPECT_EQ(item.GetTroopCount(), 10);
    // The 100 sent plus the 4 troops of the one joined member, by the same rule as a rally's
    // capacity.
    EXPECT_EQ(item.GetCapacity(), 104);
    EXPECT_EQ(item.job_id(), 6);
    EXPECT_EQ(Slots(item), "1J") << "march type 11 with no slots";
    // Only the march type changes. The record then counts as an ordinary rally again, although its
    // target is the same building.
    item.a_march_type = 8;
    EXPECT_FALSE(item.NoDetails());
    EXPECT_EQ(item.midIcoName(), "vs");
}

TEST_F(AllianceWarItemTest, AWarIsOnWhileAListHoldsAnEntryAndThePlayerIsInAnAlliance)
{
    EXPECT_FALSE(proxy->isWarHappen()) << "no reply";
    Store(R"({"rally_attack":[]})");
    EXPECT_FALSE(proxy->isWarHappen());
    Store(R"({"rally_defend":[{"d_city_id":1}]})");
    EXPECT_TRUE(proxy->isWarHappen());
    // The list with its defence entry is still stored, so the alliance id alone turns the answer
    // to no.
    player->playerVO->setAllianceID(-1);
    EXPECT_FALSE(proxy->isWarHappen()) << "left the alliance";
}

TEST_F(AllianceWarItemTest, TheWorldsHallOfWarFoldsItsOtherAlliancesBuildingInFront)
{
    std::string error;
    const auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    ASSERT_TRUE(world->replies.count(13035));
    Store(devserver::ResolveReply(world->replies.at(13035), 0, 1767000000));
    const auto& reply = *proxy->RallyListResponse();
    ASSERT_TRUE(reply.rally_attack && reply.rally_defend);
    // One rally from the world and the building folded in before it. Code that takes index 0 for
    // the first rally sent would get the building.
    ASSERT_EQ(reply.rally_attack->size(), 2u);
    AllianceWarAttackItemVO building;
    building.Seed(reply.rally_attack->at(0));
    EXPECT_EQ(building.d_objtype, 13) << "the building first";
    EXPECT_EQ(building.d_obj_id, 301);
    EXPECT_EQ(building.a_march_type, 11);
    EXPECT_TRUE(building.NoDetails());
    AllianceWarDefendItemVO defence;
    defence.Seed(reply.rally_defend->at(0));
    EXPECT_EQ(defence.Rally_Members().size(), 1u) << "the reinforcement of its city";
    EXPECT_TRUE(proxy->isWarHappen());
}

TEST_F(AllianceWarItemTest, TheNoticeCarriesItsPartsOrItsStringAlone)
{
    RallyStatusNotication parts(RallyStatusNotication::RALLY_ATTACK_NOTIFICATION, { "rally_attack", "Bob" }, "rally_attack,Bob");
    EXPECT_EQ(parts.text.size(), 2u);
    EXPECT_EQ(parts.resString, "rally_attack,Bob");
    // The constructor with a string alone fills resString and leaves text empty, so a reader
    // cannot rely on text having any parts.
    RallyStatusNotication alone(RallyStatusNotication::FIGHT_ICE_FALIED_NOTIFACTION, std::string("fight_ice_failed"));
    EXPECT_TRUE(alone.text.empty());
    EXPECT_EQ(alone.resString, "fight_ice_failed");
    // The values are pinned letter by letter because the spellings differ: this one ends in
    // "notifaction", the next in "notification". Whoever compares against them must use the
    // constants.
    EXPECT_EQ(RallyStatusNotication::ALLIANCE_CHANGE_NOTIFACTION, "alliance_change_notifaction");
    EXPECT_EQ(RallyStatusNotication::UPDATE_RALLY_NOTIFACTION, "update_rally_notification");
}

}
