// The alliance settings, officer and comment requests through the devserver.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "game/alliance/AllianceVO.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Sends settings, officer, comment, mail and tip requests to a scripted server and compares the
// whole journal of announcements, so a missing, extra or reordered line fails. The large table
// covers the replies; the tests after it cover refusal before sending, fields absent from a reply,
// error callbacks and the life of an indicator. The tip model is also driven directly, and it
// reaches the network through the proxy registered with the facade.
class NetProxyAllianceSettingsTest : public AllianceCatalogueTest { };

TEST_F(NetProxyAllianceSettingsTest, EachRequestSendsItsKeysInOrderAndItsReplySeedsToastsAndAnnounces)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyAllianceSettingsTest&, std::function<void()>)> call;
        const char* body;
        Lines journal;
    };
    // The journal of a change paid in gold: the alliance, then the resources, then the toast. The
    // free changes in the table have no resource_change line.
    const auto seeded = [](const char* toast) { return Lines { "update_alliance_info", "resource_change", std::string("toast ") + toast + " | common_tanhao" }; };
    // Takes the lines by value and appends to that copy, so the callback is expected last, after
    // the model updates and the toast.
    auto withCallback = [](Lines lines) {
        lines.push_back("callback");
        return lines;
    };
    // The order of arguments is not the order of keys: OnChangeAllianceName(77, 200, "Dev
    // Wardens") sends the name before the gold, and AppointAllianceTitle(3003, 2) sends title 2
    // before target 3003. Rows that ignore cb expect no "callback" line; the description's last
    // argument is an error callback, so its row passes an empty lambda. In the marker row the
    // leading {#&vip&#} stays, while the second one and {#&tag&#} are removed, leaving "Hi all"
    // behind it.
    const Case cases[] = {
        { "name: the price under gold", 16004, [](auto& t, auto cb) { t.net.OnChangeAllianceName(77, 200, "Dev Wardens", cb); },
            R"({"alliance_id":77,"name":"Dev Wardens","gold":200})", withCallback(seeded("toaster.changealliancename.ok")) },
        { "tag", 16005, [](auto& t, auto cb) { t.net.OnChangeAllianceTag(77, 200, "DVW", cb); }, R"({"alliance_id":77,"tag":"DVW","gold":200})",
            withCallback(seeded("toaster.changealliancetag.ok")) },
        { "badge as icon", 16006, [](auto& t, auto cb) { t.net.OnChangeAllianceBadge(77, 200, "030303", cb); },
            R"({"alliance_id":77,"icon":"030303","gold":200})", withCallback(seeded("toaster.changealliancebadge.ok")) },
        { "language", 16009, [](auto& t, auto) { t.net.OnChangeAllianceLanguage(77, "fr"); }, R"({"alliance_id":77,"lang":"fr"})",
            { "update_alliance_info", "toast toaster.changealliancelan.ok | common_tanhao" } },
        { "recruitment", 16007, [](auto& t, auto) { t.net.OnChangeAllianceRecruitment(77, 1); }, R"({"alliance_id":77,"status":1})",
            { "update_alliance_info", "toast toaster.changealliancerecruit.ok | common_tanhao" } },
        { "description", 16008, [](auto& t, auto) { t.net.OnChangeAllianceDesc(77, "We hold the ford.", [] { }); },
            R"({"alliance_id":77,"desc":"We hold the ford."})",
            { "update_alliance_info", "AllianceDescNotification", "toast toaster.allidesc.ok | common_tanhao" } },
        { "notice", 16050, [](auto& t, auto) { t.net.EditNotice(77, "Rally at dawn."); }, R"({"alliance_id":77,"notice":"Rally at dawn."})",
            { "update_alliance_info", "change_alliance_notice", "toast toaster.alliannouncement.ok | common_tanhao" } },
        { "impeach", 16017, [](auto& t, auto cb) { t.net.ImpeachLeader(cb); }, "{}",
            { "update_alliance_info", "toast toaster.alliance.impeach.success | common_tanhao", "callback" } },
        { "appoint: title first", 16018, [](auto& t, auto) { t.net.AppointAllianceTitle(3003, 2); }, R"({"title":2,"target_id":3003})",
            { "toast toaster.appoint.success | common_tanhao", "update_alliance_titles" } },
        { "depose", 16019, [](auto& t, auto) { t.net.CancelAllianceTitle(3003); }, R"({"target_id":3003})",
            { "toast toaster.depose.success | common_tanhao", "update_alliance_titles" } },
        { "comment page", 16040, [](auto& t, auto) { t.net.OnGetAllianceCommentList(77, 2, t.Busy()); }, R"({"allianceid":77,"page":2})",
            { "alliance_comment_list" } },
        { "add a comment: callback first", 16041, [](auto& t, auto cb) { t.net.OnAddAllianceComment(77, "Welcome", cb, t.Busy()); },
            R"({"allianceid":77,"content":"Welcome"})", { "callback", "alliance_comment_list" } },
        { "a null comment page is no page: nothing announced", 16040,
            [this](auto& t, auto) {
                // The reply is set inside the row's own call, after the loop's ResetAll and before
                // the request goes out. It is a JSON null, which has no page to announce.
                server.SetReply(16040, "null");
                t.net.OnGetAllianceCommentList(77, 2, t.Busy());
            },
            R"({"allianceid":77,"page":2})", {} },
        { "a null reply to an added comment still calls back, announces nothing", 16041,
            [this](auto& t, auto cb) {
                // With a normal reply the callback is followed by alliance_comment_list; with null
                // the callback still runs and the announcement is dropped, so the caller learns
                // that its request has ended.
                server.SetReply(16041, "null");
                t.net.OnAddAllianceComment(77, "Welcome", cb, t.Busy());
            },
            R"({"allianceid":77,"content":"Welcome"})", { "callback" } },
        { "change a comment", 16042, [](auto& t, auto) { t.net.OnChangeAllianceComment(77, 601, 1, 2, t.Busy()); },
            R"({"allianceid":77,"number":601,"attr":1,"page":2})", { "alliance_change_comment" } },
        { "mail to all: empty title", 13133, [](auto& t, auto) { t.net.OnSendMessageToAll(77, "Hi all"); },
            R"({"to_alliance_id":77,"title":"","content":"Hi all"})", { "toast toaster.sendmessage.succ | common_tanhao" } },
        { "mail to all: the client's own to-all marker kept, typed ones dropped", 13133,
            [](auto& t, auto) { t.net.OnSendMessageToAll(77, "{#&vip&#}Hi{#&vip&#} all{#&tag&#}"); },
            R"({"to_alliance_id":77,"title":"","content":"{#&vip&#}Hi all"})", { "toast toaster.sendmessage.succ | common_tanhao" } },
        { "tips", 16071, [](auto& t, auto) { t.net.GetTipList(77); }, R"({"alliance_id":77})", { "update_notice_tip" } },
        { "tips of a type: a bare map", 16072, [](auto& t, auto) { t.net.GetTipByType(77, 2); }, R"({"alliance_id":77,"type_id":2})",
            { "update_notice_tip" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        // The shared callback adds a line to the journal, so the comparison below checks both that
        // it ran and where it came in the order.
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this, [&] { journal->lines.push_back("callback"); }); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
    }
    // Reads the state left by the last row, with no ResetAll after it, so the 16072 row has to
    // stay at the end of the table.
    EXPECT_EQ(tips->tipsDic[AllianceTipConstants::HELP], 4) << "16072's map";
}

TEST_F(NetProxyAllianceSettingsTest, TheTipModelAsksForTheOwnAllianceAndClearsWithoutOne)
{
    // The model finds the catalogue through the facade.
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
    player->playerVO->setAllianceID(77);
    ASSERT_TRUE(Handled(16071, [&] { tips->GetTipList(); }));
    EXPECT_EQ(Body(16071), R"({"alliance_id":77})");
    EXPECT_EQ(journal->lines, Lines { "update_notice_tip" });

    // An id of -1 means no alliance. The counter is set to 4 first so that the 0 expected below
    // proves a clearing.
    player->playerVO->setAllianceID(-1);
    tips->tipsDic[AllianceTipConstants::HELP] = 4;
    // Drops the line from the request above; otherwise the last comparison would find two.
    journal->lines.clear();
    // Nothing goes to the server, yet the local clearing is still announced, so views that listen
    // for update_notice_tip refresh in both cases.
    EXPECT_EQ(SentBy([&] { tips->GetTipList(); }), std::vector<int32_t> {});
    EXPECT_EQ(tips->tipsDic[AllianceTipConstants::HELP], 0);
    EXPECT_EQ(journal->lines, Lines { "update_notice_tip" });
}

TEST_F(NetProxyAllianceSettingsTest, APaidChangeShortOfGoldSendsNothingAndNeverCallsBack)
{
    int calls = 0;
    // The price of 501 is one more than the 500 gold the fixture's player holds. Each of the three
    // calls is refused locally, announces gold_not_enough once, and drops its callback instead of
    // running it.
    for (auto& call : std::vector<std::function<void()>> { [&] { net.OnChangeAllianceName(77, 501, "X", [&] { ++calls; }); },
             [&] { net.OnChangeAllianceTag(77, 501, "X", [&] { ++calls; }); }, [&] { net.OnChangeAllianceBadge(77, 501, "X", [&] { ++calls; }); } })
        EXPECT_EQ(SentBy(call), std::vector<int32_t> {});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "gold_not_enough"), 3);
}

TEST_F(NetProxyAllianceSettingsTest, TheSettingsRepliesZeroTheCountersAndTitlesAbsentKeepTheOld)
{
    // Values other than zero, so the zeros expected after the notice's reply show that it
    // overwrote them.
    alliance->alliance->apply_count = 5;
    alliance->alliance->comment_count = 6;
    ASSERT_TRUE(Handled(16050, [&] { net.EditNotice(77, "n"); }));
    EXPECT_EQ(alliance->alliance->apply_count, 0) << "the reply's counts are not read: 0, not -1";
    EXPECT_EQ(alliance->alliance->comment_count, 0);

    ASSERT_TRUE(Handled(16018, [&] { net.AppointAllianceTitle(3003, 2); }));
    // titles can be null and the next line dereferences it, so this has to stop the test.
    ASSERT_TRUE(alliance->alliance->titles);
    EXPECT_EQ(alliance->alliance->titles->size(), 1u);
    // A reply without a list is not the same as an empty list: the one title seeded by the reply
    // before must survive it.
    server.SetReply(16018, "{}");
    ASSERT_TRUE(Handled(16018, [&] { net.AppointAllianceTitle(3003, 2); }));
    EXPECT_EQ(alliance->alliance->titles->size(), 1u) << "an absent list keeps the titles";
}

TEST_F(NetProxyAllianceSettingsTest, TheDescriptionsErrorCallbackRunsAndTheCommentIndicatorsAreTheirCodes)
{
    int errors = 0;
    server.SetError(16008, 5, "no", 1);
    // The third argument runs when the server answers with an error.
    net.OnChangeAllianceDesc(77, "d", [&] { ++errors; });
    ASSERT_TRUE(Pump([&] { return errors == 1; }));

    // Holding the reply keeps the request open long enough to observe the indicator. The order
    // matters: wait until the server has recorded a body (it reads "none" before that), check that
    // the indicator shows, then release the reply and check that it is gone.
    server.HoldReplies(16042);
    net.OnChangeAllianceComment(77, 601, 1, 1, Busy());
    ASSERT_TRUE(Pump([&] { return Body(16042) != "none"; }));
    EXPECT_TRUE(Showing(16042));
    ASSERT_TRUE(Handled(16042, [&] { server.ReleaseHeld(); }));
    EXPECT_FALSE(Showing(16042));
}

}
}
