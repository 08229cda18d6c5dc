#pragma once
#include "core/mvc/Notification.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// "playRewardsEffect": the rewards fly from a screen position to the HUD, for the
// items of the reward block (with their count changes, when given).
class OpenRewardsEffectNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view PLAY_REWARDS_EFFECT = "playRewardsEffect";

    OpenRewardsEffectNotication(float x, float y, float z, ZRServer::ApiReceiveRewardsVO rewardsVO,
        std::optional<ZR::IdCounts> diff)
        : Notification(PLAY_REWARDS_EFFECT), x(x), y(y), z(z), rewards(std::move(rewardsVO)), changes(std::move(diff))
    {
    }

    float x { 0 }, y { 0 }, z { 0 };
    ZRServer::ApiReceiveRewardsVO rewards;
    std::optional<ZR::IdCounts> changes;
};
