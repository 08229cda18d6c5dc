#pragma once
#include "core/mvc/Notification.h"
#include "core/services/AlertInfo.h"
#include "net/transport/ServerPacket.h"
#include "net/transport/ZRWebSocketErrors.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace ZR::Net {
class ZRWebSocket;
}

// The one notification of transport failures and its sibling names.
class NetErrorNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NET_ERROR = "netErrorNotification";
    static constexpr std::string_view SERVER_MAINTANCE = "server_maintance";
    static constexpr std::string_view FORBID_LOGIN = "forbid_login";
    static constexpr std::string_view START_UP_NET_ERROR = "start_up_net_error";
    static constexpr std::string_view HIDE_START_UP_NET_ERROR = "hide_start_up_net_error";

    // "netErrorNotification".
    NetErrorNotication(std::shared_ptr<ZR::Net::ZRWebSocket> socket, ZR::Net::ZRWebSocketErrors state,
        std::optional<ZR::Net::ServerPacket::Error> error = std::nullopt)
        : Notification(NET_ERROR)
        , socket(std::move(socket))
        , state(state)
        , error(std::move(error))
    {
    }
    // "start_up_net_error": a ready alert for the loading screen.
    NetErrorNotication(AlertInfo info, int32_t level) : Notification(START_UP_NET_ERROR), info(std::move(info)), level(level) { }
    explicit NetErrorNotication(std::string_view name) : Notification(name) { }
    NetErrorNotication(std::string_view name, int32_t time) : Notification(name), time(time) { }

    std::shared_ptr<ZR::Net::ZRWebSocket> socket; // may be absent
    ZR::Net::ZRWebSocketErrors state { ZR::Net::ZRWebSocketErrors::UNKNOW };
    std::optional<ZR::Net::ServerPacket::Error> error; // the server's record, for ERROR_MSG
    std::optional<AlertInfo> info; // for "start_up_net_error"
    int32_t level { 0 };
    int32_t time { 0 }; // Unix seconds: the end of a maintenance or a ban
};
