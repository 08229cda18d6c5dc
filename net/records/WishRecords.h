#pragma once
#include "core/json/JsonCodec.h"
#include "net/records/RewardRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace ZRServer {

// One resource type t of the wish tree with the values of its free, item and gold wish.
struct WishTypeVO {
    int32_t t { 0 }, f { 0 }, i { 0 }, g { 0 };
};
BOOST_DESCRIBE_STRUCT(WishTypeVO, (), (t, f, i, g))

struct WishTreeVO : ZRServerVO {
    int32_t wish_exp { 0 }, wish_level { 0 }, last_wish_time { 0 }, free_count { 0 }, item_count { 0 };
    std::vector<WishTypeVO> wish_content;
};
BOOST_DESCRIBE_STRUCT(WishTreeVO, (ZRServerVO), (wish_exp, wish_level, last_wish_time, free_count, item_count, wish_content))

// The tree after asking it (13106) or wishing (13105).
struct WishTreeResultVO : ZRServerVO {
    std::shared_ptr<WishTreeVO> player_wish;
    std::shared_ptr<ApiResourceVO> player_resource;
    int32_t reward_rate { 0 };
};
BOOST_DESCRIBE_STRUCT(WishTreeResultVO, (ZRServerVO), (player_wish, player_resource, reward_rate))

}

// Their codecs are compiled once, in WishRecords.cpp.
#define ZR_WISH_RECORDS ZRServer::WishTypeVO, ZRServer::WishTreeVO, ZRServer::WishTreeResultVO
ZR_JSON_EXTERN_CODECS(ZR_WISH_RECORDS)
