/*
 * Stores small sets of mails with chosen ids, types and times, then compares what the mailbox's
 * queries return: pages of one type, rows of a tab, counts of rows and of unread mails. Rows and
 * mails are flattened to short strings, so one comparison covers both content and order. The
 * summary queries fill a list that the caller hands in again for the next page, so the tests ask
 * for pages in order on one list. Row counts and unread counts follow different rules, which the
 * last test sets side by side on one set of mails.
 */
#include "tests/game/social/mail/MailStoreFixture.h"
#include "game/social/mail/MessageContentType.h"
#include <string>
#include <vector>

namespace mailtest {
namespace {

using T = MessageContentType;
using Rows = std::vector<ZRClient::MessageSummaryPtr>;

class MessageQueriesTest : public MailStoreTest {
protected:
    // The rows as "type:id", or "type:id+n" for a row of n mails.
    static std::string Shown(const Rows& rows)
    {
        std::string out;
        for (const auto& row : rows) {
            // The front mail gives the row its id, so a row must hold at least one mail. The
            // number after the plus is the whole size, not the mails beyond the first: mails 9 and
            // 8 in a row of type 1 read "1:9+2".
            const auto& list = row->contentList();
            out += (out.empty() ? "" : " ") + std::to_string(row->type()) + ":" + std::to_string(list.front()->id)
                + (list.size() > 1 ? "+" + std::to_string(list.size()) : "");
        }
        return out;
    }
    static std::string Ids(const std::vector<ZRClient::MessageContentPtr>& list)
    {
        std::string out;
        for (const auto& vo : list)
            out += (out.empty() ? "" : " ") + std::to_string(vo->id);
        return out;
    }
};

TEST_F(MessageQueriesTest, EachTabListsItsTypes)
{
    using Tab = MessageViewTab;
    struct Case {
        Tab tab;
        bool isAll, isGroupItem;
        std::optional<std::vector<int64_t>> types;
    };
    // The lists are compared element by element, so the order of types counts too: REPORTS as a
    // whole is the grouped types 1, 16 and 17, then the single ones. MAILBOX gives an empty list,
    // which is not equal to the nullopt of NONE.
    const Case cases[] = {
        { Tab::NEWS, false, false, std::vector<int64_t> { 0 } },
        { Tab::REPORTS, true, false, std::vector<int64_t> { 1, 16, 17, 3, 4, 5, 7, 8, 14, 15, 20, 21, 22, 23, 24, 25 } },
        { Tab::REPORTS, false, true, std::vector<int64_t> { 1, 16, 17 } },
        { Tab::REPORTS, false, false, std::vector<int64_t> { 3, 4, 5, 7, 8, 14, 15, 20, 21, 22, 23, 24, 25 } },
        { Tab::MONSTER_REPORT, false, true, std::vector<int64_t> { 2, 26 } },
        { Tab::MAILBOX, true, false, std::vector<int64_t> {} },
        { Tab::NONE, true, false, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageProxy::GetTypesByViewTab(c.tab, c.isAll, c.isGroupItem), c.types) << static_cast<int>(c.tab);
}

TEST_F(MessageQueriesTest, PagesHoldTenNewestFirstWithTheIdBreakingTies)
{
    std::vector<ZRServer::ApiMessageVO> news;
    // Mails 1 to 4 share the time 100 while 5 to 12 run from 105 to 112, so the order 4 3 2 1 at
    // the end can only come from the ids.
    for (int64_t id = 1; id <= 12; ++id)
        news.push_back(At(id, T::SYSTEM, id <= 4 ? 100 : static_cast<int32_t>(100 + id)));
    // The newest mail of all but of another type, so it must appear neither in the pages nor in
    // the count of 12.
    news.push_back(At(13, T::SCOUT, 500));
    ASSERT_TRUE(mailbox->InsertMessages(news));
    EXPECT_EQ(Ids(mailbox->GetGroupedMessageListByType(T::SYSTEM, 1)), "12 11 10 9 8 7 6 5 4 3");
    EXPECT_EQ(Ids(mailbox->GetGroupedMessageListByType(T::SYSTEM, 0)), "12 11 10 9 8 7 6 5 4 3") << "pages below 2 start at 0";
    EXPECT_EQ(Ids(mailbox->GetGroupedMessageListByType(T::SYSTEM, 2)), "2 1");
    EXPECT_EQ(Ids(mailbox->GetGroupedMessageListByType(T::SYSTEM, 3)), "");
    EXPECT_EQ(mailbox->GetMessageCountByType(T::SYSTEM), 12);
    Rows rows;
    mailbox->GetSummaryListByViewTab(MessageViewTab::NEWS, 12, 1, rows);
    mailbox->GetSummaryListByViewTab(MessageViewTab::NEWS, 12, 2, rows);
    EXPECT_EQ(Shown(rows), "0:12 0:11 0:10 0:9 0:8 0:7 0:6 0:5 0:4 0:3 0:2 0:1");
    EXPECT_EQ(Ids(mailbox->GetGroupedSummaryByType(T::SYSTEM)->contentList()), "12 11 10 9 8 7 6 5 4 3");
}

TEST_F(MessageQueriesTest, AGroupedReportOlderThanTheLoadedPagesWaitsForThePageItFallsOn)
{
    std::vector<ZRServer::ApiMessageVO> mails { At(1, T::GATHERING, 100) };
    // The 25 scout mails take the times 101 to 125, later than the gathering mail at 100. Its row
    // is therefore number 26 and belongs on page 3, after two pages of ten.
    for (int64_t id = 2; id <= 26; ++id)
        mails.push_back(At(id, T::SCOUT, static_cast<int32_t>(99 + id)));
    ASSERT_TRUE(mailbox->InsertMessages(mails));
    const int32_t total = mailbox->GetMessageCountByViewTab(MessageViewTab::REPORTS);
    EXPECT_EQ(total, 26);
    Rows rows;
    mailbox->GetSummaryListByViewTab(MessageViewTab::REPORTS, total, 1, rows);
    EXPECT_EQ(Shown(rows), "4:26 4:25 4:24 4:23 4:22 4:21 4:20 4:19 4:18 4:17");
    mailbox->GetSummaryListByViewTab(MessageViewTab::REPORTS, total, 2, rows);
    EXPECT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.back()->type(), T::SCOUT);
    mailbox->GetSummaryListByViewTab(MessageViewTab::REPORTS, total, 3, rows);
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(Shown(Rows(rows.end() - 2, rows.end())), "4:2 1:1") << "in its time order, last";

    // A newer gathering report takes the row's place at once, and moves it up.
    ASSERT_TRUE(mailbox->InsertMessages({ At(27, T::GATHERING, 200) }));
    mailbox->GetSummaryListByViewTab(MessageViewTab::REPORTS, 27, 1, rows);
    EXPECT_EQ(rows.front()->type(), T::GATHERING);
    EXPECT_EQ(rows.front()->contentList().front()->id, 27);
    // This would be 2 if the row of mail 1 stayed in the list beside the new one.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r->type() == T::GATHERING; }), 1);
}

TEST_F(MessageQueriesTest, TabsCountRowsAndUnreadMailsEachTheirOwnWay)
{
    const int32_t me = 1001;
    // A 2 as fourth argument keeps mails 5, 10 and 16 out of the unread counts; the fifth argument
    // marks a mail as the player's own.
    ASSERT_TRUE(mailbox->InsertMessages({
        At(1, T::GATHERING, 10), At(2, T::GATHERING, 11), At(3, T::VIEWTOWER_ATTACKED, 12), At(4, T::SCOUT, 13), At(5, T::PVP_REPORT, 14, 2),
        At(6, T::RESIDE, 15, 0, me), // reports: 3 groups... counted once each
        At(7, T::SYSTEM, 16), At(8, T::SYSTEM, 17, 0, me), At(9, T::MONSTER, 18), At(10, T::PVE_REPORT, 19, 2),
        At(11, 10000000001, 20), At(12, 10000000001, 30, 0, me), At(13, 10000000002, 25), At(14, T::ALLIANCE_TOALL, 26, 0, me),
        At(15, T::ALLIANCE_TOALL, 27, 0, me), At(16, T::ALLIANCE_TOALL, 28, 2, me),
        At(17, T::ALLIANCE_RALLY_JOIN_MISSED, 40), At(18, T::SYSTEM_SECRET_GIFT, 41), // listed nowhere, so not counted
    }));
    struct Case {
        MessageViewTab tab;
        int32_t rows, unread;
    };
    const Case cases[] = {
        // Two grouped types with mail and three single reports; every unread, the own too.
        { MessageViewTab::REPORTS, 2 + 3, 5 },
        { MessageViewTab::NEWS, 2, 2 },
        { MessageViewTab::MONSTER_REPORT, 2, 1 },
        // Two conversations and the messages to the alliance; the own mails are not unread.
        { MessageViewTab::MAILBOX, 3, 2 },
        { MessageViewTab::NONE, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        EXPECT_EQ(mailbox->GetMessageCountByViewTab(c.tab), c.rows);
        EXPECT_EQ(mailbox->GetUnReadMessageCountByViewTab(c.tab), c.unread);
    }
    EXPECT_EQ(mailbox->GetUnReadMessageCountByType(T::SYSTEM), 1) << "the player's own left out";
    EXPECT_EQ(mailbox->GetUnReadMessageCountByType(10000000001), 1);
    // 1, 2, 3, 4, 7, 9, 11 and 13: the types no tab lists would keep the badge on for ever.
    EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 8);

    Rows mailbox_rows;
    mailbox->GetSummaryListByViewTab(MessageViewTab::MAILBOX, 3, 1, mailbox_rows);
    // No plus sign follows an id, so a summary row carries its newest mail alone, even for the
    // conversation that holds mails 11 and 12.
    EXPECT_EQ(Shown(mailbox_rows), "10000000001:12 12:16 10000000002:13") << "the newest mail of each, newest first";
    EXPECT_TRUE(mailbox_rows.front()->IsGrouped());

    // Mails 17 and 18 have the latest times, 40 and 41, so a tab that did list them would show
    // them on its first page.
    Rows all;
    for (auto tab : { MessageViewTab::NEWS, MessageViewTab::REPORTS, MessageViewTab::MONSTER_REPORT, MessageViewTab::MAILBOX })
        mailbox->GetSummaryListByViewTab(tab, 100, 1, all);
    for (const auto& row : all)
        EXPECT_TRUE(row->type() != T::ALLIANCE_RALLY_JOIN_MISSED && row->type() != T::SYSTEM_SECRET_GIFT) << row->type();
}

}
}
