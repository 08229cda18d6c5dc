// The mailbox's list queries: pages, counts and the rows of the tabs. Every statement is
// the program's own text; types, ids, times, offsets and the player are bound.
#include "core/logging/ZRLog.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageProxy.h"
#include <algorithm>
#include <limits>
#include <string>

using ZRClient::MessageContentPtr;

namespace {

using Query = MessageProxy::Query;
using ZRClient::MessageSummaryPtr;
using ZRClient::MessageSummaryVO;
using T = MessageContentType;

// The grouped report types first, then the single ones.
const std::vector<int64_t> REPORT_TYPES { T::GATHERING, T::VIEWTOWER_ATTACKED, T::VIEWTOWER_DESTROYED, T::BESCOUT, T::SCOUT, T::RESIDE,
    T::PVP_REPORT, T::ALLIANCE_REPORT, T::TRANSPORT, T::RALLY_DISMISSED, T::REPORT_TROOPS_RETURN_FOR_THRONE_CAPACITY, T::REPORT_HEALING,
    T::REPORT_ALLIANCE_BUILDING_UNLOCKED, T::REPORT_ALLIANCE_BUILDING_DESTROYED, T::MERCHANT_STATION_INCOME, T::REPORT_ALLIANCE_APPOINT };
// The split point of REPORT_TYPES: indices 0 to 2 are the grouped types, the thirteen from BESCOUT
// on are single. A new grouped type goes in front of BESCOUT and raises this number; a new single
// one can go at the end.
constexpr size_t GROUPED_REPORT_TYPES = 3;

// Without a player proxy the id is 0, and the from_id <> @from_id filters then leave out just the
// rows whose sender is 0.
int64_t PlayerId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->playerId() : 0;
}

// Sums come back in 64 bits; one above 2147483647 is shown as 2147483647 and a negative one as 0,
// where a plain cast could wrap.
int32_t Clamped(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max())); }

// Turns "no such tab" into an empty list, so the result no longer tells NONE from MAILBOX. The
// callers here ask for the news, report and monster tabs.
std::vector<int64_t> Types(MessageViewTab tab, bool isAll, bool isGroupItem)
{
    return MessageProxy::GetTypesByViewTab(tab, isAll, isGroupItem).value_or(std::vector<int64_t> {});
}

// "type IN (@<name>0, ...)" with the types bound.
Sql TypeIn(Query& query, SqlText name, const std::vector<int64_t>& types)
{
    // Writes the parameters of the query and leaves its text alone, so a caller can use the result
    // while it is still putting that text together. Two calls for one query need different names,
    // or their placeholders would clash.
    for (size_t i = 0; i < types.size(); ++i)
        query.parameters.push_back({ Sql::PlaceholderName(name, i), types[i] });
    return Sql("type IN (") + Sql::Placeholders(name, types.size()) + SqlText(")");
}

// The mails of the types, newest first, for a page (@limit, @offset). Each type's
// newest @limit + @offset are read from the (type, created_at, id) index, so a page costs
// the same however many mails the store holds.
Query NewestOfTypes(const std::vector<int64_t>& types)
{
    // A union of no types would leave an empty subquery, which is not valid SQL; this has the same
    // columns and no rows.
    if (types.empty())
        return { Sql("SELECT * FROM messages WHERE 0"), {} };
    if (types.size() == 1)
        return { Sql("SELECT * FROM messages WHERE type = @type0 ORDER BY created_at DESC, id DESC"), { { "@type0", types.front() } } };
    // From here on the text itself names @limit and @offset, so a query over several types has to
    // run through PageOn, which binds them.
    Query query { Sql("SELECT * FROM ("), {} };
    for (size_t i = 0; i < types.size(); ++i) {
        if (i)
            query.sql += " UNION ALL ";
        // For page 3 the limit is 10 and the offset 20, so each type hands over at most its newest
        // 30: a mail with 30 newer ones of its own type cannot be among the first 30 of the merge.
        // The outer SELECT is needed because SQLite takes no ORDER BY or LIMIT directly on a
        // member of a union.
        query.sql += Sql("SELECT * FROM (SELECT * FROM messages WHERE type = ") + Sql::Placeholder("type", i)
            + SqlText(" ORDER BY created_at DESC, id DESC LIMIT @limit + @offset)");
        query.parameters.push_back({ Sql::PlaceholderName("type", i), types[i] });
    }
    // UNION ALL promises no order, so the merged rows are sorted again. The id settles equal
    // times; without it, mails of the same second could repeat or go missing between pages.
    query.sql += ") ORDER BY created_at DESC, id DESC";
    return query;
}

// The newest mail of each type that has mail.
Query NewestOfEachType(const std::vector<int64_t>& types)
{
    // The rows come in no set order across types, and an empty list of types gives an empty
    // statement, so callers pass at least one type.
    Query query;
    for (size_t i = 0; i < types.size(); ++i) {
        if (i)
            query.sql += " UNION ALL ";
        query.sql += Sql("SELECT * FROM (SELECT * FROM messages WHERE type = ") + Sql::Placeholder("type", i)
            + SqlText(" ORDER BY created_at DESC, id DESC LIMIT 1)");
        query.parameters.push_back({ Sql::PlaceholderName("type", i), types[i] });
    }
    return query;
}

// The mailbox: the newest mail of each conversation and of the messages to the whole
// alliance, newest first. The conversations are found by skipping from one type to the
// next in the type index, so a page costs what the number of conversations does, not
// what the number of mails does.
Query Conversations()
{
    // With @min 100 and stored types 105 and 230, the recursion yields 105, 230 and then NULL,
    // which ends it and is dropped by "kinds". MIN over nothing is NULL too, so a store without
    // conversations ends at once. @toall is added unconditionally; when it has no mail, its id
    // lookup gives NULL and the join drops it.
    return { Sql("WITH RECURSIVE conversations(type) AS ("
                 "SELECT MIN(type) FROM messages WHERE type > @min "
                 "UNION ALL SELECT (SELECT MIN(type) FROM messages WHERE type > conversations.type) FROM conversations "
                 "WHERE conversations.type IS NOT NULL), "
                 "kinds(type) AS (SELECT type FROM conversations WHERE type IS NOT NULL UNION ALL SELECT @toall) "
                 "SELECT m.* FROM kinds JOIN messages AS m ON m.id = "
                 "(SELECT id FROM messages WHERE type = kinds.type ORDER BY created_at DESC, id DESC LIMIT 1) "
                 "ORDER BY m.created_at DESC, m.id DESC"),
        { { "@min", T::MIN_PM_RELATION_ID }, { "@toall", T::ALLIANCE_TOALL } } };
}

// The counts are sums of the kept counts (a row a type, status and sender), so a badge
// costs what the number of types and senders does, not the number of mails.
Query CountOfTypes(const std::vector<int64_t>& types, bool unreadOnly)
{
    // Declared before the text is built because TypeIn adds the parameters to it. SUM over no rows
    // is NULL, hence the IFNULL.
    Query query;
    query.sql = Sql("SELECT IFNULL(SUM(cnt), 0) AS cnt FROM message_counts WHERE ") + TypeIn(query, "type", types);
    if (unreadOnly)
        query.sql += " AND status = 0";
    return query;
}

// A row from a list page carries one record, even for a grouped type; its unread number comes from
// the store by type, not from the records held here.
MessageSummaryPtr Row(ZRClient::MessageContentPtr content)
{
    auto row = std::make_shared<MessageSummaryVO>();
    row->SetContent({ std::move(content) });
    return row;
}

// Nothing is checked for duplicates: appending the same page twice lists its mails twice.
void AppendRows(std::vector<MessageSummaryPtr>& rows, std::vector<ZRClient::MessageContentPtr> list)
{
    for (auto& content : list)
        rows.push_back(Row(std::move(content)));
}

}

// The two flags matter for REPORTS alone, and isAll wins over isGroupItem. MAILBOX gives an empty
// list because its conversations are every type above MIN_PM_RELATION_ID, which no fixed list can
// name; NONE gives no list at all.
std::optional<std::vector<int64_t>> MessageProxy::GetTypesByViewTab(MessageViewTab tab, bool isAll, bool isGroupItem)
{
    switch (tab) {
    case MessageViewTab::NEWS:
        return std::vector<int64_t> { T::SYSTEM };
    case MessageViewTab::REPORTS:
        if (isAll)
            return REPORT_TYPES;
        if (isGroupItem)
            return std::vector<int64_t>(REPORT_TYPES.begin(), REPORT_TYPES.begin() + GROUPED_REPORT_TYPES);
        // This and the grouped slice above cover REPORT_TYPES without overlap, so a report is
        // counted and listed either as a single row or within its group.
        return std::vector<int64_t>(REPORT_TYPES.begin() + GROUPED_REPORT_TYPES, REPORT_TYPES.end());
    case MessageViewTab::MONSTER_REPORT:
        return std::vector<int64_t> { T::MONSTER, T::PVE_REPORT };
    case MessageViewTab::MAILBOX:
        return std::vector<int64_t> {};
    case MessageViewTab::NONE:
        break;
    }
    return std::nullopt;
}

int32_t MessageProxy::CountOn(DbAccess& db, const Query& query)
{
    auto reader = db.ExecuteQuery(query.sql, query.parameters);
    const int64_t count = reader.Read() ? reader.GetInt64("cnt") : 0;
    // Read gives false both for no row and for an error, so the failure is asked for separately.
    // The caller gets 0 in either case; the log tells them apart.
    if (reader.Failed()) {
        ZRLog::PrintfError("MessageProxy: a count failed: " + reader.Error());
        return 0;
    }
    return Clamped(count);
}

std::vector<MessageContentPtr> MessageProxy::ListOn(DbAccess& db, const Query& query) const
{
    auto reader = db.ExecuteQuery(query.sql, query.parameters);
    auto records = GenerateData(reader);
    // Checked after GenerateData, since the rows are read in there. A failure halfway drops the
    // records already made, so a list is complete or empty.
    if (reader.Failed()) {
        ZRLog::PrintfError("MessageProxy: a list failed: " + reader.Error());
        return {};
    }
    return records;
}

std::vector<MessageContentPtr> MessageProxy::PageOn(DbAccess& db, const Query& query, int32_t page) const
{
    // A copy, as the caller's query may be used again. Its text must be one that a LIMIT clause
    // can follow, so it cannot end in a LIMIT of its own.
    Query paged = query;
    paged.sql += " LIMIT @limit OFFSET @offset";
    paged.parameters.push_back({ "@limit", int64_t { COUNT_PER_PAGE } });
    // Pages count from 1: page 3 starts at offset 20, and 0 or a negative page reads as the first.
    // The product is taken in 64 bits so that a large page number cannot overflow.
    paged.parameters.push_back({ "@offset", page < 2 ? int64_t { 0 } : (int64_t { page } - 1) * COUNT_PER_PAGE });
    return ListOn(db, paged);
}

// Mails sent by the player are left out, so writing in a conversation does not raise its own
// badge.
int32_t MessageProxy::UnReadCountOfTypeOn(DbAccess& db, int64_t type)
{
    return CountOn(db, { Sql("SELECT IFNULL(SUM(cnt), 0) AS cnt FROM message_counts WHERE type = @type AND status = 0 AND from_id <> @from_id"),
                           { { "@type", type }, { "@from_id", PlayerId() } } });
}

std::vector<MessageContentPtr> MessageProxy::GetMessageListByQuery(const Query& query, int32_t page)
{
    auto db = DB();
    return db ? PageOn(*db, query, page) : std::vector<MessageContentPtr> {};
}

// Runs the text as it stands, with no page bound; a query that names @limit or @offset belongs in
// GetMessageListByQuery.
std::vector<MessageContentPtr> MessageProxy::GetLatestMessageByQuery(const Query& query)
{
    auto db = DB();
    return db ? ListOn(*db, query) : std::vector<MessageContentPtr> {};
}

// The statement has to name its result column "cnt", which is what CountOn reads. A mailbox that
// cannot be opened counts as 0.
int32_t MessageProxy::GetMessageCountByQuery(const Query& query)
{
    auto db = DB();
    return db ? CountOn(*db, query) : 0;
}

std::vector<MessageContentPtr> MessageProxy::GetGroupedMessageListByType(int64_t type, int32_t page)
{
    return GetMessageListByQuery(NewestOfTypes({ type }), page);
}

// Counts read and unread mails alike, the player's own included.
int32_t MessageProxy::GetMessageCountByType(int64_t type)
{
    return GetMessageCountByQuery({ Sql("SELECT IFNULL(SUM(cnt), 0) AS cnt FROM message_counts WHERE type = @type"), { { "@type", type } } });
}

int32_t MessageProxy::GetUnReadMessageCountByType(int64_t type)
{
    auto db = DB();
    return db ? UnReadCountOfTypeOn(*db, type) : 0;
}

int32_t MessageProxy::GetAllUnReadMessageCount()
{
    // Only mail some tab lists: a badge for mail the player can never open would never clear.
    std::vector<int64_t> listed;
    // MAILBOX is missing here because its list of types is empty; the two conditions on @min and
    // @toall below cover it.
    for (MessageViewTab tab : { MessageViewTab::NEWS, MessageViewTab::REPORTS, MessageViewTab::MONSTER_REPORT }) {
        const auto types = Types(tab, true, false);
        listed.insert(listed.end(), types.begin(), types.end());
    }
    Query query;
    // The brackets around the OR terms matter: AND binds tighter, so without them read mails and
    // the player's own would count for conversations. A row that meets several of the terms is
    // still summed once.
    query.sql = Sql("SELECT IFNULL(SUM(cnt), 0) AS cnt FROM message_counts WHERE status = 0 AND from_id <> @from_id AND (") + TypeIn(query, "type", listed)
        + SqlText(" OR type > @min OR type = @toall)");
    query.parameters.push_back({ "@from_id", PlayerId() });
    query.parameters.push_back({ "@min", T::MIN_PM_RELATION_ID });
    query.parameters.push_back({ "@toall", T::ALLIANCE_TOALL });
    return GetMessageCountByQuery(query);
}

int32_t MessageProxy::GetMessageCountByViewTab(MessageViewTab tab)
{
    switch (tab) {
    case MessageViewTab::NEWS:
    case MessageViewTab::MONSTER_REPORT:
        return GetMessageCountByQuery(CountOfTypes(Types(tab, true, false), false));
    case MessageViewTab::REPORTS: {
        // One row a grouped type that has mail, one a single report.
        Query query;
        // The names "single" and "group" keep @single0 and @group0 apart in one statement. With 25
        // single reports, 40 gathering mails and 3 of one watchtower type the result is 25 + 2 =
        // 27 rows. A grouped type counts as soon as message_counts holds a row for it.
        query.sql = Sql("SELECT (SELECT IFNULL(SUM(cnt), 0) FROM message_counts WHERE ") + TypeIn(query, "single", Types(tab, false, false))
            + SqlText(") + (SELECT COUNT(DISTINCT type) FROM message_counts WHERE ") + TypeIn(query, "group", Types(tab, false, true))
            + SqlText(") AS cnt");
        return GetMessageCountByQuery(query);
    }
    case MessageViewTab::MAILBOX:
        // One for each type, to match Conversations, which lists one row for each.
        return GetMessageCountByQuery({ Sql("SELECT COUNT(DISTINCT type) AS cnt FROM message_counts WHERE type > @min OR type = @toall"),
            { { "@min", T::MIN_PM_RELATION_ID }, { "@toall", T::ALLIANCE_TOALL } } });
    case MessageViewTab::NONE:
        break;
    }
    return 0;
}

int32_t MessageProxy::GetUnReadMessageCountByViewTab(MessageViewTab tab)
{
    switch (tab) {
    case MessageViewTab::NEWS:
    case MessageViewTab::REPORTS:
    case MessageViewTab::MONSTER_REPORT:
        // Counts mails, not rows: a gathering group with five unread mails adds five although the
        // list shows it once.
        return GetMessageCountByQuery(CountOfTypes(Types(tab, true, false), true));
    case MessageViewTab::MAILBOX:
        return GetMessageCountByQuery(
            { Sql("SELECT IFNULL(SUM(cnt), 0) AS cnt FROM message_counts WHERE (type > @min OR type = @toall) AND status = 0 AND from_id <> @from_id"),
                { { "@min", T::MIN_PM_RELATION_ID }, { "@toall", T::ALLIANCE_TOALL }, { "@from_id", PlayerId() } } });
    case MessageViewTab::NONE:
        break;
    }
    return 0;
}

std::vector<MessageSummaryPtr>& MessageProxy::GetSummaryListByViewTab(
    MessageViewTab tab, int32_t total, int32_t page, std::vector<MessageSummaryPtr>& rows)
{
    // The same connection serves every statement of the page, so all its parts come from one
    // database file. When it cannot be opened, the rows stay as they were.
    auto db = DB();
    if (!db)
        return rows;
    switch (tab) {
    case MessageViewTab::NEWS:
    case MessageViewTab::MONSTER_REPORT:
        // Pages are appended as they come and not sorted again, so they have to be asked for in
        // rising order. The total is used by REPORTS alone.
        AppendRows(rows, PageOn(*db, NewestOfTypes(Types(tab, true, false)), page));
        break;
    case MessageViewTab::MAILBOX:
        AppendRows(rows, PageOn(*db, Conversations(), page));
        break;
    case MessageViewTab::REPORTS:
        ReportsUpToPage(*db, total, page, rows);
        break;
    case MessageViewTab::NONE:
        break;
    }
    return rows;
}

void MessageProxy::ReportsUpToPage(DbAccess& db, int32_t total, int32_t page, std::vector<MessageSummaryPtr>& rows) const
{
    // The number of rows due up to this page: with a total of 27, page 2 gives 20 and page 3 gives
    // 27, not 30.
    const int64_t limit = std::min<int64_t>(total, int64_t { page } * COUNT_PER_PAGE);
    const auto singles = Types(MessageViewTab::REPORTS, false, false);
    const auto groups = ListOn(db, NewestOfEachType(Types(MessageViewTab::REPORTS, false, true)));
    // The page is cut from the single reports alone and the groups come on top, so page 1 can
    // bring ten singles and up to three groups.
    auto pageList = PageOn(db, NewestOfTypes(singles), page);
    for (const auto& group : groups) {
        // How many single reports are newer: past the limit, the group belongs to a later
        // page. Counting stops one past the limit.
        Query newer;
        // The LIMIT sits in the subquery because on the COUNT itself it would bound the one result
        // row, not the mails counted.
        newer.sql = Sql("SELECT COUNT(*) AS cnt FROM (SELECT 1 FROM messages WHERE ") + TypeIn(newer, "type", singles)
            + SqlText(" AND created_at > @created_at LIMIT @cap)");
        newer.parameters.push_back({ "@created_at", int64_t { group->created_at } });
        // On page 1 of a long list the limit is 10 and the cap 11: a group with 4 newer singles is
        // shown now, one with 11 or more waits. The floor of 0 keeps the cap positive, as SQLite
        // takes a negative LIMIT for no limit.
        newer.parameters.push_back({ "@cap", std::max<int64_t>(limit, 0) + 1 });
        const int32_t count = CountOn(db, newer);
        // Looks through the rows of earlier pages too, so a grouped type keeps a single row
        // however many pages are loaded.
        auto row = std::find_if(rows.begin(), rows.end(), [&](const MessageSummaryPtr& r) { return r && r->type() == group->type; });
        if (count > limit) {
            if (row != rows.end())
                rows.erase(row);
        } else if (row == rows.end()) {
            pageList.push_back(group);
        } else if ((*row)->contentList().front()->id != group->id) {
            // The row object stays and only its first mail is replaced, so its isCheck and
            // showDelete marks survive a newer mail.
            auto contents = (*row)->contentList();
            contents.front() = group;
            (*row)->SetContent(std::move(contents));
        }
    }
    AppendRows(rows, std::move(pageList));
    // Groups were added behind the singles, and a replaced first mail can move its row, so the
    // whole list is sorted, not just the new page.
    OrderList(rows);
}

// Holds the newest ten mails of the type. The result is not null: a type without mail gives a row
// with no content, whose type() is 0.
MessageSummaryPtr MessageProxy::GetGroupedSummaryByType(int64_t type)
{
    auto row = std::make_shared<MessageSummaryVO>();
    row->SetContent(GetGroupedMessageListByType(type, 1));
    return row;
}

void MessageProxy::OrderList(std::vector<MessageSummaryPtr>& rows)
{
    // Rows without a mail go last.
    std::stable_sort(rows.begin(), rows.end(), [](const MessageSummaryPtr& a, const MessageSummaryPtr& b) {
        const auto* x = a && !a->contentList().empty() ? a->contentList().front().get() : nullptr;
        const auto* y = b && !b->contentList().empty() ? b->contentList().front().get() : nullptr;
        // Two rows without a mail compare as equal; answering true both ways round would break the
        // ordering std::stable_sort requires.
        if (!x || !y)
            return x && !y;
        if (x->created_at != y->created_at)
            return x->created_at > y->created_at;
        // The same tie-break as the SQL order, so sorted rows agree with the order of the pages.
        return x->id > y->id;
    });
}

// The types 3 and 7 give "3,7"; an empty list gives empty text.
std::string MessageProxy::MessageTypesToStrings(const std::vector<int64_t>& types)
{
    std::string text;
    for (size_t i = 0; i < types.size(); ++i)
        text += (i ? "," : "") + std::to_string(types[i]);
    return text;
}
