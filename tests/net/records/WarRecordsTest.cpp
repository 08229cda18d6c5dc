/*
 * Runs the shared checks over the war records and reads two replies by hand to show that missing
 * troop counts and dragon types come out as -1, also inside list elements.
 */
#include "net/records/WarRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

// A key is the full type name, a dot and the member. The shared check also fails if the member is
// not a described integer.
const RecordChecks::Defaults DEFAULTS {
    { "ZRServer::RallyMemberVO.dragon_type", -1 },
    { "ZRServer::RallyAttackVO.troops_num", -1 },
    { "ZRServer::RallyAttackVO.troops_capacity", -1 },
    { "ZRServer::RallyDefendVO.troops_num", -1 },
    { "ZRServer::RallyDefendVO.troops_capacity", -1 },
    { "ZRServer::AllianceJoinMemberVO.dragon_type", -1 },
};

ZR_RECORD_CHECKS(WarRecords, DEFAULTS, ZR_WAR_RECORDS);

TEST_F(RecordsCases, RalliesSentWithoutTheirTroopsOrDragonsReadMinusOne)
{
    auto list = JsonUtil::ToObject<HallofwarRallyListResponseVO>(
        R"({"rally_attack":[{"d_objtype":2,"rally_members":[{"march_id":4294967296,"player_id":7}]}],"rally_defend":[{"d_city_id":5}]})");
    ASSERT_TRUE(list);
    // Both lists must be present before their first elements are used below.
    ASSERT_TRUE(list->rally_attack && list->rally_defend);
    const auto& attack = list->rally_attack->at(0);
    EXPECT_EQ(attack.troops_num, -1);
    EXPECT_EQ(attack.troops_capacity, -1);
    EXPECT_EQ(attack.rally_members.at(0).march_id, 4294967296);
    EXPECT_EQ(attack.rally_members.at(0).dragon_type, -1);
    const auto& defend = list->rally_defend->at(0);
    EXPECT_EQ(defend.troops_num, -1);
    // Parts that were not sent have no value, unlike the counts, which fall back to -1.
    EXPECT_FALSE(defend.reinforce);
    EXPECT_FALSE(list->reinforce);
    EXPECT_FALSE(list->war_buildings);
    auto detail = JsonUtil::ToObject<AllianceBuildingResultVO>(R"({"join_members":[{"march_id":3}]})");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->join_members.at(0).dragon_type, -1);
    EXPECT_FALSE(detail->owner_alliance);
}

}
