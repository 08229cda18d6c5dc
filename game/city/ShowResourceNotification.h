#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The buildings whose produce is to be shown. The city model sends one object again with
// each new list, so handlers read it while they handle it.
class ShowResourceNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SHOW_RESOURCE = "ShowResourceNotification";

    explicit ShowResourceNotification(std::vector<int64_t> ids) : Notification(SHOW_RESOURCE), buildList(std::move(ids)) { }

    std::vector<int64_t> buildList;
};
