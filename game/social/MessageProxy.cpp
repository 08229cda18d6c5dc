/*
 * Syncs mails from the server into a local SQLite table, counts the unread ones and sends out
 * rally notices. RequestMessages asks for mails from the highest stored id, ReceiveMessages stores
 * the reply through InsertMessages and asks again while full pages arrive. The highest id lives in
 * PlayerPrefs, outside the database, and moves only after a batch is completely stored. Database
 * work starts with DB(), which opens the connection and prepares the table when needed.
 */
#include "game/social/MessageProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/FileSystem.h"
#include "core/text/Digest.h"
#include "core/utils/IdText.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/DbAccess.h"
#include "game/war/RallyStatusNotication.h"
#include "net/records/MailRecords.h"
#include <boost/json/serialize.hpp>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

// The table "messages", in its column order.
constexpr DbAccess::Column COLUMNS[] = {
    { "id", "integer" }, { "kid", "integer" }, { "category", "integer" }, { "type", "integer" }, { "title", "text" },
    { "content", "text" }, { "reward", "text" }, { "rewardid", "integer" }, { "to_id", "integer" }, { "to_name", "text" },
    { "to_icon", "text" }, { "from_id", "integer" }, { "from_name", "text" }, { "from_icon", "text" }, { "created_at", "integer" },
    { "life_time", "integer" }, { "reward_time", "integer" }, { "status", "integer" },
};

// The mail's content as the table holds it: the Base64 decoded. A content that is no
// Base64 is stored empty, so the rest of the mail is still listed.
std::string DecodedContent(const ZRServer::ApiMessageVO& mail)
{
    if (auto text = Utils::Base64ToString(mail.content))
        return *text;
    ZRLog::PrintfWarning("mail " + std::to_string(mail.id) + ": its content is no Base64, stored empty");
    return {};
}

// The rewards as JSON text when the server sent an object; empty otherwise.
std::string RewardText(const ZRServer::ApiMessageVO& mail)
{
    return mail.reward_list.is_object() ? boost::json::serialize(mail.reward_list) : std::string();
}

// Without a registered player this is 0, which then also goes into the key of the highest id.
int32_t PlayerId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->playerId() : 0;
}

}

int32_t MessageProxy::GetAllUnReadMessageCount()
{
    auto db = DB();
    if (!db)
        return 0;
    // Mails the player sent are left out of the unread count.
    const DbAccess::Parameter sender[] = { { "@from_id", int64_t { PlayerId() } } };
    const auto count = db->ExecuteScalar("SELECT COUNT(*) FROM messages WHERE status = 0 AND from_id <> @from_id", sender);
    const auto* n = count ? std::get_if<int64_t>(&*count) : nullptr;
    return n ? static_cast<int32_t>(std::clamp<int64_t>(*n, 0, INT32_MAX)) : 0;
}

void MessageProxy::NotifyRallyInfo()
{
    if (m_rallyNotified)
        return;
    // Set before sending, and the list is emptied by the exchange, so a handler that calls back in
    // here sends nothing twice.
    m_rallyNotified = true;
    for (const auto& notice : std::exchange(rallyNotices, {}))
        SendRallyNotification(notice);
}

void MessageProxy::SendRallyNotification(const std::string& notice)
{
    // The kind is the text before the first comma, or the whole notice without one: "rally,12,3"
    // gives the name "rallyNotification" and the parts "rally", "12" and "3". A kind that does not
    // begin with "rally" is sent with no parts and the notice unsplit.
    const auto comma = notice.find(',');
    const std::string kind = notice.substr(0, comma);
    const std::string name = kind + "Notification";
    if (kind.rfind("rally", 0) != 0) {
        SendNotification(std::make_shared<RallyStatusNotication>(name, std::vector<std::string> {}, notice));
        return;
    }
    if (comma == std::string::npos) {
        SendNotification(std::make_shared<RallyStatusNotication>(name));
        return;
    }
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const auto at = notice.find(',', from);
        // The kind itself is the first part, and empty parts are kept: "rally,,3" gives three
        // parts, the second empty.
        parts.push_back(notice.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    SendNotification(std::make_shared<RallyStatusNotication>(name, std::move(parts), notice));
}

void MessageProxy::RequestMessages()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    net->OnRequestMessage(
        GetLocalMaxId(),
        [](const ZRServer::ReceiveMessageVO& reply) {
            // Looked up again when the reply arrives instead of capturing this, as the proxy may
            // be gone by then.
            if (auto self = Instance())
                self->ReceiveMessages(reply);
        },
        [](const NetProxy::Error&) { });
}

void MessageProxy::ReceiveMessages(const ZRServer::ReceiveMessageVO& reply)
{
    const size_t count = reply.list ? reply.list->size() : 0;
    // Read before InsertMessages, which may move it; the comparison below needs the old value.
    const int64_t before = GetLocalMaxId();
    bool stored = false;
    if (count == 0) {
        ZRLog::PrintfError("Unexpected Response: Server Returned Empty Message List !!!");
    } else {
        stored = InsertMessages(*reply.list);
        DefaultNotication::Send(DefaultNotication::MESSAGE_DOWNLOAD);
    }
    ZRLog::Printf("Message.list.Count ===== " + std::to_string(count));
    // Asking again from an id that did not move would get the same mails for ever.
    if (count >= COUNT_PER_REQUEST && stored && GetLocalMaxId() > before)
        RequestMessages();
}

// Stores one page in a single transaction and returns true only when every mail is in the table. A
// Duplicate counts as stored, so a page received twice does no harm.
bool MessageProxy::InsertMessages(const std::vector<ZRServer::ApiMessageVO>& list)
{
    auto db = DB();
    if (!db)
        return false;
    const int64_t kid = ZRGameVO::write_kid();
    int64_t largest = 0;
    bool complete = db->BeginTransaction();
    for (const auto& mail : list) {
        // The values must follow the order of COLUMNS. Too many would not compile, but a missing
        // one at the end would go unnoticed and be stored as the integer 0.
        const std::array<DbAccess::Value, std::size(COLUMNS)> values {
            mail.id, kid, int64_t { mail.channel }, mail.type, mail.title, DecodedContent(mail), RewardText(mail), int64_t { 0 },
            int64_t { mail.to_id }, mail.to_name, std::to_string(mail.to_icon), int64_t { mail.from_id }, mail.from_name,
            std::to_string(mail.from_icon), int64_t { mail.send_time }, int64_t { mail.life_time }, int64_t { mail.reward_time },
            int64_t { mail.status },
        };
        if (db->InsertIntoSpecific("messages", COLUMNS, values) == DbAccess::Insert::Failed)
            complete = false;
        // Taken over the whole list, so the mails need not come sorted by id.
        largest = std::max(largest, mail.id);
    }
    // Commit stands first so that it runs even when a row failed: the rows that went in are kept,
    // and the next sync meets them as duplicates.
    complete = db->Commit() && complete;
    // The connection is closed after each batch; the next DB() opens it again.
    db->CloseSqlConnection();
    if (!complete) {
        ZRLog::PrintfError("mails could not all be stored; the next sync asks for them again");
        return false;
    }
    // The id only moves forward, so a reply with older mails cannot make the next request start
    // further back.
    if (GetLocalMaxId() < largest)
        SetLocalMaxId(largest);
    return true;
}

// Builds the record straight from the server's mail, with the same decoding of content and rewards
// as the table row gets.
ZRClient::MessageContentPtr MessageProxy::GenerateData(const ZRServer::ApiMessageVO& mail) const
{
    // The kinds' own records (ContentKind of the type) come with their views.
    auto vo = std::make_shared<ZRClient::MessageContentVO>();
    // Set before reward(), which puts the id into the description it passes to the JSON reader.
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

// Returns an open connection with its table ready, or null when opening or preparing fails;
// callers must check.
std::shared_ptr<DbAccess> MessageProxy::DB()
{
    const std::string path = FileSystem::file_sqlite_msg();
    if (m_prepared != path)
        FileSystem::CreateCacheDir(FileSystem::sub_sqlite_msg());
    auto db = DbAccess::GetInstance(path, DbAccess::MESSAGE);
    if (!db->IsOpen()) {
        // Opened again next time.
        db->CloseSqlConnection();
        return nullptr;
    }
    if (m_prepared != path) {
        if (!CreateMessageTable(*db))
            return nullptr;
        // Remembered only after the table and its indexes exist, so a failed preparation is tried
        // again at the next call.
        m_prepared = path;
    }
    return db;
}

bool MessageProxy::CreateMessageTable(DbAccess& db) const
{
    // The unique index on id is what makes a second insert of the same mail a Duplicate. Each
    // statement tolerates what already exists, so running them on a filled database changes
    // nothing.
    return db.CreateTable("messages", COLUMNS) && db.ExecuteNonQuery("CREATE UNIQUE INDEX IF NOT EXISTS index_on_messages_id ON messages (id)")
        && db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS index_on_messages_type ON messages (type)")
        && db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS index_on_messages_created_at ON messages (created_at)");
}

std::string MessageProxy::LocalMaxIdKey() const
{
    // Player 7 with write_kid 3 has the key "ZRMessageMaxID_7_3", so each pair keeps its own
    // progress.
    return "ZRMessageMaxID_" + std::to_string(PlayerId()) + "_" + std::to_string(ZRGameVO::write_kid());
}

int64_t MessageProxy::GetLocalMaxId() const
{
    // A stored text that yields no id counts as 0, and the sync then asks from the beginning.
    return ParseIdText<int64_t>(engine::PlayerPrefs::GetString(LocalMaxIdKey())).value_or(0);
}

void MessageProxy::SetLocalMaxId(int64_t id) const { engine::PlayerPrefs::SetString(LocalMaxIdKey(), std::to_string(id)); }

void MessageProxy::CleanMessageDB()
{
    // The connection is closed before its folder is deleted. Clearing m_prepared makes the next
    // DB() create the folder and table again.
    DbAccess::Clear(DbAccess::MESSAGE);
    m_prepared.clear();
    if (!FileSystem::DeletePlayerSqliteDir())
        ZRLog::PrintfWarning("MessageProxy: cannot delete the local mail folder");
    // Must go together with the database: with the old id kept, the deleted mails would not be
    // asked for again.
    engine::PlayerPrefs::DeleteKey(LocalMaxIdKey());
}
