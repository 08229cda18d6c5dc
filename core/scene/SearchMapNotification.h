#pragma once
#include "core/records/ZRGameVO.h"
#include "core/mvc/Notification.h"
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

// A map position to show: moves the map there ("searchMap"), switches from the city to
// the map first ("mapCommand"), or opens the map at it ("showMapNotification").
class SearchMapNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SEARCH_MAP = "searchMap";
    static constexpr std::string_view MAP_COMMAND = "mapCommand";
    static constexpr std::string_view SHOW_MAP = "showMapNotification";
    // The player's own kingdom.
    static constexpr int32_t OWN_KINGDOM = -1;

    SearchMapNotification(int32_t kid, int32_t localX, int32_t localY, bool isShowMenu, std::function<void()> callback,
        std::string_view name = SEARCH_MAP)
        : Notification(name)
        , kid(kid == OWN_KINGDOM ? ZRGameVO::kid : kid)
        , localX(localX)
        , localY(localY)
        , isShowMenu(isShowMenu)
        , callback(std::move(callback))
    {
    }

    int32_t kid;
    int32_t localX;
    int32_t localY;
    // Open the tile's radial menu once there.
    bool isShowMenu;
    // Runs when the map has moved; may be empty.
    std::function<void()> callback;
};
