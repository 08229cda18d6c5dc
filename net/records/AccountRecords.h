#pragma once
#include "core/json/JsonCodec.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <memory>
#include <string>

// The game accounts behind the bind, look-up, unbind and new-game requests.
namespace ZRServer {

// One game account: its user id, the kingdom of its player, the device it was created on
// (org_mobile_id) and the outside accounts bound to it (empty text or left out: none).
struct AccountsServerVO : ZRServerVO {
    int32_t id { 0 }, current_world { 0 }, is_bind { 0 };
    std::string mobile_id, org_mobile_id, ios_gamecenter_id, facebook_id, google_id, amazon_id, wechat_id, token;
};
BOOST_DESCRIBE_STRUCT(AccountsServerVO, (ZRServerVO),
    (id, current_world, is_bind, mobile_id, org_mobile_id, ios_gamecenter_id, facebook_id, google_id, amazon_id, wechat_id, token))

// 13503, 13505, 13507 and 13513: an account and its player's name and level.
struct AccountInfoServerVO : ZRServerVO {
    std::shared_ptr<AccountsServerVO> account;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(AccountInfoServerVO, (ZRServerVO), (account, player_config))

// 13504, 13506, 13508, 13509 and 13512.
struct BindIAccountServerVO : ZRServerVO {
    std::shared_ptr<AccountsServerVO> account;
};
BOOST_DESCRIBE_STRUCT(BindIAccountServerVO, (ZRServerVO), (account))

}

// Their codecs are compiled once, in AccountRecords.cpp.
#define ZR_ACCOUNT_RECORDS ZRServer::AccountsServerVO, ZRServer::AccountInfoServerVO, ZRServer::BindIAccountServerVO
ZR_JSON_EXTERN_CODECS(ZR_ACCOUNT_RECORDS)
