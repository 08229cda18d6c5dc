#pragma once
#include "core/mvc/Notification.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

// A server notice that came with the common broadcast: its id (a text key or a decimal
// number, by kind), its kind and its named arguments.
class PushNoticeNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view PUSH_NOTICE = "PushNoticeNotication";
    using Args = std::map<std::string, boost::json::value>;

    PushNoticeNotication(std::string noticeId, int32_t kind, Args arguments)
        : Notification(PUSH_NOTICE), id(std::move(noticeId)), type(kind), args(std::move(arguments)) { }

    std::string id;
    int32_t type;
    Args args;
};
