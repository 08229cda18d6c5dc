/*
 * Carries a resource building event under a name the sender chooses, with the payload in one of
 * two fields depending on the constructor used.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "game/city/BuildingVO.h"
#include <any>
#include <string_view>
#include <utility>

// A resource building event: made with any object or with one building.
class ResBuildingNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view RES_BUILDING_CHANGE = "RES_BUILDING_CHANGE";
    static constexpr std::string_view RES_BUILDING_COLLECT = "RES_BUILDING_COLLECT";

    ResBuildingNotication(std::string_view name, std::any object) : Notification(name), obj(std::move(object)) { }
    // A BuildingPtr matches this overload exactly, so it lands in build and obj stays empty.
    ResBuildingNotication(std::string_view name, ZRClient::BuildingPtr building) : Notification(name), build(std::move(building)) { }

    std::any obj;
    ZRClient::BuildingPtr build;
};
