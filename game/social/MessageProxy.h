#pragma once
#include "core/mvc/Proxy.h"
#include "game/social/MessageContentVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DbAccess;
namespace ZRServer {
struct ApiMessageVO;
struct ReceiveMessageVO;
}

// The mailbox: every mail of the player in a local SQLite table (one database file a home
// kingdom and player, FileSystem.file_sqlite_msg), brought up to date from the game server
// by asking for the mails above the highest id stored. So far it holds the sync and the
// mail records; the views' queries come with them.
class MessageProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MessageProxy";
    MessageProxy() : Proxy(NAME) { }
    static std::shared_ptr<MessageProxy> Instance() { return FindRegistered<MessageProxy>(NAME); }

    // A reply of more mails than this asks again from the new highest id.
    static constexpr size_t COUNT_PER_REQUEST = 20;

    // Asks for the mails above the highest id stored (13131); a reply stores them and sends
    // "message_dowload". Errors are left alone: the next trigger syncs again.
    void RequestMessages();
    // Stores a batch; a mail already stored stays as it is. The highest id stored moves to
    // the batch's largest, unless a mail could not be stored: then the next sync fetches
    // the batch again. False in that case.
    bool InsertMessages(const std::vector<ZRServer::ApiMessageVO>& list);
    // The stored mails not yet read (status 0) that the player did not send; 0 without a
    // database.
    int32_t GetAllUnReadMessageCount();
    // The rally notices that came before the city was first shown, sent as rally
    // notifications on the first call only.
    std::vector<std::string> rallyNotices;
    void NotifyRallyInfo();
    // A notice as its rally notification: "rally..." named by its first part, with the
    // parts and the whole notice when it holds commas; any other with the notice only.
    void SendRallyNotification(const std::string& notice);
    // A mail record straight from a server mail, not stored.
    ZRClient::MessageContentPtr GenerateData(const ZRServer::ApiMessageVO& mail) const;

    // The mail database of the home kingdom and player of this moment, its folder and
    // table made when missing; null when it cannot be opened.
    std::shared_ptr<DbAccess> DB();
    // The highest mail id stored, kept in the preferences.
    std::string LocalMaxIdKey() const;
    int64_t GetLocalMaxId() const;
    void SetLocalMaxId(int64_t id) const;
    // Forgets the local mail: the player's database folder and the stored highest id. The
    // next sync fetches every mail again.
    void CleanMessageDB();

private:
    void ReceiveMessages(const ZRServer::ReceiveMessageVO& reply);
    bool CreateMessageTable(DbAccess& db) const;

    // The database file whose folder and table are made.
    std::string m_prepared;
    bool m_rallyNotified { false };
};
