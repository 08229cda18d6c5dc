#pragma once
#include "core/mvc/Proxy.h"
#include "game/social/mail/DbAccess.h"
#include "game/social/mail/MessageContentVO.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/mail/MessageViewTab.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiMessageVO;
struct ReceiveMessageVO;
}

// The mailbox: every mail of the player in a local SQLite table (one database file a home
// kingdom and player, FileSystem.file_sqlite_msg), brought up to date from the game server
// by asking for the mails above the highest id stored. It answers the mail list's pages
// and counts, marks mails read or deleted here and on the server, and holds the rally
// notices that come before the city is first shown. One connection stays open for the
// mailbox's life, its statements prepared once; another player or home kingdom is another
// file at once (the connection on the old one is closed). The badges read kept counts.
class MessageProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MessageProxy";
    MessageProxy() : Proxy(NAME) { }
    static std::shared_ptr<MessageProxy> Instance() { return FindRegistered<MessageProxy>(NAME); }

    static constexpr int32_t COUNT_PER_PAGE = 10;
    // A reply of at least this many mails asks again from the new highest id.
    static constexpr size_t COUNT_PER_REQUEST = 20;
    // A sync's replies are stored together, this many mails a transaction at most: a
    // commit and a key write for every reply cost the frames of a long first sync.
    static constexpr size_t MAILS_PER_TRANSACTION = 500;
    // Mail ids the client takes: above 0 (the key of an empty store) and exact in any JSON
    // reader. One beyond would become the sync key and nothing newer would be asked for.
    static constexpr int64_t MAX_MAIL_ID = (int64_t { 1 } << 53) - 1;
    static constexpr SqlText messageTableName = "messages";
    // The version the database file records (PRAGMA user_version).
    static constexpr int64_t SCHEMA_VERSION = 3;

    // The rally notices that came before the city was first shown, sent on the first
    // NotifyRallyInfo only.
    std::vector<std::string> uiNotifies;
    bool isSendUiNotifies { false };
    // The mail ids and grouped types of the last read or delete.
    std::vector<int64_t> ids_to_read;
    std::vector<int64_t> types_to_read;

    // A statement over the table and its parameters, for the list queries.
    struct Query {
        Sql sql;
        std::vector<DbAccess::Parameter> parameters;
    };

    // Set-up and files. The first preparation of the proxy's lifetime empties the store of
    // a player still in the tutorial; each database path is prepared once.
    void CreateDirectory();
    // The table and its indexes when missing, at the current schema version; a file of a
    // newer version, or one that cannot be brought to it, is made again from the server.
    // False when the file cannot be used.
    bool CreateMessageTable();
    // Forgets the local mail: the player's database folder and the sync key. The next sync
    // fetches every mail again.
    void CleanMessageDB();
    void ChangeDB();
    // The mail database of the home kingdom and player of this moment, prepared and kept
    // open; null when it cannot be opened.
    std::shared_ptr<DbAccess> DB();
    void OnRemove() override;
    std::string LocalMaxIdKey() const;
    int64_t GetLocalMaxId() const;
    void SetLocalMaxId(int64_t id) const;
    void DeleteLocalMaxIds() const;
    bool IsMessageFull() const { return false; }

    // Asks for the mails above the highest id stored or received (13131); the replies are
    // stored when the sync ends or MAILS_PER_TRANSACTION are held, each time sending
    // "message_dowload". Errors are left alone: the next trigger syncs again.
    void RequestMessages();
    // Stores a batch in one transaction; a mail already stored stays as it is. The highest
    // id stored moves to the batch's largest after the commit, unless a mail could not be
    // stored: then the next sync fetches the batch again. False in that case.
    bool InsertMessages(const std::vector<ZRServer::ApiMessageVO>& list);
    // The records of the reader's rows; rows of a type without a record class are skipped.
    std::vector<ZRClient::MessageContentPtr> GenerateData(DbAccess::Reader& reader) const;
    // A record straight from a server mail, not stored; none for a type without a class.
    ZRClient::MessageContentPtr GenerateData(const ZRServer::ApiMessageVO& mail) const;

    // The views' queries.
    static std::optional<std::vector<int64_t>> GetTypesByViewTab(MessageViewTab tab, bool isAll, bool isGroupItem);
    std::vector<ZRClient::MessageContentPtr> GetMessageListByQuery(const Query& query, int32_t page);
    std::vector<ZRClient::MessageContentPtr> GetLatestMessageByQuery(const Query& query);
    int32_t GetMessageCountByQuery(const Query& query);
    std::vector<ZRClient::MessageContentPtr> GetGroupedMessageListByType(int64_t type, int32_t page);
    int32_t GetMessageCountByType(int64_t type);
    int32_t GetUnReadMessageCountByType(int64_t type);
    int32_t GetAllUnReadMessageCount();
    int32_t GetMessageCountByViewTab(MessageViewTab tab);
    int32_t GetUnReadMessageCountByViewTab(MessageViewTab tab);
    std::vector<ZRClient::MessageSummaryPtr>& GetSummaryListByViewTab(
        MessageViewTab tab, int32_t total, int32_t page, std::vector<ZRClient::MessageSummaryPtr>& rows);
    ZRClient::MessageSummaryPtr GetGroupedSummaryByType(int64_t type);
    static void OrderList(std::vector<ZRClient::MessageSummaryPtr>& rows);
    static std::string MessageTypesToStrings(const std::vector<int64_t>& types);

    // Changes, here and on the server (13136).
    void ReadMessages(const std::vector<ZRClient::MessageSummaryPtr>& rows);
    void DeleteMessages(const std::vector<ZRClient::MessageSummaryPtr>& rows);
    void UpdateMessageRewardStatus(int64_t id, int32_t value);
    void UpdateMessageStatus(int64_t id, int32_t status);

    // The queued rally notices, once a proxy lifetime.
    void NotifyRallyInfo();
    // A notice as its rally notification: "rally..." named by its first part, with the
    // parts and the whole notice when it holds commas; any other with the notice only.
    void SendRallyNotification(const std::string& notice);

    // The 13131 reply: its mails join the sync's batch, stored when the sync ends or the
    // batch is full; a full reply that moved the key asks again.
    void ReceiveMessages(const ZRServer::ReceiveMessageVO& reply);

private:
    // The key the next request asks above: the stored one, or the largest id of the mails
    // received for this file and not yet stored.
    int64_t SyncKey() const;
    // Stores the received mails and empties the batch; false when they did not all store.
    bool StoreSyncBatch();
    // The tutorial clean once, then the folder and table of the current path once.
    bool Prepare();
    enum class Schema { Ready, Unusable, Rebuild };
    Schema OpenSchema(const std::string& path);
    Schema RepairKeptCounts(DbAccess& db);
    // On a connection the caller holds: the "cnt" of the first row, and the records.
    static int32_t CountOn(DbAccess& db, const Query& query);
    static int32_t UnReadCountOfTypeOn(DbAccess& db, int64_t type);
    std::vector<ZRClient::MessageContentPtr> ListOn(DbAccess& db, const Query& query) const;
    std::vector<ZRClient::MessageContentPtr> PageOn(DbAccess& db, const Query& query, int32_t page) const;
    void ReportsUpToPage(DbAccess& db, int32_t total, int32_t page, std::vector<ZRClient::MessageSummaryPtr>& rows) const;

    // The database file whose folder and table are made.
    std::string m_prepared;
    bool m_tutorialChecked { false };
    // The mails a sync received and has not stored yet.
    struct SyncBatch;
    std::shared_ptr<SyncBatch> m_sync;
};
