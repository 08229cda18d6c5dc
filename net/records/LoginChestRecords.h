#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/RewardRecords.h"
#include "net/records/ServerResponseVO.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The login chests, the seven-day login reward and the travelling merchant's goods.
namespace ZRServer {

// One login chest (type 1 bronze, 2 silver, 3 gold); it opens at its end time.
struct ApiLoginChestVO {
    int64_t id { 0 };
    int32_t player_id { 0 }, chest_type { 0 }, chest_id { 0 }, start_time { 0 }, end_time { 0 };
    int32_t continu_count { 0 }, max_count { 0 }, free_opend_count { 0 };
    std::string reward_data;
};
BOOST_DESCRIBE_STRUCT(ApiLoginChestVO, (),
    (id, player_id, chest_type, chest_id, start_time, end_time, continu_count, max_count, free_opend_count, reward_data))

struct ReceiveLoginChestVO : ZRServerVO {
    std::optional<std::vector<ApiLoginChestVO>> chest_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveLoginChestVO, (ZRServerVO), (chest_list))

struct ReceiveOpenChestVO : ZRServerVO {
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
    std::optional<std::vector<ApiLoginChestVO>> chest_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveOpenChestVO, (ZRServerVO), (rewards, chest_list))

struct ReceiveUnLockChestVO : ZRServerVO {
    std::optional<ZR::IdCounts> inventory;
    std::optional<std::vector<ApiLoginChestVO>> chest_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveUnLockChestVO, (ZRServerVO), (inventory, chest_list))

// A chest's reward preview; the reward texts are the login-chest feature's to read.
struct ReceiveLoginRewardsVO : ZRServerVO {
    int32_t id { 0 }, type { 0 }, next_id { 0 }, reward { 0 }, next_reward { 0 };
    std::string reward_data, next_reward_data;
};
BOOST_DESCRIBE_STRUCT(ReceiveLoginRewardsVO, (ZRServerVO), (id, type, next_id, reward, next_reward, reward_data, next_reward_data))

struct SevenDaysItemVO : ZRServerVO {
    int32_t type { 0 }, id { 0 }, count { 0 };
};
BOOST_DESCRIBE_STRUCT(SevenDaysItemVO, (ZRServerVO), (type, id, count))

// can_cliam is 1 while today's reward can be claimed.
struct SevenDaysServerVO : ZRServerVO {
    std::vector<SevenDaysItemVO> itemlist;
    int32_t day { 0 }, can_cliam { 0 };
};
BOOST_DESCRIBE_STRUCT(SevenDaysServerVO, (ZRServerVO), (itemlist, day, can_cliam))

struct SevenDaysClaimServerVo : ZRServerVO {
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
};
BOOST_DESCRIBE_STRUCT(SevenDaysClaimServerVo, (ZRServerVO), (rewards))

// The sale state of one goods entry: c sold, s 0 while it can still be bought.
struct ApiMerchantItemVO {
    int32_t id { 0 }, c { 0 }, s { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiMerchantItemVO, (), (id, c, s))

struct ReceiveMerchantItemListVO : ZRServerVO {
    std::shared_ptr<ApiMerchantInCityVO> merchant_status_in_city;
    std::optional<std::vector<ApiMerchantItemVO>> merchant_saled_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveMerchantItemListVO, (ZRServerVO), (merchant_status_in_city, merchant_saled_list))

struct ReceiveExchangeMerchantItemVO : ZRServerVO {
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
    std::optional<std::vector<ApiMerchantItemVO>> merchant_saled_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveExchangeMerchantItemVO, (ZRServerVO), (rewards, merchant_saled_list))

}

// Their codecs are compiled once, in LoginChestRecords.cpp.
#define ZR_LOGIN_CHEST_RECORDS \
    ZRServer::ApiLoginChestVO, ZRServer::ReceiveLoginChestVO, ZRServer::ReceiveOpenChestVO, ZRServer::ReceiveUnLockChestVO, \
    ZRServer::ReceiveLoginRewardsVO, ZRServer::SevenDaysItemVO, ZRServer::SevenDaysServerVO, ZRServer::SevenDaysClaimServerVo, \
    ZRServer::ApiMerchantItemVO, ZRServer::ReceiveMerchantItemListVO, ZRServer::ReceiveExchangeMerchantItemVO
ZR_JSON_EXTERN_CODECS(ZR_LOGIN_CHEST_RECORDS)
