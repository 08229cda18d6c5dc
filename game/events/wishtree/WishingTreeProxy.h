#pragma once
#include "core/mvc/Proxy.h"
#include "game/events/wishtree/WishingTreeVO.h"
#include "net/records/WishRecords.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The wishing tree's state as the server last sent it, and whether the player has
// confirmed the first paid wish on this device.
class WishingTreeProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "WishingTreeProxy";
    static constexpr std::string_view PAY_TUTORIAL_KEY = "wishtree_pay_tutorial";

    WishingTreeProxy() : Proxy(NAME) { }
    static std::shared_ptr<WishingTreeProxy> Instance() { return FindRegistered<WishingTreeProxy>(NAME); }

    // The same record for the proxy's whole life.
    const std::shared_ptr<ZRClient::WishingTreeVO> wishVO { std::make_shared<ZRClient::WishingTreeVO>() };

    // Copies the state, updates the rows the reply names, sends "update_wishing_tree".
    void Seed(const ZRServer::WishTreeVO& tree, int32_t rewardRate);
    static bool IsFirstPayTutorial();
    static void SetFirstPayTutorial();
};
