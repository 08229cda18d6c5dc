// A battle report reads for whoever opens it: the outcome, its texts and pictures, the
// counts and every player's troop lines, all from the stored JSON and the reader's id.
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ScoutContent.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZRClient;
using T = PvPReportTypeConstants;

// One stored report is read by different players. Reader changes the id of the registered player,
// and the role is worked out from that id when asked for, so a report already made can be read
// again from another side.
class BattleReportContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        Reader(1001);
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        testsupport::EmptyFacade();
    }
    void Reader(int32_t id) { player->playerVO->id = id; }

    std::shared_ptr<ReportContent> Make(const std::string& text, int64_t type = 7)
    {
        // Goes through the factory, so each call also checks that the type number leads to a
        // ReportContent.
        auto vo = std::dynamic_pointer_cast<ReportContent>(MessageContentFactory::Create(type));
        EXPECT_TRUE(vo);
        // EXPECT_TRUE only records the failure and runs on. An empty report is returned instead of
        // null, so that the calling test does not dereference a null pointer.
        if (!vo)
            return std::make_shared<ReportContent>();
        vo->id = 5;
        vo->type = type;
        vo->content(text);
        return vo;
    }
    // Attacker 1001 of (tag A) Alf, defender 2002 of (tag D) Dora.
    static std::string Fight(const std::string& extra)
    {
        // The extra fields come last and may repeat a key given here. The later value then counts:
        // the tests that pass d_player_id as [7,9] rely on it replacing [2002].
        return R"({"a_player_id":[1001],"a_player_name":["Alf"],"a_alliance_tag":"A","d_player_id":[2002],"d_player_name":["Dora"],)"
               R"("d_alliance_tag":"D","d_level":4,)"
            + extra + "}";
    }

    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    LogCapture log;
};

TEST_F(BattleReportContentTest, OutcomeTitleHeadAndIconFollowTheReaderAndTheTarget)
{
    struct Case {
        const char* name;
        std::string extra;
        int32_t reader;
        T type;
        std::string title, head, icon;
    };
    // A complete failure needs fewer than 10000 troops at the start and no survivor. 9999 with
    // none left counts as complete; 10000 with none left, or 9999 with one left, is a plain
    // failure. On a camp, target 14, even a wipe-out stays plain.
    const std::string wiped = R"("a_troops_before":{"1":9999},"a_troops_after":{},)";
    // Winner 0 is the attacker and 1 the defender, but succ and done_time come first: succ 0 is a
    // failed attack although winner is 0, and done_time -1 means the target was gone, on a city as
    // on a camp. The reader then picks the attacking or defending wording.
    const Case cases[] = {
        { "protected, attacker", R"("succ":0,"winner":0,"target_objtype":2)", 1001, T::PROTECTION_FAILED, "dialogs.pvpreport.siegefailed", "msg_8", "ico_mail_attack" },
        { "protected, defender", R"("succ":0,"winner":0,"target_objtype":2)", 2002, T::DEFENSE_FAILED, "dialogs.pvpreport.defensefailed", "msg_10", "ico_mail_defend" },
        { "gone, city", R"("succ":1,"done_time":-1,"target_objtype":2)", 1001, T::CAMPSITE_DISAPPEAR, "", "", "ico_mail_attack" },
        { "gone, camp", R"("succ":1,"done_time":-1,"target_objtype":14)", 1001, T::CAMPSITE_DISAPPEAR, "dialogs.message.barbariancamp.title", "msg_14", "ico_mail_campsite" },
        { "9999 lost", wiped + R"("succ":1,"winner":1,"target_objtype":2)", 1001, T::ATTACK_FAILED_COMPLETELY, "dialogs.pvpreport.siegefailedcompletely", "msg_8", "ico_mail_attack" },
        { "10000 lost", R"("a_troops_before":{"1":10000},"succ":1,"winner":1,"target_objtype":2)", 1001, T::ATTACK_FAILED, "dialogs.pvpreport.siegefailed", "msg_8", "ico_mail_attack" },
        { "one survivor", R"("a_troops_before":{"1":9999},"a_troops_after":{"1":1},"succ":1,"winner":1,"target_objtype":2)", 1001, T::ATTACK_FAILED, "dialogs.pvpreport.siegefailed", "msg_8", "ico_mail_attack" },
        { "wipe-out on a camp", wiped + R"("succ":1,"winner":1,"target_objtype":14)", 1001, T::ATTACK_FAILED, "dialogs.message.barbariancamp.title", "msg_14", "ico_mail_campsite" },
        { "wipe-out on a tile", wiped + R"("succ":1,"winner":1,"target_objtype":5)", 1001, T::ATTACK_FAILED_COMPLETELY, "dialogs.pvpreport.battlefailedcompletely", "msg_12", "ico_mail_attack" },
        { "won, alliance camp", R"("succ":1,"winner":0,"target_objtype":15)", 1001, T::ATTACK_SUCCEED, "dialogs.message.barbariancamp.title", "msg_15", "ico_mail_alliance_campsite" },
        { "defended a city", R"("succ":1,"winner":1,"target_objtype":2)", 2002, T::DEFENSE_SUCCEED, "dialogs.pvpreport.defensesucceed", "msg_9", "ico_mail_defend" },
        { "neither list", R"("succ":1,"winner":1,"target_objtype":2)", 3003, T::DEFENSE_SUCCEED, "dialogs.pvpreport.defensesucceed", "msg_9", "ico_mail_defend" },
    };
    for (const auto& c : cases) {
        Reader(c.reader);
        auto vo = Make(Fight(c.extra));
        EXPECT_FALSE(vo->parseFail()) << c.name;
        EXPECT_EQ(vo->GetPvPReportType(), c.type) << c.name;
        EXPECT_EQ(vo->title(), c.title) << c.name;
        EXPECT_EQ(vo->SummaryTitle(), c.title) << c.name;
        EXPECT_EQ(vo->headbg(), c.head) << c.name;
        EXPECT_EQ(vo->msgIco(), c.icon) << c.name;
    }
}

TEST_F(BattleReportContentTest, AReaderInNeitherListHasNoRole)
{
    Reader(3003);
    // A reader found in neither list has role -1, yet the report type is still one of the defence.
    // Whoever is not an attacker reads the defending side's outcome, here a loss because winner is
    // 0.
    auto vo = Make(Fight(R"("succ":1,"winner":0)"));
    EXPECT_EQ(vo->GetRoleByPlayerId(), -1);
    EXPECT_FALSE(vo->isAttacker());
    EXPECT_FALSE(vo->isDefender());
    EXPECT_EQ(vo->GetPvPReportType(), T::DEFENSE_FAILED);
    // The same report object is asked again without being parsed anew, so the role must not be
    // kept from the first reading.
    Reader(2002);
    EXPECT_EQ(vo->GetRoleByPlayerId(), 1);
    Reader(1001);
    EXPECT_EQ(vo->GetRoleByPlayerId(), 0);
}

TEST_F(BattleReportContentTest, SummaryLinesNameTheOtherSideOrTheCamp)
{
    struct Case {
        std::string extra;
        int32_t reader;
        std::string summary;
    };
    // Each side reads the other's name with its alliance tag. Targets 2 and 7 have different
    // lines, except that succ 0 gives the city line even for 7. A camp names its level, taken from
    // d_level 4, and a camp's defender or a target that was gone leaves the summary empty.
    const Case cases[] = {
        { R"("succ":1,"winner":0,"target_objtype":2)", 1001, "dialogs.pvpreport.attackcity player=(D)Dora" },
        { R"("succ":1,"winner":0,"target_objtype":7)", 1001, "dialogs.pvpreport.attackres player=(D)Dora" },
        { R"("succ":1,"winner":0,"target_objtype":2)", 2002, "dialogs.pvpreport.defensecity player=(A)Alf" },
        { R"("succ":1,"winner":0,"target_objtype":7)", 2002, "dialogs.pvpreport.defenseres player=(A)Alf" },
        { R"("succ":0,"target_objtype":7)", 1001, "dialogs.pvpreport.attackcity player=(D)Dora" },
        { R"("succ":1,"winner":0,"target_objtype":14)", 1001, "dialogs.barbariancamp.battlesucceed level=4" },
        { R"("succ":1,"winner":1,"target_objtype":14,"a_troops_before":{"1":5})", 1001, "dialogs.barbariancamp.battlefailed level=4" },
        { R"("succ":1,"winner":1,"target_objtype":14)", 2002, "" },
        { R"("done_time":-1,"target_objtype":2)", 1001, "" },
    };
    for (const auto& c : cases) {
        Reader(c.reader);
        auto vo = Make(Fight(c.extra));
        EXPECT_EQ(vo->summary(), c.summary) << c.extra;
        EXPECT_EQ(vo->subTitle(), c.summary) << c.extra;
    }
}

TEST_F(BattleReportContentTest, SingleSideHeadPictureChangesWhatALaterKeepReturns)
{
    Reader(2002);
    // The order of these calls matters. singleheadbg(true) takes the attacker's side whoever
    // reads, and stores its picture in the field that headbg returns. For a camp's defender headbg
    // sets nothing itself, so it gives an empty name before that call and "msg_15" after it.
    auto vo = Make(Fight(R"("succ":1,"winner":0,"target_objtype":14)"));
    EXPECT_EQ(vo->headbg(), "") << "a defender of a camp keeps the empty field";
    EXPECT_EQ(vo->singleheadbg(true), "msg_15");
    EXPECT_EQ(vo->headbg(), "msg_15") << "the last call wins";
    EXPECT_EQ(vo->singleSubTitle(true), "dialogs.barbariancamp.battlesucceed level=4");
    EXPECT_EQ(vo->GetSinglePVPReportType(false), T::DEFENSE_FAILED);
}

TEST_F(BattleReportContentTest, CountsSkipKeyZeroAndWrapAt32Bits)
{
    // Key 0 is left out, so the attacker starts with 100 + 50 = 150 and not 650. With 40
    // survivors, 150 - 40 = 110 are lost, and 110 less the 10 wounded makes 100 killed. The
    // defender's 2147483647 + 1 goes past the 32-bit range.
    auto vo = Make(Fight(R"("a_troops_before":{"0":500,"1":100,"2":50},"a_troops_after":{"1":40},"a_troops_wounded":{"2":10},)"
                         R"("d_troops_before":{"3":2147483647,"4":1},"d_troops_after":{},"d_traps_before":{"501":30},"d_traps_after":{})"));
    EXPECT_EQ(vo->totalATroops(), 150);
    EXPECT_EQ(vo->survivedATroops(), 40);
    EXPECT_EQ(vo->woundedATroops(), 10);
    EXPECT_EQ(vo->lostATroops(), 110);
    EXPECT_EQ(vo->killedATroops(), 100);
    EXPECT_EQ(vo->totalDTroops(), INT32_MIN) << "two's-complement wrap";
    EXPECT_EQ(vo->lostATraps(), 0);
    EXPECT_EQ(vo->lostDTraps(), 30);
}

TEST_F(BattleReportContentTest, TroopLinesMergeByTypeInFirstMetOrderThenTraps)
{
    // For player 7 the survivors come first and give type 11, key 0 being skipped. The dead add 4
    // to that same line and then open type 13, and the wounded open type 14. The traps follow
    // last.
    auto vo = Make(Fight(R"("d_player_id":[7,9],"d_detail_troops_rest":[{"0":3,"11":5},{"12":1}],)"
                         R"("d_detail_troops_dead":[{"13":2,"11":4},"bad"],"d_detail_troops_wounded":[{"14":6}],)"
                         R"("d_traps_before":{"501":30},"d_traps_after":{})"));
    const auto lines = vo->GetReportTroops(false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.begin()->first, 7);
    const auto& p7 = lines.at(7);
    ASSERT_EQ(p7.size(), 4u);
    EXPECT_EQ(p7[0].type, 11);
    EXPECT_EQ(p7[0].survied, 5);
    EXPECT_EQ(p7[0].killed, 4);
    EXPECT_EQ(p7[1].type, 13) << "a type only among the killed comes after the survivors";
    EXPECT_EQ(p7[1].survied, 0);
    EXPECT_EQ(p7[2].type, 14);
    EXPECT_EQ(p7[2].wounded, 6);
    // Traps belong to the whole side and are listed once, under the defender at position 0. The
    // line keeps both counts, works out killed as 30 - 0 = 30, and has -1 for wounded instead of
    // 0.
    EXPECT_EQ(p7[3].type, 501);
    EXPECT_EQ(p7[3].before, 30);
    EXPECT_EQ(p7[3].after, 0);
    EXPECT_EQ(p7[3].killed, 30);
    EXPECT_EQ(p7[3].survied, 0);
    EXPECT_EQ(p7[3].wounded, -1);
    const auto& p9 = lines.at(9);
    ASSERT_EQ(p9.size(), 1u) << "no trap line past position 0; a bad element is an empty map";
    EXPECT_EQ(p9[0].type, 12);
    EXPECT_EQ(vo->lostDTraps(), 30);
}

TEST_F(BattleReportContentTest, ARepeatedFirstIdSkipsPositionZeroAndItsTraps)
{
    // Player 7 stands at positions 0 and 1, and the later one counts: type 2 is kept, while type 1
    // and the traps tied to position 0 are passed over. Player 9 is at position 2, past the end of
    // a two-element list. The trap total is a separate sum.
    auto vo = Make(Fight(R"("d_player_id":[7,7,9],"d_detail_troops_rest":[{"1":1},{"2":2}],)"
                         R"("d_traps_before":{"501":30},"d_traps_after":{"501":10})"));
    const auto lines = vo->GetReportTroops(false);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines.at(7).size(), 1u);
    EXPECT_EQ(lines.at(7)[0].type, 2) << "player 7's lines come from position 1";
    EXPECT_TRUE(lines.at(9).empty()) << "a list shorter than the ids gives empty maps";
}

TEST_F(BattleReportContentTest, NoTrapLinesWithoutBothTrapMaps)
{
    // Only the counts before the fight are given, so type 501 gets no line and the troop line
    // stands alone.
    auto vo = Make(Fight(R"("d_detail_troops_rest":[{"1":1}],"d_traps_before":{"501":30})"));
    EXPECT_EQ(vo->GetReportTroops(false).at(2002).size(), 1u);
    // at() throws for an id that is not in the map, so this also shows that a player without
    // troops still has an entry, just an empty one.
    EXPECT_EQ(vo->GetReportTroops(true).at(1001).size(), 0u);
}

TEST_F(BattleReportContentTest, ThroneReportsDropTheFirstDefenderOrFailWhenAListIsEmpty)
{
    // For target 11 the first defender is dropped from all the lists kept by position: ids, names,
    // avatars and troop details. They have to be cut together, or Dora's troops would be read at
    // another player's place.
    const std::string six = R"("target_objtype":11,"d_player_id":[1,2002],"d_player_name":["Throne","Dora"],"d_player_avatar":[0,8],)"
                            R"("d_detail_troops_rest":[{},{"5":1}],"d_detail_troops_dead":[{},{}],"d_detail_troops_wounded":[{},{}])";
    auto vo = Make(Fight(six));
    EXPECT_FALSE(vo->parseFail());
    EXPECT_EQ(vo->GetPlayerIds(false), std::vector<int32_t> { 2002 });
    EXPECT_EQ(vo->GetPlayerAvatars(false), std::vector<int32_t> { 8 });
    EXPECT_EQ(vo->defendername().Raw(), "(D)Dora");
    EXPECT_EQ(vo->GetReportTroops(false).at(2002).at(0).type, 5);

    // With no first defender to drop, the whole report fails and is emptied, so even the attacker
    // given by Fight is gone. The dragon types then read -1, which means none.
    auto empty = Make(Fight(R"("target_objtype":11,"d_player_id":[])"));
    EXPECT_TRUE(empty->parseFail());
    EXPECT_TRUE(empty->GetPlayerIds(true).empty()) << "the empty report";
    EXPECT_EQ(empty->aDragonType(), -1);
    EXPECT_EQ(empty->dDragonType(), -1);
    EXPECT_EQ(empty->attackername().Raw(), "");
}

TEST_F(BattleReportContentTest, LootedResourcesShowOnACityOnly)
{
    // Of several amounts the first is shown, 1200 for wood. An empty list, as for food, and a
    // missing one, as for ore, both read as 0.
    const std::string loot = R"("succ":1,"winner":0,"wood_looted":[1200,5],"food_looted":[],)";
    auto tile = Make(Fight(loot + R"("target_objtype":5)"));
    EXPECT_FALSE(tile->HaveResource());
    auto city = Make(Fight(loot + R"("target_objtype":2)"));
    EXPECT_TRUE(city->HaveResource());
    EXPECT_EQ(city->wood().lost, 1200);
    EXPECT_EQ(city->wood().title, "common.wood.name");
    EXPECT_EQ(city->food().lost, 0);
    EXPECT_EQ(city->ore().lost, 0);
    Reader(2002);
    // No loot is given here at all: whether the block shows depends on the target and the outcome,
    // not on the amounts.
    auto lost = Make(Fight(R"("succ":1,"winner":0,"target_objtype":2)"));
    EXPECT_TRUE(lost->HaveResource()) << "the defender who lost";
}

TEST_F(BattleReportContentTest, CampRewardsPutFirstKillsFirstAndKnowTheTwoCurrencies)
{
    // Four entries go in and two come out: a key that is not a number and the unknown 77 give no
    // reward. The first-kill map is read before the other, although it stands later in the JSON.
    auto vo = Make(Fight(R"("looted_items":{"2":10,"x":1,"77":3},"looted_items_first":{"1":50})"));
    const auto rewards = vo->getCampsiteRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->item_ico, "common_sliver");
    EXPECT_EQ(rewards[0]->itemName, "common.loyalty");
    EXPECT_EQ(rewards[0]->itemCount, 50);
    EXPECT_TRUE(rewards[0]->isFirst);
    EXPECT_EQ(rewards[1]->item_ico, "common_gold");
    EXPECT_EQ(rewards[1]->itemDesc, "common.alliancefunds");
    EXPECT_EQ(rewards[1]->itemCount, 10);
    EXPECT_FALSE(rewards[1]->isFirst);
}

TEST_F(BattleReportContentTest, BonusLinesTellFlatValuesByTheirLastDigit)
{
    // 3010011 ends in 1 and is a flat value; 3010020 ends in 0 and is not. Key 0 and the key that
    // is no number are skipped, so two of the four entries remain.
    auto vo = Make(Fight(R"("a_troop_bonus":{"3010011":50,"0":9,"abc":1,"3010020":12.5})"));
    const auto bonus = vo->GetReportBonus(true);
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_TRUE(bonus[0].isValue);
    EXPECT_FLOAT_EQ(bonus[0].bonusValue, 50);
    EXPECT_FALSE(bonus[0].displayArrow);
    EXPECT_FALSE(bonus[1].isValue);
    EXPECT_FLOAT_EQ(bonus[1].bonusValue, 12.5f);
    EXPECT_TRUE(vo->GetReportBonus(false).empty());
}

TEST_F(BattleReportContentTest, DragonsNamesAndPlaces)
{
    auto vo = Make(Fight(R"("a_dragon_type":2,"a_dragon_level":9,"target_objtype":14,"x":40,"y":41,"d_city_x":1,"d_city_y":2,)"
                         R"("a_player_name":["Alf","Bo"])"));
    EXPECT_EQ(vo->aDragonType(), 2);
    EXPECT_EQ(vo->dDragonType(), -1) << "an absent dragon type is none, not 0";
    // A camp lies at the report's own x and y, so 40 and 41 win over the given d_city_x and
    // d_city_y. For a city the choice is the reverse, and x is ignored.
    EXPECT_EQ(vo->dCityX(), 40);
    EXPECT_EQ(vo->dCityY(), 41);
    EXPECT_EQ(vo->GetPlayerNames(true), (std::vector<ZR::OutsideText> { "(A)Alf", "(A)Bo" }));
    EXPECT_EQ(vo->attackernamenoAllianceTag().Raw(), "Alf");
    auto city = Make(Fight(R"("target_objtype":2,"x":40,"d_city_x":1)"));
    EXPECT_EQ(city->dCityX(), 1);
    EXPECT_EQ(city->defendername().Raw(), "(D)Dora");
}

TEST_F(BattleReportContentTest, BoostIconsNeedTheEffectKey)
{
    // The two textures are registered under the paths that the boosts load from. Comparing
    // pointers then shows which picture was chosen, not merely that one was found.
    auto attack = std::make_shared<engine::Texture2D>(4, 4);
    auto defense = std::make_shared<engine::Texture2D>(4, 4);
    engine::Resources::Register<engine::Texture2D>("Textures/buff/buff.attack", attack);
    engine::Resources::Register<engine::Texture2D>("Textures/buff/buff.defense", defense);
    auto vo = Make(Fight(R"("a_troop_boost":{"3010010":1},"d_troop_boost":{"3010020":1})"));
    EXPECT_EQ(vo->troopAttackBoostA(), attack);
    EXPECT_EQ(vo->troopDefenseBoostD(), defense);
    // Each side has only one of the two effect keys, so the other icon must be null. A key found
    // on one side must not light the icon on the other.
    EXPECT_FALSE(vo->troopDefenseBoostA());
    EXPECT_FALSE(vo->troopAttackBoostD());
    auto none = Make(Fight(""));
    EXPECT_FALSE(none->troopAttackBoostA());
}

TEST_F(BattleReportContentTest, ATextThatIsNoReportReadsAsTheEmptyReport)
{
    // Each text fails in its own way: nothing to parse, a list at the top, a string where a number
    // belongs, and a filled list where a map belongs. The values read afterwards must be the
    // defaults, not whatever was read before the bad field.
    for (const std::string text : { "", "[]", "{\"succ\":\"yes\"}", "{\"a_troops_before\":[1]}" }) {
        auto vo = Make(text, 26);
        EXPECT_TRUE(vo->parseFail()) << text;
        EXPECT_EQ(vo->totalATroops(), 0);
        EXPECT_EQ(vo->dDragonType(), -1);
        EXPECT_TRUE(vo->GetReportTroops(false).empty());
    }
}

}

namespace {

TEST_F(BattleReportContentTest, ScoutBonusLinesSkipKeyZeroAndReadEmptyListsAsMaps)
{
    // Type 4 makes a ScoutContent, which the fixture's Make would reject, so the factory is called
    // directly.
    auto vo = std::dynamic_pointer_cast<ZRClient::ScoutContent>(MessageContentFactory::Create(4));
    ASSERT_TRUE(vo);
    vo->content(R"({"succ":1,"info":{"troops_bonus":{"0":3,"3010011":50,"3010020":12.5}}})");
    const auto bonus = vo->GetScoutBonus();
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_TRUE(bonus[0].isValue);
    EXPECT_FLOAT_EQ(bonus[0].bonusValue, 50);
    EXPECT_FALSE(bonus[1].isValue);
    EXPECT_FALSE(bonus[1].displayArrow);

    // The same object takes a second text. The two lines from the first must be gone, so reading a
    // text has to replace the old data and not add to it.
    vo->content(R"({"succ":1,"info":{"troops_bonus":[]}})");
    EXPECT_FALSE(vo->parseFail()) << "an empty list is an empty map";
    EXPECT_TRUE(vo->GetScoutBonus().empty());
}

}
