#include "game/war/CrossKVKProxy.h"
#include "game/city/CityProxy.h"

bool CrossKVKProxy::isTravelingToAnotherKingdom() const
{
    const auto city = CityProxy::Instance();
    return city && city->City.to_world_id > 0;
}
