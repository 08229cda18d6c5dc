#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ApiLoginChestVO;
}

namespace ZRClient {

// One login chest of the player (type 1 bronze, 2 silver, 3 gold); it opens at endTime.
struct LoginChestVO {
    int64_t id { 0 };
    int32_t chestType { 0 }, chestId { 0 }, startTime { 0 }, endTime { 0 }, continuCount { 0 }, maxCount { 0 }, freeOpenedCount { 0 };
    std::string rewardData;

    bool IsFreeOpen() const { return freeOpenedCount > 0; }
    bool IsReachMaxOpenCount() const { return continuCount >= maxCount; }
    // Seconds until it opens; below 1 once it can.
    int64_t LeftTime() const;
    bool IsCanOpen() const { return LeftTime() < 1; }
};

}

// The kinds of chest, as the server numbers them.
struct LoginChestType final {
    static constexpr int32_t BRONZE = 1, SILVER = 2, GOLD = 3;
};

// The login chests.
class ActivityLoginProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ActivityLoginProxy";
    static constexpr std::string_view GET_LOGIN_CHEST_LIST = "get_login_chest_list";
    ActivityLoginProxy() : Proxy(NAME) { }
    static std::shared_ptr<ActivityLoginProxy> Instance() { return FindRegistered<ActivityLoginProxy>(NAME); }

    std::vector<ZRClient::LoginChestVO> chests;
    // Bronze the first chest, silver the second, gold the third; null for another type or
    // a chest the list lacks.
    const ZRClient::LoginChestVO* GetLoginBoxByType(int32_t type) const;

    // Asks for the chests (13310) while none are held; otherwise calls back at once.
    void GetLoginChestList(std::function<void()> callback = {});
    // Asks for the chests again, without a callback: a new day has new chests.
    void CheckResetTime();
    // Unlocks a chest with a key item (13312); the reply seeds the chests and the items,
    // then the callback. error: the request was refused.
    void UnLockChest(int32_t chestType, int32_t itemId, std::function<void()> callback, std::function<void()> error);
    // Replaces the chests; then "get_login_chest_list".
    void SeedChests(const std::vector<ZRServer::ApiLoginChestVO>& list);
};
