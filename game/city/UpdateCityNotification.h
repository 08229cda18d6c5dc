/*
 * Carries the city's old and new map cell together under one notification name.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "game/map/MapCellVO.h"
#include <memory>
#include <string_view>
#include <utility>

// The city moved: its map cells before and after.
class UpdateCityNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_CITY = "updatecitynotification";

    UpdateCityNotification(std::shared_ptr<ZRClient::MapCellVO> oldCell, std::shared_ptr<ZRClient::MapCellVO> newCell)
        : Notification(UPDATE_CITY), oldCityCell(std::move(oldCell)), newCityCell(std::move(newCell)) { }

    // Both pointers are stored as given, without a null check, and the cells stay shared with the
    // sender.
    std::shared_ptr<ZRClient::MapCellVO> oldCityCell, newCityCell;
};
