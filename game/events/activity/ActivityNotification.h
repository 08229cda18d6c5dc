#pragma once
#include "core/mvc/Notification.h"
#include "game/events/activity/ActivityVO.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "game/events/activity/Activity_PaymentLogListVO.h"
#include <string_view>
#include <utility>
#include <vector>

// The activities changed: the list, one page or a ranking log.
class ActivityNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view GET_ACTIVITY_LIST = "get_activity_list";
    static constexpr std::string_view GET_PAYMENT_ACTIVITY_INFO = "get_payment_activity_info";
    static constexpr std::string_view GET_PAYMENT_ACTIVITY_LOG = "get_payment_activity_log";
    static constexpr std::string_view GET_PAYMENT_ACTIVITY_LORD_LOG = "get_payment_activity_lord_log";

    explicit ActivityNotification(std::vector<ZRClient::ActivityPtr> list) : Notification(GET_ACTIVITY_LIST), activity_list(std::move(list)) { }
    explicit ActivityNotification(ZRView::PaymentDataPtr page) : Notification(GET_PAYMENT_ACTIVITY_INFO), data(std::move(page)) { }
    ActivityNotification(ZRClient::PaymentLogListPtr logs, std::string_view name) : Notification(name), log(std::move(logs)) { }

    std::vector<ZRClient::ActivityPtr> activity_list;
    ZRView::PaymentDataPtr data;
    ZRClient::PaymentLogListPtr log;
};
