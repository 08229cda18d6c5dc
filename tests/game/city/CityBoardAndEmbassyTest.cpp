// The city model turning an alliance board's replies and the embassy's reinforcement
// list into the records its views show.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/alliance/AllianceCommentNotification.h"
#include "game/alliance/EmbassyNotification.h"
#include "game/city/CityProxy.h"
#include "net/records/AllianceRecords.h"
#include "net/records/MarketRecords.h"
#include "tests/support/EmptyFacade.h"
#include "core/json/JsonUtil.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Flattens a comment into one line, so that a whole page can be compared as text and a difference
// in one field shows up in the failure message. The badge is printed as its three decoded parts,
// and " blocked" appears only when the flag is set.
std::string Comment(const ZRClient::AllianceComment& c)
{
    return std::to_string(c.id) + " on " + std::to_string(c.allianceid) + " by " + std::to_string(c.playerid) + " " + c.playername + " ["
        + c.from_alliance_tag + " " + std::to_string(c.from_allianceid) + "] badge " + std::to_string(c.Badge().border) + "." + std::to_string(c.Badge().deco)
        + "." + std::to_string(c.Badge().ico) + " at " + std::to_string(c.sendtime) + (c.IsInBlackList ? " blocked" : "") + ": " + c.content;
}

// Each troop type adds " type=count" in the order the container gives. Without troops nothing is
// added, and the dragon follows the march type directly.
std::string Reinforcement(const ZRClient::EmbassyReinforceVO& r)
{
    std::string troops;
    for (const auto& [type, count] : r.troops)
        troops += " " + type + "=" + std::to_string(count);
    return "job " + std::to_string(r.job_id) + " march " + std::to_string(r.march_id) + " " + std::to_string(r.player_id) + " " + r.player_name + " icon "
        + std::to_string(r.player_icon) + " type " + std::to_string(r.march_type) + troops + " dragon " + std::to_string(r.dragon_type) + " L"
        + std::to_string(r.dragon_level);
}

// Every board and embassy notification, with what it carries.
class Journal final : public ZR::MVC::Mediator {
public:
    Journal() : Mediator("CityBoardJournal") { }
    Lines lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // Serves both board notifications. A page fills the list and a single change fills the one
        // comment, so the same code prints either without asking which name arrived.
        auto board = [this](const ZR::MVC::NotificationPtr& n) {
            std::string line(n->Name());
            // The line is recorded even when the cast fails, but then it holds the bare name
            // without a total, which matches none of the board lines expected below.
            if (auto c = std::dynamic_pointer_cast<AllianceCommentNotification>(n)) {
                line += " total " + std::to_string(c->commentTotal);
                for (const auto& one : c->comment_list)
                    line += " | " + Comment(*one);
                // This pointer is null when the note carries no single comment, so it is tested
                // before use.
                if (c->allianceComment)
                    line += " | " + Comment(*c->allianceComment);
            }
            lines.push_back(line);
        };
        // An empty list leaves just the notification's name, which is what the "nobody stationed"
        // case expects.
        auto embassy = [this](const ZR::MVC::NotificationPtr& n) {
            std::string line(n->Name());
            if (auto e = std::dynamic_pointer_cast<EmbassyNotification>(n))
                for (const auto& r : e->reinforceList)
                    line += " | " + Reinforcement(*r);
            lines.push_back(line);
        };
        return { { std::string(AllianceCommentNotification::ALLIANCE_COMMENT_LIST), board },
            { std::string(AllianceCommentNotification::ALLIANCE_CHANGE_COMMENT), board },
            { std::string(EmbassyNotification::UPDATE_REINFORCE_LIST), embassy } };
    }
};

// The tests hand the city parsed replies and compare the journal's lines. City and journal meet
// only through the facade, so what is checked is what a view would receive.
class CityBoardAndEmbassyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // The journal must be registered before a test seeds anything, or the notifications sent
        // by the seeding would go unheard.
        ZR::MVC::Facade::Instance().RegisterProxy(city);
        ZR::MVC::Facade::Instance().RegisterMediator(journal);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // Parses a reply the way JSON becomes a record, so the cases also cover missing and null
    // fields, which a record filled in by hand could not express.
    template <class T>
    static T Read(const std::string& json)
    {
        auto record = JsonUtil::ToObject<T>(json);
        EXPECT_TRUE(record) << json;
        // If parsing failed, the expectation above has already marked the test as failed; an empty
        // record is returned so that a null result is never dereferenced.
        return record ? *record : T {};
    }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<Journal> journal { std::make_shared<Journal>() };
};

// The writer's alliance, 88, differs from the board's, 77, so swapping the two ids would show. The
// badge holds three two-digit parts, 01, 02 and 03, and the block mark is 2 to prove that it isn't
// compared with 1.
constexpr const char* BLOCKED = R"({"playerid":3003,"allianceid":77,"from_allianceid":88,"from_alliance_tag":"EAC","playername":"Raider",
    "badge":"010203","content":"hello","sendtime":1767000000,"inblacklist":2,"id":501})";
// The opposite of the one above: a badge that can't be decoded, a block mark of 0 and empty
// content.
constexpr const char* PLAIN = R"({"playerid":1001,"allianceid":77,"from_allianceid":77,"from_alliance_tag":"DEV","playername":"DevLord",
    "badge":"bad","content":"","sendtime":1767000100,"inblacklist":0,"id":502})";

TEST_F(CityBoardAndEmbassyTest, ABoardPageBecomesCommentsInOrderWithTheBoardsTotal)
{
    struct Case {
        const char* name;
        std::string page;
        Lines journal;
    };
    const std::string blocked = "501 on 77 by 3003 Raider [EAC 88] badge 1.2.3 at 1767000000 blocked: hello";
    // Three zeros stand for the badge that didn't decode, and the line ends in a colon and a space
    // because the content is empty.
    const std::string plain = "502 on 77 by 1001 DevLord [DEV 77] badge 0.0.0 at 1767000100: ";
    // The last three cases mark the line between an empty page and no page: an empty array still
    // gives one notification with its total, while a missing or null array gives none, even though
    // a total came with it.
    const Case cases[] = {
        { "two comments, any non-zero block mark blocks, a badge that does not decode stays plain",
            std::string(R"({"comment_list":[)") + BLOCKED + "," + PLAIN + R"(],"commentTotal":12})",
            { "alliance_comment_list total 12 | " + blocked + " | " + plain } },
        { "an empty page still announces the total", R"({"comment_list":[],"commentTotal":3})", { "alliance_comment_list total 3" } },
        { "a reply without its list is no page: nothing is announced", R"({"commentTotal":4})", {} },
        { "nor with a null list", R"({"comment_list":null,"commentTotal":4})", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is shared by all cases, so it is emptied before each one.
        journal->lines.clear();
        city->SeedAllianceCommentList(Read<ZRServer::ApiAllianceCommentVo>(c.page));
        EXPECT_EQ(journal->lines, c.journal);
    }
}

TEST_F(CityBoardAndEmbassyTest, OneChangedCommentIsAnnouncedAlone)
{
    city->SeedAllianceComment(Read<ZRServer::AllianceCommentVO>(BLOCKED));
    // The total is 0 because a single changed comment brings no board total with it.
    EXPECT_EQ(journal->lines, (Lines { "alliance_change_comment total 0 | 501 on 77 by 3003 Raider [EAC 88] badge 1.2.3 at 1767000000 blocked: hello" }));
}

TEST_F(CityBoardAndEmbassyTest, TheReinforcementsBecomeANewListAndOneWithoutADragonHasNone)
{
    struct Case {
        const char* name;
        std::string reply;
        Lines journal;
    };
    // The second reinforcement has no dragon type in its reply and comes out as -1, while the
    // first keeps its 3. Its empty troops object prints nothing between the march type and the
    // dragon.
    const Case cases[] = {
        { "each field copied, in the server's order",
            R"({"list":[{"job_id":9201,"march_id":9101,"player_id":3003,"player_name":"Ally","player_icon":2,"march_type":5,"troops":{"10001":20,"10002":5},
                "status":1,"dragon_type":3,"dragon_level":7},{"job_id":9202,"march_id":9102,"player_id":3004,"player_name":"Other","player_icon":1,
                "march_type":5,"troops":{},"status":1,"dragon_level":0}]})",
            { "UPDATE_REINFORCE_LIST | job 9201 march 9101 3003 Ally icon 2 type 5 10001=20 10002=5 dragon 3 L7 | job 9202 march 9102 3004 Other icon 1 type 5 "
              "dragon -1 L0" } },
        { "nobody stationed: an empty list", R"({"list":[]})", { "UPDATE_REINFORCE_LIST" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->lines.clear();
        // An empty list must still be announced, or a view would go on showing reinforcements that
        // have left.
        city->SeedEmbassyReinforceList(Read<ZRServer::ApiEmbassyReinforceList>(c.reply));
        EXPECT_EQ(journal->lines, c.journal);
    }
}

}
