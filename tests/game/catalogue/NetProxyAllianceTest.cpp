// The alliance membership requests through the devserver: the body each sends, and what
// its reply changes, announces and hands back.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "core/records/ZRGameVO.h"
#include "game/alliance/AllianceVO.h"
#include "game/player/PlayerVO.h"
#include "net/records/AllianceRecords.h"
#include "net/records/MapRecords.h"

namespace cataloguetest {
namespace {

using namespace ZRServer;
using Lines = std::vector<std::string>;

// Sends membership requests to a scripted server and checks the body, the callback, and what the
// reply changes in the alliance, player and tip models. A table covers the plain requests; the
// other tests fix the order of announcements and the rules for whose data a reply may change: the
// player's own records are updated when the ids match, and otherwise left alone. The kingdom on
// view is static state that these tests change, so the class puts it back after each one.
class NetProxyAllianceTest : public AllianceCatalogueTest {
public:
    void TearDown() override
    {
        // CurrentKid is static and outlives the fixture. Left at kid + 1, it would make
        // GetAllianceMemberListMapPos send nothing in later tests.
        ZRGameVO::CurrentKid = ZRGameVO::kid;
        AllianceCatalogueTest::TearDown();
    }
};

TEST_F(NetProxyAllianceTest, EachRequestSendsItsKeysInOrderAndCallsBack)
{
    struct Case {
        const char* name;
        int32_t code;
        // Rows adapt callbacks of several signatures to one plain cb(), dropping the arguments;
        // the tests below look at the values handed over.
        std::function<void(NetProxyAllianceTest&, std::function<void()>)> call;
        const char* body;
    };
    // Bodies are compared as text, key order included. The transfer uses 5000000000 because it
    // does not fit in 32 bits: narrowed on the way, it would arrive as 705032704. The member
    // positions row also needs the kingdom on view to be the player's own, or no request would be
    // sent.
    const Case cases[] = {
        { "create: the badge as icon", 16003, [](auto& t, auto cb) { t.net.OnCreateAlliance("Dev Guard", "DVG", "en", "010101", cb); },
            R"({"name":"Dev Guard","tag":"DVG","lang":"en","icon":"010101"})" },
        { "recommended", 16001, [](auto& t, auto cb) { t.net.OnGetAllianceRecommentList(2, "dv", [cb](const auto&) { cb(); }, t.Busy()); },
            R"({"page":2,"search":"dv"})" },
        { "applied list", 16023, [](auto& t, auto cb) { t.net.OnGetPlayerAllianceAppliedList(cb); }, "{}" },
        { "cancel an application", 16024, [](auto& t, auto cb) { t.net.OnCancelAllianceApplied(5001, [cb](const auto&) { cb(); }); }, R"({"apply_id":5001})" },
        { "join", 16021, [](auto& t, auto cb) { t.net.OnJoinAlliance(88, [cb](const auto&) { cb(); }); }, R"({"alliance_id":88})" },
        { "applications", 16020, [](auto& t, auto cb) { t.net.OnGetAllianceApplyList(77, [cb](const auto&) { cb(); }); }, R"({"alliance_id":77})" },
        { "answer an applicant", 16022, [](auto& t, auto cb) { t.net.OnApplyAllianceMember(3003, 2, [cb](const auto&) { cb(); }); },
            R"({"apply_id":3003,"status":2})" },
        { "members", 16010, [](auto& t, auto cb) { t.net.OnGetAllianceMemberList(77, [cb](const auto&) { cb(); }); }, R"({"alliance_id":77})" },
        { "kick", 16011, [](auto& t, auto cb) { t.net.OnKickAllianceMember(77, 3003, [cb](const auto&) { cb(); }); }, R"({"alliance_id":77,"target_id":3003})" },
        { "promote", 16012, [](auto& t, auto cb) { t.net.OnPromoteAllianceMember(77, 3003, [cb](const auto&) { cb(); }); },
            R"({"alliance_id":77,"target_id":3003})" },
        { "demote", 16013, [](auto& t, auto cb) { t.net.OnDemoteAllianceMember(77, 3003, [cb](const auto&) { cb(); }); }, R"({"alliance_id":77,"target_id":3003})" },
        { "transfer: to_id 64-bit", 16015, [](auto& t, auto cb) { t.net.OnTransferAllianceMember(77, 5000000000LL, [cb](const auto&) { cb(); }); },
            R"({"alliance_id":77,"to_id":5000000000})" },
        { "invite", 16030, [](auto& t, auto cb) { t.net.InvitesPlayer(77, 3004, cb); }, R"({"alliance_id":77,"to_id":3004})" },
        { "first state", 13109, [](auto& t, auto cb) { t.net.OnUpdateAllianceFirstState(cb); }, "{}" },
        { "leader position", 16105, [](auto& t, auto cb) { t.net.OnGetAllianceLeaderPos(cb); }, "{}" },
        { "search", 13103, [](auto& t, auto cb) { t.net.SearchPlayer("Dev", 3, [cb](const auto&, int32_t) { cb(); }); }, R"({"s_name":"Dev","page":3})" },
        { "member positions", 16016, [](auto& t, auto cb) { t.net.GetAllianceMemberListMapPos([cb](const auto&, const auto&) { cb(); }); }, "{}" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        int calls = 0;
        // Handled is asserted, so a request that never completes ends the test here instead of
        // being reported as a wrong body.
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this, [&] { ++calls; }); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(NetProxyAllianceTest, TheRepliesSeedTheModelsInTheEntrysOrder)
{
    // A lord outside an alliance founds one.
    player->playerVO->setAllianceID(0);
    // The callback comes last, after the alliance and the player have been updated and announced,
    // so code run from it can already read the new alliance id.
    ASSERT_TRUE(Handled(16003, [&] { net.OnCreateAlliance("Dev Guard", "DVG", "en", "010101", [&] { journal->lines.push_back("callback"); }); }));
    EXPECT_EQ(journal->lines, (Lines { "update_alliance_info", "player_status_change", "alliance_change_notifaction", "callback" }));
    EXPECT_EQ(alliance->alliance->Id, 77);
    EXPECT_EQ(alliance->alliance->apply_count, 0);
    EXPECT_EQ(player->allianceID(), 77);

    ResetAll();
    ASSERT_TRUE(Handled(16105, [&] { net.OnGetAllianceLeaderPos(); }));
    // Four values compared as one list, in the order leader x, leader y, recommended x,
    // recommended y, so a swapped pair shows up in the failure message.
    EXPECT_EQ(std::vector<int32_t>({ alliance->LeaderX, alliance->LeaderY, alliance->RecommendX, alliance->RecommendY }),
        std::vector<int32_t>({ 120, 210, 121, 211 }));
    EXPECT_FALSE(alliance->isLeader);
    // Other coordinates than in the reply before, so LeaderX at 1 shows that the second reply
    // replaced the first, besides turning isLeader on.
    server.SetReply(16105, R"({"leader_pos":{"x":1,"y":2},"recommend_pos":{"x":3,"y":4},"is_leader":1})");
    ASSERT_TRUE(Handled(16105, [&] { net.OnGetAllianceLeaderPos(); }));
    EXPECT_TRUE(alliance->isLeader);
    EXPECT_EQ(alliance->LeaderX, 1);

    ResetAll();
    ASSERT_TRUE(Handled(16030, [&] { net.InvitesPlayer(77, 3004, [&] { journal->lines.push_back("callback"); }); }));
    // The reverse of founding an alliance, where the callback comes after the announcements.
    EXPECT_EQ(journal->lines, (Lines { "callback", "toast toaster.allianceinvite.succ | common_tanhao" })) << "the toast after the callback";
}

TEST_F(NetProxyAllianceTest, AReplyCarryingAnotherPlayersConfigurationLeavesTheOwnPlayerAlone)
{
    // The player has id 1001 and the reply's player_config has 2002. Level, alliance and position
    // differ between the two as well (5 against 20, 0 against 77, 0 against 5), so a single field
    // copied by mistake is caught.
    player->playerVO->id = 1001;
    player->playerVO->level = 5;
    player->playerVO->setAllianceID(0);
    player->playerVO->alliancePos = 0;
    server.SetReply(16003, R"({"alliance":{"id":77,"name":"Dev Guard"},"player_config":{"id":2002,"name":"DevKing","level":20,"alliance_id":77,"alliance_pos":5}})");
    ASSERT_TRUE(Handled(16003, [&] { net.OnCreateAlliance("Dev Guard", "DVG", "en", "010101", [&] { journal->lines.push_back("callback"); }); }));
    // The alliance part of the reply is still applied and announced; what is missing, compared
    // with an ordinary founding, are the two lines about the player.
    EXPECT_EQ(journal->lines, (Lines { "update_alliance_info", "callback" }));
    EXPECT_EQ(player->allianceID(), 0);
    EXPECT_EQ(player->alliancePos(), 0);
    EXPECT_EQ(player->Level(), 5);
    EXPECT_EQ(player->playerId(), 1001);
}

TEST_F(NetProxyAllianceTest, AnotherAlliancesInfoIsANewRecordTheOwnUpdatesTheModel)
{
    // 7 is different from the reply's count of 3, so an accidental write to the player's own
    // record would show.
    alliance->alliance->apply_count = 7;
    NetProxy::AlliancePtr got;
    server.SetReply(16002, R"({"alliance":{"id":88,"name":"Dev Crown"},"apply_count":3,"comment_count":9,"title_list":[{"tid":1,"pid":2002,"name":"K"}]})");
    ASSERT_TRUE(Handled(16002, [&] { net.OnGetAllianceInfo(88, [&](const NetProxy::AlliancePtr& a) { got = a; }); }));
    ASSERT_TRUE(got);
    // Compares pointers: the caller gets a separate record, not the model's own with other
    // contents. That record does not take the reply's counts either, so apply_count is 0 although
    // the reply says 3.
    EXPECT_NE(got, alliance->alliance);
    EXPECT_EQ(got->Name.Raw(), "Dev Crown");
    EXPECT_EQ(got->apply_count, 0);
    EXPECT_EQ(alliance->alliance->apply_count, 7) << "the player's record untouched";
    EXPECT_EQ(journal->lines, Lines {});

    // The same scripted reply now describes the player's own alliance. The callback gets the
    // model's record itself, the counts 3 and 9 are taken over, and the update is announced.
    player->playerVO->setAllianceID(88);
    ASSERT_TRUE(Handled(16002, [&] { net.OnGetAllianceInfo(88, [&](const NetProxy::AlliancePtr& a) { got = a; }); }));
    EXPECT_EQ(got, alliance->alliance);
    EXPECT_EQ(alliance->alliance->apply_count, 3);
    EXPECT_EQ(alliance->alliance->comment_count, 9);
    EXPECT_EQ(journal->lines, Lines { "update_alliance_info" });
}

TEST_F(NetProxyAllianceTest, TheAppliedListIsReplacedAndAnAbsentOneEmptiesIt)
{
    struct Case {
        const char* name;
        const char* reply;
        std::map<std::string, int64_t> applied;
    };
    const Case cases[] = {
        { "a list", R"({"list":{"88":5001,"99":5002}})", { { "88", 5001 }, { "99", 5002 } } },
        { "an empty map", R"({"list":{}})", {} },
        { "no list", "{}", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An old entry is put in before each row, so a reply that merges instead of replacing, or
        // that is ignored, leaves "11" behind and fails. An empty map and a missing list both have
        // to end with nothing.
        alliance->SetAppliedDictionary({ { "11", 1 } });
        server.SetReply(16023, c.reply);
        ASSERT_TRUE(Handled(16023, [&] { net.OnGetPlayerAllianceAppliedList(); }));
        EXPECT_EQ(alliance->AppliedDictionary(), c.applied);
    }
}

TEST_F(NetProxyAllianceTest, TheSearchMakesOnePlayerAHitAndNoListIsNoneAndCountZero)
{
    std::vector<std::string> got;
    const auto search = [&] {
        // Flattens a result into one string, the count and then id/name/avatar/power for each
        // player, so that both searches can be compared in a single check.
        net.SearchPlayer("Dev", 1, [&](const NetProxy::PlayerList& list, int32_t count) {
            std::string text = std::to_string(count) + ":";
            for (const auto& p : list)
                text += " " + std::to_string(p->id) + "/" + p->name + "/" + std::to_string(p->avatar) + "/" + std::to_string(p->power);
            got.push_back(text);
        });
    };
    ASSERT_TRUE(Handled(13103, search));
    // The reply claims a count of 5 but has no list. The callback must still run, with an empty
    // list and a count of 0, which gives "0:".
    server.SetReply(13103, R"({"count":5})");
    ASSERT_TRUE(Handled(13103, search));
    EXPECT_EQ(got, (std::vector<std::string> { "2: 3003/DevRecruit/2/900 3004/DevScout/4/1200", "0:" }));
}

TEST_F(NetProxyAllianceTest, LeavingClearsThePlayerThenAnnouncesThenClearsTheCounters)
{
    // Alliance, position and help counter all start at something other than their cleared values,
    // so each check below proves a change.
    player->playerVO->setAllianceID(77);
    player->setAlliancePos(3);
    tips->tipsDic[AllianceTipConstants::HELP] = 4;
    // The player id comes first in the call but is not sent; the body holds just the alliance id.
    ASSERT_TRUE(Handled(16014, [&] { net.QuitAlliance(1001, 77); }));
    EXPECT_EQ(Body(16014), R"({"alliance_id":77})");
    EXPECT_EQ(journal->lines, (Lines { "alliance_change_notifaction", "exitAllianceNotication", "update_notice_tip" }));
    // Leaving sets -1, the value for which the tip model clears its counters without asking the
    // server, while the position goes back to 0.
    EXPECT_EQ(player->allianceID(), -1);
    EXPECT_EQ(player->playerVO->alliancePos, 0);
    EXPECT_EQ(tips->tipsDic[AllianceTipConstants::HELP], 0);
}

TEST_F(NetProxyAllianceTest, MemberPositionsGoOnlyWhileTheOwnKingdomIsOnView)
{
    ZRGameVO::CurrentKid = ZRGameVO::kid + 1;
    int calls = 0;
    // With another kingdom on view the request is dropped before sending, and the callback is not
    // run, not even with empty lists. Callers cannot rely on hearing back.
    EXPECT_EQ(SentBy([&] { net.GetAllianceMemberListMapPos([&](const auto&, const auto&) { ++calls; }); }), std::vector<int32_t> {});
    EXPECT_EQ(calls, 0);
    ZRGameVO::CurrentKid = ZRGameVO::kid;
    std::string got;
    ASSERT_TRUE(Handled(16016, [&] {
        net.GetAllianceMemberListMapPos([&](const std::vector<AllianceMemberMapPosVO>& members, const std::vector<ApiMapViewPoint>& merchants) {
            // Takes the first entry of both lists, so the text proves that members and merchants
            // were each parsed and passed in the right place. front() needs the scripted reply to
            // hold at least one of each.
            got = members.front().name + " " + std::to_string(merchants.front().obj_id);
        });
    }));
    EXPECT_EQ(got, "DevRecruit 9001");
}

TEST_F(NetProxyAllianceTest, AFailedMemberListOfType1IsSilentAndTheTransfersErrorRuns)
{
    server.SetError(16010, 77, "no", 1);
    // The request does go out, which the list of sent codes shows; the success callback reports a
    // failure itself if it is ever run.
    EXPECT_EQ(SentBy([&] { net.OnGetAllianceMemberList(77, [](const auto&) { ADD_FAILURE() << "no callback on failure"; }); }), std::vector<int32_t> { 16010 });
    int errors = 0;
    server.SetError(16015, 78, "no", 1);
    // The success callback is left empty and the fourth argument takes the error. Pump waits for
    // it because the reply arrives after the call has returned.
    net.OnTransferAllianceMember(77, 3003, {}, [&] { ++errors; });
    ASSERT_TRUE(Pump([&] { return errors == 1; }));
}

}
}
