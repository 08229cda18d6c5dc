#pragma once
#include "core/json/JsonCodec.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <memory>

namespace ZRServer {

// New mail to fetch: a reply or broadcast that carries it makes the client ask for mail.
struct ApiUpdateMessage {
    int32_t channel { 0 };
    int64_t type { 0 }, max { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiUpdateMessage, (), (channel, type, max))

// The reply of sending a mail (13132) or an alliance mail (13133).
struct ReceiveSendMessageVO : ZRServerVO {
    std::shared_ptr<ApiUpdateMessage> update_message;
};
BOOST_DESCRIBE_STRUCT(ReceiveSendMessageVO, (ZRServerVO), (update_message))

}

// Their codecs are compiled once, in MailRecords.cpp.
#define ZR_MAIL_RECORDS ZRServer::ApiUpdateMessage, ZRServer::ReceiveSendMessageVO
ZR_JSON_EXTERN_CODECS(ZR_MAIL_RECORDS)
