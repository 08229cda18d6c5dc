#pragma once
// An item buff of the player, running until endTime, counted by the property model.
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "net/records/CityRecords.h"
#include <cstdint>
#include <memory>

namespace gametest {

inline void AddItemBuff(BuffProxy& buffs, PropertyProxy& properties, int64_t id, int32_t endTime)
{
    auto api = std::make_shared<ZRServer::ApiBuffVO>();
    api->buff_id = id;
    api->type = 4;
    api->status = 1;
    api->end_time = endTime;
    buffs.playBuffs.push_back(std::make_shared<ZRClient::BuffVO>(api));
    properties.addUpdateEffect(id, 1, PropertySourceConstants::BUFF);
}

}
