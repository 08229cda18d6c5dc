#pragma once
#include "core/mvc/Notification.h"
#include <string_view>

// The wishing tree changed.
class WishingTreeNotifaction final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_WISHING_TREE = "update_wishing_tree";
    explicit WishingTreeNotifaction(std::string_view name) : Notification(name) { }
};
