// The alliance model's operations the catalogue's replies call: the hall of war's list
// (reinforcements matched to defended rallies, war buildings folded in), the pending
// applications and the cleared unread counters.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/WarRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ZRServer;

// Runs the alliance model against a facade that is emptied before and after each test, so that no
// model left by another test takes part. The helpers build reply records with few fields set, and
// Reinforcements turns the matching result into one line of text.
class AllianceRallyListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterProxy(player);
        // The player's alliance decides the side of a war building: one owned by 77 belongs to the
        // defences, others to the attacks.
        player->playerVO->setAllianceID(77);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // Sets the three values the matching works with: the city, and the object's type and id. Group
    // sets their counterparts on a reinforcement.
    static RallyDefendVO Defend(int64_t cityId, int32_t objType, int64_t objId)
    {
        RallyDefendVO d;
        d.d_city_id = cityId;
        d.d_objtype = objType;
        d.d_obj_id = objId;
        return d;
    }
    static RallyReinforceVO Group(int64_t cityId, int32_t objType, int64_t objId)
    {
        RallyReinforceVO g;
        g.city_id = cityId;
        g.objtype = objType;
        g.obj_id = objId;
        return g;
    }
    static AllianceBuildingResultVO Building(int64_t id, int64_t allianceId)
    {
        AllianceBuildingResultVO b;
        b.building_id = id;
        b.alliance_id = allianceId;
        b.building_typeid = 2;
        b.x = 5;
        b.y = 6;
        b.troops_num = 3;
        b.troops_capacity = 9;
        b.job_start_time = 100;
        b.job_end_time = 200;
        AllianceJoinMemberVO m;
        m.player_id = 3003;
        m.player_name = "First";
        // Two joined members, so that a member count of 2 can be told from a default.
        b.join_members = { m, m };
        b.owner_alliance = std::make_shared<AllianceBuildingOwnerVO>(AllianceBuildingOwnerVO { allianceId, "Owner", "OWN", "" });
        // The occupier is alliance 99 whoever the owner is, which keeps the two sides
        // distinguishable in the folded record.
        b.occupier_alliance = std::make_shared<AllianceBuildingOwnerVO>(AllianceBuildingOwnerVO { 99, "Occupier", "OCC", "" });
        return b;
    }
    // Each defended rally's reinforcement groups by city id; "-" for none held.
    std::string Reinforcements() const
    {
        // Every group is followed by a space, hence "[1/10 1/9 ]". An empty list gives "[]", which
        // differs from "-". The reply must hold a rally_defend list, as it is dereferenced without
        // a check.
        std::string text;
        for (const auto& d : *proxy->RallyListResponse()->rally_defend) {
            text += text.empty() ? "" : " | ";
            if (!d.reinforce) {
                text += "-";
                continue;
            }
            text += "[";
            for (const auto& g : *d.reinforce)
                text += std::to_string(g.city_id) + "/" + std::to_string(g.obj_id) + " ";
            text += "]";
        }
        return text;
    }

    std::shared_ptr<AllianceProxy> proxy { std::make_shared<AllianceProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
};

TEST_F(AllianceRallyListTest, EachDefendedRallyGetsTheGroupsOfItsCityOrElseOfItsObject)
{
    auto reply = std::make_shared<HallofwarRallyListResponseVO>();
    auto stale = Defend(3, 13, 300);
    stale.reinforce = std::vector<RallyReinforceVO> { Group(42, 0, 0) };
    reply->rally_defend = std::vector<RallyDefendVO> { Defend(1, 2, 10), Defend(0, 13, 300), stale };
    // City 1 takes both of its groups, even 1/9 with another object. The defence without a city
    // finds 0/300 through type 13 and id 300. The third has city 3, which no group names, so it
    // falls back to the same object, and its old group 42 is gone. Group 5/301 matches neither way
    // and appears nowhere.
    reply->reinforce = std::vector<RallyReinforceVO> { Group(1, 2, 10), Group(0, 13, 300), Group(1, 9, 9), Group(5, 13, 301) };
    proxy->SetRallyListResponse(reply);
    EXPECT_EQ(Reinforcements(), "[1/10 1/9 ] | [0/300 ] | [0/300 ]") << "a stale list replaced by the matches";
}

TEST_F(AllianceRallyListTest, DefencesWithoutACityEachGetOnlyTheGroupsOfTheirOwnObject)
{
    auto reply = std::make_shared<HallofwarRallyListResponseVO>();
    reply->rally_defend = std::vector<RallyDefendVO> { Defend(0, 13, 300), Defend(0, 13, 301) };
    // If 0 were compared like a real city, both defences would receive all three groups. They are
    // matched by object instead, and 0/7 goes to neither.
    reply->reinforce = std::vector<RallyReinforceVO> { Group(0, 13, 300), Group(0, 13, 301), Group(0, 2, 7) };
    proxy->SetRallyListResponse(reply);
    EXPECT_EQ(Reinforcements(), "[0/300 ] | [0/301 ]") << "city 0 is no shared city";
}

TEST_F(AllianceRallyListTest, ARallyMatchingNothingGetsAnEmptyListAndNoGroupsListLeavesItAbsent)
{
    auto reply = std::make_shared<HallofwarRallyListResponseVO>();
    reply->rally_defend = std::vector<RallyDefendVO> { Defend(8, 2, 8) };
    reply->reinforce = std::vector<RallyReinforceVO> { Group(1, 2, 10) };
    proxy->SetRallyListResponse(reply);
    EXPECT_EQ(Reinforcements(), "[]");

    // Without a list of groups no matching is done and the defence keeps its absent list, whereas
    // a list without a match gives an empty one.
    auto without = std::make_shared<HallofwarRallyListResponseVO>();
    without->rally_defend = std::vector<RallyDefendVO> { Defend(8, 2, 8) };
    proxy->SetRallyListResponse(without);
    EXPECT_EQ(Reinforcements(), "-");
}

TEST_F(AllianceRallyListTest, WarBuildingsGoInFrontOfTheAttacksOrTheDefencesByAllianceCreatingMissingLists)
{
    auto reply = std::make_shared<HallofwarRallyListResponseVO>();
    RallyAttackVO held;
    held.d_obj_id = 1;
    reply->rally_attack = std::vector<RallyAttackVO> { held };
    // Buildings of alliances 88 and 89 go to the attacks and the one of 77 to the defences. The
    // two attacks keep their order and stand before the rally already held: 301, 303, 1.
    reply->war_buildings = std::vector<AllianceBuildingResultVO> { Building(301, 88), Building(302, 77), Building(303, 89) };
    proxy->SetRallyListResponse(reply);
    const auto& list = *proxy->RallyListResponse();
    // Both lists are dereferenced below, and the reply came without a rally_defend.
    ASSERT_TRUE(list.rally_attack && list.rally_defend) << "no rally_defend: created";
    std::vector<int64_t> attacks, defends;
    for (const auto& a : *list.rally_attack)
        attacks.push_back(a.d_obj_id);
    for (const auto& d : *list.rally_defend)
        defends.push_back(d.d_obj_id);
    EXPECT_EQ(attacks, (std::vector<int64_t> { 301, 303, 1 }));
    EXPECT_EQ(defends, (std::vector<int64_t> { 302 }));

    // This is building 302 turned into a defended rally. The a_ values describe the occupier's
    // side, with the member count and player name taken from join_members and the rally times from
    // the job times; the d_ values describe the building and its owner.
    const auto& d = list.rally_defend->front();
    EXPECT_EQ(d.d_objtype, 13);
    EXPECT_EQ(d.d_obj_typeid, 2);
    EXPECT_EQ(d.a_member_count, 2);
    EXPECT_EQ(d.a_player_name.Raw(), "First");
    EXPECT_EQ(d.a_alliance_id, 99) << "the occupier rallies";
    EXPECT_EQ(d.d_alliance_tag.Raw(), "OWN") << "the owner is the target";
    EXPECT_EQ(d.a_march_type, 11);
    EXPECT_EQ(d.a_rally_start, 100);
    EXPECT_EQ(d.a_rally_end, 200);
    EXPECT_EQ(d.troops_num, 3);
    EXPECT_EQ(d.troops_capacity, 9);
}

TEST_F(AllianceRallyListTest, TheRallyRecordsStartWithoutTroopsOrDragon)
{
    // The default is -1 and not 0, so a record that was not filled in can be told from one with
    // zero troops.
    EXPECT_EQ(RallyAttackVO {}.troops_num, -1);
    EXPECT_EQ(RallyDefendVO {}.troops_capacity, -1);
    EXPECT_EQ(RallyMemberVO {}.dragon_type, -1);
    EXPECT_EQ(AllianceJoinMemberVO {}.dragon_type, -1);
}

TEST_F(AllianceRallyListTest, TheAppliedMapIsReplacedWholeAndClearedTipsAreAnnounced)
{
    proxy->SetAppliedDictionary({ { "1", 11 }, { "2", 22 } });
    proxy->SetAppliedDictionary({ { "3", 33 } });
    // Nothing of the first map survives the second call, so the entries are not merged.
    EXPECT_EQ(proxy->AppliedDictionary(), (std::map<std::string, int64_t> { { "3", 33 } }));

    auto tips = std::make_shared<AllianceTipProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(tips);
    // Starting from 5 makes the clearing visible, since untouched counters could already be 0.
    for (auto& [kind, count] : tips->tipsDic)
        count = 5;
    struct Heard final : ZR::MVC::Mediator {
        Heard() : Mediator("TipHeard") { }
        int count = 0;
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            return { { "update_notice_tip", [this](const ZR::MVC::NotificationPtr&) { ++count; } } };
        }
    };
    auto heard = std::make_shared<Heard>();
    ZR::MVC::Facade::Instance().RegisterMediator(heard);
    tips->ClearTips();
    for (const auto& [kind, count] : tips->tipsDic)
        EXPECT_EQ(count, 0);
    // One announcement covers the whole clearing, however many counters were reset.
    EXPECT_EQ(heard->count, 1);
}

}
