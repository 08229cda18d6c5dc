// The mailbox's files, its sync with the server, its changes and the rally notices; the
// list queries are in MessageProxyQueries.cpp.
#include "game/social/mail/MessageProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/FileSystem.h"
#include "core/text/Digest.h"
#include "core/utils/IdText.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/DBType.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/war/RallyStatusNotication.h"
#include "net/records/MailRecords.h"
#include <boost/json/serialize.hpp>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>

using ZRClient::MessageContentPtr;

namespace {

// The table "messages", in its column order.
constexpr DbAccess::Column COLUMNS[] = {
    { "id", "integer" }, { "kid", "integer" }, { "category", "integer" }, { "type", "integer" }, { "title", "text" },
    { "content", "text" }, { "reward", "text" }, { "rewardid", "integer" }, { "to_id", "integer" }, { "to_name", "text" },
    { "to_icon", "text" }, { "from_id", "integer" }, { "from_name", "text" }, { "from_icon", "text" }, { "created_at", "integer" },
    { "life_time", "integer" }, { "reward_time", "integer" }, { "status", "integer" },
};

// The value written to the local status column; the two SET_STATUS values below go to the server
// with OnReadMessage.
constexpr int64_t STATUS_READ = 2;
constexpr int32_t SET_STATUS_READ = 2;
constexpr int32_t SET_STATUS_DELETED = -1;

// Version 1: the table and its three indexes, each statement on its own.
bool CreateLayout(DbAccess& db)
{
    // The chain stops at the first statement that fails. The unique index keeps one row for each
    // mail id, which is what makes a mail sent twice a duplicate in InsertMessages.
    return db.CreateTable(MessageProxy::messageTableName, COLUMNS)
        && db.ExecuteNonQuery("CREATE UNIQUE INDEX IF NOT EXISTS index_on_messages_id ON messages (id)")
        && db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS index_on_messages_type ON messages (type)")
        && db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS index_on_messages_created_at ON messages (created_at)");
}

// Version 2: a page of one type, newest first, is read straight from one index, however
// many mails the store holds.
bool AddPageIndex(DbAccess& db)
{
    // Rows of one type lie together in this index, ordered by created_at and then by id, so mails
    // created at the same time still have a fixed order.
    return db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS index_on_messages_type_created_at ON messages (type, created_at, id)");
}

// The kept counts behind the badges: the mails of each (type, status, sender), kept by
// triggers in the statement, so in the transaction, that changes the rows they count. A
// badge sums a few of them instead of counting a million mails. "IS" matches a null as the
// grouping of the rows does.
bool CreateKeptCounts(DbAccess& db)
{
    // Each trigger updates first and inserts only if no row matches. The first mail of type 5,
    // status 1, sender 9 finds nothing to update and inserts a count of 1; the second raises it to
    // 2 and inserts nothing. Deleting both goes 2, 1, 0, and the row at 0 is removed. A changed
    // status takes one from the old key and adds one to the new; the WHEN clause skips updates
    // that leave the key as it was.
    return db.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS message_counts (type integer, status integer, from_id integer, cnt integer NOT NULL)")
        && db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS index_on_message_counts ON message_counts (type, status, from_id)")
        && db.ExecuteNonQuery("CREATE TRIGGER IF NOT EXISTS message_counts_insert AFTER INSERT ON messages BEGIN "
                              "UPDATE message_counts SET cnt = cnt + 1 WHERE type IS NEW.type AND status IS NEW.status AND from_id IS NEW.from_id; "
                              "INSERT INTO message_counts (type, status, from_id, cnt) SELECT NEW.type, NEW.status, NEW.from_id, 1 WHERE NOT EXISTS "
                              "(SELECT 1 FROM message_counts WHERE type IS NEW.type AND status IS NEW.status AND from_id IS NEW.from_id); END")
        && db.ExecuteNonQuery("CREATE TRIGGER IF NOT EXISTS message_counts_delete AFTER DELETE ON messages BEGIN "
                              "UPDATE message_counts SET cnt = cnt - 1 WHERE type IS OLD.type AND status IS OLD.status AND from_id IS OLD.from_id; "
                              "DELETE FROM message_counts WHERE type IS OLD.type AND status IS OLD.status AND from_id IS OLD.from_id AND cnt <= 0; END")
        && db.ExecuteNonQuery("CREATE TRIGGER IF NOT EXISTS message_counts_update AFTER UPDATE OF type, status, from_id ON messages "
                              "WHEN OLD.type IS NOT NEW.type OR OLD.status IS NOT NEW.status OR OLD.from_id IS NOT NEW.from_id BEGIN "
                              "UPDATE message_counts SET cnt = cnt - 1 WHERE type IS OLD.type AND status IS OLD.status AND from_id IS OLD.from_id; "
                              "DELETE FROM message_counts WHERE type IS OLD.type AND status IS OLD.status AND from_id IS OLD.from_id AND cnt <= 0; "
                              "UPDATE message_counts SET cnt = cnt + 1 WHERE type IS NEW.type AND status IS NEW.status AND from_id IS NEW.from_id; "
                              "INSERT INTO message_counts (type, status, from_id, cnt) SELECT NEW.type, NEW.status, NEW.from_id, 1 WHERE NOT EXISTS "
                              "(SELECT 1 FROM message_counts WHERE type IS NEW.type AND status IS NEW.status AND from_id IS NEW.from_id); END");
}

// The kept counts made again from the rows.
bool RebuildKeptCounts(DbAccess& db)
{
    // The old counts go first, or every mail would be counted on top of them. GROUP BY puts nulls
    // in one group, the same match the triggers make with IS.
    return db.ExecuteNonQuery("DELETE FROM message_counts")
        && db.ExecuteNonQuery("INSERT INTO message_counts (type, status, from_id, cnt) "
                              "SELECT type, status, from_id, count(*) FROM messages GROUP BY type, status, from_id");
}

// Version 3: the kept counts, filled from the mails the file holds.
bool AddKeptCounts(DbAccess& db) { return CreateKeptCounts(db) && RebuildKeptCounts(db); }

// Whether the kept counts are whole: their three triggers are there, and together they
// count every mail (a count of the id index, a few milliseconds at a million mails).
bool KeptCountsWhole(DbAccess& db)
{
    // The answer is 1 or 0. In an empty store the sum has no rows and is null, so IFNULL turns it
    // into 0 and the totals match. With 10 mails and counts adding up to 9 the answer is 0.
    const auto answer = db.ExecuteScalar("SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name IN "
                                         "('message_counts_insert', 'message_counts_delete', 'message_counts_update')) = 3 "
                                         "AND (SELECT count(*) FROM messages) = (SELECT IFNULL(sum(cnt), 0) FROM message_counts) "
                                         "AND NOT EXISTS (SELECT 1 FROM message_counts WHERE cnt <= 0)");
    // A failed query or an answer that is no integer counts as not whole, which leads to a repair.
    const int64_t* whole = answer ? std::get_if<int64_t>(&*answer) : nullptr;
    return whole && *whole == 1;
}

// The steps from one version to the next, run in order in the transaction that brings a
// file up to date and stamps it.
struct SchemaStep {
    // The version the file has once run and stamp have both succeeded.
    int64_t version;
    bool (*run)(DbAccess&);
    SqlText stamp;
};
// A new file has user_version 0 and takes all three steps; a file of version 1 skips the first and
// runs the other two. The order matters: the later steps need the table made by the first.
constexpr SchemaStep SCHEMA_STEPS[] = {
    { 1, CreateLayout, "PRAGMA user_version = 1" },
    { 2, AddPageIndex, "PRAGMA user_version = 2" },
    { 3, AddKeptCounts, "PRAGMA user_version = 3" },
};
// Adding a step without raising SCHEMA_VERSION, or the reverse, stops the build.
static_assert(static_cast<int64_t>(std::size(SCHEMA_STEPS)) == MessageProxy::SCHEMA_VERSION
    && SCHEMA_STEPS[std::size(SCHEMA_STEPS) - 1].version == MessageProxy::SCHEMA_VERSION);

// The mail's content as the table holds it: the Base64 decoded. A content that is no
// Base64 is stored empty, so the rest of the mail is still listed.
std::string DecodedContent(const ZRServer::ApiMessageVO& mail)
{
    if (auto text = Utils::Base64ToString(mail.content))
        return std::move(*text);
    ZRLog::PrintfWarning("mail " + std::to_string(mail.id) + ": its content is no Base64, stored empty");
    return {};
}

// The rewards as JSON text when the server sent an object; empty otherwise.
std::string RewardText(const ZRServer::ApiMessageVO& mail)
{
    // A null, an array or any other JSON value that is no object gives the empty text too.
    return mail.reward_list.is_object() ? boost::json::serialize(mail.reward_list) : std::string();
}

// Gives 0 while there is no player; the sync key's name is then built with 0.
int32_t PlayerId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->playerId() : 0;
}

// Clamps instead of cutting bits off: 3000000000 becomes 2147483647, where a plain cast would give
// a negative number.
int32_t Int32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}

void MessageProxy::CreateDirectory() { FileSystem::CreateCacheDir(FileSystem::sub_sqlite_msg()); }

// Opens the file at most twice. A file that must be rebuilt is deleted once and opened anew; if
// that does not end in Ready, the caller gets false.
bool MessageProxy::CreateMessageTable()
{
    const std::string path = FileSystem::file_sqlite_msg();
    Schema schema = OpenSchema(path);
    if (schema == Schema::Rebuild) {
        ZRLog::PrintfError("MessageProxy: the local mail database is made again, from the server");
        // This removes the folder as well as the sync key, so the directory has to be made again
        // before the second opening.
        CleanMessageDB();
        CreateDirectory();
        schema = OpenSchema(path);
    }
    if (schema != Schema::Ready)
        return false;
    // Set only for a ready file. Prepare compares this path to tell whether the work is already
    // done.
    m_prepared = path;
    return true;
}

// Checks the file and brings it to SCHEMA_VERSION. Ready means it can be used, Unusable means this
// attempt failed but the file is kept, and Rebuild tells CreateMessageTable to delete the file and
// start over.
MessageProxy::Schema MessageProxy::OpenSchema(const std::string& path)
{
    const auto db = DbAccess::GetInstance(path, DBType::MESSAGE);
    if (!db->IsOpen())
        return Schema::Unusable;
    // A file that is not a database fails here, logged with the library's reason.
    const auto stored = db->ExecuteScalar("PRAGMA user_version");
    const int64_t* version = stored ? std::get_if<int64_t>(&*stored) : nullptr;
    if (!version)
        return Schema::Unusable;
    // The counts are checked only at the current version; an older file gets them filled by the
    // last step below.
    if (*version == SCHEMA_VERSION)
        return KeptCountsWhole(*db) ? Schema::Ready : RepairKeptCounts(*db);
    if (*version > SCHEMA_VERSION) {
        ZRLog::PrintfError("MessageProxy: the local mail database is of version " + std::to_string(*version) + ", newer than this client's "
            + std::to_string(SCHEMA_VERSION));
        return Schema::Rebuild;
    }
    // The steps and their stamps share one transaction. A return before Commit leaves none of them
    // committed, so a file is never stamped with a version whose step is incomplete.
    auto transaction = db->BeginTransaction();
    if (!transaction.Active())
        return Schema::Unusable;
    // A file made anew (lost or deleted) holds none of the mails the sync key counts as stored.
    const auto tables = db->ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'messages'");
    const int64_t* found = tables ? std::get_if<int64_t>(&*tables) : nullptr;
    // Looked up before the steps run, because the first one creates the table and the answer would
    // then always be one. If the query fails, the table counts as old and the sync key stays.
    const bool newTable = found && *found == 0;
    for (const SchemaStep& step : SCHEMA_STEPS) {
        if (step.version <= *version)
            continue;
        if (!step.run(*db) || !db->ExecuteNonQuery(step.stamp)) {
            // Only in use by another connection: the next operation tries again.
            if (db->Locked())
                return Schema::Unusable;
            ZRLog::PrintfError("MessageProxy: the local mail database cannot be brought from version " + std::to_string(*version) + " to "
                + std::to_string(step.version));
            return Schema::Rebuild;
        }
    }
    if (!transaction.Commit())
        return Schema::Unusable;
    // With a stored key of 500 and an empty table, the next request would start after mail 500 and
    // the earlier mails would stay missing. The key is dropped only after the commit, so a failed
    // upgrade leaves it alone.
    if (newTable && GetLocalMaxId() != 0) {
        ZRLog::PrintfWarning("MessageProxy: the local mail database is new; the sync starts again from the first mail");
        DeleteLocalMaxIds();
    }
    return Schema::Ready;
}

// Brings back lost triggers and recounts from the rows. The CREATE statements leave existing parts
// as they are, so the same function serves the upgrade and the repair.
MessageProxy::Schema MessageProxy::RepairKeptCounts(DbAccess& db)
{
    ZRLog::PrintfWarning("MessageProxy: the kept mail counts are not whole; they are counted again from the mails");
    auto transaction = db.BeginTransaction();
    if (transaction.Active() && AddKeptCounts(db) && transaction.Commit())
        return Schema::Ready;
    // A lock passes, so the file is kept for a later try. Without this test a busy file would be
    // reported as Rebuild and deleted with its mails.
    if (db.Locked())
        return Schema::Unusable;
    ZRLog::PrintfError("MessageProxy: the kept mail counts cannot be counted again");
    return Schema::Rebuild;
}

void MessageProxy::OnRemove()
{
    // The connection lives as long as the mailbox.
    DbAccess::Clear(DBType::MESSAGE);
    // With the path emptied, the next Prepare opens the file and checks its schema again.
    m_prepared.clear();
}

// Drops the gathered mails, the connection, the files and the sync key together. A leftover batch
// or key would make the next sync skip mails that are no longer stored.
void MessageProxy::CleanMessageDB()
{
    m_sync.reset();
    // The connection is closed before its file is deleted.
    DbAccess::Clear(DBType::MESSAGE);
    m_prepared.clear();
    if (!FileSystem::DeletePlayerSqliteDir())
        ZRLog::PrintfWarning("MessageProxy: cannot delete the local mail folder");
    // The key goes even if the folder could not be deleted: the mails then arrive again, and those
    // still stored are met as duplicates.
    DeleteLocalMaxIds();
}

void MessageProxy::ChangeDB()
{
    CreateDirectory();
    CreateMessageTable();
    // The list mediator answers this notification by counting its badges again.
    DefaultNotication::Send(DefaultNotication::MESSAGE_DELETE);
}

// Runs before every use of the database through DB() and before a sync request. Once the current
// file is ready it costs a path comparison and a look for the file.
bool MessageProxy::Prepare()
{
    // A player still in the tutorial starts every lifetime of the proxy with no mail.
    if (!m_tutorialChecked) {
        // Raised before the clean, so the check is made once for each proxy object whatever its
        // result.
        m_tutorialChecked = true;
        if (!PlayerProxy::FTEComplete())
            CleanMessageDB();
    }
    // A file lost while the client runs is made again, with its key, before the next use;
    // the connection still open on it would write into a file nobody finds again.
    if (m_prepared == FileSystem::file_sqlite_msg() && FileSystem::IsFileExists(m_prepared))
        return true;
    // Reached when the path has changed, the file is gone or no file is ready yet. The old
    // connection is closed before another file is opened.
    DbAccess::Clear(DBType::MESSAGE);
    CreateDirectory();
    return CreateMessageTable();
}

// Gives null when the file cannot be prepared or opened, so each caller has to test the result.
std::shared_ptr<DbAccess> MessageProxy::DB()
{
    if (!Prepare())
        return nullptr;
    auto db = DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE);
    return db->IsOpen() ? db : nullptr;
}

std::string MessageProxy::LocalMaxIdKey() const
{
    // Player 42 with kid 7 gets "ZRMessageMaxID_42_7", so each pair keeps its own sync position.
    return "ZRMessageMaxID_" + std::to_string(PlayerId()) + "_" + std::to_string(ZRGameVO::write_kid());
}

int64_t MessageProxy::GetLocalMaxId() const
{
    // A missing key or a text that is no number reads as 0, which starts the sync from the first
    // mail.
    return ParseIdText<int64_t>(engine::PlayerPrefs::GetString(LocalMaxIdKey())).value_or(0);
}

// Stored as text, so the 64-bit id keeps its full range.
void MessageProxy::SetLocalMaxId(int64_t id) const { engine::PlayerPrefs::SetString(LocalMaxIdKey(), std::to_string(id)); }

void MessageProxy::DeleteLocalMaxIds() const { engine::PlayerPrefs::DeleteKey(LocalMaxIdKey()); }

void MessageProxy::RequestMessages()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The tutorial clean goes before the key is read.
    Prepare();
    // The reply looks the proxy up again instead of capturing this, so an answer that comes after
    // the proxy is gone is dropped. On an error nothing is done: mails gathered so far stay in
    // m_sync, and a later request goes on from their largest id.
    net->OnRequestMessage(
        SyncKey(),
        [](const ZRServer::ReceiveMessageVO& reply) {
            if (auto self = Instance())
                self->ReceiveMessages(reply);
        },
        [](const NetProxy::Error&) { });
}

// Mails gathered over several replies, so that they can be written in one transaction.
struct MessageProxy::SyncBatch {
    std::string path; // the database file the mails came for
    std::vector<ZRServer::ApiMessageVO> mails;
    // The largest accepted id among the mails, 0 while there is none.
    int64_t largest { 0 };
};

// The id the next request starts from. With 100 stored and a waiting batch that reaches 300 it is
// 300, so the mails held in memory are not requested twice. A batch for another file is left out.
int64_t MessageProxy::SyncKey() const
{
    const int64_t stored = GetLocalMaxId();
    if (!m_sync || m_sync->path != FileSystem::file_sqlite_msg())
        return stored;
    return std::max(stored, m_sync->largest);
}

// Writes the gathered mails and reports whether the sync may go on; having nothing to store counts
// as success.
bool MessageProxy::StoreSyncBatch()
{
    // Moving the pointer out empties m_sync before the write. If the write fails, SyncKey falls
    // back to the stored id and the same mails are requested again.
    const auto batch = std::move(m_sync);
    // Mails for another player's or kingdom's file are dropped: its key never moved over
    // them, so its next sync asks for them again.
    if (!batch || batch->mails.empty() || batch->path != FileSystem::file_sqlite_msg())
        return true;
    const bool stored = InsertMessages(batch->mails);
    // Sent after a partial failure too, since the mails that did store are kept and can be listed.
    DefaultNotication::Send(DefaultNotication::MESSAGE_DOWNLOAD);
    return stored;
}

// Takes one reply into the batch, stores the batch when it is large enough or the sync has reached
// its end, and requests the next page if there may be one.
void MessageProxy::ReceiveMessages(const ZRServer::ReceiveMessageVO& reply)
{
    // A reply without a list is treated like one with an empty list.
    const size_t count = reply.list ? reply.list->size() : 0;
    // Taken before the mails are added, to tell afterwards whether this reply moved the key.
    const int64_t before = SyncKey();
    if (count == 0) {
        ZRLog::PrintfError("Unexpected Response: Server Returned Empty Message List !!!");
    } else {
        const std::string path = FileSystem::file_sqlite_msg();
        // A batch gathered for another file is replaced, so one batch never mixes mails of two
        // files.
        if (!m_sync || m_sync->path != path)
            m_sync = std::make_shared<SyncBatch>(SyncBatch { path, {}, 0 });
        size_t refused = 0;
        for (const auto& mail : *reply.list) {
            // An accepted id moves the sync key, so a single far too large one would make the sync
            // pass over all the mails below it.
            if (mail.id <= 0 || mail.id > MAX_MAIL_ID) {
                // Only the first refused id is logged by itself. Five refused mails give two
                // lines: that id, and the total of 5.
                if (refused++ == 0)
                    ZRLog::PrintfWarning("MessageProxy: mail id " + std::to_string(mail.id) + " is outside the ids a mail can have, refused");
                continue;
            }
            m_sync->mails.push_back(mail);
            m_sync->largest = std::max(m_sync->largest, mail.id);
        }
        if (refused > 1)
            ZRLog::PrintfWarning("MessageProxy: " + std::to_string(refused) + " mails of the reply refused for their ids");
    }
    ZRLog::Printf("Message.list.Count ===== " + std::to_string(count));
    // Asking again from an id that did not move would get the same mails for ever.
    const bool more = count >= COUNT_PER_REQUEST && SyncKey() > before;
    // An empty reply lands here as well, so the mails gathered from earlier replies are still
    // written.
    if (!more || (m_sync && m_sync->mails.size() >= MAILS_PER_TRANSACTION)) {
        // A batch that did not store is asked for again at the next trigger.
        if (!StoreSyncBatch())
            return;
    }
    // The next request reads the key again: from the batch if it is still waiting, from the stored
    // id if it was just written.
    if (more)
        RequestMessages();
}

// Writes the mails in one transaction and moves the stored key only if every one of them is in the
// table, newly or as a duplicate.
bool MessageProxy::InsertMessages(const std::vector<ZRServer::ApiMessageVO>& list)
{
    int64_t largest = 0;
    bool complete = false;
    {
        auto db = DB();
        if (!db)
            return false;
        const int64_t kid = ZRGameVO::write_kid();
        auto transaction = db->BeginTransaction();
        complete = transaction.Active();
        for (const auto& mail : list) {
            if (!complete)
                break;
            // The values follow the order of COLUMNS, and the array takes its size from there. A
            // column added or moved there needs the same change here, or the values land in the
            // wrong columns.
            const std::array<DbAccess::Value, std::size(COLUMNS)> values {
                mail.id, kid, int64_t { mail.channel }, mail.type, mail.title, DecodedContent(mail), RewardText(mail), int64_t { 0 },
                int64_t { mail.to_id }, mail.to_name, std::to_string(mail.to_icon), int64_t { mail.from_id }, mail.from_name,
                std::to_string(mail.from_icon), int64_t { mail.send_time }, int64_t { mail.life_time }, int64_t { mail.reward_time },
                int64_t { mail.status },
            };
            // A row already stored is a Duplicate and stays as it is. After a failure the
            // rest is asked for again, so it is not tried (each try could wait out a lock).
            if (db->InsertIntoSpecific(messageTableName, COLUMNS, values) == DbAccess::Insert::Failed)
                complete = false;
            largest = std::max(largest, mail.id);
        }
        // What did store is kept: it comes back as duplicates next time.
        complete = transaction.Commit() && complete;
    }
    if (!complete) {
        ZRLog::PrintfError("mails could not all be stored; the next sync asks for them again");
        return false;
    }
    // The key never moves back: a list that ends at 80 leaves a stored 100 as it is. This comes
    // after the commit, so the key does not count mails that are not on disk.
    if (GetLocalMaxId() < largest)
        SetLocalMaxId(largest);
    return true;
}

// Builds one record for each row, reading columns by name. Rows whose type the factory has no
// content for are left out, so the result can be shorter than the page read.
std::vector<MessageContentPtr> MessageProxy::GenerateData(DbAccess::Reader& reader) const
{
    std::vector<MessageContentPtr> records;
    while (reader.Read()) {
        const int64_t type = reader.GetInt64("type");
        auto vo = MessageContentFactory::Create(MessageContentType::ContentKind(type));
        if (!vo)
            continue;
        vo->id = reader.GetInt64("id");
        vo->kid = Int32(reader.GetInt64("kid"));
        // The record keeps the row's own type, not the content kind that chose its class.
        vo->type = type;
        vo->title(reader.GetString("title"));
        vo->content(reader.GetString("content"));
        vo->reward(reader.GetString("reward"));
        vo->rewardid = Int32(reader.GetInt64("rewardid"));
        vo->to_id = Int32(reader.GetInt64("to_id"));
        vo->to_name = reader.GetString("to_name");
        vo->to_icon = reader.GetString("to_icon");
        vo->from_id = Int32(reader.GetInt64("from_id"));
        vo->from_name = reader.GetString("from_name");
        vo->from_icon = reader.GetString("from_icon");
        // The columns are read as 64-bit values while these fields go through Int32, so a value
        // out of range ends at the limit instead of wrapping.
        vo->created_at = Int32(reader.GetInt64("created_at"));
        vo->life_time = Int32(reader.GetInt64("life_time"));
        vo->reward_time = Int32(reader.GetInt64("reward_time"));
        vo->status = Int32(reader.GetInt64("status"));
        records.push_back(std::move(vo));
    }
    return records;
}

// Makes the record straight from a server mail, with the same conversions InsertMessages applies:
// decoded content, rewards as text, icons as text and a rewardid of 0. Gives null when the factory
// has no content for the type.
MessageContentPtr MessageProxy::GenerateData(const ZRServer::ApiMessageVO& mail) const
{
    auto vo = MessageContentFactory::Create(MessageContentType::ContentKind(mail.type));
    if (!vo)
        return nullptr;
    vo->id = mail.id;
    vo->kid = ZRGameVO::write_kid();
    vo->type = mail.type;
    vo->title(mail.title);
    vo->content(DecodedContent(mail));
    vo->reward(RewardText(mail));
    vo->rewardid = 0;
    vo->to_id = mail.to_id;
    vo->to_name = mail.to_name;
    vo->to_icon = std::to_string(mail.to_icon);
    vo->from_id = mail.from_id;
    vo->from_name = mail.from_name;
    vo->from_icon = std::to_string(mail.from_icon);
    vo->created_at = mail.send_time;
    vo->life_time = mail.life_time;
    vo->reward_time = mail.reward_time;
    vo->status = mail.status;
    return vo;
}

// Marks rows read in the table, in the rows themselves and on the server. Rows with nothing unread
// are passed over, and if no row is left neither the server nor the listeners hear of it.
void MessageProxy::ReadMessages(const std::vector<ZRClient::MessageSummaryPtr>& rows)
{
    // These lists are members that still hold the ids of the last read or delete call.
    ids_to_read.clear();
    types_to_read.clear();
    bool changed = false;
    {
        auto db = DB();
        // A transaction needs a connection, so it stays empty when there is no database.
        std::optional<DbAccess::Transaction> transaction;
        if (db)
            transaction.emplace(db->BeginTransaction());
        bool written = db && transaction->Active();
        const std::array<DbAccess::Value, 1> read { STATUS_READ };
        static constexpr SqlText STATUS[] = { "status" };
        for (const auto& row : rows) {
            if (!row || row->contentList().empty() || !row->contentList().front())
                continue;
            if (row->IsGrouped()) {
                const int64_t type = row->type();
                // A grouped row shows one entry for many mails, so the unread count of the whole
                // type decides, not the entry's own state. Without a database that count is
                // unknown and the row is passed over.
                if (!db || UnReadCountOfTypeOn(*db, type) == 0)
                    continue;
                types_to_read.push_back(type);
                const DbAccess::Parameter of[] = { { "@type", type } };
                // One statement marks every mail of the type. The update stands left of written,
                // so an earlier failure does not skip it, yet written stays false and prevents the
                // commit.
                written = db->UpdateIntoSpecific(messageTableName, STATUS, read, Sql("type = @type"), of) && written;
            } else {
                const auto& first = row->contentList().front();
                if (!first->isNew())
                    continue;
                ids_to_read.push_back(first->id);
                const DbAccess::Parameter of[] = { { "@id", first->id } };
                // Without a database written is false, but the mail is still marked in memory and
                // reported to the server.
                written = db && db->UpdateIntoSpecific(messageTableName, STATUS, read, Sql("id = @id"), of) && written;
            }
            row->readAll();
            changed = true;
        }
        // Commit is tried only if each write succeeded, so the local changes are kept together or
        // not at all. If no row changed there is nothing to commit.
        if (db && changed && !(written && transaction->Commit()))
            ZRLog::PrintfError("MessageProxy: marking mails read failed, nothing was changed in the local mail database");
    }
    if (!changed)
        return;
    if (auto net = NetProxy::Instance())
        net->OnReadMessage(ids_to_read, types_to_read, SET_STATUS_READ);
    // Sent after the block above has closed the transaction, so listeners that count unread mails
    // see the committed rows.
    DefaultNotication::Send(DefaultNotication::MESSAGE_READ);
}

// Works like ReadMessages, but takes every row that has content, whether read or not.
void MessageProxy::DeleteMessages(const std::vector<ZRClient::MessageSummaryPtr>& rows)
{
    ids_to_read.clear();
    types_to_read.clear();
    {
        auto db = DB();
        std::optional<DbAccess::Transaction> transaction;
        if (db)
            transaction.emplace(db->BeginTransaction());
        bool written = db && transaction->Active();
        for (const auto& row : rows) {
            if (!row || row->contentList().empty() || !row->contentList().front())
                continue;
            if (row->IsGrouped()) {
                static constexpr SqlText TYPE[] = { "type" };
                const std::array<DbAccess::Value, 1> type { row->type() };
                types_to_read.push_back(row->type());
                // Deleting by the type column removes every mail of the type, not just those the
                // row holds. The delete trigger lowers the kept counts in the same transaction.
                written = db && db->DeleteIntoSpecific(messageTableName, TYPE, type) && written;
            } else {
                static constexpr SqlText ID[] = { "id" };
                const std::array<DbAccess::Value, 1> id { row->contentList().front()->id };
                ids_to_read.push_back(row->contentList().front()->id);
                written = db && db->DeleteIntoSpecific(messageTableName, ID, id) && written;
            }
        }
        if (db && !(written && transaction->Commit()))
            ZRLog::PrintfError("MessageProxy: deleting mails failed, nothing was changed in the local mail database");
    }
    // The server gets the same lists through the same call as for reading; the status value tells
    // the two apart.
    if (auto net = NetProxy::Instance())
        net->OnReadMessage(ids_to_read, types_to_read, SET_STATUS_DELETED);
    DefaultNotication::Send(DefaultNotication::MESSAGE_DELETE);
}

// Writes the value to the mail's reward_time column. It changes the local table only and sends no
// notification.
void MessageProxy::UpdateMessageRewardStatus(int64_t id, int32_t value)
{
    static constexpr SqlText REWARD_TIME[] = { "reward_time" };
    const std::array<DbAccess::Value, 1> values { int64_t { value } };
    const DbAccess::Parameter of[] = { { "@id", id } };
    auto db = DB();
    if (db && !db->UpdateIntoSpecific(messageTableName, REWARD_TIME, values, Sql("id = @id"), of))
        ZRLog::PrintfError("MessageProxy: the reward state of mail " + std::to_string(id) + " could not be stored");
}

// Changing the status also moves the mail between the kept counts through the update trigger. No
// notification is sent, so this call alone does not refresh the badges.
void MessageProxy::UpdateMessageStatus(int64_t id, int32_t status)
{
    static constexpr SqlText STATUS[] = { "status" };
    const std::array<DbAccess::Value, 1> values { int64_t { status } };
    const DbAccess::Parameter of[] = { { "@id", id } };
    auto db = DB();
    if (db && !db->UpdateIntoSpecific(messageTableName, STATUS, values, Sql("id = @id"), of))
        ZRLog::PrintfError("MessageProxy: the state of mail " + std::to_string(id) + " could not be stored");
}

// Sends the waiting notices once; further calls do nothing while the flag is set.
void MessageProxy::NotifyRallyInfo()
{
    if (isSendUiNotifies)
        return;
    isSendUiNotifies = true;
    // The queue is emptied before the first notice goes out, so a listener that adds a notice does
    // not change the list being walked.
    for (const auto& notice : std::exchange(uiNotifies, {}))
        SendRallyNotification(notice);
}

namespace {

// The notifications a broadcast's notice may name; the notice is server text, which must
// never choose any other notification (such as the scene's own).
constexpr std::array<std::string_view, 7> RALLY_NOTICES { RallyStatusNotication::RALLY_ATTACK_NOTIFICATION,
    RallyStatusNotication::RALLY_DEFEND_NOTIFICATION, RallyStatusNotication::RALLY_ATTACK_START_NOTIFICATION,
    RallyStatusNotication::RALLY_DEFEND_START_NOTIFICATION, RallyStatusNotication::RALLY_ATTACK_CANCEL_NOTIFICATION,
    RallyStatusNotication::RALLY_DEFEND_CANCEL_NOTIFICATION, RallyStatusNotication::FIGHT_ICE_FALIED_NOTIFACTION };

}

// Turns a broadcast's text into a notification. Text that begins with "rally" may carry fields
// after commas; any other text is taken whole as the name.
void MessageProxy::SendRallyNotification(const std::string& notice)
{
    const auto comma = notice.find(',');
    const bool rally = notice.rfind("rally", 0) == 0;
    // A notice shaped like "rallyA,7" is looked up as "rallyANotification". Without a comma,
    // substr takes the whole text. A notice that does not begin with "rally" keeps its commas, so
    // one with fields matches no known name.
    const std::string named = (rally ? notice.substr(0, comma) : notice) + "Notification";
    if (std::find(RALLY_NOTICES.begin(), RALLY_NOTICES.end(), named) == RALLY_NOTICES.end()) {
        constexpr size_t SHOWN = 64;
        // The text comes from the server and can have any length, so the log shows at most its
        // first 64 characters.
        ZRLog::PrintfWarning("MessageProxy: a rally notice of no known kind, dropped: \"" + notice.substr(0, SHOWN) + "\"");
        return;
    }
    if (!rally) {
        SendNotification(std::make_shared<RallyStatusNotication>(notice + "Notification", std::vector<std::string> {}, notice));
        return;
    }
    // A rally notice without fields is sent with its name alone, without parts or the original
    // text.
    if (comma == std::string::npos) {
        SendNotification(std::make_shared<RallyStatusNotication>(notice + "Notification"));
        return;
    }
    const std::string name = notice.substr(0, comma) + "Notification";
    std::vector<std::string> parts;
    // Splits at every comma and keeps empty fields: "rallyA,7,,9" gives "rallyA", "7", "" and "9".
    // The name stays as part 0, so the first field is part 1.
    for (size_t from = 0;;) {
        const auto at = notice.find(',', from);
        parts.push_back(notice.substr(from, at == std::string::npos ? std::string::npos : at - from));
        // The last part runs to the end of the text; a comma at the very end gives one more, empty
        // part.
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    SendNotification(std::make_shared<RallyStatusNotication>(name, std::move(parts), notice));
}
