#pragma once
#include "core/utils/FlatMap.h"
#include "net/records/RewardRecords.h"
#include "core/json/JsonCodec.h"
#include "net/transport/ZRServerVO.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The mailbox's replies: mail lists, one mail, gifts, and the answer to an alliance
// invitation received by mail.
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

// One mail as the server sends it: type 10000000000 and above marks a private mail;
// content is Base64; reward_list is a JSON object of rewards, any other value none.
struct ApiMessageVO {
    int64_t id { 0 };
    int32_t channel { 0 };
    int64_t type { 0 };
    int32_t from_id { 0 };
    std::string from_name;
    int32_t from_icon { 0 }, to_id { 0 };
    std::string to_name;
    int32_t to_icon { 0 };
    std::string title, content;
    boost::json::value reward_list;
    int32_t send_time { 0 }, life_time { 0 }, reward_time { 0 }, reward_status { 0 }, status { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiMessageVO, (),
    (id, channel, type, from_id, from_name, from_icon, to_id, to_name, to_icon, title, content, reward_list, send_time, life_time,
        reward_time, reward_status, status))

// 13130: the highest mail id per channel.
struct ReceiveMessageMaxID : ZRServerVO {
    std::map<std::string, int64_t> channel_max;
};
BOOST_DESCRIBE_STRUCT(ReceiveMessageMaxID, (ZRServerVO), (channel_max))

// 13131: the mails from the id asked for on.
struct ReceiveMessageVO : ZRServerVO {
    std::optional<std::vector<ApiMessageVO>> list;
    int64_t max_id { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveMessageVO, (ZRServerVO), (list, max_id))

// 13135: one mail by id.
struct SingleMessageVO : ZRServerVO {
    std::shared_ptr<ApiMessageVO> message;
};
BOOST_DESCRIBE_STRUCT(SingleMessageVO, (ZRServerVO), (message))

// 13139: the sender's items after the gift.
struct ReceiveSendGiftVO : ZRServerVO {
    std::optional<ZR::IdCounts> inventory;
};
BOOST_DESCRIBE_STRUCT(ReceiveSendGiftVO, (ZRServerVO), (inventory))

// The invitation as answered.
struct ApiReplyAllianceInviteVO {
    int64_t id { 0 }, alliance_id { 0 };
    int32_t invited_id { 0 }, send_id { 0 }, send_time { 0 }, status { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiReplyAllianceInviteVO, (), (id, alliance_id, invited_id, send_id, send_time, status))

// 16031
struct AllianceAcceptResponseVO : ZRServerVO {
    std::shared_ptr<ApiReplyAllianceInviteVO> alliance_invite;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(AllianceAcceptResponseVO, (ZRServerVO), (alliance_invite, player_config))

}

// Their codecs are compiled once, in MailRecords.cpp.
#define ZR_MAIL_RECORDS                                                                                                          \
    ZRServer::ApiUpdateMessage, ZRServer::ReceiveSendMessageVO, ZRServer::ApiMessageVO, ZRServer::ReceiveMessageMaxID,            \
        ZRServer::ReceiveMessageVO, ZRServer::SingleMessageVO, ZRServer::ReceiveSendGiftVO, ZRServer::ApiReplyAllianceInviteVO, \
        ZRServer::AllianceAcceptResponseVO
ZR_JSON_EXTERN_CODECS(ZR_MAIL_RECORDS)
