#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace ZRClient {
struct AllianceBuildingVO;
}

// Placing an alliance building on the map starts ("enter_place_city_mode") or ends
// ("exit_place_city_mode"): the building and its local cell.
class PlaceBuildingNotication final : public ZR::MVC::Notification {
public:
    PlaceBuildingNotication(std::string_view notiName, std::shared_ptr<ZRClient::AllianceBuildingVO> vo, int32_t x, int32_t y)
        : Notification(notiName), building(std::move(vo)), localX(x), localY(y) { }
    std::shared_ptr<ZRClient::AllianceBuildingVO> building;
    int32_t localX { 0 };
    int32_t localY { 0 };
};
