// The alliance model's operations through the devserver: what each sends, in which order
// the replies reach the models, and the rules checked before anything goes out.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "game/alliance/AllianceVO.h"
#include "game/player/FIRST_ATTR.h"
#include "game/social/mail/AllianceContent.h"
#include "game/social/mail/MessageProxy.h"
#include <algorithm>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;
using Codes = std::vector<int32_t>;

// The fixture leaves the player in alliance 77 at rank 3. A test then runs an operation of the
// alliance model and compares three things: the codes sent, the JSON body of a request, and the
// journal's lines, where notifications, toasts and callbacks stand in the order they happened.
class AllianceOperationsTest : public AllianceCatalogueTest {
public:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        Reset();
    }
    // Fresh models, and the catalogue where the models find it.
    void Reset()
    {
        ResetAll();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        // This comes after ResetAll because it writes into the player model the test goes on to
        // use. Tests that need another rank call InAlliance again.
        InAlliance(77, 3);
    }
    void InAlliance(int64_t id, int32_t rank)
    {
        player->playerVO->setAllianceID(id);
        player->setAlliancePos(rank);
    }
    // With no alert shown this gives "none", so a case can expect silence through the same string
    // comparison. Tests that check several inputs empty journal->lastShown before each call, or
    // the previous alert would be read again.
    std::string AlertText() const
    {
        auto alert = Alert();
        return alert ? alert->desc : "none";
    }
};

TEST_F(AllianceOperationsTest, EachOperationSendsThePlayersAllianceAndItsReplyRunsOnce)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(AllianceProxy&, Lines&)> call;
        const char* body;
        Lines journal;
    };
    // The callback of the rename runs on success and comes last, after the toast. The callback of
    // the description is for errors, so "error" is absent from its expected journal.
    const Case cases[] = {
        { "rename at 500 gold", 16004, [](AllianceProxy& a, Lines& j) { a.ChangeAllianceName("Dev Wardens", [&j] { j.push_back("callback"); }); },
            R"({"alliance_id":77,"name":"Dev Wardens","gold":500})",
            { "update_alliance_info", "resource_change", "toast toaster.changealliancename.ok | common_tanhao", "callback" } },
        { "description", 16008, [](AllianceProxy& a, Lines& j) { a.ChangeAllianceDesc("We hold the ford.", [&j] { j.push_back("error"); }); },
            R"({"alliance_id":77,"desc":"We hold the ford."})",
            { "update_alliance_info", "AllianceDescNotification", "toast toaster.allidesc.ok | common_tanhao" } },
        { "notice", 16050, [](AllianceProxy& a, Lines&) { a.EditNotice("Rally at dawn."); }, R"({"alliance_id":77,"notice":"Rally at dawn."})",
            { "update_alliance_info", "change_alliance_notice", "toast toaster.alliannouncement.ok | common_tanhao" } },
        { "mail to all", 13133, [](AllianceProxy& a, Lines&) { a.SendMessageToAll("Hi all"); }, R"({"to_alliance_id":77,"title":"","content":"Hi all"})",
            { "toast toaster.sendmessage.succ | common_tanhao" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new start for each case keeps the gold, the record and the journal lines of the
        // previous case out of the exact comparison below.
        Reset();
        InAlliance(77, 4);
        // The rename body carries 500 gold, so 600 covers it; the test with 499 takes the other
        // side of that limit.
        player->playerVO->gold = 600;
        // The callbacks write into the journal's own lines, which is what places them in sequence
        // with the notifications and toasts.
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*alliance, journal->lines); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
    }
}

TEST_F(AllianceOperationsTest, TheMailToAllSyncsTheMailboxOnlyWhenTheReplySaysSo)
{
    // The mailbox model is registered for this test because the reply to 13133 is expected to lead
    // on to its request 13131.
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<MessageProxy>());
    const auto synced = SentBy([&] { alliance->SendMessageToAll("Hi"); });
    // Stops the test before synced[0] and synced[1] are read from a shorter list. Further codes
    // after the first two are accepted.
    ASSERT_GE(synced.size(), 2u);
    EXPECT_EQ((Codes { synced[0], synced[1] }), (Codes { 13133, 13131 }));
    // An empty reply object carries no word about syncing, so the same call now ends with 13133
    // alone.
    server.SetReply(13133, "{}");
    EXPECT_EQ(SentBy([&] { alliance->SendMessageToAll("Hi"); }), (Codes { 13133 }));
}

TEST_F(AllianceOperationsTest, ARenameShortOfGoldSendsNothingAndOffersGoldOnce)
{
    // One gold below the price of 500, the closest amount that must be refused.
    player->playerVO->gold = 499;
    EXPECT_EQ(SentBy([&] { alliance->ChangeAllianceName("Dev Wardens", [&] { journal->lines.push_back("callback"); }); }), Codes {});
    // Counting the one line, instead of comparing the whole journal, leaves room for whatever else
    // is written when the gold offer opens.
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "gold_not_enough"), 1);
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "callback"), 0);
}

TEST_F(AllianceOperationsTest, AFailedDescriptionRunsTheErrorCallbackAndChangesNothing)
{
    server.SetError(16008, 5, "nope", 1);
    int errors = 0;
    // The request does go out; the failure arrives with the reply. That is the difference from the
    // rename without enough gold, which is stopped before sending.
    EXPECT_EQ(SentBy([&] { alliance->ChangeAllianceDesc("New", [&] { ++errors; }); }), Codes { 16008 });
    EXPECT_EQ(errors, 1);
    // The record still holds the empty description it started with, and the journal below shows
    // neither an update notification nor a toast.
    EXPECT_EQ(alliance->alliance->desc.Raw(), "");
    EXPECT_EQ(journal->lines, Lines {});
}

TEST_F(AllianceOperationsTest, LeavingAsksFirstAndALeaderWithMembersOnlyGetsTheNotice)
{
    struct Case {
        const char* name;
        int32_t rank, members;
        const char* alert;
        ZRClient::ALERT_LEVEL level;
        int32_t flag;
    };
    const int32_t both = ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT;
    // Rank 5 with two members gets a notice with a confirm button and no choice. Rank 5 alone is
    // asked about disbanding, while rank 4 is asked about quitting even with 30 members, so the
    // member count matters for the leader's case.
    for (const Case& c : { Case { "leader of two", 5, 2, "alert.notice.alliance.disband", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT },
             Case { "leader alone", 5, 1, "redconfirm.warning.alliance.disband", ZRClient::ALERT_LEVEL::WARNING, both },
             Case { "officer", 4, 30, "redconfirm.warning.alliance.quit", ZRClient::ALERT_LEVEL::WARNING, both } }) {
        SCOPED_TRACE(c.name);
        InAlliance(77, c.rank);
        alliance->alliance->MemberCount = c.members;
        journal->lastShown = {};
        // Asking sends nothing. The leave request belongs to the alert's confirm callback, which
        // the next test runs.
        EXPECT_EQ(SentBy([&] { alliance->QuitAlliance(); }), Codes {});
        EXPECT_EQ(AlertText(), c.alert);
        auto alert = Alert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->level, c.level);
        EXPECT_EQ(alert->flag, c.flag);
        if (c.flag == both) {
            EXPECT_EQ(alert->title, "common.warning");
            EXPECT_EQ(alert->confirmLabel, "common.ok");
            EXPECT_EQ(alert->cancelLabel, "common.cancel");
            ASSERT_TRUE(alert->cancelCallback);
            EXPECT_EQ(SentBy([&] { alert->cancelCallback(); }), Codes {}) << "cancel does nothing";
        } else {
            EXPECT_EQ(alert->title, "");
        }
    }
}

TEST_F(AllianceOperationsTest, ConfirmedLeavingClearsThePlayerThenAnnouncesThenRefreshesTheChat)
{
    InAlliance(77, 4);
    // The record gets the same id as the player so that the checks at the end can tell the two
    // apart: the player loses the alliance, the record keeps 77.
    alliance->alliance->Id = 77;
    tips->tipsDic[AllianceTipConstants::HELP] = 4;
    alliance->QuitAlliance();
    auto alert = Alert();
    ASSERT_TRUE(alert && alert->confirmCallBack);
    // Drops the lines written up to the alert, leaving those that confirming causes.
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { alert->confirmCallBack(); }), (Codes { 16014, 12010 }));
    EXPECT_EQ(Body(16014), R"({"alliance_id":77})");
    // The chat request is built after the player's alliance is cleared: it carries chat_id -1 and
    // not 77. Refreshing the chat before the clearing would ask for the old alliance's chat.
    EXPECT_EQ(Body(12010), R"({"chat_type":0,"page":0,"chat_id":-1})") << "the chat of no alliance";
    EXPECT_EQ(journal->lines, (Lines { "alliance_change_notifaction", "exitAllianceNotication", "update_notice_tip" }));
    EXPECT_FALSE(alliance->HasAlliance());
    EXPECT_EQ(alliance->alliance->Id, 77) << "the record keeps its content";
    EXPECT_EQ(tips->tipsDic[AllianceTipConstants::HELP], 0);
}

TEST_F(AllianceOperationsTest, AnInvitationAnswerSendsTheMailsIdsAndHandsBackTheStatus)
{
    ZRClient::AllianceContent mail;
    // Both ids exceed 2147483647, so one squeezed through 32 bits would come out changed in the
    // body. They also differ from each other, which exposes a swap of invite_id and message_id.
    mail.id = 5000000001;
    mail.details.invite_id = 6000000002;
    for (auto [accept, status] : std::vector<std::pair<bool, int32_t>> { { true, 1 }, { false, 2 } }) {
        SCOPED_TRACE(status);
        std::vector<int32_t> got;
        auto back = [&](int32_t s) { got.push_back(s); };
        ASSERT_TRUE(Handled(16031, [&] { accept ? alliance->AcceptInvite(mail, back) : alliance->RejectInvite(mail, back); }));
        EXPECT_EQ(Body(16031), R"({"invite_id":6000000002,"status":)" + std::to_string(status) + R"(,"message_id":5000000001})");
        // The reply says 2 in both rounds. When accepting, 1 is sent and 2 comes back, which
        // proves the callback gets the reply's value and not the one sent.
        EXPECT_EQ(got, std::vector<int32_t> { 2 }) << "the reply's invitation status";
        EXPECT_EQ(player->playerVO->level, 15) << "the reply's player config";
    }
}

TEST_F(AllianceOperationsTest, TheNameAndTagRulesCountCharactersAndKeepToAscii)
{
    std::string twelveUmlauts;
    for (int i = 0; i < 12; ++i)
        twelveUmlauts += "\xC3\xA4";
    // The second name is split into two literals because a hex escape takes in every hex digit
    // that follows, and "bc" would become part of \xA4. The third is 12 characters in 24 bytes and
    // gets the same rules alert as the others.
    const std::vector<std::pair<std::string, std::string>> names {
        { "abc!", "alliance.name.rules" },
        { "\xC3\xA4"
          "bc",
            "alliance.name.rules" },
        { twelveUmlauts, "alliance.name.rules" },
    };
    for (const auto& [name, alert] : names) {
        journal->lastShown = {};
        EXPECT_FALSE(AllianceProxy::VerifyAllianceName(name)) << name;
        EXPECT_EQ(AlertText(), alert) << name;
    }
    for (const auto& [tag, alert] : std::vector<std::pair<std::string, std::string>> { { "a_b", "alert.notice.alliance.tag.name.rules" }, { "aB3", "none" } }) {
        journal->lastShown = {};
        // The expected alert doubles as the expected result: "none" means the tag passes, as for
        // "aB3", while the underscore in "a_b" fails it.
        EXPECT_EQ(AllianceProxy::VerifyAllianceTag(tag), alert == "none") << tag;
        EXPECT_EQ(AlertText(), alert) << tag;
    }
}

TEST_F(AllianceOperationsTest, TheDerivedMembersReadThePlayerAndTheRecord)
{
    alliance->alliance->allianceFunds = 1200;
    alliance->alliance->gift_level = 3;
    EXPECT_EQ(alliance->AllianceFunds(), 1200);
    EXPECT_EQ(alliance->alliance->allianceGiftLevel(), 3);
    for (auto [rank, can] : std::vector<std::pair<int32_t, bool>> { { 0, false }, { 1, false }, { 3, false }, { 4, true }, { 5, true } }) {
        // CanEditNotice is static and takes no argument, so the rank set on the player model is
        // what moves its answer. It turns true from rank 4.
        player->setAlliancePos(rank);
        EXPECT_EQ(ZRClient::AllianceVO::CanEditNotice(), can) << rank;
    }
    EXPECT_TRUE(alliance->IsFirstOpen());
    // The dialog counts as opened once its value is in the player's list of states.
    player->playerVO->states = std::vector<int32_t> { static_cast<int32_t>(FIRST_ATTR::FIRST_OPEN_ALLIANCE_DIALOG) };
    EXPECT_FALSE(alliance->IsFirstOpen());
    EXPECT_EQ(AllianceProxy::getAllianceIcoPath(12), "Textures/Alliance/ico/alliance_ico_12");
    EXPECT_EQ(AllianceProxy::getDefaultAllianceIcoPath(), "Textures/Alliance/ico/default");

    // A level other than 1 is set first so that the reset shows. ClearAlliance takes the gift
    // level back to 1, not to 0, while the id does go to 0.
    alliance->alliance->gift_level = 4;
    alliance->alliance->Id = 77;
    alliance->ClearAlliance();
    EXPECT_EQ(alliance->alliance->Id, 0);
    EXPECT_EQ(alliance->alliance->gift_level, 1);
}

TEST_F(AllianceOperationsTest, ATitleShowsItsHolderOrThatItIsVacant)
{
    using T = ZRClient::AllianceTitleVO;
    struct Case {
        T title;
        int32_t avatar;
        const char *ico, *titleName, *playerName;
    };
    // The values of a title are its id, the holder's id, the avatar and the name. In the second
    // case the holder id is 0, so avatar 7 and "Ghost" are ignored for avatar 0 and the vacancy
    // text. Title 9 shows the fallback, a label key built from the id itself.
    for (const Case& c : { Case { T { 1, 3003, 7, "Ann" }, 7, "7", "common.alliance.mars", "Ann" },
             Case { T { 4, 0, 7, "Ghost" }, 0, "0", "common.alliance.hrofficer", "common.notappoint" },
             Case { T { 9, 3004, 2, "Bob" }, 2, "2", "common.alliance.9", "Bob" } }) {
        SCOPED_TRACE(c.titleName);
        EXPECT_EQ(c.title.Avatar(), c.avatar);
        EXPECT_EQ(c.title.playerIco(), PlayerProxy::getIcoPath(std::stoi(c.ico)));
        EXPECT_EQ(c.title.titleName(), c.titleName);
        EXPECT_EQ(c.title.playerName(), c.playerName);
    }
}

}
}
