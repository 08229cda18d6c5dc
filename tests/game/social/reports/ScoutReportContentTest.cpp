// The scout, reside and resource-help reports read from their content texts: "[]" as an
// empty map, the key "0" left out of lists and sums, the titles by outcome and target, the
// reinforcing players, and entries of the wrong shape skipped.
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "core/utils/TimeText.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/reports/ResideContent.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/TransportContent.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZRClient;

// Each test has the factory build a content object, hands it a JSON text and reads the getters
// back; no view is involved. The facade, the installed II18n service and the server clock are
// process-wide, so SetUp puts them in a known state and TearDown takes them down again for
// whatever test runs next.
class ScoutReportContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // The echo service answers with the key itself followed by its arguments as name=value, so
        // the expected strings below are text keys and not translated words.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        // A fixed clock keeps the time texts repeatable; Make dates its mails 30 seconds before
        // it.
        Settings::SetServerTime(1'767'100'000);
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        // The reader of the mails. The resource-help test puts this id into the text as sender or
        // receiver to choose the wording.
        player->playerVO->id = 1001;
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
        Settings::SetServerTime(0);
    }
    // The cast gives null when the factory makes another class for the type. That is recorded as a
    // failure and a blank C is returned, so the caller can still dereference the result. The text
    // goes in last, once id, type and date are set.
    template <typename C>
    std::shared_ptr<C> Make(int64_t type, const std::string& text)
    {
        auto vo = std::dynamic_pointer_cast<C>(MessageContentFactory::Create(type));
        EXPECT_TRUE(vo) << type;
        if (!vo)
            return std::make_shared<C>();
        vo->id = 77;
        vo->type = type;
        vo->created_at = 1'767'100'000 - 30;
        vo->content(text);
        return vo;
    }
    // Both arguments are bare JSON members without braces: info R"("wood":1)" becomes
    // {"succ":1,"x":12,"y":34,"info":{"wood":1}}. The outer part must not be empty, as the text
    // would then begin with "{," and not parse.
    std::shared_ptr<ScoutContent> Scout(const std::string& info, const std::string& outer = R"("succ":1,"x":12,"y":34)")
    {
        return Make<ScoutContent>(4, "{" + outer + R"(,"info":{)" + info + "}}");
    }
    // Keeps the order of the list, so comparing with a P checks the order of the rows as well as
    // their types and counts.
    static std::vector<std::pair<int32_t, int32_t>> Pairs(const std::vector<TroopPtr>& troops)
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& t : troops)
            out.emplace_back(t->type_id, t->count);
        return out;
    }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    LogCapture log;
};

using P = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(ScoutReportContentTest, EmptyListsAreEmptyMapsNamesStayAsWrittenAndKeyZeroCountsNowhere)
{
    // The brackets inside the two names guard against turning "[]" into "{}" by replacing text
    // before parsing: that would repair the empty lists but also change the names.
    auto vo = Scout(R"("player_name":"Do[]ra","alliance_name":"[]","defense_troops":[],"defense_buildings":{"0":5,"101":20},)"
                    R"("wounded_troops":{"0":1,"20001":1000},"rallying_troops":{"30001":2},"rallied_troops":[],)"
                    R"("reinforce_players":[],"reinforce_troops_list":[[]])");
    ASSERT_FALSE(vo->parseFail());
    EXPECT_EQ(vo->playerNameNoAllianceTag().Raw(), "Do[]ra") << "a name is never rewritten";
    EXPECT_EQ(vo->playerName().Raw(), "([])Do[]ra");
    EXPECT_TRUE(vo->defenseTroops().empty());
    EXPECT_EQ(vo->troopCount(), "0");
    EXPECT_EQ(Pairs(vo->defenseTraps()), (P { { 101, 20 } }));
    // The text holds 5 under key 0 and 20 under 101; a plain sum of the map would say 25 above a
    // single row of 20.
    EXPECT_EQ(vo->trapCount(), "20") << "the header matches the rows";
    EXPECT_EQ(Pairs(vo->woundedTroops()), (P { { 20001, 1000 } }));
    // The index picks the map: 0 is the wounded, 1 the rallying, 2 the rallied. The one wounded
    // troop under key 0 is left out, otherwise this would read 1,001.
    EXPECT_EQ(vo->getCountByType(0), "1,000");
    EXPECT_EQ(vo->getCountByType(1), "2");
    EXPECT_EQ(vo->getCountByType(2), "0");
    EXPECT_TRUE(vo->ralliedTroops().empty());
    EXPECT_TRUE(vo->GetReinforcePlayers().empty());
    EXPECT_TRUE(vo->GetReinforceTroopsByPlayerId(0).empty());
    // Entry 0 of the troop list is itself "[]" and counts as an empty map, so it is accepted
    // silently. A number in that place is logged, as the reinforcer test shows.
    EXPECT_FALSE(log.Has(engine::LogType::Error, "reinforcing troops 0")) << "an empty map written as a list";
    // Absent maps are empty ones.
    auto bare = Scout("");
    EXPECT_TRUE(bare->defenseTroops().empty());
    EXPECT_EQ(bare->trapCount(), "0");
}

TEST_F(ScoutReportContentTest, CountsCarryTheirWidthsSeparatorsAndApproximationMarks)
{
    // Food, target_objid and alliance_id lie above 4,294,967,295, the largest unsigned 32-bit
    // value, so a field narrowed to 32 bits anywhere on the way would change them.
    auto vo = Scout(R"("food":5000000000,"wood":1,"stone":2,"ore":3,"food_nc":7,"ore_nc":9,"city_defense":1234,"city_defense_total":56789,)"
                    R"("defense_troops_rough_num":12000,"defense_buildings_rough_num":5,"reinforce_troops_rough_num":4321,)"
                    R"("wounded_troops_rough_num":1500,"rallying_troops":{"1":3000},"player_level":17,"target_objid":9000000000,"alliance_id":8000000000)");
    ASSERT_FALSE(vo->parseFail());
    EXPECT_EQ(vo->foodheld(), 5'000'000'000);
    EXPECT_EQ(vo->details.info.target_objid, 9'000'000'000);
    EXPECT_EQ(vo->details.info.alliance_id, 8'000'000'000);
    // The uncollected amounts come from the _nc members and stay apart from the held ones: food is
    // 5,000,000,000 held but 7 not collected.
    EXPECT_EQ(vo->foodNotCollect(), 7);
    EXPECT_EQ(vo->oreNotCollect(), 9);
    EXPECT_EQ(vo->currentDefense(), "1,234");
    EXPECT_EQ(vo->totalDefense(), "56,789");
    EXPECT_EQ(vo->roughTroopCount(), "~12,000");
    EXPECT_EQ(vo->roughTrapCount(), "~5");
    EXPECT_EQ(vo->roughReinforceCount(), "~4,321");
    // The text has no reinforcing troops, only their rough number, so this getter reads the same
    // 4321 as the line above and merely drops the mark.
    EXPECT_EQ(vo->reinforcecount(), "4,321");
    EXPECT_EQ(vo->getRoughCountByType(0), "~1,500");
    // The rallying map is summed even when a rough count is asked for, hence no "~"; the rallied
    // map is absent and gives a plain 0 in the same way.
    EXPECT_EQ(vo->getRoughCountByType(1), "3,000") << "rallying counts are exact";
    EXPECT_EQ(vo->getRoughCountByType(2), "0");
    EXPECT_EQ(vo->level(), "17");
    // A value of the wrong kind fails the whole report.
    auto bad = Scout(R"("food":"lots")");
    // One string where a number belongs is enough to fail the parse, and the getters then answer
    // with their defaults instead of throwing.
    EXPECT_TRUE(bad->parseFail());
    EXPECT_EQ(bad->foodheld(), 0);
}

TEST_F(ScoutReportContentTest, TitlesFollowTheOutcomeAndTheTarget)
{
    struct Case {
        int succ, target;
        std::string title, summaryTitle;
    };
    const std::string who = "player=(DVG)Dora";
    const std::string ok = "dialogs.message.scoutsucc.summarytitle", failed = "dialogs.message.scoutfailed.summarytitle";
    // An outcome of 1 is a success and -2 takes its title from the target: 11 and 13 have their
    // own and 2 and 4 give an empty one. The other outcomes, even the unknown 7, share the plain
    // failure title. The summary title splits differently, with -2 keeping the same key as a
    // success.
    const Case cases[] = {
        { 1, 2, "common.scoutsuccess " + who, ok },
        { 0, 2, "common.socutfail " + who, failed },
        { -1, 11, "common.socutfail " + who, failed },
        { 7, 13, "common.socutfail " + who, failed },
        { -2, 11, "dialogs.message.scoutthronefailed.summarytitle", ok },
        { -2, 13, "dialogs.message.scoutalliancebuildingfailed.summarytitle " + who + " typename=common.allianceflag.name x=12 y=34", ok },
        { -2, 2, "", ok },
        { -2, 4, "", ok },
    };
    for (const auto& c : cases) {
        // The second argument replaces the default outer members, so that succ occurs once in the
        // text, with the value of the case.
        auto vo = Scout(R"("player_name":"Dora","alliance_name":"DVG","target_objtypeid":2,"target_objtype":)" + std::to_string(c.target),
            R"("x":12,"y":34,"succ":)" + std::to_string(c.succ));
        EXPECT_EQ(vo->title(), c.title) << c.succ << " on " << c.target;
        EXPECT_EQ(vo->summary(), c.title);
        EXPECT_EQ(vo->SummaryTitle(), c.summaryTitle) << c.succ;
        // Despite its name this returns the raw outcome, so it is 1 after a successful scout;
        // scoutSuccess is the yes-or-no question.
        EXPECT_EQ(vo->scoutFail(), c.succ);
        EXPECT_EQ(vo->scoutSuccess(), c.succ == 1);
    }
    auto vo = Scout("");
    EXPECT_EQ(vo->msgIco(), "ico_mail_scout");
    EXPECT_EQ(vo->headbg(), "msg_0");
    // A text that does not read is a failed scout with nothing seen.
    auto broken = Make<ScoutContent>(4, R"({"succ":1,"info":)");
    EXPECT_TRUE(broken->parseFail());
    EXPECT_EQ(broken->title(), "common.socutfail player=");
    EXPECT_EQ(broken->SummaryTitle(), failed);
    EXPECT_EQ(broken->watchTowerLevel(), 0);
    EXPECT_TRUE(broken->GetReinforcePlayers().empty());
}

TEST_F(ScoutReportContentTest, ReinforcersTakeTheTargetsAllianceAndEntriesOfTheWrongShapeAreSkipped)
{
    // The two lists run in parallel by position. Player entries 1 and 2 have the wrong shape, so
    // Ann at 0 and Bo at 3 remain, and Bo's troops are likewise entry 3 of the troop list.
    auto vo = Scout(R"("alliance_name":"DVG","reinforce_players":[{"reinforce_player":{"player_id":5,"player_level":9,"player_name":"Ann"}},)"
                    R"({"other":1},7,{"reinforce_player":{"player_id":6,"player_level":3,"player_name":"Bo"}}],)"
                    R"("reinforce_troops_list":[{"0":4,"10001":40,"x1":3,"20001":"many"},{},5,{"10002":2}])");
    ASSERT_FALSE(vo->parseFail());
    const auto players = vo->GetReinforcePlayers();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].index, 0);
    EXPECT_EQ(players[0].player_id, 5);
    EXPECT_EQ(players[0].player_level, 9);
    EXPECT_EQ(players[0].player_name.Raw(), "(DVG)Ann");
    EXPECT_EQ(players[1].index, 3) << "the index of the entry, not of the player kept";
    EXPECT_EQ(players[1].player_name.Raw(), "(DVG)Bo");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "reinforcing player 1"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "reinforcing player 2"));
    // The argument is the index of the entry and not the player's id: Ann has id 5 but is asked
    // for as 0. Of her four members, key 0, the non-numeric key and the non-numeric count drop
    // out, leaving 10001 with 40.
    EXPECT_EQ(Pairs(vo->GetReinforceTroopsByPlayerId(0)), (P { { 10001, 40 } }));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "\"x1\""));
    // An empty object is a valid map without troops, unlike the bare 5 at entry 2, which gives an
    // empty list too but is logged.
    EXPECT_TRUE(vo->GetReinforceTroopsByPlayerId(1).empty());
    EXPECT_TRUE(vo->GetReinforceTroopsByPlayerId(2).empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "reinforcing troops 2 are no object"));
    EXPECT_EQ(Pairs(vo->GetReinforceTroopsByPlayerId(3)), (P { { 10002, 2 } }));
    EXPECT_TRUE(vo->GetReinforceTroopsByPlayerId(4).empty()) << "past the end";
    EXPECT_TRUE(vo->GetReinforceTroopsByPlayerId(-1).empty());
    // A troop map key that is no number is skipped; the rest still read.
    auto keys = Scout(R"("defense_troops":{"abc":5,"101":2,"0":1})");
    EXPECT_EQ(Pairs(keys->defenseTroops()), (P { { 101, 2 } }));
    EXPECT_EQ(keys->troopCount(), "7") << "key 0 is no troop; the bad key's count stays in the sum";
}

TEST_F(ScoutReportContentTest, BonusLinesAreFlatUnlessTheIdIsAMultipleOfTen)
{
    // The last digit decides: 10150 divides by ten and is a percentage, 10151 does not and is
    // flat. Key 0 would divide too, but it is dropped before, so three members give two lines.
    auto vo = Scout(R"("troops_bonus":{"10150":12.5,"0":3,"10151":40})");
    const auto lines = vo->GetScoutBonus();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].isValue) << "10150 is a percentage";
    EXPECT_FLOAT_EQ(lines[0].bonusValue, 12.5f);
    EXPECT_TRUE(lines[1].isValue) << "10151 is a flat value";
    EXPECT_FALSE(lines[1].displayArrow);
}

TEST_F(ScoutReportContentTest, AResideReportListsEveryTroopOnceButKeyZeroAndItsTotalPlain)
{
    auto small = Make<ResideContent>(5, R"({"troops_total":20,"troops":{"0":5,"101":20}})");
    EXPECT_EQ(small->troopcount(), "20");
    EXPECT_EQ(Pairs(small->troops()), (P { { 101, 20 } })) << "one row";
    // The total comes from troops_total and not from adding up the map, whose listed troops make
    // 157. It is shown without the thousands separator that the scout counts carry.
    auto vo = Make<ResideContent>(5, R"({"x":3,"y":4,"troops_total":12000,"troops":{"0":1,"10001":100,"20001":50,"30001":7},"done_time":5})");
    ASSERT_FALSE(vo->parseFail());
    EXPECT_EQ(vo->troopcount(), "12000");
    EXPECT_EQ(Pairs(vo->troops()), (P { { 10001, 100 }, { 20001, 50 }, { 30001, 7 } })) << "key 0 is no troop type";
    // The getter hands out a reference to a list the content keeps, so equal addresses show that
    // the second call did not build another.
    EXPECT_EQ(&vo->troops(), &vo->troops()) << "built once";
    EXPECT_EQ(vo->msgIco(), "ico_mail_occpy");
    EXPECT_EQ(vo->headbg(), "msg_4");
    EXPECT_EQ(vo->SummaryTitle(), "dialogs.message.residetitle");
    EXPECT_EQ(vo->summary(), "common.residetitle");
    EXPECT_EQ(vo->subTitle(), "common.residetitle");
    // The same object takes a second text. An array with something in it is no empty map, so the
    // parse fails, and both the kept troop list and the coordinates of the first text must be
    // gone: x falls from 3 to 0.
    vo->content(R"({"troops":[1]})");
    EXPECT_TRUE(vo->parseFail());
    EXPECT_TRUE(vo->troops().empty()) << "a new text drops the old list";
    EXPECT_EQ(vo->x(), 0);
}

TEST_F(ScoutReportContentTest, AResourceHelpIsWordedForTheSenderOrTheReceiverAndDatedByItsDelivery)
{
    // Both sides have their own name and tag and the four amounts all differ, so a swapped side or
    // resource shows in the result.
    const std::string body = R"("s_name":"Alf","s_alliance_tag":"AA","r_name":"Bea","r_alliance_tag":"BB","food":5,"wood":6,"stone":7,"ore":8,"done_time":1767000000)";
    auto sent = Make<TransportContent>(14, R"({"sender_id":1001,"receiver_id":2002,)" + body + "}");
    EXPECT_TRUE(sent->IsSender());
    EXPECT_EQ(sent->summary(), "message.summary.reinforceto.title player=(BB)Bea");
    auto got = Make<TransportContent>(14, R"({"sender_id":2002,"receiver_id":1001,)" + body + "}");
    EXPECT_FALSE(got->IsSender());
    EXPECT_EQ(got->summary(), "message.summary.reinforcefrom.title player=(AA)Alf");
    EXPECT_EQ(got->title(), "common.resourcehelp");
    EXPECT_EQ(got->SummaryTitle(), "common.resourcehelp");
    EXPECT_EQ(got->msgIco(), "ico_mail_gether");
    EXPECT_EQ(got->headbg(), "msg_2");
    EXPECT_EQ(got->formatTransportTime(), Utils::FormatTime(1'767'000'000));
    // The delivery at 1,767,000,000 lies 99,970 seconds before the mail's creation at
    // 1,767,099,970, far enough apart that using the wrong one changes the text.
    EXPECT_NE(got->formatTransportTime(), got->formatTime());
    EXPECT_EQ(got->wood().lost, 6);
    EXPECT_EQ(got->wood().title, "common.wood.name");
    EXPECT_EQ(got->ore().lost, 8);
    EXPECT_EQ(got->food().title, "common.food.name");
}

}
