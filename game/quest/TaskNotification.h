#pragma once
#include "core/mvc/Notification.h"
#include "game/quest/TaskVO.h"
#include <memory>
#include <string_view>
#include <utility>

// The player asked to go to a quest's goal.
class TaskNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view TASK_GOTO = "TASK_GOTO";

    explicit TaskNotification(std::shared_ptr<ZRClient::TaskVO> task) : Notification(TASK_GOTO), taskVO(std::move(task)) { }

    std::shared_ptr<ZRClient::TaskVO> taskVO;
};
