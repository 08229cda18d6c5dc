#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The reinforcements stationed in the player's city and VIP activation. The market check
// is answered with ApiResourceHelpCheck (CityRecords.h), the purchases with the payment
// records beside PaymentProxy.
namespace ZRServer {

// One reinforcement in the player's city; dragon_type -1: no dragon.
struct ApiEmbassyReinforce : ZRServerVO {
    int64_t job_id { 0 }, march_id { 0 };
    int32_t player_id { 0 };
    std::string player_name;
    int32_t player_icon { 0 }, march_type { 0 };
    ZR::IdCounts troops;
    int32_t status { 0 };
    int32_t dragon_type { -1 }, dragon_level { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiEmbassyReinforce, (ZRServerVO),
    (job_id, march_id, player_id, player_name, player_icon, march_type, troops, status, dragon_type, dragon_level))

// 13033
struct ApiEmbassyReinforceList : ZRServerVO {
    std::vector<ApiEmbassyReinforce> list;
};
BOOST_DESCRIBE_STRUCT(ApiEmbassyReinforceList, (ZRServerVO), (list))

// 13170: the VIP job.
struct ReceiveVIPWorkerVO : ZRServerVO {
    std::shared_ptr<ApiJobVO> job;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ReceiveVIPWorkerVO, (ZRServerVO), (job, player_config))

// 13171; item is item id text -> new count.
struct ReceiveVIPStartVO : ZRServerVO {
    std::optional<ZR::IdCounts> item;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiJobVO> job;
};
BOOST_DESCRIBE_STRUCT(ReceiveVIPStartVO, (ZRServerVO), (item, player_resource, job))

// 13172
struct ReceiveVIPPointVO : ZRServerVO {
    std::optional<ZR::IdCounts> item;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ReceiveVIPPointVO, (ZRServerVO), (item, player_resource, player_config))

}

// Their codecs are compiled once, in MarketRecords.cpp.
#define ZR_MARKET_RECORDS \
    ZRServer::ApiEmbassyReinforce, ZRServer::ApiEmbassyReinforceList, ZRServer::ReceiveVIPWorkerVO, ZRServer::ReceiveVIPStartVO, \
    ZRServer::ReceiveVIPPointVO
ZR_JSON_EXTERN_CODECS(ZR_MARKET_RECORDS)
