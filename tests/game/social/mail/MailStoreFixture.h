#pragma once
// The mailbox over a persistent folder of the test's own: the player 1001 of kingdom 12,
// past the tutorial unless a test says otherwise, and mails made to order.
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/FileSystem.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/DBType.h"
#include "game/social/mail/DbAccess.h"
#include "game/social/mail/MessageProxy.h"
#include "net/records/MailRecords.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace mailtest {

inline ZRServer::ApiMessageVO Mail(int64_t id, int64_t type = 0, std::string content = "aGVsbG8=")
{
    ZRServer::ApiMessageVO mail;
    mail.id = id;
    mail.channel = 1;
    mail.type = type;
    mail.from_id = 1002;
    mail.from_name = "DevFriend";
    mail.from_icon = 2;
    mail.to_id = 1001;
    mail.to_name = "DevLord";
    mail.to_icon = 1;
    mail.title = "title " + std::to_string(id);
    mail.content = std::move(content);
    mail.reward_list = boost::json::parse(R"({"4001":2})");
    mail.send_time = 1767000000;
    mail.life_time = 1767600000;
    mail.reward_time = 5;
    mail.status = 0;
    return mail;
}

// A mail of the type at that time, unread from another player unless said.
inline ZRServer::ApiMessageVO At(int64_t id, int64_t type, int32_t time, int32_t status = 0, int32_t from = 1002)
{
    auto mail = Mail(id, type);
    mail.send_time = time;
    mail.status = status;
    mail.from_id = from;
    return mail;
}

// The number of (type, status, sender) groups where the kept counts and the rows differ,
// both ways; -1 when the file has no kept counts.
inline int64_t KeptCountsAstray(DbAccess& db)
{
    const auto astray = db.ExecuteScalar("SELECT (SELECT count(*) FROM (SELECT type, status, from_id, count(*) FROM messages GROUP BY 1, 2, 3 "
                                         "EXCEPT SELECT type, status, from_id, cnt FROM message_counts)) + (SELECT count(*) FROM (SELECT type, "
                                         "status, from_id, cnt FROM message_counts EXCEPT SELECT type, status, from_id, count(*) FROM messages "
                                         "GROUP BY 1, 2, 3))");
    return astray && std::holds_alternative<int64_t>(*astray) ? std::get<int64_t>(*astray) : -1;
}

class MailStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_kid = ZRGameVO::kid;
        ZRGameVO::kid = 12;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        player->playerVO->id = 1001;
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        facade.RegisterProxy(mailbox);
    }
    void TearDown() override
    {
        DbAccess::Clear();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(MessageProxy::NAME);
        facade.RemoveProxy(PlayerProxy::NAME);
        ZRGameVO::kid = m_kid;
    }
    // A fresh mailbox, as after a soft restart.
    void NewMailbox()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(MessageProxy::NAME);
        mailbox = std::make_shared<MessageProxy>();
        facade.RegisterProxy(mailbox);
    }
    // A statement's first value on the current file, the connection closed again.
    std::optional<DbAccess::Value> Scalar(SqlText statement, std::span<const DbAccess::Parameter> parameters = {}) const
    {
        DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE));
        return db->ExecuteScalar(statement, parameters);
    }
    static std::string Text(const std::optional<DbAccess::Value>& v)
    {
        if (!v)
            return "none";
        return std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::to_string(std::get<int64_t>(*v));
    }
    int64_t Count() const
    {
        auto v = Scalar("SELECT count(*) FROM messages");
        return v && std::holds_alternative<int64_t>(*v) ? std::get<int64_t>(*v) : -1;
    }
    int64_t KeptCountsAstray() const
    {
        DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE));
        return mailtest::KeptCountsAstray(*db);
    }
    std::string Status(int64_t id) const
    {
        const DbAccess::Parameter at[] = { { "@id", id } };
        return Text(Scalar("SELECT status FROM messages WHERE id = @id", at));
    }

    CoreTempFolder folder;
    LogCapture log;
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<MessageProxy> mailbox = std::make_shared<MessageProxy>();

private:
    int32_t m_kid { 1 };
};

}
