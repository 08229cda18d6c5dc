// The alliance notices (an invitation answered from the mail, a rejection, a removal) and
// the player's own messages to the whole alliance, paged, opened from the mailbox with the
// answers sent to the devserver.
#include "tests/game/social/mail/NoticeMailFixture.h"
#include "game/social/mail/AllianceContent.h"
#include "game/social/mail/AllianceMessageToAllTemplate.h"
#include "game/social/mail/AllianceTemplate.h"
#include "game/social/mail/MessageContentFactory.h"
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace noticemailtest {
namespace {

using ZRClient::AllianceContent;

// Builds the JSON body of a notice. The types used below are 9 for an invitation, 10 for a
// rejection and 11 for a removal; the tag may be empty, and the numbers are written without
// quotes, as the content expects.
std::string Notice(int type, const std::string& tag = "DVG", int64_t invite = 9001)
{
    return R"({"alliance_id":77,"alliance_name":"Dev Guard","alliance_tag":")" + tag + R"(","alliance_icon":10101,"invite_id":)" + std::to_string(invite)
        + R"(,"message_type":)" + std::to_string(type) + "}";
}

TEST_F(NoticeMailTest, TheNoticeTextsFollowItsTypeAndOnlyAnUnansweredInvitationHasButtons)
{
    struct Case {
        std::string body;
        // For a notice this field holds the status of the answer: 0 is unanswered, and the 2 in
        // the second case takes the buttons away from the same invitation.
        int32_t rewardTime;
        std::string summaryTitle, title, desc;
        bool buttons;
    };
    // An empty tag drops the parentheses as well, so the alliance reads "Dev Guard" and not "()Dev
    // Guard". An unknown type, a body that is no JSON and a type that is no number all give empty
    // texts and no buttons.
    const Case cases[] = {
        { Notice(9), 0, "message.invite.summarytile", "message.invite.summary", "message.invite.desc alliance=(DVG)Dev Guard player=DevFriend", true },
        { Notice(9), 2, "message.invite.summarytile", "message.invite.summary", "message.invite.desc alliance=(DVG)Dev Guard player=DevFriend", false },
        { Notice(10), 0, "message.reject.summarytitle", "message.reject.summary", "message.reject.desc alliance=(DVG)Dev Guard player=DevFriend", false },
        { Notice(11, ""), 0, "message.quit.summarytitle", "message.quit.summary", "message.quit.desc alliance=Dev Guard player=DevFriend", false },
        { Notice(12), 0, "", "", "", false },
        { "not json", 0, "", "", "", false },
        { R"({"message_type":"nine"})", 0, "", "", "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A fresh record for each case, so no text parsed from an earlier body can remain. Mail
        // type 8 has to give an AllianceContent.
        auto vo = std::dynamic_pointer_cast<AllianceContent>(MessageContentFactory::Create(8));
        ASSERT_TRUE(vo);
        vo->id = 11;
        vo->from_name = "DevFriend";
        vo->reward_time = c.rewardTime;
        // The title getter must return the text of the notice type. No case expects "stored", not
        // even those whose body cannot be read.
        vo->title("stored");
        vo->content(c.body);
        EXPECT_EQ(vo->SummaryTitle(), c.summaryTitle);
        EXPECT_EQ(vo->title(), c.title);
        EXPECT_EQ(vo->summary(), c.title);
        EXPECT_EQ(vo->desc(), c.desc);
        EXPECT_EQ(vo->haveButtons(), c.buttons);
        EXPECT_EQ(vo->msgIco(), "ico_mail_alliance");
        EXPECT_EQ(vo->PlayerAvatar(), 0);
    }
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "mail 11 content") || log.Has(engine::LogType::Error, "mail 11 content")) << "a bad body is logged";
}

class AllianceFrameTest : public NoticeMailTest {
protected:
    std::shared_ptr<AllianceTemplate> OpenNotice(int64_t id) { return OpenMail<AllianceTemplate>(&MessageList::tabReports, id); }
    // Returns null unless the list holds exactly one row, so asserting the row in a test also
    // checks that one notice makes one row. A template that failed to open gives null too.
    static std::shared_ptr<AllianceListItem> Row(const std::shared_ptr<AllianceTemplate>& tmpl)
    {
        auto rows = tmpl ? Rows<AllianceListItem>(tmpl->listView) : std::vector<std::shared_ptr<AllianceListItem>> {};
        return rows.size() == 1 ? rows.front() : nullptr;
    }
    // The answer through the row's button, until its reply was handled.
    void Answer(const std::shared_ptr<AllianceListItem>& row, const std::string& button)
    {
        // Drops earlier requests, so that the body checked afterwards belongs to this answer.
        server.ClearReceived();
        // The counter goes on across answers within a test. Waiting for it to pass its earlier
        // value, rather than for any nonzero value, keeps a second answer from being taken as done
        // at once.
        const int before = handled[16031];
        // Calls the handler by its name, so the name has to be known to the row's method table.
        row->CallByName(button);
        Pump([&] { return handled[16031] > before; }, 3);
        Settle();
        app.Step();
    }
};

TEST_F(AllianceFrameTest, AcceptingSendsTheInvitationAndStoresTheStatusSoTheReopenedNoticeHasNoButtons)
{
    Store({ Mail(11, 8, "", Notice(9)) });
    auto tmpl = OpenNotice(11);
    auto row = Row(tmpl);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->lblTitle), "message.invite.summary");
    EXPECT_EQ(Text(row->lblDesc), "message.invite.desc alliance=(DVG)Dev Guard player=DevFriend");
    EXPECT_EQ(Text(row->lblView), "common.view");
    EXPECT_EQ(Text(row->lblReject), "common.reject");
    EXPECT_EQ(Text(row->lblAccept), "common.accept");
    EXPECT_TRUE(Shown(row->btnGroup));
    EXPECT_EQ(tmpl->GetHeight(0), 196);

    Answer(row, "OnAccept");
    EXPECT_EQ(Body(16031), R"({"invite_id":9001,"status":1,"message_id":11})");
    // The row is fetched again, since the answered notice may be shown by another row object.
    row = Row(tmpl);
    ASSERT_TRUE(row);
    EXPECT_FALSE(Shown(row->btnGroup)) << "the world answers status 2";
    // The stored value is the status from the reply, 2, and not the 1 that was sent. It is the
    // value that hides the buttons in the cases of the first test.
    EXPECT_EQ(StoredRewardTime(11), 2);

    // Leaving and opening again reads the mail from storage, which shows that the status was saved
    // and not just changed on screen.
    Back();
    row = Row(OpenNotice(11));
    ASSERT_TRUE(row);
    EXPECT_FALSE(Shown(row->btnGroup)) << "read again from the table";
}

TEST_F(AllianceFrameTest, RejectingSendsStatusTwoAndAStatusZeroReplyOrAFailureKeepsTheButtons)
{
    Store({ Mail(11, 8, "", Notice(9)) });
    auto row = Row(OpenNotice(11));
    ASSERT_TRUE(row);
    // The reply is successful but carries status 0, which still means unanswered. The request said
    // 2, so storing the sent value instead of the reply's would fail here.
    server.SetReply(16031, R"({"alliance_invite":{"id":9001,"status":0},"player_config":{"id":1001,"name":"DevLord"}})");
    Answer(row, "OnReject");
    EXPECT_EQ(Body(16031), R"({"invite_id":9001,"status":2,"message_id":11})");
    EXPECT_TRUE(Shown(row->btnGroup));
    EXPECT_EQ(StoredRewardTime(11), 0);

    // A failed request must leave the invitation open too, so that the player can answer again.
    // The same row is used and sends a second, different answer.
    server.SetError(16031, 13053, "gone", 1);
    Answer(row, "OnAccept");
    EXPECT_EQ(Body(16031), R"({"invite_id":9001,"status":1,"message_id":11})");
    EXPECT_TRUE(Shown(row->btnGroup));
    EXPECT_EQ(StoredRewardTime(11), 0);
}

TEST_F(AllianceFrameTest, ARejectionOrARemovalHasNoButtonsAndViewOpensTheAlliance)
{
    Store({ Mail(12, 8, "", Notice(10, "")), Mail(13, 8, "", Notice(11)) });
    auto row = Row(OpenNotice(12));
    ASSERT_TRUE(row);
    EXPECT_FALSE(Shown(row->btnGroup));
    EXPECT_EQ(Text(row->lblDesc), "message.reject.desc alliance=Dev Guard player=DevFriend") << "a tagless alliance by its name alone";
    Back();
    row = Row(OpenNotice(13));
    ASSERT_TRUE(row);
    EXPECT_FALSE(Shown(row->btnGroup));

    // Opening the notices has written to the journal as well. Clearing it makes the first line the
    // one caused by OnView.
    journal->lines.clear();
    row->OnView();
    ASSERT_FALSE(journal->lines.empty());
    EXPECT_EQ(journal->lines.front(), "show alliance_dialog alliance_dialog popbigwindow");
    // The pointer form of any_cast gives null for another type, which the assertion reports. The
    // two value casts below throw unless the types match exactly: id is an int64_t and from an
    // int32_t.
    const auto* data = std::any_cast<std::map<std::string, std::any>>(&journal->lastShown);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::any_cast<int64_t>(data->at("id")), 77);
    EXPECT_EQ(std::any_cast<int32_t>(data->at("from")), 0);
}

TEST_F(AllianceFrameTest, ANoticeWhoseBodyIsNoJsonShowsEmptyWithoutButtons)
{
    // The body breaks off after the first key, so it starts like a notice but cannot be parsed.
    Store({ Mail(14, 8, "", "{\"alliance_id\":") });
    auto row = Row(OpenNotice(14));
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->lblTitle), "");
    EXPECT_EQ(Text(row->lblDesc), "");
    EXPECT_FALSE(Shown(row->btnGroup));
    // At least one, because the body may be read more than once while the page is drawn.
    EXPECT_GE(log.Count("mail 14 content"), 1);
}

TEST_F(AllianceFrameTest, TwentyFiveMessagesToAllShowTenThenTwentyThenAllWithoutTheFooter)
{
    std::vector<ZRServer::ApiMessageVO> mails;
    // Ids 100 to 124 are stored in rising order, while the page lists them newest first: 124 is
    // the first row and 100 the last.
    for (int64_t id = 100; id < 125; ++id)
        mails.push_back(Mail(id, 12, "", "{#&vip&#}note " + std::to_string(id)));
    Store(mails);
    // The newest is the group's first mail.
    auto tmpl = OpenMail<AllianceMessageToAllTemplate>(&MessageList::tabMail, 124);
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->totalCount, 25);
    // Index 10 is the footer, after the rows 0 to 9, which is why GetHeight(10) below asks for the
    // footer's height.
    EXPECT_EQ(Total(tmpl->listView), 11) << "ten and the footer";
    EXPECT_EQ(tmpl->GetHeight(10), 200);
    auto rows = Rows<AllianceMessageToAllListItem>(tmpl->listView);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(Text(rows.front()->lblTitle), "common.alliancetoall");
    EXPECT_EQ(Text(rows.front()->lblDesc), "note 124") << "without the marker";
    // Reaching the end of the list loads the next page: 20 messages and the footer make 21. The
    // third page would reach 30 but stops at the 25 there are, and with nothing left to load the
    // footer goes.
    tmpl->ListEndHandler();
    EXPECT_EQ(tmpl->currentPage, 2);
    EXPECT_EQ(Total(tmpl->listView), 21);
    tmpl->ListEndHandler();
    EXPECT_EQ(Total(tmpl->listView), 25) << "all, no footer";
    EXPECT_EQ(tmpl->contents.back()->id, 100);
}

}
}
