#pragma once
#include "core/mvc/Notification.h"
#include "engine/Math.h"
#include <string_view>

// The wishing tree changed, or a quest asks the city to point at it.
class WishingTreeNotifaction final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_WISHING_TREE = "update_wishing_tree";
    static constexpr std::string_view MOVE_TO_WISHTREE = "move_to_wishtree";

    explicit WishingTreeNotifaction(std::string_view name) : Notification(name) { }
    // Nothing reads the position.
    WishingTreeNotifaction(std::string_view name, engine::Vector3 pos) : Notification(name), targetPos(pos) { }

    engine::Vector3 targetPos {};
};
