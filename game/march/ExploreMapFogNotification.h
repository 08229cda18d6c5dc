#pragma once
#include "core/mvc/Notification.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

// A fogged place was explored: the place, its radius and what exploring it gave.
class ExploreMapFogNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view EXPLORE_MAP_FOG = "explore_map_fog";

    ExploreMapFogNotification(int32_t atX, int32_t atY, int32_t radius, std::shared_ptr<ZRServer::ApiReceiveRewardsVO> reward)
        : Notification(EXPLORE_MAP_FOG), x(atX), y(atY), r(radius), rewards(std::move(reward))
    {
    }

    int32_t x { 0 }, y { 0 }, r { 0 };
    std::shared_ptr<ZRServer::ApiReceiveRewardsVO> rewards;
};
