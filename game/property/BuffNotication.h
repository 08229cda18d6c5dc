/*
 * Tells listeners which held buff changed, with the buff's record attached to the notification.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <memory>
#include <string_view>

namespace ZRClient {
class BuffVO;
}

// A held buff really changed.
class BuffNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view BUFF_ITEM_CHANGE = "buff_item_change";

    BuffNotication(std::string_view name, std::shared_ptr<ZRClient::BuffVO> buff) : Notification(name), item(std::move(buff)) { }

    // BuffProxy passes the record it holds, not a copy, so a listener that keeps it sees later
    // updates too.
    std::shared_ptr<ZRClient::BuffVO> item;
};
