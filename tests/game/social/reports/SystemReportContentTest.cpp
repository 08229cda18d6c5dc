// The short system mails word their rows from the content text and the translations: the
// keys and placeholders by case, the fixed pictures, and the empty record a text that does
// not read leaves behind.
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "game/social/mail/MerchantStationContent.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/reports/BeScoutContent.h"
#include "game/social/reports/MapTowerContent.h"
#include "game/social/reports/RallyDismissContent.h"
#include "game/social/reports/ReportAllianceBuildingDestroyContent.h"
#include "game/social/reports/ReportAllianceBuildingUnlockContent.h"
#include "game/social/reports/ReportAlliancePointContent.h"
#include "game/social/reports/ReportHealingContent.h"
#include "game/social/reports/ReportTroopCapacityContent.h"
#include "tests/game/GameFakes.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZRClient;

// Feeds JSON texts to the mail records that the factory makes and compares the words and pictures
// they give back. A record gets its type and then its text, and its getters are read after that,
// so nothing is worded before both are in place. The installed II18n answers with the key followed
// by name=value pairs, as the expected strings show, so a case proves which key and placeholders
// were asked for and not any translated wording. That service is shared by the whole process, and
// the fixture therefore installs and removes it around each test.
class SystemReportContentTest : public ::testing::Test {
protected:
    void SetUp() override { Service<II18n>::Install(std::make_shared<gametest::EchoI18n>()); }
    // Clears the shared service so that the echoing translator does not outlive its test and word
    // the texts of another suite in the same binary.
    void TearDown() override { Service<II18n>::Install(nullptr); }

    // A record of the factory's class for the type, its content set as the store does.
    template <typename C>
    std::shared_ptr<C> Make(int64_t type, const std::string& text)
    {
        // The cast gives null both when the factory makes nothing for the type and when it makes a
        // different class, so a wrong mapping from type to class shows up here.
        auto vo = std::dynamic_pointer_cast<C>(MessageContentFactory::Create(type));
        // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions
        // returning void. The empty record returned below lets the caller go on dereferencing
        // after the failure is noted.
        EXPECT_TRUE(vo) << type;
        if (!vo)
            return std::make_shared<C>();
        vo->id = 77;
        vo->type = type;
        // The text goes in last, after id and type, the same order of type and text that the loop
        // over the mixed reports keeps.
        vo->content(text);
        return vo;
    }
    // A member and not a local, so the capture spans the whole test from SetUp to TearDown. gtest
    // builds a new fixture for each test, so no captured lines carry over.
    LogCapture log;
};

TEST_F(SystemReportContentTest, TroopCapacityWordsAllianceBuildingsByReasonAndEveryOtherTargetAlike)
{
    struct Case {
        std::string json, title, desc;
    };
    // For target type 13, reason 0 picks the capacity texts and reason 3 the slot texts, while the
    // type id picks the building name: 1 is the alliance city, 2 the alliance flag. Counts are
    // grouped in thousands, so 12345 is expected as 12,345. The last row is no JSON at all: its
    // fields stay zero, which falls through to the general texts with count=0.
    const Case cases[] = {
        { R"({"detail_reason":0,"target_obj_type":13,"target_obj_typeid":2,"troops_total":12345})",
            "dialogs.message.territorycapacityreport.summary typename=common.allianceflag.name",
            "dialogs.message.territorycapacityreport.content count=12,345 typename=common.allianceflag.name" },
        { R"({"detail_reason":3,"target_obj_type":13,"target_obj_typeid":1,"troops_total":5})",
            "dialogs.message.territoryslotreport.summary typename=common.alliancecity.name",
            "dialogs.message.territoryslotreport.content count=5 typename=common.alliancecity.name" },
        // The throne: the general texts whatever the reason.
        { R"({"detail_reason":0,"target_obj_type":11,"target_obj_typeid":1,"troops_total":1500})", "dialogs.message.troopcapacityreport.summary",
            "dialogs.message.troopcapacityreport.content count=1,500" },
        { "not json", "dialogs.message.troopcapacityreport.summary", "dialogs.message.troopcapacityreport.content count=0" },
    };
    // The JSON is streamed into each expectation because the loop shares the same lines for all
    // rows, and without it a failure would not tell which case broke.
    for (const Case& c : cases) {
        auto vo = Make<ReportTroopCapacityContent>(20, c.json);
        EXPECT_EQ(vo->title(), c.title) << c.json;
        EXPECT_EQ(vo->summary(), c.title) << c.json;
        EXPECT_EQ(vo->desc(), c.desc) << c.json;
        // Heading, picture and avatar sit outside the table because they must not change with the
        // reason or target, nor when the text cannot be read.
        EXPECT_EQ(vo->SummaryTitle(), "dialogs.message.troopcapacityreport.summarytitle");
        EXPECT_EQ(vo->msgIco(), "ico_mail_sys");
        EXPECT_EQ(vo->PlayerAvatar(), 0);
    }
}

TEST_F(SystemReportContentTest, HealingUnlockDestroyAndTitleReportsFillTheirPlaceholders)
{
    struct Case {
        int64_t type;
        std::string json, icon, heading, title, desc;
    };
    // Type 24 is absent here, since the merchant station has tests of its own below. In the type
    // 25 rows op_type 1 words an appointment and puts the title into the key itself, as in
    // appointreport.mars, while the removal keeps one key and passes the title as a placeholder.
    // The final row is valid JSON but an array and no object, so both numbers stay 0: that reads
    // as a removal, with title 0 written as its digit.
    const Case cases[] = {
        { 21, R"({"healed":0,"died":0})", "ico_mail_sys", "dialogs.message.healingreport.summarytitle", "dialogs.message.healingreport.summary",
            "dialogs.message.healingreport.content cured=0 died=0" },
        { 21, R"({"healed":4200,"died":7})", "ico_mail_sys", "dialogs.message.healingreport.summarytitle", "dialogs.message.healingreport.summary",
            "dialogs.message.healingreport.content cured=4,200 died=7" },
        // The unlock report is listed under the destroy report's heading.
        { 22, R"({"done_time":5,"building_type":3})", "ico_mail_territory", "dialogs.message.territorydestroyreport.summarytitle",
            "dialogs.message.territoryunlockreport.summary typename=common.allianceresourcetower.name",
            "dialogs.message.territoryunlockreport.content typename=common.allianceresourcetower.name" },
        { 23, R"({"building_typeid":2,"alliance_tag":"RDR","alliance_name":"Raiders","x":150,"y":370})", "ico_mail_territory",
            "dialogs.message.territorydestroyreport.summarytitle",
            "dialogs.message.territorydestroyreport.summary player=(RDR)Raiders typename=common.allianceflag.name x=150 y=370",
            "dialogs.message.territorydestroyreport.content player=(RDR)Raiders typename=common.allianceflag.name" },
        // No tag: the alliance name alone.
        { 23, R"({"building_typeid":1,"alliance_tag":"","alliance_name":"Raiders","x":1,"y":2})", "ico_mail_territory",
            "dialogs.message.territorydestroyreport.summarytitle",
            "dialogs.message.territorydestroyreport.summary player=Raiders typename=common.alliancecity.name x=1 y=2",
            "dialogs.message.territorydestroyreport.content player=Raiders typename=common.alliancecity.name" },
        { 25, R"({"op_type":1,"title_type":1})", "ico_mail_alliance", "dialogs.message.allianceofficer.summarytitle",
            "dialogs.message.appointreport.summary", "dialogs.message.appointreport.mars" },
        { 25, R"({"op_type":2,"title_type":3})", "ico_mail_alliance", "dialogs.message.allianceofficer.summarytitle",
            "dialogs.message.deposereport.summary", "dialogs.message.deposereport.content allianceofficer=common.alliance.tutor" },
        // A number that is no title is written as its digits.
        { 25, R"({"op_type":1,"title_type":9})", "ico_mail_alliance", "dialogs.message.allianceofficer.summarytitle",
            "dialogs.message.appointreport.summary", "dialogs.message.appointreport.9" },
        { 25, "[1,2]", "ico_mail_alliance", "dialogs.message.allianceofficer.summarytitle", "dialogs.message.deposereport.summary",
            "dialogs.message.deposereport.content allianceofficer=common.alliance.0" },
    };
    for (const Case& c : cases) {
        // The rows mix several classes, so the record is held by its base pointer and not through
        // Make, which needs one class named at compile time.
        auto vo = MessageContentFactory::Create(c.type);
        ASSERT_TRUE(vo);
        vo->type = c.type;
        vo->content(c.json);
        EXPECT_EQ(vo->msgIco(), c.icon) << c.json;
        EXPECT_EQ(vo->SummaryTitle(), c.heading) << c.json;
        EXPECT_EQ(vo->title(), c.title) << c.json;
        EXPECT_EQ(vo->summary(), c.title) << c.json;
        // desc() is reached through the concrete class, so each one is tried in turn. A record
        // that matches none leaves the string empty, and as each row expects some words, that
        // fails the comparison and does not pass unnoticed.
        std::string desc;
        if (auto h = std::dynamic_pointer_cast<ReportHealingContent>(vo))
            desc = h->desc();
        else if (auto u = std::dynamic_pointer_cast<ReportAllianceBuildingUnlockContent>(vo))
            desc = u->desc();
        else if (auto d = std::dynamic_pointer_cast<ReportAllianceBuildingDestroyContent>(vo))
            desc = d->desc();
        else if (auto a = std::dynamic_pointer_cast<ReportAlliancePointContent>(vo))
            desc = a->desc();
        EXPECT_EQ(desc, c.desc) << c.json;
    }
}

TEST_F(SystemReportContentTest, TheFirstFourShowTheSystemPictureWhateverIsSetAndTheTitleReportKeepsTheSetOne)
{
    // No text is set on these records: the picture has to come from the class alone, before any
    // content is read.
    for (int64_t type : { 20, 21, 22, 23 }) {
        auto vo = MessageContentFactory::Create(type);
        ASSERT_TRUE(vo);
        // The setter is called with a different picture on purpose. Reading msg_8 afterwards shows
        // that the stored value is ignored, which a check of the untouched default could not tell.
        vo->headbg("msg_5");
        EXPECT_EQ(vo->headbg(), "msg_8") << type;
    }
    auto title = MessageContentFactory::Create(25);
    // Before anything is set the title report has no picture of its own, so the empty string here
    // and msg_5 below together show that it hands back just what it was given.
    EXPECT_EQ(title->headbg(), "");
    title->headbg("msg_5");
    EXPECT_EQ(title->headbg(), "msg_5");
}

TEST_F(SystemReportContentTest, MerchantStationItemsSkipTheZeroKeyAndKeepTheServersOrder)
{
    auto vo = Make<MerchantStationContent>(24, R"({"x":160,"y":380,"rewards":{"0":5,"1001":2},"start_time":10,"end_time":20})");
    // ASSERT stops the test when the count is wrong, since indexing an empty list on the next
    // lines would be undefined behaviour. Of the two rewards only 1001 counts, as key 0 names no
    // item.
    ASSERT_EQ(vo->items().size(), 1u);
    EXPECT_EQ(vo->items()[0]->id(), 1001);
    EXPECT_EQ(vo->items()[0]->count, 2);
    // Comparing addresses shows that both calls hand out the same list by reference. A caller may
    // thus call items() repeatedly without getting a separate list each time.
    EXPECT_EQ(&vo->items(), &vo->items()) << "built once";

    // The keys stand in falling order so that sorting by id would be caught: 2002 has to stay
    // ahead of 1001. The negative key and the one that is no number are dropped without failing
    // the rest, which leaves two of the four entries.
    auto ordered = Make<MerchantStationContent>(24, R"({"rewards":{"2002":1,"1001":4,"-3":1,"x":9}})");
    ASSERT_EQ(ordered->items().size(), 2u);
    EXPECT_EQ(ordered->items()[0]->id(), 2002);
    EXPECT_EQ(ordered->items()[1]->id(), 1001);

    // Rewards may be missing altogether; the list is then empty.
    EXPECT_TRUE(Make<MerchantStationContent>(24, R"({"x":1,"y":2})")->items().empty());
    EXPECT_EQ(vo->title(), "dialogs.message.station.title");
    EXPECT_EQ(vo->SummaryTitle(), "dialogs.message.station.title");
    EXPECT_EQ(vo->summary(), "dialogs.message.station.summarydesc x=160 y=380");
    EXPECT_EQ(vo->msgIco(), "ico_mail_gether");
    // As with the system picture, a different value is set first to show that the station's own
    // picture wins.
    vo->headbg("msg_9");
    EXPECT_EQ(vo->headbg(), "msg_2");
    EXPECT_EQ(vo->startTime(), 10);
    EXPECT_EQ(vo->endTime(), 20);
}

TEST_F(SystemReportContentTest, AStationTextThatDoesNotReadIsAnEmptyStay)
{
    // Only x has the wrong kind of value, and the reward beside it is well formed. One bad field
    // must still void the whole record, so that a stay is not shown with rewards but without its
    // place.
    auto vo = Make<MerchantStationContent>(24, R"({"x":"far","rewards":{"1001":2}})");
    EXPECT_TRUE(vo->parseFail());
    EXPECT_EQ(vo->x(), 0);
    EXPECT_EQ(vo->y(), 0);
    EXPECT_EQ(vo->startTime(), 0);
    EXPECT_TRUE(vo->items().empty()) << "nothing half-read stays";
}

TEST_F(SystemReportContentTest, BeingScoutedIsWordedByThePlaceAndAStoppedScoutByItsFailure)
{
    struct Case {
        std::string json, title, desc;
    };
    // The fields common to the rows, without the outer braces: each case puts its own succ and
    // target_objtype in front and closes the object itself. The type id 2 matters just for the
    // place of type 13, where it gives the alliance flag.
    const std::string who = R"("player_name":"DevFriend","alliance_name":"Dev Guard","player_avatar":4,"target_objtypeid":2)";
    // Two choices are crossed. The title follows target_objtype alone: 4 and 8 share the resource
    // words, and type 10 has a troop title but the reside description. The description follows the
    // place only when succ is 1; with 0 or 2 it is the failure text, even for type 3, which has no
    // title. Unreadable text leaves both at zero, giving an empty title and the failure text with
    // a blank player.
    const Case cases[] = {
        { "{\"succ\":1,\"target_objtype\":2," + who + "}", "dialogs.message.bescoutcitysummary",
            "dialogs.message.bescoutcity.desc player=(Dev Guard)DevFriend" },
        { "{\"succ\":1,\"target_objtype\":8," + who + "}", "dialogs.message.bescoutressummary",
            "dialogs.message.bescoutres.desc player=(Dev Guard)DevFriend" },
        { "{\"succ\":1,\"target_objtype\":4," + who + "}", "dialogs.message.bescoutressummary",
            "dialogs.message.bescoutres.desc player=(Dev Guard)DevFriend" },
        { "{\"succ\":1,\"target_objtype\":10," + who + "}", "dialogs.message.bescouttroopsummary",
            "dialogs.message.bescoutreside.desc player=(Dev Guard)DevFriend" },
        { "{\"succ\":1,\"target_objtype\":11," + who + "}", "dialogs.message.bescoutthronesummary",
            "dialogs.message.bescoutthrone.desc player=(Dev Guard)DevFriend" },
        { "{\"succ\":1,\"target_objtype\":13," + who + "}", "dialogs.message.bescoutterritorysummary typename=common.allianceflag.name",
            "dialogs.message.bescoutterritory.desc player=(Dev Guard)DevFriend typename=common.allianceflag.name" },
        // A monster and a camp have no words.
        { "{\"succ\":1,\"target_objtype\":3," + who + "}", "", "" },
        { "{\"succ\":1,\"target_objtype\":14," + who + "}", "", "" },
        // Stopped by the anti-scout effect, whatever the place.
        { "{\"succ\":0,\"target_objtype\":13," + who + "}", "dialogs.message.bescoutterritorysummary typename=common.allianceflag.name",
            "dialogs.message.bescoutfail itemname=buff.anti_scout player=(Dev Guard)DevFriend" },
        { "{\"succ\":2,\"target_objtype\":3," + who + "}", "", "dialogs.message.bescoutfail itemname=buff.anti_scout player=(Dev Guard)DevFriend" },
        { "oops", "", "dialogs.message.bescoutfail itemname=buff.anti_scout player=" },
    };
    for (const Case& c : cases) {
        auto vo = Make<BeScoutContent>(3, c.json);
        EXPECT_EQ(vo->title(), c.title) << c.json;
        EXPECT_EQ(vo->summary(), c.title) << c.json;
        EXPECT_EQ(vo->desc(), c.desc) << c.json;
        EXPECT_EQ(vo->msgIco(), "ico_mail_scout");
        EXPECT_EQ(vo->headbg(), "msg_0");
        EXPECT_EQ(vo->SummaryTitle(), "dialogs.message.bescout.summarytitle");
    }
    // Unlike the reports above, this mail shows a player's picture, taken from player_avatar in
    // the text.
    EXPECT_EQ(Make<BeScoutContent>(3, "{\"succ\":1,\"target_objtype\":2," + who + "}")->PlayerAvatar(), 4);
}

TEST_F(SystemReportContentTest, ATowerAttackListsTheResourcesGainedInTheirOrder)
{
    auto vo = Make<MapTowerContent>(16,
        R"({"x":140,"y":360,"def_player_name":"DevFriend","def_alliance_tag":"DVG","stamina":12,"destroyed":1,"food":-5,"wood":300,"gold":40})");
    // Resource types are food 4, wood 5 and gold 8. Food came as -5 and so drops out of the list,
    // leaving wood and gold.
    EXPECT_EQ(vo->resource_types(), (std::vector<int32_t> { 5, 8 }));
    EXPECT_EQ(vo->getGathered_amountByType(4), 0) << "a negative gain is none";
    EXPECT_EQ(vo->getGathered_amountByType(5), 300);
    // A type that the text does not mention answers 0 and is no error.
    EXPECT_EQ(vo->getGathered_amountByType(3), 0);
    EXPECT_EQ(vo->title(), "common.viewtowerattacked");
    EXPECT_EQ(vo->SummaryTitle(), "common.viewtowerattacked");
    EXPECT_EQ(vo->subTitle(), "common.destorytowerget defender=(DVG)DevFriend");
    EXPECT_EQ(vo->summary(), vo->subTitle());
    EXPECT_EQ(vo->desc(), "common.costpower power=12");
    EXPECT_EQ(vo->x(), 140);
    EXPECT_EQ(vo->msgType(), 16);
    EXPECT_EQ(vo->msgIco(), "ico_mail_territory");
    EXPECT_EQ(vo->headbg(), "msg_13");
    EXPECT_EQ(MapTowerContent::getResDescByType(8), "common.gold.name");

    // The counterpart with destroyed 0: the subtitle switches to the attack words, and a positive
    // food gain now lists type 4. With neither name nor tag the defender is blank, without empty
    // brackets.
    auto plain = Make<MapTowerContent>(16, R"({"stamina":3,"destroyed":0,"food":10})");
    EXPECT_EQ(plain->subTitle(), "common.attacktowerget defender=");
    EXPECT_EQ(plain->resource_types(), (std::vector<int32_t> { 4 }));
}

TEST_F(SystemReportContentTest, ALostTowerNamesItsAttackerOrOnlyTheTime)
{
    // Type 17 uses the same class as 16 but words another record. An attacker id of 0 means that
    // nobody took the tower, so the subtitle gives the time and the description, which would hold
    // the attacker's level, stays empty.
    auto gone = Make<MapTowerContent>(17, R"({"x":143,"y":363,"att_player_id":0,"att_player_level":0,"view_radius":3})");
    EXPECT_EQ(gone->title(), "common.viewtowerdestory");
    EXPECT_EQ(gone->subTitle(), "common.towerarrivedtime");
    EXPECT_EQ(gone->desc(), "");
    EXPECT_EQ(gone->resDesc(), "common.lostview count=3");
    EXPECT_EQ(gone->x(), 143);

    // A nonzero id brings in the attacker's name and level. The empty tag leaves the name without
    // brackets.
    auto taken = Make<MapTowerContent>(17, R"({"att_player_id":1002,"att_player_level":4,"att_player_name":"DevFriend","att_alliance_tag":""})");
    EXPECT_EQ(taken->subTitle(), "common.towerbedestoryed attacker=DevFriend");
    EXPECT_EQ(taken->desc(), "common.herolevel level=4");

    // A failed attack text empties the attack record, not the other.
    auto bad = Make<MapTowerContent>(16, "{");
    // The getters must still work after the failure: destroyed and stamina read as 0, which gives
    // the attack words and power=0.
    EXPECT_TRUE(bad->parseFail());
    EXPECT_EQ(bad->subTitle(), "common.attacktowerget defender=");
    EXPECT_EQ(bad->desc(), "common.costpower power=0");
}

TEST_F(SystemReportContentTest, ARallyDismissedMailBracketsBothSides)
{
    // One side has an alliance and the other an empty one, so a single record covers both forms:
    // (Dev Guard)DevFriend with brackets and Raider without.
    auto vo = Make<RallyDismissContent>(15,
        R"({"player_name":"DevFriend","alliance_name":"Dev Guard","target_player_name":"Raider","target_alliance_name":"","alliance_id":77})");
    EXPECT_EQ(vo->msgIco(), "ico_mail_sys");
    EXPECT_EQ(vo->SummaryTitle(), "message.content.rallycancel.title");
    EXPECT_EQ(vo->title(), "message.summary.rallycancel player=(Dev Guard)DevFriend");
    EXPECT_EQ(vo->summary(), vo->title());
    EXPECT_EQ(vo->desc(), "message.content.rallycancel.desc player=(Dev Guard)DevFriend target=Raider");
    EXPECT_EQ(vo->PlayerAvatar(), 0);
}

}
