/*
 * Copies the server's chest record into the client's object and works out from it the time left,
 * the price of an open and the distance to the guaranteed reward.
 */
#include "game/events/loginchest/LoginChestVO.h"
#include "content/GameConfigGDS.h"
#include "core/time/Settings.h"
#include "net/records/LoginChestRecords.h"
#include <algorithm>
#include <climits>
#include <cstdint>

std::string LoginChestType::Name(int32_t type)
{
    switch (type) {
    case bronze:
        return "bronze";
    case silver:
        return "silver";
    case gold:
        return "gold";
    default:
        return std::to_string(type);
    }
}

void ZRClient::LoginChestVO::Seed(const ZRServer::ApiLoginChestVO& server)
{
    id = server.id;
    player_id = server.player_id;
    chest_type = server.chest_type;
    chest_id = server.chest_id;
    start_time = server.start_time;
    end_time = server.end_time;
    addupCount = server.continu_count;
    maxCount = server.max_count;
    freeOpenCount = server.free_opend_count;
    // Subtracted in 64 bits and then held to the 32-bit range. It may be negative: a maximum of 5
    // with 7 opens gives -2.
    leftCount = static_cast<int32_t>(std::clamp<int64_t>(int64_t { server.max_count } - server.continu_count, INT32_MIN, INT32_MAX));
    rewardData = server.reward_data;
}

int64_t ZRClient::LoginChestVO::LeftTime() const { return int64_t { end_time } - Settings::ServerTime(); }

int32_t ZRClient::LoginChestVO::NeedGold() const
{
    // Each type other than silver gets the gold chest's price.
    return chest_type == LoginChestType::silver ? GameConfigGDS::sliver_chest_gold() : GameConfigGDS::gold_chest_gold();
}

int32_t ZRClient::LoginChestVO::LeftMoreTimes() const
{
    const int64_t n = chest_type == LoginChestType::silver ? GameConfigGDS::silver_chest_must_get_times() : GameConfigGDS::gold_chest_must_get_times();
    // A must-get count of 0 in the configuration would divide by it.
    if (n <= 0)
        return 0;
    // The added n keeps a negative count in range. With n = 10, 3 opens leave 7, and 10 opens
    // start a new round and leave 10.
    const int64_t done = ((int64_t { addupCount } % n) + n) % n;
    return static_cast<int32_t>(std::max<int64_t>(0, n - done));
}
