#include "game/war/CrossKVKProxy.h"
#include "game/city/CityProxy.h"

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
