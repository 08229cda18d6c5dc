// The mailbox dialog over the real store: pages and the paging footer, edit mode, the
// delete question, unread marks, opening a row in its template, tab titles and the back
// button.
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MerchantStationIncomeTemplate.h"
#include "tests/game/social/mail/MailboxFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include <algorithm>

namespace {

using namespace mailboxtest;
using ZRClient::MessageSummaryPtr;

class MailboxViewTest : public MailboxTest {
protected:
    std::shared_ptr<ListViewItemMoreLoading> Footer()
    {
        // Sees only what is scrolled into view: null means no footer only after the end of the
        // list has been focused.
        for (const auto& item : List().VisibleItems())
            if (auto footer = std::dynamic_pointer_cast<ListViewItemMoreLoading>(item); footer && footer->Visible())
                return footer;
        return nullptr;
    }
    std::shared_ptr<ZRAlert> Alert() const
    {
        // The question opens in a window of its own, so it is found through the frame and not
        // through the mailbox page. Null means none is open.
        auto window = frame->GetWindow("alert");
        return std::dynamic_pointer_cast<ZRAlert>(window ? window->getCurrentContent() : nullptr);
    }
    // Ticks a visible row's check box as a tap on it would.
    void Tick(const std::shared_ptr<MessageListItem>& row, bool on)
    {
        row->cbxEdit.Get()->SetValue(on);
        app.Step();
    }
    std::shared_ptr<MessageListItem> RowOf(int64_t id)
    {
        // Matches the first mail of a row, which is the newest of a grouped row. The other mails
        // of a group are not found by their ids.
        for (const auto& row : Rows())
            if (row->messageVO && !row->messageVO->contentList().empty() && row->messageVO->contentList().front()->id == id)
                return row;
        return nullptr;
    }
};

TEST_F(MailboxViewTest, ATabOfTenShowsNoFooterAndOfElevenAFooterThatLoadsTheRest)
{
    StoreNews(10);
    auto page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->currentTab, MessageViewTab::NEWS);
    EXPECT_EQ(page->totalCount, 10);
    EXPECT_EQ(page->messageList.size(), 10u);
    EXPECT_EQ(page->GetTotalNum(List()), 10);
    // Scrolls to the last of the ten rows, where a footer would be in view. Without this, finding
    // none would prove nothing.
    List().Focus(9, 0, true);
    app.Step();
    EXPECT_FALSE(Footer());

    // The store grows behind the open page, which takes up the new mail when its tab is shown
    // again.
    StoreNews(1, 11);
    page->ShowViewTab(MessageViewTab::NEWS);
    app.Step();
    EXPECT_EQ(page->totalCount, 11);
    EXPECT_EQ(page->messageList.size(), 10u);
    EXPECT_EQ(page->GetTotalNum(List()), 11) << "ten rows and the footer";
    // Index 9 is the last mail row and index 10 the footer, and the two have different heights. A
    // wrong row count would give the footer a mail's height.
    EXPECT_EQ(page->HeightForRow(9), 142);
    EXPECT_EQ(page->HeightForRow(10), 130);
    List().Focus(10, 0, true);
    app.Step();
    auto footer = Footer();
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->loading.Get()->LocalPosition().x, 462);
    EXPECT_EQ(footer->state(), ListViewItemMoreLoading::State::Normal);
    Tap(footer->Object());
    // Tap has already made one step; another second of app time lets the loading finish before the
    // page is read.
    app.StepFor(1.0f);
    EXPECT_EQ(page->currentPage, 2);
    // The list's total is 11 before and after: first ten rows and a footer, then eleven rows and
    // none. The number of loaded rows is what tells the two apart.
    EXPECT_EQ(page->messageList.size(), 11u);
    EXPECT_EQ(page->GetTotalNum(List()), 11) << "every row, no footer";
    EXPECT_EQ(page->messageList.back()->contentList().front()->id, 1) << "the oldest comes last";
}

TEST_F(MailboxViewTest, TickingEveryRowTurnsSelectAllOnAndUntickingTheLastLeavesEditMode)
{
    StoreNews(3);
    auto page = Open();
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_FALSE(page->editMode);
    // Ticks the rows one by one and never touches select-all, which has to turn on by itself once
    // the three loaded rows are ticked.
    for (int64_t id : { 3, 2, 1 })
        Tick(RowOf(id), true);
    EXPECT_TRUE(page->editMode);
    EXPECT_EQ(page->selectIds.size(), 3u);
    EXPECT_TRUE(page->cbxEdit.Get()->Value());
    EXPECT_EQ(page->lblRead.Get()->Text(), "(3)");
    EXPECT_EQ(page->lblDelete.Get()->Text(), "(3)");
    for (const auto& row : Rows())
        EXPECT_TRUE(row->cbxEdit.Get()->Value());

    // Select-all goes off here as a result of the row's tick. It must not act as if the user had
    // cleared it, which would empty the selection; the other two rows stay ticked and the label
    // shows (2).
    Tick(RowOf(2), false);
    EXPECT_FALSE(page->cbxEdit.Get()->Value()) << "not every row is ticked";
    EXPECT_EQ(page->lblDelete.Get()->Text(), "(2)");
    EXPECT_TRUE(page->editMode);
    EXPECT_FALSE(RowOf(2)->cbxEdit.Get()->Value());

    // Two rows are still ticked, so edit mode has to last through the first of these and end with
    // the second, when the selection becomes empty.
    Tick(RowOf(3), false);
    Tick(RowOf(1), false);
    EXPECT_FALSE(page->editMode);
    EXPECT_TRUE(page->selectIds.empty());
    // The tick is also kept in the row's data, which covers loaded rows whether or not they are in
    // view.
    for (const auto& row : page->messageList)
        EXPECT_FALSE(row->isCheck);
}

TEST_F(MailboxViewTest, SelectAllTicksEveryLoadedRowAndReadingTheSelectionMarksItRead)
{
    StoreNews(3);
    auto page = Open();
    Tick(RowOf(3), true);
    // One row is ticked already, so select-all has to add the other two without counting that one
    // twice: the size is 3, not 4.
    page->cbxEdit.Get()->SetValue(true);
    app.Step();
    EXPECT_EQ(page->selectIds.size(), 3u);
    EXPECT_EQ(page->lblRead.Get()->Text(), "(3)");
    EXPECT_EQ(mailbox->GetUnReadMessageCountByViewTab(MessageViewTab::NEWS), 3);
    // The label sits inside its button, so the tap goes to the label's parent.
    Tap(page->lblRead.Get()->Object()->Parent(), "OnClick");
    // Asked of the mailbox and not of the page, so this shows that the mails themselves were
    // marked and not just the rows redrawn.
    EXPECT_EQ(mailbox->GetUnReadMessageCountByViewTab(MessageViewTab::NEWS), 0);
    EXPECT_FALSE(page->editMode);
    EXPECT_EQ(page->tabNews.countTip.Get()->ActiveSelf(), false) << "the badges follow the reads";

    // Reading the selection ended edit mode, so a row is ticked again to enter it before
    // select-all is set and cleared.
    Tick(RowOf(2), true);
    page->cbxEdit.Get()->SetValue(true);
    app.Step();
    EXPECT_EQ(page->selectIds.size(), 3u);
    // Cleared directly this time, which drops the whole selection, unlike the same box going off
    // because one row was unticked.
    page->cbxEdit.Get()->SetValue(false);
    app.Step();
    EXPECT_FALSE(page->editMode) << "clearing select-all closes edit mode";
    for (const auto& row : Rows())
        EXPECT_FALSE(row->cbxEdit.Get()->Value());
    EXPECT_TRUE(page->selectIds.empty());
}

TEST_F(MailboxViewTest, TheDeleteQuestionDeletesOnConfirmOnly)
{
    StoreNews(3);
    auto page = Open();
    Tick(RowOf(2), true);
    Tap(page->lblDelete.Get()->Object()->Parent());
    auto alert = Alert();
    ASSERT_TRUE(alert);
    // Title, text and labels are translation keys, since the fixture's translations give back the
    // key.
    EXPECT_EQ(alert->vo->desc, "alert.notice.message.delete");
    EXPECT_EQ(alert->vo->title, "common.notice");
    EXPECT_EQ(alert->vo->level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(alert->vo->flag, 6);
    EXPECT_EQ(alert->vo->confirmLabel, "common.confirm");
    EXPECT_EQ(alert->vo->cancelLabel, "common.cancel");
    EXPECT_EQ(alert->vo->alignment, ZRAlert::ALIGN_CENTER);
    // Cancel comes first, on the same selection that is confirmed later, so the second question
    // can only work if the first left the ticks alone.
    alert->OnCancel();
    app.Step();
    EXPECT_EQ(page->messageList.size(), 3u);
    EXPECT_EQ(mailbox->GetMessageCountByViewTab(MessageViewTab::NEWS), 3);
    EXPECT_TRUE(page->editMode) << "a cancel changes nothing";

    // Asks anew: the answered question is not used again, and Alert() looks up the one now open.
    Tap(page->lblDelete.Get()->Object()->Parent());
    ASSERT_TRUE(Alert());
    Alert()->OnOK();
    app.Step();
    EXPECT_EQ(page->messageList.size(), 2u);
    // The page's own total has to follow the delete along with its rows, because the footer
    // depends on it: 3 less 1 is 2.
    EXPECT_EQ(page->totalCount, 2);
    EXPECT_EQ(mailbox->GetMessageCountByViewTab(MessageViewTab::NEWS), 2);
    EXPECT_FALSE(RowOf(2));
    EXPECT_FALSE(page->editMode);
}

TEST_F(MailboxViewTest, DeletingTheLastLoadedRowsOfATabWithMorePagesShowsPageOneAgain)
{
    // Page 1 holds mails 11 down to 2, and mail 1 alone is left for page 2.
    StoreNews(11);
    auto page = Open();
    ASSERT_EQ(page->messageList.size(), 10u);
    Tick(Rows().front(), true);
    // Select-all reaches only the loaded rows, so 10 of the 11 mails are selected and the one not
    // yet loaded survives the delete.
    page->cbxEdit.Get()->SetValue(true);
    app.Step();
    ASSERT_EQ(page->selectIds.size(), 10u);
    Tap(page->lblDelete.Get()->Object()->Parent());
    ASSERT_TRUE(Alert());
    Alert()->OnOK();
    app.Step();
    // With ten mails gone the remaining one belongs to page 1. Loading page 2 would find nothing
    // and leave an empty list over a tab that still has a mail.
    EXPECT_EQ(page->currentPage, 1);
    EXPECT_EQ(page->totalCount, 1);
    ASSERT_EQ(page->messageList.size(), 1u) << "the mail of page 2 moved up";
    EXPECT_EQ(page->messageList.front()->contentList().front()->id, 1);
    EXPECT_FALSE(On(page->noMessage));
    EXPECT_TRUE(On(page->listView));

    // Deletes the last row through the page's handler, without the question. Now the tab really is
    // empty, so the notice takes the list's place.
    page->DeleteMessageHandler(page->messageList.front());
    app.Step();
    EXPECT_TRUE(page->messageList.empty());
    EXPECT_TRUE(On(page->noMessage)) << "an empty tab says so";
    EXPECT_FALSE(On(page->listView));
}

TEST_F(MailboxViewTest, AGroupedRowCountsItsUnreadMailsAndASingleRowShowsItsMark)
{
    // Three mails of type 1 share one row, and the one with status 2 is already read. Type 4 has a
    // row of its own. The tab therefore has two rows and three unread mails.
    Store({ Mail(1, 1), Mail(2, 1), Mail(3, 1, "{}", 2), Mail(4, 4) });
    auto page = Open();
    Tap(page->tabReports.toggle.Get()->Object());
    ASSERT_EQ(page->currentTab, MessageViewTab::REPORTS);
    // The group is found by id 3, its newest mail, although that one is read. The number on the
    // row counts the other two.
    auto gathering = RowOf(3);
    ASSERT_TRUE(gathering);
    EXPECT_TRUE(On(gathering->newMailNumber));
    EXPECT_EQ(gathering->lblNum.Get()->Text(), "2");
    // The background follows the width of its number plus a fixed margin of 26, so it has to be
    // sized after the text is set.
    EXPECT_EQ(gathering->ico_tip.Get()->Width(), gathering->lblNum.Get()->Width() + 26);
    EXPECT_FALSE(On(gathering->newMailTip));
    auto scout = RowOf(4);
    ASSERT_TRUE(scout);
    EXPECT_FALSE(On(scout->newMailNumber));
    EXPECT_TRUE(On(scout->newMailTip));
    // The badge counts mails and not rows: two from the group and one from the single row make 3.
    EXPECT_EQ(page->tabReports.count.Get()->Text(), "3");
    EXPECT_EQ(page->tabReports.countBg.Get()->Width(), page->tabReports.count.Get()->Width() + 26);
    EXPECT_TRUE(On(page->tabReports.countTip));
    EXPECT_FALSE(On(page->tabNews.countTip)) << "no news";
}

TEST_F(MailboxViewTest, TheRewardIconShowsOnlyWhileTheRewardWaits)
{
    // Each mail differs from the waiting one in a single respect: collected has a reward time,
    // expired a life time one second before NOW, and none an empty reward list. The icon's absence
    // can thus be traced to that one condition.
    auto waiting = Mail(1, 0, "a"), collected = Mail(2, 0, "b"), expired = Mail(3, 0, "c"), none = Mail(4, 0, "d");
    for (auto* mail : { &waiting, &collected, &expired })
        mail->reward_list = boost::json::parse(R"({"4001":2})");
    collected.reward_time = NOW - 10;
    expired.life_time = NOW - 1;
    Store({ waiting, collected, expired, none });
    Open();
    struct Case {
        int64_t id;
        bool shown;
    };
    for (const Case& c : { Case { 1, true }, Case { 2, false }, Case { 3, false }, Case { 4, false } }) {
        // Newest first: the row of mail id sits at index 4 - id.
        List().Focus(static_cast<int>(4 - c.id), 0, true);
        app.Step();
        // Looked up only after the list has moved, since a row out of view cannot be found.
        auto row = RowOf(c.id);
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(On(row->ico_reward), c.shown) << c.id;
    }
}

TEST_F(MailboxViewTest, TheTabTitlesOfTheOtherTabsWaitForTheMailboxTabsFirstRun)
{
    StoreNews(1);
    auto page = Open();
    EXPECT_EQ(Title(), "dialogs.message.news");
    EXPECT_EQ(page->tabNews.name.Get()->Text(), "dialogs.message.news");
    EXPECT_EQ(page->tabMonster.name.Get()->Text(), "dialogs.message.pve");
    EXPECT_EQ(page->lblAll.Get()->Text(), "common.all");
    EXPECT_EQ(page->lblNew.Get()->Text(), "common.new");
    EXPECT_FALSE(On(page->btnNew));

    // The order of the taps is what is tested. Reports is opened before the mailbox tab has ever
    // run, so the window keeps the news title it opened with.
    Tap(page->tabReports.toggle.Get()->Object());
    EXPECT_EQ(page->currentTab, MessageViewTab::REPORTS);
    EXPECT_EQ(Title(), "dialogs.message.news") << "before the mailbox tab ran, the reports tab sets no title";
    Tap(page->tabMail.toggle.Get()->Object());
    EXPECT_EQ(page->currentTab, MessageViewTab::MAILBOX);
    EXPECT_EQ(Title(), "dialogs.message.news") << "its own first run sets none either";
    // The first run of the mailbox tab sets this flag. From here on each tab tapped sets its own
    // title, the mailbox tab included.
    EXPECT_TRUE(page->init);
    Tap(page->tabMonster.toggle.Get()->Object());
    EXPECT_EQ(Title(), "dialogs.message.pve");
    Tap(page->tabMail.toggle.Get()->Object());
    EXPECT_EQ(Title(), "dialogs.message.mailbox");
    Tap(page->tabNews.toggle.Get()->Object());
    EXPECT_EQ(Title(), "dialogs.message.news");
}

TEST_F(MailboxViewTest, OpeningAStationMailShowsItsTemplateUnderTheListBackgroundAndMarksItRead)
{
    // The content is a single object with one station's coordinates, rewards and times, from which
    // the template makes one entry in voList.
    Store({ Mail(1, 24, R"({"x":160,"y":380,"rewards":{"0":5},"start_time":10,"end_time":20})") });
    auto page = Open();
    Tap(page->tabReports.toggle.Get()->Object());
    auto row = RowOf(1);
    ASSERT_TRUE(row);
    Tap(row->Object());
    EXPECT_FALSE(On(page->listGroup));
    EXPECT_TRUE(On(page->content));
    EXPECT_TRUE(On(page->btnBack));
    EXPECT_TRUE(On(page->bg));
    ASSERT_EQ(page->content.Get()->templates.size(), 1u);
    auto station = std::dynamic_pointer_cast<MerchantStationIncomeTemplate>(page->content.Get()->templates.front());
    ASSERT_TRUE(station);
    // The template is handed the window of the page it is shown in, the same object and not one of
    // its own.
    EXPECT_EQ(station->window.Get(), page->window.Get());
    EXPECT_EQ(Title(), "dialogs.message.station.title");
    ASSERT_EQ(station->voList.size(), 1u);
    // Opening the row is enough to mark the mail read: the count in the mailbox and the badge on
    // the tab both change with no further action.
    EXPECT_EQ(mailbox->GetUnReadMessageCountByViewTab(MessageViewTab::REPORTS), 0);
    EXPECT_EQ(page->tabReports.countTip.Get()->ActiveSelf(), false);
    auto head = std::dynamic_pointer_cast<MessageHeadItem>(station->listView.Get()->VisibleItems().front());
    ASSERT_TRUE(head);
    EXPECT_EQ(head->head, "msg_2");
    EXPECT_EQ(page->templateDic.size(), 1u);

    // The back button returns to the list; the prototype stays for the next opening.
    EXPECT_EQ(frame->OnBack(), 2);
    app.Step();
    EXPECT_TRUE(On(page->listGroup));
    EXPECT_FALSE(On(page->content));
    EXPECT_FALSE(On(page->btnBack));
    // Leaving the mail has to put the tab's title back, because the template had replaced it with
    // its own.
    EXPECT_EQ(Title(), "dialogs.message.report");
    // Opens the same mail a second time. The kept prototype is used again, so the dictionary stays
    // at one entry, and the content holds one template, not two.
    Tap(RowOf(1)->Object());
    EXPECT_EQ(page->templateDic.size(), 1u);
    EXPECT_EQ(page->content.Get()->templates.size(), 1u) << "the shown mail's template replaced the last";
}

TEST_F(MailboxViewTest, APrivateRowHidesTheListBackgroundAndAnyOtherShowsIt)
{
    // The conversation's template comes with its own feature: a bare one stands in.
    engine::Resources::RegisterTemplate("Prefabs/UI/Message/PrivateTemplate",
        [](const std::shared_ptr<engine::SceneObject>& root) { root->AddComponent<BaseMessageContentTemplate>(); });
    // A private mail's type is a large number that differs from one conversation to the next, too
    // large for 32 bits. The other mail has an ordinary type and lands on the reports tab.
    Store({ Mail(1, 10000001002, "hello"), Mail(2, 21, R"({"healed":5,"died":1})") });
    auto page = Open();
    Tap(page->tabMail.toggle.Get()->Object());
    auto row = RowOf(1);
    ASSERT_TRUE(row);
    Tap(row->Object());
    EXPECT_FALSE(On(page->bg)) << "a conversation brings its own background";
    EXPECT_TRUE(On(page->content));
    // The key is the shared 6 and not the mail's own type. Otherwise each conversation would keep
    // a prototype of its own.
    ASSERT_EQ(page->templateDic.count(6), 1u) << "kept under the private type";
    EXPECT_EQ(page->content.Get()->templates.front()->message->type(), 10000001002);

    // Goes back before changing tabs, with the background still hidden by the conversation. The
    // next row has to turn it on again and cannot rely on finding it shown.
    page->OnBack();
    Tap(page->tabReports.toggle.Get()->Object());
    Tap(RowOf(2)->Object());
    EXPECT_TRUE(On(page->bg)) << "any other row shows it";
    EXPECT_TRUE(On(page->content));
}

TEST_F(MailboxViewTest, ARowWhoseTemplateIsMissingOpensNothingAndTheListStays)
{
    // An alliance mail whose template builds no mail template.
    engine::Resources::RegisterTemplate("Prefabs/UI/Message/AllianceTemplate", [](const std::shared_ptr<engine::SceneObject>&) { });
    // The prefab registered above loads but carries no template component, so the failure comes
    // when the template is looked for and not when the mail is read.
    Store({ Mail(1, 8, R"({"alliance_id":77,"message_type":9})") });
    auto page = Open();
    Tap(page->tabReports.toggle.Get()->Object());
    auto row = RowOf(1);
    ASSERT_TRUE(row);
    // Drops what was logged while the dialog opened, so the error checked below can only come from
    // the tap.
    log.lines.clear();
    Tap(row->Object());
    // The list may be hidden only once a template has been found. Hidden earlier, it would leave
    // the window blank with no mail in it and no back button.
    EXPECT_TRUE(On(page->listGroup));
    EXPECT_TRUE(On(page->bg));
    EXPECT_FALSE(On(page->content));
    EXPECT_FALSE(On(page->btnBack));
    EXPECT_TRUE(page->content.Get()->templates.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "no mail template \"Prefabs/UI/Message/AllianceTemplate\" for type 8"));
    // A result of 1 here against 2 while a mail is open: the page takes the back key only when it
    // has a mail to leave.
    EXPECT_EQ(frame->OnBack(), 1) << "no mail is open: the back key closes the window";
}


TEST_F(MailboxViewTest, APrivateRowPrintsItsSendersNameAndWordsAsTyped)
{
    engine::Resources::RegisterTemplate("Prefabs/UI/Message/PrivateTemplate",
        [](const std::shared_ptr<engine::SceneObject>& root) { root->AddComponent<BaseMessageContentTemplate>(); });
    std::vector<ZRServer::ApiMessageVO> mails;
    // Mail i + 1 gets the type 10000002000 + i, so no two mails share a conversation and each text
    // has a row of its own.
    for (size_t i = 0; i < testsupport::OUTSIDE_TEXTS.size(); ++i) {
        // One conversation each: a conversation's row is its newest mail.
        auto mail = Mail(static_cast<int64_t>(i + 1), 10000002000 + static_cast<int64_t>(i), testsupport::OUTSIDE_TEXTS[i]);
        // The same text serves as name and as content, so the row's title and its summary are both
        // held against it.
        mail.from_name = testsupport::OUTSIDE_TEXTS[i];
        mails.push_back(mail);
    }
    Store(mails);
    auto page = Open();
    Tap(page->tabMail.toggle.Get()->Object());
    ASSERT_EQ(page->messageList.size(), testsupport::OUTSIDE_TEXTS.size());
    // Later ids come first, so mail i + 1 sits at the size less 1 less i. With five texts, the
    // first would be at index 4 and the last at index 0.
    for (size_t i = 0; i < testsupport::OUTSIDE_TEXTS.size(); ++i) {
        const std::string& typed = testsupport::OUTSIDE_TEXTS[i];
        SCOPED_TRACE(typed);
        // Newest first.
        List().Focus(static_cast<int>(testsupport::OUTSIDE_TEXTS.size() - 1 - i), 0, true);
        app.Step();
        auto row = RowOf(static_cast<int64_t>(i + 1));
        ASSERT_TRUE(row);
        // Compares what the label prints and not its raw text, since typed characters may need
        // escaping to appear as they were typed.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblTitle.Get(), typed)) << row->lblTitle.Get()->Text();
        EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblSummary.Get(), typed)) << row->lblSummary.Get()->Text();
        // The conversation opened heads the window with the sender's name.
        Tap(row->Object());
        const auto& head = *frame->GetWindow("messagedialog")->head.Get()->lblTitle.Get();
        EXPECT_TRUE(testsupport::PrintsAsTyped(head, typed)) << head.Text();
        // Returns to the list so that the next turn can focus and tap a row there.
        page->OnBack();
        app.Step();
    }
}

}
