#pragma once
#include "core/mvc/Notification.h"
#include "game/city/BuildingVO.h"
#include <string_view>
#include <utility>

// A building the city model has just applied from the server.
class UpdateBuildingNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_BUILDING = "UpdateBuildingNotication";

    explicit UpdateBuildingNotication(ZRClient::BuildingPtr building) : Notification(UPDATE_BUILDING), _buildVO(std::move(building)) { }
    const ZRClient::BuildingPtr& BuildingVO() const { return _buildVO; }

private:
    ZRClient::BuildingPtr _buildVO;
};
