#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/DragonRecords.h"
#include "net/records/RewardRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A dragon's seven-day reward and the rune requests.
namespace ZRServer {

// One day of a dragon's seven-day reward: reward entries as integer tuples.
struct SummonRewardApi {
    std::vector<std::vector<int32_t>> rewards;
    int32_t reward_status { 0 };
};
BOOST_DESCRIBE_STRUCT(SummonRewardApi, (), (rewards, reward_status))

struct DragonSevenDaysClaimServerVO : ZRServerVO {
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
    std::shared_ptr<DragonInfoApi> player_dragon;
};
BOOST_DESCRIBE_STRUCT(DragonSevenDaysClaimServerVO, (ZRServerVO), (rewards, player_dragon))

struct ActivePlayerRuneServerVO : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ActivePlayerRuneServerVO, (ZRServerVO), (player_config))

struct OpPlayerRuneServerVO : ZRServerVO {
    std::optional<ZR::IdCounts> inventory;
};
BOOST_DESCRIBE_STRUCT(OpPlayerRuneServerVO, (ZRServerVO), (inventory))

}

// Their codecs are compiled once, in DragonRewardRecords.cpp.
#define ZR_DRAGON_REWARD_RECORDS \
    ZRServer::SummonRewardApi, ZRServer::DragonSevenDaysClaimServerVO, ZRServer::ActivePlayerRuneServerVO, ZRServer::OpPlayerRuneServerVO
ZR_JSON_EXTERN_CODECS(ZR_DRAGON_REWARD_RECORDS)
