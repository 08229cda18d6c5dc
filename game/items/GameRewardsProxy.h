#pragma once
#include "core/mvc/Proxy.h"
#include "core/utils/FlatMap.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Applies the common reward block of replies to the models, tells what it changes in the
// inventory and opens the obtain dialog of a chest.
class GameRewardsProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "GameRewardsProxy";
    GameRewardsProxy() : Proxy(NAME) { }
    static std::shared_ptr<GameRewardsProxy> Instance() { return FindRegistered<GameRewardsProxy>(NAME); }

    using Counts = ZR::IdCounts;

    // Each part only when present: inventory, equipment, resources, configuration, alliance.
    void SeedRewards(const ZRServer::ApiReceiveRewardsVO& rewards);
    // Item id text -> new count minus the count held now; empty without an inventory.
    // Compare before seeding: afterwards every change is 0.
    Counts GetChangeRewards(const ZRServer::ApiReceiveRewardsVO& rewards) const { return GetChangeRewards(rewards.inventory); }
    Counts GetChangeRewards(const std::optional<Counts>& inventory) const;
    // "obtain_dialog" listing the item rises of the block's inventory over the counts held
    // now (so before the block is applied); nothing without an inventory.
    void NotifyChestObtainView(const ZRServer::ApiReceiveRewardsVO& rewards);
    // The obtain dialog of a broken-up piece: the increases of its inventory over the counts
    // held now; nothing without an inventory.
    void NotifyBreakObtainView(const ZRServer::ApiReceiveRewardsVO& rewards);
};
