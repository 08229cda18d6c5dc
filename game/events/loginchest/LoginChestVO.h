#pragma once
#include "game/items/ItemVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRServer {
struct ApiLoginChestVO;
}

// The kinds of chest, as the server numbers them.
struct LoginChestType final {
    static constexpr int32_t bronze = 1, silver = 2, gold = 3;
    static constexpr int32_t BRONZE = bronze, SILVER = silver, GOLD = gold;
    // "bronze", "silver", "gold"; another value as its number.
    static std::string Name(int32_t type);
};

namespace ZRClient {

// One login chest of the player; it opens at end_time.
struct LoginChestVO {
    int64_t id { 0 };
    int32_t player_id { 0 }, chest_type { 0 }, chest_id { 0 }, start_time { 0 }, end_time { 0 };
    int32_t addupCount { 0 }, maxCount { 0 }, freeOpenCount { 0 }, leftCount { 0 };
    std::string rewardData;
    // Never filled; the reward table is read from rewardData.
    std::vector<ItemPtr> rewards;

    void Seed(const ZRServer::ApiLoginChestVO& server);

    std::string ChestName() const { return LoginChestType::Name(chest_type); }
    // Seconds until it opens; negative once that has passed.
    int64_t LeftTime() const;
    bool IsCanOpen() const { return LeftTime() < 1; }
    bool IsFreeOpen() const { return freeOpenCount > 0; }
    int32_t OpenCount() const { return addupCount; }
    int32_t OpenMaxCount() const { return maxCount; }
    bool IsReachMaxOpenCount() const { return addupCount >= maxCount; }
    bool IsLock() const { return IsReachMaxOpenCount(); }
    // The gold price of one open.
    int32_t NeedGold() const;
    // Opens left until the guaranteed reward; 0 for a must-get count below 1.
    int32_t LeftMoreTimes() const;
};

using LoginChestPtr = std::shared_ptr<LoginChestVO>;

}
