#pragma once
#include "core/mvc/Notification.h"
#include <string>
#include <string_view>

// What the framework sends when a handler or command throws.
class ZRSystemNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SYSTEM_ERROR_MSG = "SYSTEM_ERROR_MSG";

    explicit ZRSystemNotification(std::string error) : Notification(SYSTEM_ERROR_MSG), err(std::move(error)) { }

    std::string err;
};
