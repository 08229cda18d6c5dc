// One alliance building's record seeded from the server's: a resource kind keeps only its
// count and alliance, any other building takes everything, its members and alliances.
#include "core/mvc/Facade.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "net/records/WarRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using ZRServer::AllianceBuildingResultVO;
using ZRServer::AllianceJoinMemberVO;

// Seeds alliance building records from server results and compares them as text. Flag builds a
// filled result, the tests alter copies of it, Seed takes them into a record, and Record writes
// the outcome as one line. Seed goes by the kind: a building_type of -1 is a resource kind, which
// takes only a few fields, while type 13 takes its members and alliances too. A resource kind gets
// its alliance id from the player in the facade, not from the result, so the fixture registers a
// player of alliance 77 before a test seeds anything.
constexpr int64_t OWN = 77;

// The ids derive from the player's: player 2 gets march 12 and job 102. The default troops add up
// to 30 + 12 = 42. A dragon of -1 means none and gets level 0; type 0 counts as a dragon and gets
// level 4.
AllianceJoinMemberVO Member(int32_t player, int32_t dragon, ZR::ArrivalIdCounts troops = { { "10001", 30 }, { "10002", 12 } })
{
    AllianceJoinMemberVO m;
    m.march_id = player + 10;
    m.job_id = player + 100;
    m.player_id = player;
    m.player_name = "p" + std::to_string(player);
    m.player_icon = 3;
    m.march_type = 11;
    m.troops = std::move(troops);
    m.start_time = 1000;
    m.end_time = 1600;
    m.dragon_type = dragon;
    m.dragon_level = dragon >= 0 ? 4 : 0;
    return m;
}

// The icon holds three two-digit parts: "010203" is expected back as border 1, deco 2 and ico 3.
std::shared_ptr<ZRServer::AllianceBuildingOwnerVO> Owner(int64_t id, const char* tag, const char* icon)
{
    auto o = std::make_shared<ZRServer::AllianceBuildingOwnerVO>();
    o->alliance_id = id;
    o->alliance_name = std::string(tag) + " name";
    o->alliance_tag = tag;
    o->alliance_icon = icon;
    return o;
}

AllianceBuildingResultVO Flag()
{
    AllianceBuildingResultVO b;
    b.building_id = 801;
    b.alliance_id = OWN;
    b.occupier_alliance_id = 88;
    b.occupier_player_id = 3003;
    b.occupier_player_name = "Raider";
    b.building_type = 13;
    b.building_typeid = 2;
    b.building_name = "North flag";
    b.x = 120;
    b.y = 130;
    b.level = 2;
    b.building_value = 900;
    b.states = { 1, 4 };
    b.place_time = 500;
    b.create_done_time = 800;
    b.slots_num = 3;
    b.slots_special = { { "a", "slot1" }, { "b", "slot2" } };
    b.troops_num = 60;
    b.troops_capacity = 200;
    // The first member with a dragon is player 2, who keeps type 5; the 6 and 0 of players 3 and 4
    // are expected to become -1.
    b.join_members = { Member(1, -1), Member(2, 5), Member(3, 6), Member(4, 0) };
    b.job_left_seconds = 30;
    b.job_start_time = 1500;
    b.job_end_time = 1530;
    b.to_value = 1000;
    b.owner_alliance = Owner(OWN, "DEV", "010203");
    b.occupier_alliance = Owner(88, "EAC", "040506");
    // Sent to show that a building of type 13 ignores it: the record is expected with 0 sites.
    b.resource_site_count = 9;
    return b;
}

// A null alliance becomes a word, so a dropped one shows in the comparison instead of being
// dereferenced.
std::string Alliance(const std::shared_ptr<ZRClient::AllianceVO>& a)
{
    if (!a)
        return "none";
    return std::to_string(a->Id) + " " + a->Name + " [" + a->tag + "] " + std::to_string(a->badge.border) + "." + std::to_string(a->badge.deco) + "."
        + std::to_string(a->badge.ico);
}

// Lists are written in their order, so a changed order fails too. The members' march, job, times
// and dragon level and the record's IsInfoStatus are left out, and the tests read those directly.
std::string Record(const ZRClient::AllianceBuildingVO& b)
{
    std::string text = std::to_string(b.id) + " type " + std::to_string(b.type) + "/" + std::to_string(b.typeId) + " of " + std::to_string(b.alliance_id)
        + " held by " + std::to_string(b.occupier_alliance_id) + "/" + std::to_string(b.occupier_player_id) + " " + b.occupier_player_name + " '" + b.name
        + "' at " + std::to_string(b.x) + "," + std::to_string(b.y) + " L" + std::to_string(b.level) + " value " + std::to_string(b.buildingValue)
        + " states";
    for (int32_t s : b.states)
        text += " " + std::to_string(s);
    text += " placed " + std::to_string(b.place_time) + " done " + std::to_string(b.create_done_time) + " slots " + std::to_string(b.slotsCount);
    for (const auto& s : b.slotsSpecialList)
        text += " " + s;
    text += " troops " + std::to_string(b.troops_num) + "/" + std::to_string(b.troops_capacity) + " job " + std::to_string(b.job_left_seconds) + " "
        + std::to_string(b.job_start_time) + "-" + std::to_string(b.job_end_time) + " to " + std::to_string(b.to_value) + " sites "
        + std::to_string(b.resource_site_count) + " owner " + Alliance(b.owner_alliance) + " occupier " + Alliance(b.occupier_alliance) + " members";
    for (const auto& m : b.joinMembers)
        text += " " + std::to_string(m.player_id) + ":" + std::to_string(m.TroopCount) + ":d" + std::to_string(m.dragon_type);
    return text;
}

class AllianceBuildingSeedTest : public ::testing::Test {
protected:
    // The facade is shared between tests, so it is emptied before the player goes in.
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        player->playerVO->setAllianceID(OWN);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
};

TEST_F(AllianceBuildingSeedTest, ABuildingTakesEveryFieldItsMembersAndItsAlliancesAndOnlyTheFirstDragonStays)
{
    ZRClient::AllianceBuildingVO record;
    record.Seed(Flag());
    EXPECT_EQ(Record(record),
        "801 type 13/2 of 77 held by 88/3003 Raider 'North flag' at 120,130 L2 value 900 states 1 4 placed 500 done 800 slots 3 slot1 slot2 "
        "troops 60/200 job 30 1500-1530 to 1000 sites 0 owner 77 DEV name [DEV] 1.2.3 occupier 88 EAC name [EAC] 4.5.6 "
        "members 1:42:d-1 2:42:d5 3:42:d-1 4:42:d-1");
    // Index 1 is player 2, the member whose dragon stays; 2 + 10 gives march 12 and 2 + 100 gives
    // job 102.
    const auto& m = record.joinMembers[1];
    EXPECT_EQ(m.march_id, 12);
    EXPECT_EQ(m.job_id, 102);
    EXPECT_EQ(m.player_name.Raw(), "p2");
    EXPECT_EQ(m.player_icon, 3);
    EXPECT_EQ(m.march_type, 11);
    EXPECT_EQ(m.start_time, 1000);
    EXPECT_EQ(m.end_time, 1600);
    EXPECT_EQ(m.dragon_level, 4);
}

TEST_F(AllianceBuildingSeedTest, ReseedingReplacesTheListsAndDropsAnAllianceNotSent)
{
    struct Case {
        const char* name;
        AllianceBuildingResultVO building;
        const char* record;
    };
    auto bare = Flag();
    bare.owner_alliance = nullptr;
    bare.occupier_alliance = nullptr;
    // One member without troops replaces the four of the first seed; the empty list counts as 0
    // troops.
    bare.join_members = { Member(5, -1, {}) };
    bare.slots_special.clear();
    bare.states.clear();
    auto site = Flag();
    site.building_type = -1;
    site.building_typeid = 5;
    site.resource_site_count = 4;
    // The 99 must not reach the record, which is expected to show the player's 77.
    site.alliance_id = 99;
    const Case cases[] = {
        { "no alliance blocks: both null; the members and slots as now sent", bare,
            "801 type 13/2 of 77 held by 88/3003 Raider 'North flag' at 120,130 L2 value 900 states placed 500 done 800 slots 3 troops 60/200 job 30 "
            "1500-1530 to 1000 sites 0 owner none occupier none members 5:0:d-1" },
        { "a resource kind: its type, kind and count, and the player's alliance; the rest as it was", site,
            "801 type -1/5 of 77 held by 88/3003 Raider 'North flag' at 120,130 L2 value 900 states 1 4 placed 500 done 800 slots 3 slot1 slot2 "
            "troops 60/200 job 30 1500-1530 to 1000 sites 4 owner 77 DEV name [DEV] 1.2.3 occupier 88 EAC name [EAC] 4.5.6 "
            "members 1:42:d-1 2:42:d5 3:42:d-1 4:42:d-1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZRClient::AllianceBuildingVO record;
        // The full seed comes first so that the second has old values to replace or to leave
        // alone.
        record.Seed(Flag());
        record.IsInfoStatus = true;
        record.Seed(c.building);
        EXPECT_EQ(Record(record), c.record);
        EXPECT_TRUE(record.IsInfoStatus) << "a view's state survives a seed";
    }
}

TEST_F(AllianceBuildingSeedTest, AFreshResourceKindStaysUnplacedAndWithoutAnAllianceTheSiteHasNone)
{
    AllianceBuildingResultVO site;
    site.building_type = -1;
    site.building_typeid = 7;
    site.resource_site_count = 2;
    site.x = 5;
    ZRClient::AllianceBuildingVO record;
    record.Seed(site);
    EXPECT_EQ(record.id, ZRClient::AllianceBuildingVO::UNSEEDED);
    // The site sent an x of 5, but a resource kind's position is not taken, so the initial -1
    // stays.
    EXPECT_EQ(record.x, -1);
    EXPECT_EQ(record.alliance_id, OWN);
    EXPECT_EQ(record.resource_site_count, 2);

    // Removes the player proxy, so the seed finds no alliance and gives 0. A new record is used
    // because the first already holds 77.
    testsupport::EmptyFacade();
    ZRClient::AllianceBuildingVO orphan;
    orphan.Seed(site);
    EXPECT_EQ(orphan.alliance_id, 0);
}

}
