// The alliance help list and its requests through the devserver.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/hud/ShowUINoticeNotication.h"
#include <algorithm>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;
using Codes = std::vector<int32_t>;

// Tests the proxy without a dialog. Handled sends a request and waits for its reply, Body gives
// what was sent, and the journal collects toasts in the order they appear.
class AllianceHelpTest : public AllianceCatalogueTest {
public:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        Register();
    }
    // Adds the proxies these tests need and puts the player into alliance 77, the id expected in
    // the request bodies.
    void Register()
    {
        ZR::MVC::Facade::Instance().RegisterProxy(helps);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        player->playerVO->setAllianceID(77);
    }
    // An entry with only the two fields that the list tests look at: the job's id and the asker.
    static std::string Entry(int64_t id, int32_t player) { return R"({"id":)" + std::to_string(id) + R"(,"player_id":)" + std::to_string(player) + "}"; }
    static std::string List(std::initializer_list<std::string> entries)
    {
        std::string text;
        for (const auto& e : entries)
            text += (text.empty() ? "" : ",") + e;
        return R"({"list":[)" + text + R"(],"cur_point":3,"max_point":100})";
    }
    // Writes a list as its job ids separated by spaces, such as "1 2 3", so that content and order
    // are compared in one go. The record's id is the entry's workerId.
    static std::string Ids(const AllianceHelpProxy::Helps& list)
    {
        std::string text;
        for (const auto& h : list)
            text += (text.empty() ? "" : " ") + std::to_string(h->workerId);
        return text;
    }

    std::shared_ptr<AllianceHelpProxy> helps = std::make_shared<AllianceHelpProxy>();
};

// Builds an entry straight from a record, without a server, so that payloads of any shape can be
// tried.
AllianceHelpVO Help(int32_t type, boost::json::object content)
{
    ZRServer::ApiAllianceHelpListVO record;
    record.jw_type = type;
    for (const auto& [k, v] : content)
        record.jw_content[std::string(k)] = v;
    return AllianceHelpVO(record);
}

TEST_F(AllianceHelpTest, AnEntryDescribesItsJobByKindAndLeavesBadPayloadBlank)
{
    // The name is looked up rather than written out, so the test does not depend on its wording.
    // The lookup takes the id as text, whereas the payload carries it as a number.
    const std::string researchName = research->getResearchName("101");
    struct Case {
        const char* name;
        int32_t type;
        boost::json::object content;
        std::string desc;
    };
    // The type picks the sentence and the payload fills its gaps. A value that cannot be used
    // leaves only its own gap blank: building type 99 with level 1 gives "build= level=1". The
    // whole float 15.0 counts as 15, while 2.5 and the text "1" do not count as numbers. Type 30
    // has no sentence, so even a good payload gives an empty text.
    const std::vector<Case> cases {
        { "building", 10, { { "b_type", 1 }, { "to_level", 5 } }, "alliancehelp.helpbuild.tip build=building.castle.name level=5" },
        { "building sent as a whole float", 10, { { "b_type", 15.0 }, { "to_level", 2 } }, "alliancehelp.helpbuild.tip build=building.hospital.name level=2" },
        { "research", 20, { { "t_id", 101 }, { "to_level", 3 } }, "alliancehelp.helpresearch.tip level=3 research=" + researchName },
        { "healing", 50, {}, "alliancehelp.helpheal.tip" },
        { "fire", 60, {}, "alliancehelp.helpfire.tip" },
        { "alliance quest", 80, {}, "alliancehelp.helpalliancequest.tip quest_type=common.alliance" },
        { "personal quest", 81, {}, "alliancehelp.helpalliancequest.tip quest_type=common.personal" },
        { "vip quest", 82, {}, "alliancehelp.helpalliancequest.tip quest_type=common.vip" },
        { "a march has no text", 30, { { "b_type", 1 } }, "" },
        { "no payload", 10, {}, "alliancehelp.helpbuild.tip build= level=" },
        { "text and fractions are no numbers", 10, { { "b_type", "1" }, { "to_level", 2.5 } }, "alliancehelp.helpbuild.tip build= level=" },
        { "a type that is no building", 10, { { "b_type", 99 }, { "to_level", 1 } }, "alliancehelp.helpbuild.tip build= level=1" },
        { "a type too large for any building", 10, { { "b_type", 99999999999 } }, "alliancehelp.helpbuild.tip build= level=" },
        { "research without its id", 20, { { "t_id", boost::json::array {} } }, "alliancehelp.helpresearch.tip level= research=" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Help(c.type, c.content).desc(), c.desc) << c.name;
}

TEST_F(AllianceHelpTest, EachListReplyReplacesBothListsBeforeTheCallback)
{
    server.SetReply(16064, List({ Entry(1, 3003), Entry(2, 1001), Entry(3, 3004) }));
    std::string atCallback;
    // The list is read inside the callback, which proves that the proxy has already stored the
    // reply when it calls back.
    ASSERT_TRUE(Handled(16064, [&] { helps->GetAllianceHelpList([&](const auto& reply) { atCallback = Ids(helps->helpList()) + "|" + std::to_string(reply.cur_point); }); }));
    EXPECT_EQ(Body(16064), R"({"alliance_id":77})");
    EXPECT_EQ(atCallback, "1 2 3|3");
    // Job 2 was asked for by the player, 1001, so it is missing from the list of others but stays
    // in the full one.
    EXPECT_EQ(Ids(helps->otherHelpList()), "1 3");
    EXPECT_TRUE(helps->helpList()[1]->isSelf());

    // The next reply contains only an own job. Jobs 1 to 3 must be gone from both lists, and the
    // list of others ends up empty instead of keeping its old content.
    server.SetReply(16064, List({ Entry(4, 1001) }));
    ASSERT_TRUE(Handled(16064, [&] { helps->GetAllianceHelpList(); })) << "no callback";
    EXPECT_EQ(Ids(helps->helpList()), "4");
    EXPECT_EQ(Ids(helps->otherHelpList()), "");
    server.SetReply(16064, List({}));
    ASSERT_TRUE(Handled(16064, [&] { helps->GetAllianceHelpList(); }));
    EXPECT_TRUE(helps->helpList().empty());
}

TEST_F(AllianceHelpTest, AnEntryCopiesItsRecord)
{
    // The default reply of the devserver is used here, so the numbers below are those of its
    // single entry.
    ASSERT_TRUE(Handled(16064, [&] { helps->GetAllianceHelpList(); }));
    ASSERT_EQ(helps->helpList().size(), 1u);
    const auto& h = *helps->helpList().front();
    EXPECT_EQ(h.playerId, 3003);
    EXPECT_EQ(h.workerId, 5201);
    EXPECT_EQ(h.avatar, 2);
    EXPECT_EQ(h.name.Raw(), "DevRecruit");
    EXPECT_EQ(h.current, 2);
    EXPECT_EQ(h.total, 10);
    // Type 10 is a building job, which is why the description at the end names a building and its
    // level.
    EXPECT_EQ(h.jw_type, 10);
    EXPECT_EQ(h.jw_subtype, 1);
    EXPECT_FALSE(h.isSelf());
    EXPECT_EQ(h.desc(), "alliancehelp.helpbuild.tip build=building.barracks.name level=4");
}

TEST_F(AllianceHelpTest, HelpingCallsBackThenToasts)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(AllianceHelpProxy&, std::function<void()>)> call;
        const char* body;
    };
    // Helping one sends the job's id, helping all sends the alliance's id. The generic lambdas
    // give both calls the same form, so one loop checks them.
    for (const Case& c : { Case { "one", 16062, [](auto& h, auto cb) { h.HelpMembers(5201, cb); }, R"({"job_id":5201})" },
             Case { "all", 16065, [](auto& h, auto cb) { h.HelpAll(cb); }, R"({"alliance_id":77})" } }) {
        SCOPED_TRACE(c.name);
        // Lines left by the set-up or by the case before would spoil the exact comparison below.
        journal->lines.clear();
        // The callback writes into the same journal as the toasts, which makes their order
        // visible: the callback comes first.
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*helps, [&] { journal->lines.push_back("callback"); }); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, (Lines { "callback", "toast toaster.alliancehelp.helpsucc | common_help" }));
    }
    journal->lines.clear();
    // The callback may be left out; the toast must still appear.
    ASSERT_TRUE(Handled(16062, [&] { helps->HelpMembers(5201); }));
    EXPECT_EQ(journal->lines, (Lines { "toast toaster.alliancehelp.helpsucc | common_help" })) << "without a callback";
}

TEST_F(AllianceHelpTest, AFailedHelpNeitherCallsBackNorToasts)
{
    server.SetError(16062, 5, "nope", 0);
    int calls = 0;
    EXPECT_EQ(SentBy([&] { helps->HelpMembers(5201, [&] { ++calls; }); }), Codes { 16062 });
    EXPECT_EQ(calls, 0);
    // Looks only for the success message, so other lines in the journal, whatever they are, do not
    // affect the result.
    EXPECT_EQ(std::count_if(journal->lines.begin(), journal->lines.end(), [](const auto& l) { return l.find("helpsucc") != std::string::npos; }), 0);
}

// The flag's watchers, by what they were told.
class NoticeMarks final : public ZR::MVC::Mediator {
public:
    // The name given here is the one the test later uses to remove the mediator; the two must stay
    // the same.
    NoticeMarks() : Mediator("AllianceHelpTestMarks") { }
    std::vector<bool> shown;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // Adds one value per announcement, in order. A notification that is not of the expected
        // type is recorded as false. The handler holds a plain pointer to this object, which must
        // therefore live as long as it is registered.
        return { { ShowUINoticeNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      auto note = std::dynamic_pointer_cast<ShowUINoticeNotication>(n);
                      shown.push_back(note && note->show);
                  } } };
    }
};

TEST_F(AllianceHelpTest, TheIconFlagIsStoredAndAnnounced)
{
    auto marks = std::make_shared<NoticeMarks>();
    ZR::MVC::Facade::Instance().RegisterMediator(marks);
    // Called without an argument, ShowIco reads the flag, which starts as false; with an argument
    // it sets the flag.
    EXPECT_FALSE(helps->ShowIco());
    helps->ShowIco(true);
    EXPECT_TRUE(helps->ShowIco());
    helps->ShowIco(false);
    EXPECT_FALSE(helps->ShowIco());
    // Two values for two sets: each change is announced once, and the reads in between announce
    // nothing.
    EXPECT_EQ(marks->shown, (std::vector<bool> { true, false }));
    // The facade outlives the test, so the watcher is removed and does not receive notifications
    // from later tests.
    ZR::MVC::Facade::Instance().RemoveMediator("AllianceHelpTestMarks");
}

}
}
