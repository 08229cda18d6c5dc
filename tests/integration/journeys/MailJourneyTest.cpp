// The mailbox: the reports tab opens each of the world's reports whose template is built,
// a scout report shared in the chat, the monster tab, the conversation with DevFriend and
// a reply to it, the news tab's welcome mail claimed, the alliance invitation and the
// messages to the whole alliance.
#include "tests/integration/Journey.h"
#include "tests/integration/screens/ScreenWalk.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/mail/AllianceMessageToAllTemplate.h"
#include "game/social/mail/AllianceTemplate.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/NewsListItem.h"
#include "game/social/mail/NewsTemplate.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/PrivateTemplate.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutListItem.h"
#include "game/social/reports/ScoutSingleDialog.h"
#include "net/transport/NetAPI.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class MailJourneyTest : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // The rune tutorial, due at the world's castle level once the lord has been idle a
        // while, was shown on this device before: its speech box would take the HUD's taps.
        engine::PlayerPrefs::SetString("1001" + std::string(SmallFTEMonitorMediator::Keys::RUNE), "1");
    }
    // The mailbox as the HUD's mail button opens it, its first page in.
    std::shared_ptr<MessageList> OpenTheMailbox()
    {
        auto* button = ScreenWalk::HudButton("OnMail");
        EXPECT_NE(button, nullptr) << "the HUD's mail button";
        if (!button)
            return nullptr;
        Click(button);
        auto box = WaitShown<MessageList>(WindowID::MESSAGE_DIALOG);
        EXPECT_TRUE(box && Until([&] { return Answered(); })) << "the mailbox";
        return box;
    }
    // A tab's toggle, and its page of the world's mails.
    void ShowTab(MessageList::Tab& tab)
    {
        Click(tab.toggle.Get()->Object());
        Run(0.5f); // the tab's switch
        ASSERT_TRUE(Until([&] { return Answered(); }));
    }
    // Every page of the tab's mails.
    void LoadAll(const std::shared_ptr<MessageList>& box)
    {
        for (int page = 0; page < 4 && static_cast<int32_t>(box->messageList.size()) < box->totalCount; ++page) {
            box->OnListEndHandler();
            ASSERT_TRUE(Until([&] { return Answered(); }));
        }
    }
    // A mail's content as the row's tap shows it.
    std::shared_ptr<BaseMessageContentTemplate> OpenMail(const std::shared_ptr<MessageList>& box, const ZRClient::MessageSummaryPtr& row)
    {
        box->ClickMessage(row);
        std::shared_ptr<BaseMessageContentTemplate> shown;
        EXPECT_TRUE(Until([&] {
            auto area = box->content.Get();
            shown = area && !area->templates.empty() ? area->templates.back() : nullptr;
            return shown && Answered();
        })) << "the mail's content";
        Run(0.2f);
        return shown;
    }
    std::shared_ptr<BaseMessageContentTemplate> OpenMail(const std::shared_ptr<MessageList>& box, int64_t type, int64_t id)
    {
        LoadAll(box);
        for (const auto& row : std::vector(box->messageList))
            if (row->type() == type && !row->contentList().empty() && row->contentList().front()->id == id)
                return OpenMail(box, row);
        return nullptr;
    }
    void Back(const std::shared_ptr<MessageList>& box)
    {
        Click(box->btnBack.Get()->Object());
        Run(0.2f);
    }
};

TEST_F(MailJourneyTest, TheReportsTabOpensEveryReportOfTheWorldWithATemplate)
{
    EnterTheCity();
    auto mailbox = OpenTheMailbox();
    ASSERT_NE(mailbox, nullptr);
    ShowTab(mailbox->tabReports);
    LoadAll(mailbox);
    int mails = 0;
    std::set<int64_t> openedTypes;
    for (const auto& row : std::vector(mailbox->messageList)) {
        const int64_t type = row->type();
        if (!engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(type))))
            continue;
        SCOPED_TRACE(type);
        OpenMail(mailbox, row);
        EXPECT_EQ(mailbox->content.Get()->templates.size(), 1u);
        CollectUntranslated();
        Back(mailbox);
        ++mails;
        openedTypes.insert(type);
    }
    EXPECT_GE(mails, 10) << "the world's station, system, being-scouted and rally-dismissed reports";
    for (int64_t type : { MessageContentType::SCOUT, MessageContentType::RESIDE, MessageContentType::TRANSPORT })
        EXPECT_TRUE(openedTypes.count(type)) << "the world's scout, reside and resource-help reports: " << type;
    CloseAll();

    // A scout report shared in the alliance chat: the dialog asks for the world's mail 4.
    const auto asked = Mark();
    ZRFrameManager::Open(WindowID::SCOUT_DIALOG, ContentID::SCOUT_CONTENT, std::vector<std::string> { "4", "4" }, WindowStyle::POP_BIG_WINDOW);
    ASSERT_TRUE(Replied(NetAPI::SendAPI::ZPROTO_MESSAGE_GET_MESSAGE_BY_ID, asked));
    std::shared_ptr<ScoutSingleDialog> shared;
    ASSERT_TRUE(Until([&] { return (shared = Shown<ScoutSingleDialog>(WindowID::SCOUT_DIALOG)) && shared->vo; })) << "the reply to 13135";
    EXPECT_EQ(shared->vo->id, 4);
    EXPECT_TRUE(Until([&] {
        const auto items = shared->listView.Get()->VisibleItems();
        return std::any_of(items.begin(), items.end(), [](const auto& item) { return std::dynamic_pointer_cast<ScoutListItem>(item) != nullptr; });
    }));
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The monster tab: the world's monster reports, one an attack on a monster that had gone.
    mailbox = OpenTheMailbox();
    ASSERT_NE(mailbox, nullptr);
    ShowTab(mailbox->tabMonster);
    int monsterMails = 0;
    for (const auto& row : std::vector(mailbox->messageList)) {
        if (row->type() != MessageContentType::MONSTER)
            continue;
        OpenMail(mailbox, row);
        EXPECT_EQ(mailbox->content.Get()->templates.size(), 1u);
        CollectUntranslated();
        Back(mailbox);
        ++monsterMails;
    }
    EXPECT_GE(monsterMails, 2) << "the world's monster reports";
    CloseAll();
}

// The world's conversation with DevFriend, opened from the mailbox's mail tab; a reply goes
// out and, once the server holds it, the sync it asks for brings it on top.
TEST_F(MailJourneyTest, AConversationShowsItsLinesAndAReplyComesOnTop)
{
    EnterTheCity();
    auto box = OpenTheMailbox();
    ASSERT_NE(box, nullptr);
    ShowTab(box->tabMail);
    ZRClient::MessageSummaryPtr conversation;
    for (const auto& row : box->messageList)
        if (row->type() > MessageContentType::MIN_PM_RELATION_ID)
            conversation = row;
    ASSERT_NE(conversation, nullptr) << "the world's mails with DevFriend";
    OpenMail(box, conversation);
    ASSERT_EQ(box->content.Get()->templates.size(), 1u);
    auto talk = std::dynamic_pointer_cast<PrivateTemplate>(box->content.Get()->templates.front());
    ASSERT_NE(talk, nullptr);
    const auto lines = [&] {
        std::vector<std::string> out;
        for (const auto& item : talk->listView.Get()->VisibleItems())
            if (auto bubble = std::dynamic_pointer_cast<ChatMessageListItem>(item); bubble && bubble->Visible() && bubble->vo)
                out.push_back(bubble->vo->ContentDetails().Raw());
        return out;
    };
    EXPECT_TRUE(Until([&] { return lines().size() == 4u; }));
    EXPECT_EQ(lines(), (std::vector<std::string> { "thanks for the help", "see you on the map", "hi friend", "hello, lord" }));
    EXPECT_EQ(talk->lblSend.Get()->Text(), "Send");
    CollectUntranslated();
    ASSERT_TRUE(server.AddMail(R"({"id":47,"channel":0,"type":10000001002,"from_id":1001,"from_name":"DevLord","from_icon":1,"to_id":1002,)"
                               R"("to_name":"DevFriend","to_icon":2,"title":"o","content_plain":"on my way{#&tag&#}DVG","reward_list":[],)"
                               R"("send_time":1767028200,"life_time":0,"reward_time":0,"reward_status":0,"status":2})"));
    talk->txtContent.Get()->SetValue("on my way");
    Click(talk->btnSend.Get()->Object());
    EXPECT_TRUE(Until([&] { return !talk->privateList.empty() && talk->privateList.front()->id == 47 && talk->btnSend.Get()->IsEnabled(); }))
        << "the sync ended the sending state";
    EXPECT_TRUE(Until([&] { return !lines().empty() && lines().front() == "on my way"; }));
    EXPECT_EQ(talk->txtContent.Get()->Value(), "");
    CollectUntranslated();
    CloseAll();
}

// The HUD's alliance button, opening the alliance dialog for the first time, starts the
// join-alliance tutorial, which speaks and blocks every other control; a change of scene
// closes every window, the speech box's too. The box comes back, its tap ends the block,
// and the HUD's mail button opens the mailbox again.
TEST_F(MailJourneyTest, TheHudsMailButtonOpensTheMailboxOnceATutorialWhoseWindowsClosedHasSpoken)
{
    EnterTheCity();
    auto* alliance = ScreenWalk::HudButton("OnAlliance");
    ASSERT_NE(alliance, nullptr);
    Click(alliance);
    ASSERT_TRUE(Until([] { return SpeechBox() != nullptr; })) << "the join-alliance tutorial";
    CloseDialogs();
    Run(0.5f);
    ASSERT_NE(SpeechBox(), nullptr) << "the speech box is back";
    PastTheSpeech();
    CloseAll();
    auto box = OpenTheMailbox();
    ASSERT_NE(box, nullptr);
    CloseAll();
}

// The news tab's welcome mail, its link and its rewards claimed; the reports tab's alliance
// invitation; the mail tab's messages to the whole alliance.
TEST_F(MailJourneyTest, TheWelcomeMailIsClaimedAndTheAlliancesMailsShow)
{
    EnterTheCity();
    auto box = OpenTheMailbox();
    ASSERT_NE(box, nullptr);
    ShowTab(box->tabNews);
    auto news = std::dynamic_pointer_cast<NewsTemplate>(OpenMail(box, MessageContentType::SYSTEM, 1));
    ASSERT_NE(news, nullptr) << "the world's welcome mail";
    auto newsRow = [&]() -> std::shared_ptr<NewsListItem> {
        for (const auto& item : news->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<NewsListItem>(item); row && row->Visible())
                return row;
        return nullptr;
    };
    ASSERT_TRUE(Until([&] { return newsRow() != nullptr; }));
    auto welcome = newsRow();
    EXPECT_EQ(welcome->lblTitle.Get()->Text(), "Welcome to the kingdom");
    EXPECT_NE(welcome->lblContent.Get()->Text().find("[url=https://www.example.com/news]"), std::string::npos);
    EXPECT_EQ(welcome->rewards.size(), 2u);
    EXPECT_EQ(welcome->lblCollect.Get()->Text(), "Claim");
    CollectUntranslated();
    const auto claimed = Mark();
    Click(welcome->btnCollect.Get()->Object());
    ASSERT_TRUE(Replied(NetAPI::SendAPI::MESSAGE_COLLECT_REWARD, claimed));
    EXPECT_TRUE(Until([&] { return (welcome = newsRow()) && welcome->lblCollect.Get()->Text() == "Claimed"; })) << "the reply to 13134";
    Run(0.5f);
    CollectUntranslated();
    Back(box);
    ShowTab(box->tabReports);
    auto notice = std::dynamic_pointer_cast<AllianceTemplate>(OpenMail(box, MessageContentType::ALLIANCE_REPORT, 11));
    ASSERT_NE(notice, nullptr) << "the world's invitation";
    std::shared_ptr<AllianceListItem> invitation;
    ASSERT_TRUE(Until([&] {
        const auto notices = notice->listView.Get()->VisibleItems();
        return !notices.empty() && (invitation = std::dynamic_pointer_cast<AllianceListItem>(notices.front()));
    }));
    EXPECT_NE(invitation->lblDesc.Get()->Text().find("(DVG)Dev Guard"), std::string::npos);
    EXPECT_TRUE(invitation->btnGroup.Get()->ActiveSelf()) << "not answered yet";
    CollectUntranslated();
    Back(box);
    ShowTab(box->tabMail);
    auto toAll = std::dynamic_pointer_cast<AllianceMessageToAllTemplate>(OpenMail(box, MessageContentType::ALLIANCE_TOALL, 33));
    ASSERT_NE(toAll, nullptr) << "the world's messages to the alliance";
    EXPECT_TRUE(Until([&] { return toAll->totalCount == 2; }));
    CollectUntranslated();
    CloseAll();
}

}
