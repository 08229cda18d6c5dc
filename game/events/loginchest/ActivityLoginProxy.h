#pragma once
#include "core/mvc/Proxy.h"
#include "game/events/loginchest/LoginChestVO.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}
namespace ZRServer {
struct ApiLoginChestVO;
struct ApiReceiveRewardsVO;
struct ReceiveLoginRewardsVO;
}

// The login chests: the three the server sent last, their requests, and
// "get_login_chest_list" whenever the list was replaced.
class ActivityLoginProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ActivityLoginProxy";
    static constexpr std::string_view GET_LOGIN_CHEST_LIST = "get_login_chest_list";
    using RewardsCallback = std::function<void(const ZRServer::ApiReceiveRewardsVO&)>;

    ActivityLoginProxy() : Proxy(NAME) { }
    static std::shared_ptr<ActivityLoginProxy> Instance() { return FindRegistered<ActivityLoginProxy>(NAME); }

    // None until the first list reply; then in the server's order, bronze, silver, gold.
    std::optional<std::vector<ZRClient::LoginChestPtr>> loginChests;
    const std::optional<std::vector<ZRClient::LoginChestPtr>>& LoginChests() const { return loginChests; }

    // Bronze the first chest, silver the second, gold the third; none for another type or
    // a chest the list lacks.
    ZRClient::LoginChestPtr GetLoginBoxByType(int32_t type) const;

    // Asks for the chests (13310) while none are held; otherwise calls back at once.
    void GetLoginChestList(std::function<void()> callback = {});
    // Asks for the chests again, without a callback: a new day has new chests.
    void CheckResetTime();
    // The busy indicator of 13311 on the trigger, then OpenChest.
    void LoginChest(const std::shared_ptr<engine::SceneObject>& trigger, const ZRClient::LoginChestPtr& chest, RewardsCallback callback);
    // Opens a chest (13311); the callback runs before the rewards are applied.
    void OpenChest(int32_t chestType, RewardsCallback callback);
    // The obtain chest dialog for the chest; open takes the rewards when it was closed
    // before the reply came.
    void OpenChestRewards(const ZRClient::LoginChestPtr& chest, RewardsCallback open);
    // Unlocks a chest with a key item (13312); the reply seeds the chests and the items,
    // then the callback. error: the request was refused.
    void UnLockChest(int32_t chestType, int32_t itemId, std::function<void()> callback, std::function<void()> error);
    // A chest's reward preview (13313).
    void GetChestRewardsList(int32_t chestId, std::function<void(const ZRServer::ReceiveLoginRewardsVO&)> callback);
    // Replaces the chests; then "get_login_chest_list".
    void SeedChests(const std::vector<ZRServer::ApiLoginChestVO>& list);
    // Updates the held chest of its type; then "get_login_chest_list" whatever the type.
    void SeedChest(const ZRServer::ApiLoginChestVO& chest);
};
