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

// Replies of the building, research and timed-job requests. Each part is applied only
// when the reply carries it, so maps keep "absent" apart from "empty".
namespace ZRServer {

// 13011 (construction and upgrade), 13013 (demolition), 13014 (cancelled job).
struct ReceiveBuildingConstructVO : ZRServerVO {
    std::shared_ptr<ApiBuildingVO> building;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiJobVO> job;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::optional<ZR::IdCounts> inventory;
};
BOOST_DESCRIBE_STRUCT(ReceiveBuildingConstructVO, (ZRServerVO), (building, player_resource, job, player_config, inventory))

// 13016: construction finished at once for gold.
struct ReceiveBuildingInstantConstructVO : ZRServerVO {
    std::shared_ptr<ApiBuildingVO> building;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ReceiveInitCityVO> city;
    std::optional<ZR::IdCounts> inventory;
};
BOOST_DESCRIBE_STRUCT(ReceiveBuildingInstantConstructVO, (ZRServerVO), (building, player_resource, player_config, city, inventory))

// 13121: a research started.
struct ReceiveStudyResearchVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiJobVO> job;
};
BOOST_DESCRIBE_STRUCT(ReceiveStudyResearchVO, (ZRServerVO), (player_resource, job))

// 13122: a research finished at once; techs are research levels by research id.
struct ReceiveInstantStudyResearchVO : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> techs;
};
BOOST_DESCRIBE_STRUCT(ReceiveInstantStudyResearchVO, (ZRServerVO), (player_config, player_resource, techs))

// 13123: a research cancelled.
struct ReceiveCancelResearchVO : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiJobVO> job;
};
BOOST_DESCRIBE_STRUCT(ReceiveCancelResearchVO, (ZRServerVO), (player_config, player_resource, job))

// 13015: a resource building collected.
struct ReceiveResourceCollectVO : ZRServerVO {
    std::shared_ptr<ApiBuildingVO> building;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(ReceiveResourceCollectVO, (ZRServerVO), (building, player_resource))

// 13050: a job sped up with items.
struct ReceiveMarchSpeedupByItems : ZRServerVO {
    std::shared_ptr<ApiJobVO> job;
    std::shared_ptr<ApiBuildingVO> building;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ReceiveMarchSpeedupByItems, (ZRServerVO), (job, building, player_resource, item))

// 13051: a job finished at once for gold.
struct ReceiveInstantJobVO : ZRServerVO {
    std::shared_ptr<ApiBuildingVO> building;
    std::shared_ptr<ApiJobVO> job;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ReceiveInitCityVO> city;
    std::optional<ZR::IdCounts> techs;
};
BOOST_DESCRIBE_STRUCT(ReceiveInstantJobVO, (ZRServerVO), (building, job, player_resource, player_config, city, techs))

}

// Their codecs are compiled once, in BuildingRecords.cpp.
#define ZR_BUILDING_RECORDS \
    ZRServer::ReceiveBuildingConstructVO, ZRServer::ReceiveBuildingInstantConstructVO, \
    ZRServer::ReceiveStudyResearchVO, ZRServer::ReceiveInstantStudyResearchVO, ZRServer::ReceiveCancelResearchVO, \
    ZRServer::ReceiveResourceCollectVO, ZRServer::ReceiveMarchSpeedupByItems, ZRServer::ReceiveInstantJobVO
ZR_JSON_EXTERN_CODECS(ZR_BUILDING_RECORDS)
