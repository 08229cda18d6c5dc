#pragma once
#include "core/json/JsonCodec.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ZRServer {

// The reply of equipping an item (13626): equipped ids by slot, the player
// configuration and the equipped piece.
struct ApiEquipmentEquipVO : ZRServerVO {
    std::map<std::string, int64_t> equip_on_list;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<PlayerEqupment> equip_info;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentEquipVO, (ZRServerVO), (equip_on_list, player_config, equip_info))

}

// Their codecs are compiled once, in EquipRecords.cpp.
#define ZR_EQUIP_RECORDS ZRServer::ApiEquipmentEquipVO
ZR_JSON_EXTERN_CODECS(ZR_EQUIP_RECORDS)
