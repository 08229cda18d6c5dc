/*
 * Answers questions about the cross-kingdom contest from the last stored record, the city's world
 * ids and the server's clock. Without a record the contest counts as closed, and without a city no
 * travel is under way.
 */
#include "game/war/CrossKVKProxy.h"
#include "game/city/CityProxy.h"
#include "core/records/ZRGameVO.h"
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

bool CrossKVKProxy::IsKvKongoing(int32_t kid) const
{
    if (!crossData || crossData->is_open == 0)
        return false;
    const int32_t kingdom = kid == -1 ? ZRGameVO::kid : kid;
    const auto& list = crossData->cross_world_list;
    const int64_t now = Settings::ServerTime();
    // Both ends count: with a start of 100 and an end of 200 the answer is true at 100 and at 200,
    // and false at 201.
    return std::find(list.begin(), list.end(), kingdom) != list.end() && now >= crossData->start_time && now <= crossData->end_time;
}

bool CrossKVKProxy::isKvKshowingUp() const
{
    if (!crossData || crossData->is_open == 0)
        return false;
    const auto& list = crossData->cross_world_list;
    const int64_t now = Settings::ServerTime();
    return std::find(list.begin(), list.end(), ZRGameVO::kid) != list.end() && now >= crossData->show_time && now <= crossData->show_end_time;
}

// Widened to 64 bits before the subtraction. An end of 1000 gives 60 at 940 and -10 at 1010; 0 can
// also mean that the contest ends this very second.
int64_t CrossKVKProxy::endTime() const { return crossData ? int64_t { crossData->end_time } - Settings::ServerTime() : 0; }

bool CrossKVKProxy::canTravelTo(int32_t kid) const { return !isTravelingToAnotherKingdom() && IsKvKongoing(kid); }
