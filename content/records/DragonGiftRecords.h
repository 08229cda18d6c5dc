#pragma once
#include "content/tables/ItemTables.h"
#include "core/json/JsonCodec.h"
#include "net/records/DragonRewardRecords.h"
#include "net/transport/ZRServerVO.h"
#include <memory>
#include <vector>

// A dragon's seven-day gifts with their offer rows in the static table's shape.
namespace ZRServer {

struct DragonSevenDaysReward : ZRServerVO {
    std::vector<SummonRewardApi> summon_rewards;
    std::shared_ptr<DragonInfoApi> player_dragon;
    std::vector<IapGDS> iap_cfg;
};
BOOST_DESCRIBE_STRUCT(DragonSevenDaysReward, (ZRServerVO), (summon_rewards, player_dragon, iap_cfg))

}

// Its codec is compiled once, in DragonGiftRecords.cpp.
#define ZR_DRAGON_GIFT_RECORDS ZRServer::DragonSevenDaysReward
ZR_JSON_EXTERN_CODECS(ZR_DRAGON_GIFT_RECORDS)
