#include "game/war/CrossKVKProxy.h"
#include "game/city/CityProxy.h"
#include "core/time/Settings.h"
#include "net/records/MarchRecords.h"
#include <algorithm>

bool CrossKVKProxy::canTravelBack(int32_t kid) const
{
    const auto city = CityProxy::Instance();
    return city && isTravelingToAnotherKingdom() && city->City.from_world_id == kid;
}

bool CrossKVKProxy::isTravelingToAnotherKingdom() const
{
    const auto city = CityProxy::Instance();
    return city && city->City.to_world_id > 0;
}

bool CrossKVKProxy::canTravelTo(int32_t kid) const
{
    if (isTravelingToAnotherKingdom() || !crossData || crossData->is_open == 0)
        return false;
    const int32_t now = Settings::ServerTime();
    const auto& kingdoms = crossData->cross_world_list;
    return now >= crossData->start_time && now < crossData->end_time && std::find(kingdoms.begin(), kingdoms.end(), kid) != kingdoms.end();
}
