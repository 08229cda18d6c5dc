#pragma once
#include "core/mvc/Notification.h"
#include <functional>
#include <string_view>
#include <utility>

// The exchange between the city and the map when the view changes: the leaving view is
// told to hide and calls back when its leave transition ends; the arriving view reports
// that its enter transition ended.
class CloudNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view HIDE_CITY = "hideCityNotification";
    static constexpr std::string_view HIDE_MAP = "hideMapNotification";
    static constexpr std::string_view SHOW_CITY_READY = "show_city_ready";
    static constexpr std::string_view SHOW_MAP_READY = "show_map_ready";

    CloudNotication(std::string_view name, std::function<void()> callback) : Notification(name), callback(std::move(callback)) { }

    // May be empty.
    std::function<void()> callback;
};
